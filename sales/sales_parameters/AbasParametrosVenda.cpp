/*
 * Supplies what the tab tables need to work in the editor: the callbacks behind its engine, the
 * completion of a tab from the parameter list's column table, and the helpers its hand-written
 * handlers share. Handlers read the database through primeiraLinha, which gives one row as a map,
 * and change the edited row through poe. A refused code ends in recusaCodigo, which throws
 * kv::Abort, so nothing after a refusal runs. The replaceable search is the one piece of state
 * held here; closures built here keep a reference to the editor, which must outlive them.
 */
#include "sales/sales_parameters/AbasParametrosVenda.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/ParametrosSql.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace sales::abas {

// Returns a reference to one shared function, so assigning to the result changes every later
// search until it is assigned again or emptied.
std::function<kv::Variant(const QString &, int, int, int)> &pesquisa()
{
    static std::function<kv::Variant(const QString &, int, int, int)> replaced;
    return replaced;
}

kv::Variant abrePesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator)
{
    // The replacement is tried before the library check, so it also serves when the library was
    // never started.
    if (pesquisa())
        return pesquisa()(sql, resultField, defaultField, defaultOperator);
    if (!sales::inicializada())
        throw kv::Error(QStringLiteral("Pesquisa indisponível."));
    return kv::makeOnce(F_PesquisaGlobalXE)->Open(sql, resultField, defaultField, defaultOperator, pgWordSearch);
}

Services servicos(TF_ParametrosVendaDetalhe &f)
{
    // The write-permission callback keeps a reference to the editor, and the connection is asked
    // for at each call rather than fixed when the services are built.
    Services s;
    s.lookup = [](const QString &table, const QString &field, const QString &key, const QString &extra,
                  const kv::Variant &value) { return RotinasXE::BuscaValor(table, field, key, extra, value); };
    s.search = abrePesquisa;
    s.nextId = [](const QString &sequence) { return RotinasXE::ProximoSequencial(sequence); };
    s.requireWrite = [&f] { f.exigeGravacao(); };
    s.database = [] { return &sales::dbxConnection(); };
    return s;
}

Tab comCamposDaTabela(Tab t)
{
    // The fields are completed first because the loop below finds each lookup's code row among
    // them, including rows that came from the column table.
    t.fields = sales::parametros::camposDaAba(t.name, std::move(t.fields));
    for (Lookup &l : t.lookups) {
        // Lookups that name their own steps or run custom code stay as written.
        if (!l.steps.empty() || l.custom)
            continue;
        const auto row =
            std::find_if(t.fields.begin(), t.fields.end(), [&](const FieldRow &f) { return f.control == l.control; });
        // A missing row, an unknown description or one belonging to another code column all stop
        // the tab with an error, rather than leave a lookup that would fill the wrong description.
        const auto *d = row == t.fields.end() ? nullptr : sales::parametros::descricao(row->description);
        if (!d || d->codigo != row->column)
            throw kv::Error(QStringLiteral("%1: the lookup of %2 has no code row whose description the list reads")
                                .arg(t.name, l.control));
        if (l.column.isEmpty())
            l.column = row->column;
        l.steps = {{d->tabela, d->campo, d->chave, QString(), d->nome}};
    }
    return t;
}

FieldRow codigoDaTabela(const char *section, const char *caption, const char *column, const char *control,
                        const char *button)
{
    const auto *d = sales::parametros::descricaoDoCodigo(QString::fromUtf8(column));
    // Fails while the tab is being built when the column has no single description, so a mistyped
    // column name shows up at once.
    if (!d)
        throw kv::Error(QStringLiteral("The list reads no single description of %1").arg(QString::fromUtf8(column)));
    FieldRow f = codigo(section, caption, column, control, button, "");
    f.description = d->nome;
    return f;
}

ActiveTest entidadeAtiva()
{
    // The lookup must have at least one step, since its first one gives the table and key. Two
    // reads follow: the code gives id_entidade, and that id gives the active flag, where any value
    // but 0 passes.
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
    // The join leaves the list empty for a company that has no row in PARAMETROS.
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
    // Offers the employees with a user name who are not yet in this company's list, so the same
    // user is not offered twice. Only %1 and %2 are filled here; "{empresa}" stays in the text.
    // With alias A the test reads "A.USUARIO = F.USERNAME AND A.CODIGO_EMPRESA = {empresa}".
    c.addSql = QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM KARVO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL "
                              "AND NOT EXISTS (SELECT 1 FROM %1 %2 WHERE %2.USUARIO = F.USERNAME "
                              "AND %2.CODIGO_EMPRESA = {empresa})")
                   .arg(t, a);
    return c;
}

bool editando(const TF_ParametrosVendaDetalhe &f)
{
    return f.isEdit() || f.isNew();
}

void poe(TF_ParametrosVendaDetalhe &f, const char *column, const kv::Variant &value)
{
    poe(f, QString::fromUtf8(column), value);
}

