/*
 * Answers small questions for the sales code: a looked-up value, the next sequence number, server
 * time, user, company, and whether a category, entity or layout is active. The database routines
 * build their SQL as lines, get a query on the connection that sales::dbxConnection() hands out,
 * bind any parameters, open it and read the first row. Global_Library must therefore be assigned
 * before they run. RegistroAlterado stands apart: it inspects a dataset in memory and runs no SQL.
 */
#include "sales/shell/RotinasXE.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/db/SqlText.h"
#include "sales/shell/U_Global_Library.h"

#include <memory>

namespace sales {

// Returns a reference to the holder's own connection, valid only while that holder lives; the
// caller must not delete it. Nothing here opens the connection.
kv::Database &dbxConnection()
{
    if (!Global_Library || !Global_Library->DBXConnection)
        throw kv::Error(QStringLiteral("The sales library is not initialised."));
    return *Global_Library->DBXConnection;
}

} // namespace sales

namespace RotinasXE {

namespace {

std::unique_ptr<kv::Query> query(const QStringList &lines)
{
    return kv::prepared(sales::dbxConnection(), lines);
}

} // namespace

kv::Variant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &condicao,
                       const kv::Variant &valor)
{
    // Table and column names cannot be bound, so these four texts become part of the statement and
    // are checked before it is built. The searched value is bound instead.
    kv::requireTableList(tabela, "table");
    kv::requireSqlFragment(campo, "column");
    kv::requireQualifiedName(chave, "key column");
    kv::requireSqlFragment(condicao, "condition");
    QStringList lines{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                      + chave + QStringLiteral(" = :1")};
    // The parentheses keep an OR in the extra condition from widening the key match, as in id = :1
    // AND (b = 2 OR c = 3).
    if (!condicao.isEmpty())
        lines << QStringLiteral("AND (") + condicao + QLatin1Char(')');
    auto q = query(lines);
    q->paramByName(QStringLiteral("1")).setValue(valor);
    q->open();
    if (q->isEmpty())
        return kv::Variant::null();
    return kv::Variant(q->field(0)->asString());
}

double ProximoSequencial(const QString &sequencia)
{
    const QString name = sequencia.trimmed();
    try {
        kv::requireQualifiedName(name, "sequence");
        // NEXTVAL uses up a number that a rollback does not give back, so gaps in the sequence are
        // normal.
        auto q = query({QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        q->open();
        if (q->isEmpty())
            throw kv::Error(QString());
        return q->field(0)->asFloat();
    } catch (const std::exception &) {
        // This message replaces the original error, whether the name check, the query or the read
        // failed.
        throw kv::Error(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

QDateTime DataHoraServidor()
{
    // The quotes keep the alias in mixed case; Oracle would otherwise fold it to DATA.
    auto q = query({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data"))->asDateTime();
}

QString GetDbUser()
{
    auto q = query({QStringLiteral("SELECT USER \"USER\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("USER"))->asString();
}

kv::Variant RetornaEmpresa()
{
    auto q = query({QStringLiteral("select KARVO.PKG_KARVO.Get_Empresa EMPRESA from dual")});
    q->open();
    const kv::Field *f = q->fieldByName(QStringLiteral("EMPRESA"));
    // A Null company becomes the number 0, so callers need no Null test.
    return f->isNull() ? kv::Variant(0) : kv::Variant(f->asInteger());
}

kv::Variant RetornaConfig(const QString &coluna)
{
    kv::requireQualifiedName(coluna, "column");
    auto q = query({QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KARVO.CONFIG_KARVO")});
    q->open();
    if (q->isEmpty())
        return kv::Variant::null();
    return q->field(0)->value();
}

bool CategoriaAtiva(double codigo)
{
    if (codigo == 0)
        return true;
    auto q = query({QStringLiteral(" Select Ativa "), QStringLiteral("   from karvo_ven.categoria_pedido "),
                    QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")});
    q->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(codigo);
    q->open();
    if (q->isEmpty()) {
        kv::dialogs().warning(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"));
        return false;
    }
    if (q->field(0)->asFloat() == 0) {
        kv::dialogs().error(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

int EntidadeAtiva(double id)
{
    auto q = query({QStringLiteral(" select ativa "), QStringLiteral("   from karvo_ven.entidade "),
                    QStringLiteral("  where id_entidade = :id_entidade ")});
    q->paramByName(QStringLiteral("id_entidade")).setAsFloat(id);
    q->open();
    return q->isEmpty() ? 0 : q->field(0)->asInteger();
}

double LayoutAtivo(double id)
{
    auto q = query({QStringLiteral("SELECT ativo FROM karvo_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    q->paramByName(QStringLiteral("id_layout_exp")).setAsFloat(id);
    q->open();
    return q->isEmpty() ? 0 : q->field(0)->asFloat();
}

bool RegistroAlterado(const kv::Dataset *dataset)
{
    if (!dataset || !dataset->active())
        return false;
    // An insert passes even when the dataset has no rows yet.
    if (dataset->isEmpty() && dataset->state() != kv::DatasetState::Insert)
        return false;
    const kv::DatasetState state = dataset->state();
    for (int i = 0; i < dataset->fieldCount(); ++i) {
        const kv::Field *f = dataset->field(i);
        if (state == kv::DatasetState::Edit) {
            const kv::Variant now = f->value(), before = f->oldValue();
            // Comparing as text ignores a change of type alone, and a field changed from 5 to 7
            // and back to 5 counts as unchanged. Blobs are compared as variants.
            if (f->dataType() == kv::FieldType::Blob ? now != before : now.toString() != before.toString())
                return true;
        } else if (state == kv::DatasetState::Insert) {
            if (!f->isNull())
                return true;
        }
    }
    return false;
}

} // namespace RotinasXE
