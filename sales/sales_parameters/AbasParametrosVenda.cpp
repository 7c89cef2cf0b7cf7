#include "sales/sales_parameters/AbasParametrosVenda.h"

#include "platform/core/Error.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "sales/shell/RotinasXE.h"

namespace sales::abas {

std::function<kv::Variant(const QString &, int, int, int)> &pesquisa()
{
    static std::function<kv::Variant(const QString &, int, int, int)> replaced;
    return replaced;
}

kv::Variant abrePesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator)
{
    if (pesquisa())
        return pesquisa()(sql, resultField, defaultField, defaultOperator);
    if (!F_PesquisaGlobalXE)
        throw kv::Error(QStringLiteral("Pesquisa indisponível."));
    return F_PesquisaGlobalXE->Open(sql, resultField, defaultField, defaultOperator, pgWordSearch);
}

Services servicos(TF_ParametrosVendaDetalhe &f)
{
    Services s;
    s.lookup = [](const QString &table, const QString &field, const QString &key, const QString &extra,
                  const kv::Variant &value) { return RotinasXE::BuscaValor(table, field, key, extra, value); };
    s.search = abrePesquisa;
    s.nextId = [](const QString &sequence) { return RotinasXE::ProximoSequencial(sequence); };
    s.requireWrite = [&f] { f.exigeGravacao(); };
    s.database = [] { return &sales::dbxConnection(); };
    return s;
}

ActiveTest entidadeAtiva()
{
    return [](const Lookup &l, const kv::Variant &code) {
        const LookupStep &step = l.steps.front();
        const kv::Variant id =
            RotinasXE::BuscaValor(step.table, QStringLiteral("id_entidade"), step.key, QString(), code);
        return RotinasXE::EntidadeAtiva(id.toString().toDouble()) != 0;
    };
}

ChildList listaUsuarios(const char *query, const char *table, const char *idColumn, const char *sequence,
                        const char *section, const char *grid, const char *addButton, const char *removeButton,
                        const char *alias)
{
    const QString t = QString::fromUtf8(table), id = QString::fromUtf8(idColumn), a = QString::fromUtf8(alias);
    ChildList c;
    c.query = QString::fromUtf8(query);
    c.sql = {QStringLiteral("SELECT T.%1, T.CODIGO_EMPRESA, T.USUARIO").arg(id), QStringLiteral("FROM %1 T").arg(t),
             QStringLiteral("JOIN KARVO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
             QStringLiteral("WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA"), QStringLiteral("ORDER BY T.USUARIO")};
    c.updateTable = t;
    c.keyField = id;
    c.sequence = QString::fromUtf8(sequence);
    c.section = QString::fromUtf8(section);
    c.grid = QString::fromUtf8(grid);
    c.columns = {{QStringLiteral("USUARIO"), QStringLiteral("Usuário")}};
    c.addButton = QString::fromUtf8(addButton);
    c.removeButton = QString::fromUtf8(removeButton);
    c.addHint = QStringLiteral("Inclui Matéria-Prima");
    c.removeHint = QStringLiteral("Exclui Matéria-Prima");
    c.addSql = QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM KARVO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL "
                              "AND NOT EXISTS (SELECT 1 FROM %1 %2 WHERE %2.USUARIO = F.USERNAME "
                              "AND %2.CODIGO_EMPRESA = {empresa})")
                   .arg(t, a);
    return c;
}

} // namespace sales::abas