void poe(TF_ParametrosVendaDetalhe &f, const QString &column, const kv::Variant &value)
{
    kv::Dataset &row = f.row();
    kv::Field &field = row[column];
    // Null and empty text count alike as clearing, so the column ends up null rather than holding
    // an empty string.
    const bool clears = value.isNullOrEmpty() || (value.isText() && value.toString().isEmpty());
    // Clearing what is already empty writes nothing (showing a row does not mark it modified).
    if (clears && field.isNull())
        return;
    if (!row.isEditing())
        row.edit();
    if (clears)
        field.clear();
    else
        field.setValue(value);
}

std::map<QString, kv::Variant> primeiraLinha(const QString &sql,
                                             const std::vector<std::pair<QString, kv::Variant>> &binds)
{
    kv::Query q;
    q.setDatabase(&sales::dbxConnection());
    q.setSql(sql);
    q.setReadOnly(true);
    // Numeric values are bound as floating point and everything else as text, so the caller's
    // variant type decides how the database compares it.
    for (const auto &[name, value] : binds) {
        kv::Param &p = q.paramByName(name);
        if (value.isNumeric())
            p.setAsFloat(value.toDouble());
        else
            p.setAsString(value.toString());
    }
    q.open();
    std::map<QString, kv::Variant> row;
    // Keys are the column names in upper case, whatever case the statement used, so callers must
    // ask for them that way. A row whose columns are null still fills the map; only a statement
    // without rows leaves it empty.
    if (!q.isEmpty())
        for (int i = 0; i < q.fieldCount(); ++i)
            row[q.field(i)->name().toUpper()] = q.field(i)->value();
    return row;
}

