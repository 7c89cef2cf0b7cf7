#pragma once
// The tabs of the sales-parameter editor, each a set of descriptor tables
// (one file per tab), and the short forms their rows are written with.
#include "platform/ui/Descriptor.h"

#include <map>
#include <vector>

class TF_ParametrosVendaDetalhe;

namespace sales::abas {

using namespace kv::desc;

// One function per tab, in the page control's order.
Tab parametrosGerais(TF_ParametrosVendaDetalhe &f); // TabSheet2
Tab estoque(TF_ParametrosVendaDetalhe &f);          // tabEstoqueCentralizado
Tab pedido(TF_ParametrosVendaDetalhe &f);           // TabSheet7
Tab faturamento(TF_ParametrosVendaDetalhe &f);      // TabSheet5
Tab frete(TF_ParametrosVendaDetalhe &f);            // TabSheet6
Tab expedicao(TF_ParametrosVendaDetalhe &f);        // TabSheetExp
Tab recepcao(TF_ParametrosVendaDetalhe &f);         // TabSheet15
Tab icms(TF_ParametrosVendaDetalhe &f);             // TabSheet8
Tab creditoCobranca(TF_ParametrosVendaDetalhe &f);  // TabSheet9
Tab certificado(TF_ParametrosVendaDetalhe &f);      // TabSheet10
Tab devolucao(TF_ParametrosVendaDetalhe &f);        // TabSheet24
Tab integracao(TF_ParametrosVendaDetalhe &f);       // tabRoteirizacao
// The billing tab's electronic-invoice, Fundeinfra and freight pages (rows added to the tab).
void faturamentoNfe(TF_ParametrosVendaDetalhe &f, Tab &t);
// The integration tab's customer pre-registration page (rows added to the tab).
void integracaoPreCadastro(TF_ParametrosVendaDetalhe &f, Tab &t);

// The tab with the controls the parameter list's column table puts on it
// (sales::parametros::camposDaAba), each after the row it names, and its code
// lookups that name no step (daTabela) reading what the list query reads for
// their code row: the description column's table, field and key.
Tab comCamposDaTabela(Tab t);

// The library's routines behind the engine: BuscaValor, the search dialog,
// ProximoSequencial, the editor's write permission, DBXConnection.
Services servicos(TF_ParametrosVendaDetalhe &f);
// The search dialog the editor opens (tests may replace it; empty: F_PesquisaGlobalXE).
std::function<kv::Variant(const QString &sql, int resultField, int defaultField, int defaultOperator)> &pesquisa();
// Opens it in word-search style: the chosen column, Null when cancelled.
kv::Variant abrePesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator);

// "Pedido": price tables sharing a number (within the company when filtered by
// company, else across all): warns listing them and answers true.
bool existeInconsistenciaNumeroTabela(TF_ParametrosVendaDetalhe &f, int descentralizada, double empresa);

// Active test (c): the code's id_entidade read from the lookup's own table
// (its first step's table and key) must be an active entity.
ActiveTest entidadeAtiva();

// --- what the hand-written handlers of the tabs share --------------------------------------
// The row is being edited or inserted.
bool editando(const TF_ParametrosVendaDetalhe &f);
// Writes a column of the row (putting it into edit); a Null or empty value clears it
// (nothing is written when the column is already empty).
void poe(TF_ParametrosVendaDetalhe &f, const QString &column, const kv::Variant &value);
void poe(TF_ParametrosVendaDetalhe &f, const char *column, const kv::Variant &value);
// The first row of a statement on the editor's connection (binds by name);
// empty when there is none.
std::map<QString, kv::Variant> primeiraLinha(const QString &sql,
                                             const std::vector<std::pair<QString, kv::Variant>> &binds = {});
// Focuses a control of the editor when it can take the focus.
void foca(TF_ParametrosVendaDetalhe &f, const char *control);
// Names the caption a form row shows beside a control (or beside the row holding
// it), so that hand-written code reaches it by that name; noted when there is none.
void nomeiaRotulo(TF_ParametrosVendaDetalhe &f, const char *control, const char *name);
// A company still being created is saved first (the lists of a company need its
// row), and its row is edited again.
void gravaSeNova(TF_ParametrosVendaDetalhe &f);
// Refuses a typed code: the warning (or the error), the columns given emptied,
// the focus back on the edit, and the exit aborted.
[[noreturn]] void recusaCodigo(TF_ParametrosVendaDetalhe &f, const char *edit, const QString &message,
                               std::initializer_list<const char *> columns = {}, bool error = false);
// The trimmed text of an edit of the editor; empty without one.
QString textoDe(const TF_ParametrosVendaDetalhe &f, const char *edit);
// A credit expense type (KARVO_FRO.TIPO_DESPESA of kind "C") typed as its code:
// its description and id into the row, or the message, both cleared and abort.
void despesaCredito(TF_ParametrosVendaDetalhe &f, const kv::Variant &code, const char *description, const char *id,
                    const char *notFound, const char *edit);
