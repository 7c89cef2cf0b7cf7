/*
 * Keeps three order queries of the route form and the grid page that shows each one. The
 * constructor prepares the queries with their statements; localiza binds the company and period on
 * screen and reopens one of them, and fecha closes them. A page is built once, on its first show
 * or when one of its controls is needed, and is then handed to the form's callback for wiring.
 * Ticks are written into the rows of the query behind the grid, so defineAbas has to run before
 * any tick, export or print that reaches for a page.
 */
#include "routing/route_planning/ListasPedidos.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/ContextoRota.h"
#include "routing/route_planning/MontagemRota.h"
#include "routing/shell/Rotinas.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace routing::roteirizacao {

namespace {

// One layout serves three pages through its switches: the pending page passes true, false, false,
// the blocked page false, true, false and the sent page true, false, true. motivo is read only
// when enviados is false.
void colunasPedidos(kv::GridView *v, bool selecao, bool motivo, bool enviados)
{
    if (selecao)
        v->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    v->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    if (enviados) {
        v->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"));
    } else {
        v->addColumn(QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio"));
        if (motivo)
            v->addColumn(QStringLiteral("SITUACAO_SINTEGRA"), QStringLiteral("Motivo"));
        v->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    }
    v->addColumn(QStringLiteral("NOME_FANTAZIA"), QStringLiteral("Nome Fantasia"));
    v->addColumn(QStringLiteral("BAIRRO"), QStringLiteral("Bairro"));
    v->addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    v->addColumn(QStringLiteral("REPRESENTANTE"), QStringLiteral("Vendedor"));
    v->addColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"));
    v->addColumn(QStringLiteral("DATA_ENTREGA"), QStringLiteral("Entrega"));
    v->addColumn(QStringLiteral("TOTAL_PESO"), QStringLiteral("Peso"));
    v->addColumn(QStringLiteral("TOTAL_QTDE"), QStringLiteral("Volumes"));
    if (enviados) {
        // The file's name; its folder is in the cell's tool tip.
        const int arquivo = v->addColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"));
        // Both separators are searched because the stored path may use either. In
        // C:\envio\rota.txt the last backslash is at index 8, so the text from index 9, rota.txt,
        // is shown. With no separator both searches give -1 and the whole text from index 0 stays.
        v->column(arquivo).displayText = [](const kv::Variant &nome) {
            const QString texto = nome.isNullOrEmpty() ? QString() : nome.toString();
            return texto.mid(std::max(texto.lastIndexOf(QLatin1Char('/')), texto.lastIndexOf(QLatin1Char('\\'))) + 1);
        };
    } else
        v->addColumn(QStringLiteral("NOME"), QStringLiteral("Região Venda"));
    // The other columns of the query stay readable through hidden columns.
    v->setHiddenColumnsForOtherFields(true);
    v->setUserSorting(true);
    v->setUserFiltering(true);
}

void formataTotais(kv::Query &query)
{
    // Runs after each open of a list; a total that the statement does not return is passed over
    // instead of failing the open.
    if (kv::Field *f = query.findField(QStringLiteral("TOTAL_PESO")))
        f->setDisplayFormat(QStringLiteral("##,##0.00"));
    if (kv::Field *f = query.findField(QStringLiteral("TOTAL_QTDE")))
        f->setDisplayFormat(QStringLiteral("##,##0"));
}

// The tick of every row the view shows, set from its current value: the
// rows that change are edited and posted with the list's views told once, at
// the end, not once per row (each telling re-filters and re-sorts the grid).
// The cursor stays on its row.
void marcaLinhas(kv::GridView *view, const std::function<kv::Variant(const kv::Variant &)> &marca)
{
    kv::Dataset *ds = view->dataset();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    // Done before the values are read, so the comparison below works on rows with no edit under
    // way.
    ds->checkBrowseMode();
    kv::Field *campo = ds->fieldByName(QStringLiteral("SELECIONADO"));
    // The changes are gathered before any row is touched: posting a tick could alter which rows
    // the view shows or their order, and the loop over viewRows must not run on a moving list.
    std::vector<std::pair<int, kv::Variant>> mudancas;
    for (int linha : view->viewRows()) {
        const kv::Variant antes = ds->valueAt(linha, campo->index());
        kv::Variant depois = marca(antes);
        // The type is compared as well as the value, so a tick that compares equal but is held as
        // another type is still rewritten and the rows end up uniform.
        if (!(antes == depois) || antes.type() != depois.type())
            mudancas.emplace_back(linha, std::move(depois));
    }
    if (mudancas.empty())
        return;
    // Remembered because the loop below moves the dataset's own cursor from row to row.
    const int atual = ds->recNo();
    ds->disableControls();
    try {
        for (const auto &[linha, valor] : mudancas) {
            ds->moveTo(linha);
            ds->edit();
            campo->setValue(valor);
            ds->post();
        }
        ds->moveTo(atual);
    } catch (...) {
        // A failure between edit and post leaves the row in edit state. It is cancelled first,
        // then the controls are enabled again to balance disableControls, without which the grid
        // would stay frozen, and the error goes on to the caller.
        if (ds->isEditing())
            ds->cancel();
        ds->enableControls();
        throw;
    }
    ds->enableControls();
}

void marcaLinhas(kv::GridView *view, int valor)
{
    marcaLinhas(view, [valor](const kv::Variant &) { return kv::Variant(valor); });
}

void inverteLinhas(kv::GridView *view)
{
    marcaLinhas(view, [](const kv::Variant &atual) {
        // Only a real zero counts as cleared: 0 becomes 1, 1 becomes 0, and a null or empty tick
        // becomes 0 as well.
        const bool zero = !atual.isNullOrEmpty() && atual.toDouble() == 0;
        return kv::Variant(zero ? 1 : 0);
    });
}

} // namespace

ListasPedidos::ListasPedidos(const ContextoRota &contexto) : c_(contexto)
{
    // Made with cached updates, as the ticks are edited and posted on the rows of this query. The
    // form is the owner, so this class deletes none of its queries.
    pendentes_ = novaQuery(c_.form, QStringLiteral("Q_Pedidos"), true);
    pendentes_->sql() = sqlPedidos(ListaPedidos::Pendentes);
    inconsistentes_ = novaQuery(c_.form, QStringLiteral("Q_PedidosInconsistente"), true);
    inconsistentes_->sql() = sqlPedidos(ListaPedidos::Inconsistentes);
    enviados_ = novaQuery(c_.form, QStringLiteral("Q_PedidosEnviados"), true);
    enviados_->sql() = sqlPedidos(ListaPedidos::Enviados);
    // The formats are set again on every open, through the hook rather than in localiza, so any
    // other code that opens a list gets them too. The cast holds because the hook is attached only
    // to kv::Query objects.
    for (kv::Query *q : {pendentes_, inconsistentes_, enviados_})
        q->afterOpen = [](kv::Dataset &d) { formataTotais(static_cast<kv::Query &>(d)); };
}

kv::Query *ListasPedidos::consulta(ListaPedidos lista) const
{
    switch (lista) {
    case ListaPedidos::Pendentes: return pendentes_;
    case ListaPedidos::Inconsistentes: return inconsistentes_;
    // Leaves the switch for the return below, which gives the function a result on every path.
    case ListaPedidos::Enviados: break;
    }
    return enviados_;
}

void ListasPedidos::defineAbas(QWidget *pendentes, QWidget *inconsistentes, QWidget *enviados, Ligacoes ligacoes)
{
    paginaPendentes_ = pendentes;
    paginaInconsistentes_ = inconsistentes;
    paginaEnviados_ = enviados;
    // Stored before the pages are watched, since building a page calls these functions. If a page
    // was already built through its accessor, its first show finds the flag set and builds
    // nothing.
    ligacoes_ = std::move(ligacoes);
    criaAoMostrar(pendentes, [this] { abaPendentes(); });
    criaAoMostrar(inconsistentes, [this] { abaInconsistentes(); });
    criaAoMostrar(enviados, [this] { abaEnviados(); });
}

ListasPedidos::AbaSelecao ListasPedidos::criaAbaSelecao(QWidget *pagina, bool enviados)
{
    // Both pages share one builder but keep distinct object names; the first name given is for the
    // pending page, the second for the sent one.
    const auto nome = [enviados](const char *pendente, const char *enviado) {
        return QString::fromLatin1(enviados ? enviado : pendente);
    };
    AbaSelecao aba;
    auto *l = new QVBoxLayout(pagina);
    auto *bar = new QHBoxLayout;
    aba.selecionar =
        botao(pagina, bar, nome("b_SelecionarTodos", "b_SelecionarTodosEnviados"), QStringLiteral("Selecionar Todos"));
    aba.desmarcar =
        botao(pagina, bar, nome("b_DesmarcarTodos", "b_DesmarcarTodosEnviados"), QStringLiteral("Desmarcar Todos"));
    aba.inverter =
        botao(pagina, bar, nome("b_InverterSelecao", "b_InverterSelecaoEnviados"), QStringLiteral("Inverter Seleção"));
    aba.excel = botao(pagina, bar, nome("btnExportaExcel", "SpeedButton1"), QStringLiteral("Excel"),
                      QStringLiteral("Gerar arquivo de Conferência no Excel"));
    bar->addStretch(1);
    l->addLayout(bar);
    aba.view = novoGrid(pagina, l, nome("cxGridPendentes", "cxGridEnviados"),
                        nome("cxGridPendentesDBTV", "cxGridEnviadosDBTV"), &aba.grade);
    aba.view->setDataset(enviados ? enviados_ : pendentes_);
    colunasPedidos(aba.view, true, false, enviados);
    if (!enviados) {
        // Unselected cells get black text whatever the style carried in; selected cells keep the
        // colours of the selection.
        aba.view->onCustomDrawCell = [](const kv::CellInfo &cell, kv::CellStyle &style) {
            if (!cell.selected)
                style.text = Qt::black;
        };
        return aba;
    }
    kv::GridView *view = aba.view;
    view->onCustomDrawCell = [view](const kv::CellInfo &cell, kv::CellStyle &style) {
        if (cell.selected)
            return;
        // The dataset is asked for at each drawing, not captured, and the status is read from the
        // row being drawn, not from the cursor's row. A missing field or a negative row gives an
        // empty status and therefore black text.
        kv::Dataset *ds = view->dataset();
        const kv::Field *f = ds ? ds->findField(QStringLiteral("SITUACAO")) : nullptr;
        const QString situacao = f && cell.row >= 0 ? ds->valueAt(cell.row, f->index()).toString() : QString();
        // Status C or R turns the whole row's text red, since the rule looks at the row and not at
        // the column.
        style.text =
            situacao == QLatin1String("C") || situacao == QLatin1String("R") ? QColor(Qt::red) : QColor(Qt::black);
    };
    return aba;
}

const ListasPedidos::AbaSelecao &ListasPedidos::abaPendentes()
{
    if (pendentesCriada_)
        return abaPendentes_;
    // Set before the building starts, so a call that comes back here meanwhile returns at once
    // instead of laying the page out twice.
    pendentesCriada_ = true;
    abaPendentes_ = criaAbaSelecao(paginaPendentes_, false);
    // The member is filled before the callback runs, so wiring code that calls abaPendentes again
    // gets the finished controls.
    if (ligacoes_.pendentes)
        ligacoes_.pendentes(abaPendentes_);
    // Comes after the callback, so a control the form has explicitly hidden there is left hidden.
    mostraNaPagina(paginaPendentes_);
    return abaPendentes_;
}

const ListasPedidos::AbaInconsistentes &ListasPedidos::abaInconsistentes()
{
    if (inconsistentesCriada_)
        return abaInconsistentes_;
    inconsistentesCriada_ = true;
    QWidget *pagina = paginaInconsistentes_;
    AbaInconsistentes aba;
    auto *l = new QVBoxLayout(pagina);
    auto *bar = new QHBoxLayout;
    aba.imprimir = botao(pagina, bar, QStringLiteral("SpeedButton3"), QStringLiteral("Imprimir"));
    bar->addStretch(1);
    l->addLayout(bar);
    aba.view = novoGrid(pagina, l, QStringLiteral("cxGridInconsistentes"), QStringLiteral("cxGridInsocnsistentesDBTV"),
                        &aba.grade);
    aba.view->setDataset(inconsistentes_);
    colunasPedidos(aba.view, false, true, false);
    // This page has no tick column, so nothing in its grid needs editing.
    aba.view->setReadOnly(true);
    abaInconsistentes_ = aba;
    if (ligacoes_.inconsistentes)
        ligacoes_.inconsistentes(abaInconsistentes_);
    mostraNaPagina(pagina);
    return abaInconsistentes_;
}

const ListasPedidos::AbaSelecao &ListasPedidos::abaEnviados()
{
    if (enviadosCriada_)
        return abaEnviados_;
    enviadosCriada_ = true;
    abaEnviados_ = criaAbaSelecao(paginaEnviados_, true);
    if (ligacoes_.enviados)
        ligacoes_.enviados(abaEnviados_);
    mostraNaPagina(paginaEnviados_);
    return abaEnviados_;
}

void ListasPedidos::localiza(ListaPedidos lista)
{
    kv::Query *query = consulta(lista);
    // The order matters: the parameters are bound while the query is closed, and the open then
    // reads the rows for the new values.
    query->close();
    c_.ligaEmpresaPeriodo(*query);
    query->open();
}

void ListasPedidos::fecha()
{
    for (kv::Query *lista : {pendentes_, inconsistentes_, enviados_})
        lista->close();
}

void ListasPedidos::marcaSelecao(ListaPedidos lista, int valor)
{
    // Every value other than Enviados goes to the pending page. Asking for the view builds the
    // page if it has not been shown yet.
    marcaLinhas(lista == ListaPedidos::Enviados ? abaEnviados().view : abaPendentes().view, valor);
}

void ListasPedidos::inverteSelecao(ListaPedidos lista)
{
    inverteLinhas(lista == ListaPedidos::Enviados ? abaEnviados().view : abaPendentes().view);
}

void ListasPedidos::exportaExcel(ListaPedidos lista)
{
    const bool enviados = lista == ListaPedidos::Enviados;
    kv::Query *q = enviados ? enviados_ : pendentes_;
    // The query is tested first, so a closed or empty list neither exports nor causes its page to
    // be built.
    if (q->active() && !q->isEmpty())
        ExportaGridExcel(enviados ? abaEnviados().view : abaPendentes().view);
}

kv::PrintSetup ListasPedidos::impressaoInconsistentes() const
{
    kv::PrintSetup s;
    s.pageSize = QPageSize::A4;
    s.orientation = QPageLayout::Landscape;
    // Margins of half an inch (12.7 mm) on each side, with a quarter of an inch (6.35 mm) for the
    // header and the footer.
    s.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    s.headerMm = 6.35;
    s.footerMm = 6.35;
    s.shading = true;
    s.fitToWidth = true;
    // What the list is of: its tab, the company and the period on screen.
    s.title = QStringLiteral("Pedidos Inconsistentes - ") + c_.titulo();
    s.heading << QStringLiteral("Empresa: ") + c_.cmbEmpresa->currentText().trimmed()
              << QStringLiteral("Período: ") + c_.edtDataInicial->date().toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral(" a ") + c_.edtDataFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    return s;
}

void ListasPedidos::imprimeInconsistentes()
{
    // A list that was never searched is closed and gets the same notice as an empty one.
    if (inconsistentes_->active() && !inconsistentes_->isEmpty()) {
        kv::GridPrinter::fromView(abaInconsistentes().view, impressaoInconsistentes()).preview(c_.form, false, true);
        return;
    }
    kv::dialogs().plain(QStringLiteral("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
}

} // namespace routing::roteirizacao