void foca(TF_ParametrosVendaDetalhe &f, const char *control)
{
    if (QWidget *w = f.engine->widget(QString::fromUtf8(control)); w && w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
}

void nomeiaRotulo(TF_ParametrosVendaDetalhe &f, const char *control, const char *name)
{
    // An edit that shares its form row with a button sits inside a container, and the form layout
    // knows only the container. Climbing from parent to parent reaches the widget the layout has a
    // label for; the first label found wins.
    for (QWidget *w = f.engine->widget(QString::fromUtf8(control)); w && w->parentWidget(); w = w->parentWidget()) {
        if (auto *form = qobject_cast<QFormLayout *>(w->parentWidget()->layout())) {
            if (QWidget *label = form->labelForField(w)) {
                label->setObjectName(QString::fromUtf8(name));
                return;
            }
        }
    }
    f.engine->noteMissing(QString::fromUtf8(name));
}

void gravaSeNova(TF_ParametrosVendaDetalhe &f)
{
    if (!f.isNew())
        return;
    // Saving comes first so that the company's row exists for its lists; the row is then put back
    // into edit so the user can go on changing it.
    f.Grava();
    f.row().edit();
}

void recusaCodigo(TF_ParametrosVendaDetalhe &f, const char *edit, const QString &message,
                  std::initializer_list<const char *> columns, bool error)
{
    if (error)
        kv::dialogs().error(message);
    else
        kv::dialogs().warning(message);
    // The columns are emptied through poe, so those already null are left alone and do not by
    // themselves put the row into edit.
    for (const char *column : columns)
        poe(f, column, kv::Variant::null());
    foca(f, edit);
    throw kv::Abort();
}

QString textoDe(const TF_ParametrosVendaDetalhe &f, const char *edit)
{
    auto *e = f.engine->find<QLineEdit>(QString::fromUtf8(edit));
    return e ? e->text().trimmed() : QString();
}

void despesaCredito(TF_ParametrosVendaDetalhe &f, const kv::Variant &code, const char *description, const char *id,
                    const char *notFound, const char *edit)
{
    const auto despesa = primeiraLinha(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA "
                                                      "FROM KARVO_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = :CODIGO"),
                                       {{QStringLiteral("CODIGO"), kv::Variant(code.toString())}});
    // Both refusals, code not found and type other than "C", meet in one exit. recusaCodigo does
    // not return, so the reads below always have a row.
    QString message;
    if (despesa.empty())
        message = QString::fromUtf8(notFound);
    else if (despesa.at(QStringLiteral("TIPO_DESPESA")).toString() != QLatin1String("C"))
        message = QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
    if (!message.isEmpty())
        recusaCodigo(f, edit, message, {description, id});
    poe(f, description, despesa.at(QStringLiteral("DESCRICAO")));
    poe(f, id, despesa.at(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
}

namespace {

// The account filter with the company already written as a number or as the engine's "{empresa}".
QString filtroConta(const QString &alias, const QString &empresa)
{
    // The alias and the company each appear several times, and one call fills them all. The last
    // condition keeps accounts without children.
    return QStringLiteral("%1.ATIVA = 1 AND %1.VISIVEL_FINANCEIRO = 1 AND (%1.CODIGO_EMPRESA = %2 OR %1.CODIGO_EMPRESA "
                          "IN (SELECT FI.CODIGO_EMPRESA FROM KARVO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = %2)) "
                          "AND KARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(%1.CODIGO_CONTA_CONTABIL) = 0")
        .arg(alias, empresa);
}

} // namespace

QString filtroContaContabil(const QString &alias, const kv::Variant &empresa)
{
    // Written with no decimals and no exponent: 1234567 gives "1234567", where the default format
    // would give "1.23457e+06".
    return filtroConta(alias, QString::number(empresa.toDouble(), 'f', 0));
}

QString filtroContaContabilDaLinha(const QString &alias)
{
    return filtroConta(alias, QStringLiteral("{empresa}"));
}

std::map<QString, kv::Variant> linhaDaConta(const char *colunas, const kv::Variant &conta, const kv::Variant &empresa)
{
    // The column list goes into the statement as text, so it must be fixed by the code, while the
    // typed account is bound. The arg call covers only the first piece, before the filter is
    // appended.
    return primeiraLinha(QStringLiteral("SELECT %1 FROM KARVO_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND ")
                                 .arg(QString::fromUtf8(colunas))
                             + filtroContaContabil(QStringLiteral("CC"), empresa),
                         {{QStringLiteral("CONTA"), kv::Variant(conta.toString())}});
}

QString restricaoObjetoCusto(const kv::Variant &conta, const kv::Variant &empresa)
{
    // An empty result means no restriction, not no objects: it is given for an empty account, one
    // the filter rejects, one that does not require a cost object, and one without links.
    if (conta.isNullOrEmpty())
        return {};
    const auto cc = linhaDaConta("CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL", conta, empresa);
    if (cc.empty() || cc.at(QStringLiteral("POSSUI_CENTRO_CUSTO")).toInt() != 1)
        return {};
    const QString codigo = QString::number(cc.at(QStringLiteral("CODIGO_CONTA_CONTABIL")).toDouble(), 'f', 0);
    const auto links = primeiraLinha(
        QStringLiteral("SELECT COUNT(*) N FROM KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = ")
        + codigo);
    // Without this test an account with no links would give a condition that matches nothing, and
    // the search would come up empty.
    if (links.empty() || links.at(QStringLiteral("N")).toInt() == 0)
        return {};
    // Starts with " AND " so that it can be appended straight to a statement that already has a
    // WHERE.
    return QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT L.CODIGO_OBJETO_CUSTO FROM "
                          "KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE L.CODIGO_CONTA_CONTABIL = %1)")
        .arg(codigo);
}

void pesquisaObjetoCusto(TF_ParametrosVendaDetalhe &f, const kv::Variant &conta, const kv::Variant &empresa,
                         const char *column, const char *edit)
{
    QString sql = QStringLiteral("SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" "
                                 "FROM KARVO_GER.OBJETO_CUSTO O WHERE O.Ativo = 1");
    if (f.plano_contas_unificado == 1)
        sql += restricaoObjetoCusto(conta, empresa);
    // Result field 2 is the object's code, the second column selected. Cancelling returns before
    // anything is written, so the previous object stays.
    const kv::Variant objeto = abrePesquisa(sql, 2, 2, 1);
    if (objeto.isNullOrEmpty())
        return;
    poe(f, column, objeto);
    // The object was chosen from the account's own list.
    f.vValidaObjetoCustoDaContaContabil = false;
    // The guard turns the check back on even when the lookup leaves by an exception; otherwise
    // later typed codes would go unchecked against the account.
    const auto valida = qScopeGuard([&f] { f.vValidaObjetoCustoDaContaContabil = true; });
    f.engine->runLookup(QString::fromUtf8(edit));
}

void somenteLeitura(QWidget *box, bool readOnly)
{
    if (!box)
        return;
    // A widget that is not a data control only changes colour here.
    if (auto *data = dynamic_cast<kv::DataControl *>(box))
        data->setReadOnly(readOnly);
    QPalette p = box->palette();
    const QColor c = readOnly ? QColor(240, 240, 240) : QColor(255, 255, 255);
    // The colour is set for all three groups, so the box looks the same in an inactive window or
    // while disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    box->setPalette(p);
}

void aoClicar(TF_ParametrosVendaDetalhe &f, const char *button, std::function<void()> handler)
{
    auto *b = f.engine->find<QAbstractButton>(QString::fromUtf8(button));
    if (!b) {
        f.engine->noteMissing(QString::fromUtf8(button));
        return;
    }
    // The engine is the connection's context, so the click is disconnected when it is destroyed.
    // Handlers may throw, as recusaCodigo does, and Qt does not support exceptions leaving a slot,
    // hence the guarded run.
    QObject::connect(b, &QAbstractButton::clicked, f.engine, [handler] { kv::runGuarded(handler); });
}

GridSwitch chaveDeGrade(TF_ParametrosVendaDetalhe &f, const QString &row, const QStringList &dependents,
                        std::vector<const char *> columns, const kv::Variant &whenOff)
{
    GridSwitch g{row, dependents};
    // The closure owns the column list and a copy of whenOff, but the names are bare pointers and
    // must be string literals or live as long. Without columns no handler is set.
    if (!columns.empty())
        g.onChange = [&f, columns = std::move(columns), whenOff](bool on) {
            // Turning the switch on writes nothing, and neither does a change while the row is
            // only being shown.
            if (!on && editando(f))
                for (const char *c : columns)
                    poe(f, c, whenOff);
        };
    return g;
}

} // namespace sales::abas