// Accounts the financial side may post to: active, visible, of the company
// given or of its branches, leaves only (a condition on the alias given; the
// company goes in as a number).
QString filtroContaContabil(const QString &alias, const kv::Variant &empresa);
// The same filter for a search built before a row is known: "{empresa}" stands
// for the edited row's company (a search with appendCompany puts it in).
QString filtroContaContabilDaLinha(const QString &alias);
// The columns given (of the alias CC) of an account the financial side may post
// to for the company given; empty when there is none.
std::map<QString, kv::Variant> linhaDaConta(const char *colunas, const kv::Variant &conta, const kv::Variant &empresa);
// The cost objects an account of the company given restricts to (a condition on
// the alias O): those linked to it, when it requires a cost object and has
// links; else empty.
QString restricaoObjetoCusto(const kv::Variant &conta, const kv::Variant &empresa);
// The search of a cost object (the caller focuses its edit first): the active
// ones (with the unified chart of accounts, those the account allows); the chosen
// one goes into the column and the edit's exit lookup runs without checking it
// against the account again.
void pesquisaObjetoCusto(TF_ParametrosVendaDetalhe &f, const kv::Variant &conta, const kv::Variant &empresa,
                         const char *column, const char *edit);
// A box that shows a value the user cannot type over: read only (or not) and
// shown so, grey behind its text while read only, white while editable.
void somenteLeitura(QWidget *box, bool readOnly = true);
// Runs a button's click when it is pressed.
void aoClicar(TF_ParametrosVendaDetalhe &f, const char *button, std::function<void()> handler);
// A switch row of a vertical grid and the rows it makes editable; turned off by
// the user while the row is edited, the columns given get `whenOff` (emptied by
// default).
GridSwitch chaveDeGrade(TF_ParametrosVendaDetalhe &f, const QString &row, const QStringList &dependents,
                        std::vector<const char *> columns = {}, const kv::Variant &whenOff = kv::Variant::null());

// --- short forms of the rows ------------------------------------------------------------
inline Section grupo(const char *name, const char *caption, const char *parent = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(parent), SectionKind::Group};
}
inline Section paginas(const char *name, const char *parent = "")
{
    return {QString::fromUtf8(name), QString(), QString::fromUtf8(parent), SectionKind::PageControl};
}
inline Section pagina(const char *name, const char *caption, const char *pageControl)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(pageControl), SectionKind::Page};
}
inline Section grade(const char *name, const char *parent = "")
{
    return {QString::fromUtf8(name), QString(), QString::fromUtf8(parent), SectionKind::VerticalGrid};
}
inline Section categoria(const char *name, const char *caption, const char *grid)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(grid), SectionKind::Category};
}

// Plain edit.
inline FieldRow edit(const char *section, const char *caption, const char *column, const char *control)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control)};
}
// Code edit with its search button and description.
inline FieldRow codigo(const char *section, const char *caption, const char *column, const char *control,
                       const char *button, const char *description)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control),
            .kind = FieldKind::Code,
            .button = QString::fromUtf8(button),
            .description = QString::fromUtf8(description)};
}
// A code row whose description is the one the list query reads for its column.
FieldRow codigoDaTabela(const char *section, const char *caption, const char *column, const char *control,
                        const char *button);
// Code lookup on exit of a code row: the description the list query reads for
// the row's column, into that description column (steps and column from the
// row and the column table).
inline Lookup daTabela(const char *control, EmptyCode onEmpty = EmptyCode::Clear)
{
    return {.control = QString::fromUtf8(control), .onEmpty = onEmpty};
}
// A code edit whose button F3 does not reach (a folder's path, a code looked up by hand).
inline FieldRow semF3(FieldRow f)
{
    f.searchKey = false;
    return f;
}
// Check box storing 1 / 0 (or the values given).
inline FieldRow caixa(const char *section, const char *caption, const char *column, const char *control,
                      QList<kv::Variant> values = {})
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control),
            .kind = *column ? FieldKind::Check : FieldKind::Unbound,
            .values = std::move(values)};
}
inline FieldRow radio(const char *section, const char *caption, const char *column, const char *control,
                      const QStringList &items, const QList<kv::Variant> &values, int columns = 1)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control),
            .kind = FieldKind::Radio,
            .items = items,
            .values = values,
            .columns = columns};
}
inline FieldRow hora(const char *section, const char *caption, const char *column, const char *control)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control),
            .kind = FieldKind::Hour};
}
inline FieldRow lista(const char *section, const char *caption, const char *column, const char *control,
                      const char *list, const char *key, const char *shown)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .column = QString::fromUtf8(column),
            .control = QString::fromUtf8(control),
            .kind = FieldKind::Combo,
            .listQuery = QString::fromUtf8(list),
            .listKey = QString::fromUtf8(key),
            .listField = QString::fromUtf8(shown)};
}
inline FieldRow rotulo(const char *section, const char *caption, const char *control)
{
    return {.section = QString::fromUtf8(section),
            .caption = QString::fromUtf8(caption),
            .control = QString::fromUtf8(control),
            .kind = FieldKind::Label};
}

// One lookup step: table.field by key [and (extra)] into the row's column.
inline LookupStep busca(const char *table, const char *field, const char *key, const char *into, const char *extra = "")
{
    return {QString::fromUtf8(table), QString::fromUtf8(field), QString::fromUtf8(key), QString::fromUtf8(extra),
            QString::fromUtf8(into)};
}

// User list: a child list of (id, CODIGO_EMPRESA, USUARIO) with add and remove buttons.
ChildList listaUsuarios(const char *query, const char *table, const char *idColumn, const char *sequence,
                        const char *section, const char *grid, const char *addButton, const char *removeButton,
                        const char *alias);

} // namespace sales::abas
