/*
 * Runs the window that exchanges orders with a route planning system: it lists orders, generates
 * or sends them, processes the routes that come back and makes the initial loads. The form itself
 * holds the widgets and click handlers, and passes the work to four parts: listas_, retorno_,
 * carga_ and geracao_. They are built from contexto_, which the form fills with its queries,
 * filters and progress widgets. The chosen company selects the row in Q_Parametros, and the layout
 * derived from it decides which buttons and tabs show and what the generate button does. Long
 * actions hold a BusyScope so that a second one cannot start.
 */
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/MontagemRota.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

// Becomes null when the form is destroyed, so code outside the form must test it before use, as
// the Visilog import does.
QPointer<TF_IntegracaoPedidosRoteirizacao> F_IntegracaoPedidosRoteirizacao;

namespace {

QString captionInicial()
{
    return QStringLiteral("Integração Roteirização");
}

QWidget *novaPagina(kv::PageControl *pages, const QString &name, const QString &caption)
{
    return pages->addPage(name, caption);
}

using routing::liga;
using Self = TF_IntegracaoPedidosRoteirizacao;
using namespace routing::roteirizacao;

} // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(captionInicial());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Maximised once shown (see showEvent): the first layout is of the form as made.
    F_IntegracaoPedidosRoteirizacao = this;
    // The components must exist before FormCreate(), which already selects a page of pgPedidos.
    criaComponentes();
    FormCreate();
}

// The unique_ptr parts are destroyed after this body but before the base class deletes the child
// widgets. A pageShown signal in between would call into a part that is gone. The search is
// recursive, so page controls nested inside tabs are cut off too.
TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    // The parts go before the components: a page control that changes its
    // page while it is dismantled reaches no part any more.
    for (kv::PageControl *paginas : findChildren<kv::PageControl *>())
        disconnect(paginas, nullptr, this, nullptr);
}

void TF_IntegracaoPedidosRoteirizacao::criaComponentes()
{
    // One step per part of the form, so each tab's components are read (and
    // extended) in one place.
    criaConsultas();
    // The queries and parts come first because the steps below use them: criaFiltros() gives
    // Q_Empresa to the combo and criaPaginas() hands its tabs to listas_, carga_ and retorno_. The
    // order of the steps is also the order on screen: filters, pages, progress.
    criaBarraFerramentas();
    criaFiltros();
    criaPaginas();
    // The order pages and the "Carga Inicial" tab are made by their parts when
    // first shown or used.
    criaPainelProgresso();
}

// Datasets: the company list and the parameter row, then each part's queries
// (components of the form under their own names).
void TF_IntegracaoPedidosRoteirizacao::criaConsultas()
{
    // Only companies the database function permits are listed. The label begins with the code in
    // two digits, so code 7 reads 07 and sorting by column 2 puts it before 10.
    Q_Empresa = novaQuery(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->sql() = QStringList{
        QStringLiteral("/*PRG #9009*/"),
        QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
        QStringLiteral("       TO_CHAR(E.CODIGO_EMPRESA, '09') || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("  FROM KARVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE KARVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY 2"),
    };
    Q_Parametros = novaQuery(this, QStringLiteral("Q_Parametros"));
    Q_Parametros->sql() = QStringList{
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM KARVO_VEN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // Set before any open, so that each opening of the parameter row brings the visible buttons
    // and tabs into line with it.
    Q_Parametros->afterOpen = [this](kv::Dataset &) { Q_ParametrosAfterOpen(); };
    // The parts below are built from this context while its combo, date and progress pointers are
    // still unset. Those are filled in by criaFiltros() and criaPainelProgresso(), so the
    // constructor of a part cannot count on them.
    contexto_.form = this;
    contexto_.Q_Empresa = Q_Empresa;
    contexto_.Q_Parametros = Q_Parametros;

    listas_ = std::make_unique<ListasPedidos>(contexto_);
    // The query members of the form are shortcuts to the objects the parts work with: closing or
    // moving one here affects the part as well.
    Q_Pedidos = listas_->consulta(ListaPedidos::Pendentes);
    Q_PedidosInconsistente = listas_->consulta(ListaPedidos::Inconsistentes);
    Q_PedidosEnviados = listas_->consulta(ListaPedidos::Enviados);

    retorno_ = std::make_unique<RetornoRotas>(contexto_);
    qryRetorno = retorno_->lista();
    qryDesfazerRoteirizador = retorno_->desfazer();
    carga_ = std::make_unique<CargaInicial>(contexto_);
    qryProdutos = carga_->produtos();
    qryVeiculos = carga_->veiculos();
    qryRemessaVeiculo = carga_->remessaVeiculo();
    qryCargaInicialProduto = carga_->cargaProduto();
    Q_CargaIinicialCliente = carga_->clientes();
    // Generation also works on the order lists, so listas_ must already exist here and has to
    // outlive geracao_.
    geracao_ = std::make_unique<GeracaoRemessa>(contexto_, *listas_);
    qryRemessaCliente = geracao_->remessaCliente();
    qryRemessaPedido = geracao_->remessaPedido();
    qryRemessaProduto = geracao_->remessaProduto();
    qryRemessaItensPedido = geracao_->remessaItensPedido();
    Q_AtualizaPedidoIntegracao = geracao_->atualizaPedido();
    Q_VerificaClienteIntegrado = geracao_->verificaCliente();
    Q_AtualizaClienteIntegracao = geracao_->atualizaCliente();
}

// Tool bar.
void TF_IntegracaoPedidosRoteirizacao::criaBarraFerramentas()
{
    B_Localizar = ToolBar1->addButton(QStringLiteral("B_Localizar"), QStringLiteral("&Localizar"),
                                      QStringLiteral("Localizar Pedidos"));
    B_Gerar = ToolBar1->addButton(QStringLiteral("B_Gerar"), QStringLiteral("&Gerar"),
                                  QStringLiteral("Gerar Arquivo Exportação"));
    B_ProcessarRetorno = ToolBar1->addButton(QStringLiteral("B_ProcessarRetorno"), QStringLiteral("&Processar Retorno"),
                                             QStringLiteral("Processar Arquivo de Retorno"));
    liga(B_Localizar, &QAbstractButton::clicked, this, &Self::B_LocalizarClick);
    liga(B_Gerar, &QAbstractButton::clicked, this, &Self::B_GerarClick);
    liga(B_ProcessarRetorno, &QAbstractButton::clicked, this, &Self::B_ProcessarRetornoClick);
}

// Company and period.
void TF_IntegracaoPedidosRoteirizacao::criaFiltros()
{
    QVBoxLayout *client = clientLayout();
    auto *filtros = new QWidget(clientArea());
    filtros->setObjectName(QStringLiteral("pnlFiltros"));
    auto *fl = new QHBoxLayout(filtros);
    lblEmpresa = new QLabel(QStringLiteral("Empresa"), filtros);
    cmbEmpresa = new kv::DbLookupCombo(filtros, QStringLiteral("cmbEmpresa"));
    // The key is the company code and only the label is shown; the key is what abreParametros()
    // binds.
    cmbEmpresa->setListSource(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    cmbEmpresa->setMinimumWidth(320);
    lblEmpresa->setBuddy(cmbEmpresa);
    lblPeriodo = new QLabel(QStringLiteral("Período"), filtros);
    edtDataInicial = new kv::DbDateEdit(filtros, QStringLiteral("edtDataInicial"));
    edtDataFinal = new kv::DbDateEdit(filtros, QStringLiteral("edtDataFinal"));
    lblPeriodo->setBuddy(edtDataInicial);
    // From here on the parts can reach the filters through the context, with no need to know the
    // form.
    contexto_.cmbEmpresa = cmbEmpresa;
    contexto_.edtDataInicial = edtDataInicial;
    contexto_.edtDataFinal = edtDataFinal;
    larguraDeData(edtDataInicial);
    larguraDeData(edtDataFinal);
    fl->addWidget(lblEmpresa);
    fl->addWidget(cmbEmpresa);
    fl->addSpacing(16);
    fl->addWidget(lblPeriodo);
    fl->addWidget(edtDataInicial);
    fl->addWidget(edtDataFinal);
    fl->addStretch(1);
    client->addWidget(filtros);
    // Reacts to the closing of the drop-down list. FormShow() sets the company in code, and
    // therefore calls abreParametros() and aplicaLayout() itself.
    liga(cmbEmpresa, &kv::DbLookupCombo::closeUp, this, &Self::cmbEmpresaCloseUp);
}

// Pages.
void TF_IntegracaoPedidosRoteirizacao::criaPaginas()
{
    QVBoxLayout *client = clientLayout();
    pgPrincipal = new kv::PageControl(clientArea(), QStringLiteral("pgPrincipal"));
    // The stretch factor gives the spare height to the pages; the filters and the progress panel
    // keep theirs.
    client->addWidget(pgPrincipal, 1);
    tabPedidos = novaPagina(pgPrincipal, QStringLiteral("tabPedidos"), QStringLiteral("Pedidos"));
    tbCargaInicial = novaPagina(pgPrincipal, QStringLiteral("tbCargaInicial"), QStringLiteral("Carga Inicial"));
    // Only the two outer tabs are handled here. Each call runs inside guarded(), since it starts
    // from a signal and not from a button wired through liga().
    connect(pgPrincipal, &kv::PageControl::pageShown, this, [this](QWidget *page) {
        if (page == tabPedidos)
            routing::guarded([this] { tabPedidosShow(); });
        else if (page == tbCargaInicial) // made here the first time
            routing::guarded([this] { pgPrincipalChange(); });
    });

    auto *lp = new QVBoxLayout(tabPedidos);
    pgPedidos = new kv::PageControl(tabPedidos, QStringLiteral("pgPedidos"));
    lp->addWidget(pgPedidos);
    tabPedidoPendente = novaPagina(pgPedidos, QStringLiteral("tabPedidoPendente"), QStringLiteral("Pendentes"));
    tabPedidosInconsistente =
        novaPagina(pgPedidos, QStringLiteral("tabPedidosInconsistente"), QStringLiteral("Inconsistentes"));
    tabPedidoEnviado = novaPagina(pgPedidos, QStringLiteral("tabPedidoEnviado"), QStringLiteral("Enviados"));
    tabPedidoRoteirizado =
        novaPagina(pgPedidos, QStringLiteral("tabPedidoRoteirizado"), QStringLiteral("Roteirizados"));
    // The parts receive bare pages together with callbacks. The buttons do not exist yet, so the
    // wiring waits until a part has made its tab and passes them in the Aba structure.
    listas_->defineAbas(tabPedidoPendente, tabPedidosInconsistente, tabPedidoEnviado, ligacoesListas());
    carga_->defineAba(tbCargaInicial, [this](const CargaInicial::AbaCarga &aba) { ligaCargaInicial(aba); });
    retorno_->defineAba(tabPedidoRoteirizado, [this](const RetornoRotas::AbaRoteirizados &aba) {
        liga(aba.detalhes, &QAbstractButton::clicked, this, &Self::btnDetalhesRotaClick);
        liga(aba.excluir, &QAbstractButton::clicked, this, &Self::btnExcluirRotaClick);
        liga(aba.arquivo, &QAbstractButton::clicked, this, &Self::btnVisualizarArqClick);
    });
}

// The pending and sent tabs hand over the same AbaSelecao structure, so it is the callback chosen
// here that decides which list a button acts on. A handler swapped between the two would still
// compile and would mark or export the wrong list.
ListasPedidos::Ligacoes TF_IntegracaoPedidosRoteirizacao::ligacoesListas()
{
    ListasPedidos::Ligacoes l;
    l.pendentes = [this](const ListasPedidos::AbaSelecao &aba) {
        liga(aba.selecionar, &QAbstractButton::clicked, this, &Self::b_SelecionarTodosClick);
        liga(aba.desmarcar, &QAbstractButton::clicked, this, &Self::b_DesmarcarTodosClick);
        liga(aba.inverter, &QAbstractButton::clicked, this, &Self::b_InverterSelecaoClick);
        liga(aba.excel, &QAbstractButton::clicked, this, &Self::btnExportaExcelClick);
    };
    l.inconsistentes = [this](const ListasPedidos::AbaInconsistentes &aba) {
        liga(aba.imprimir, &QAbstractButton::clicked, this, &Self::SpeedButton3Click);
    };
    l.enviados = [this](const ListasPedidos::AbaSelecao &aba) {
        liga(aba.selecionar, &QAbstractButton::clicked, this, &Self::b_SelecionarTodosEnviadosClick);
        liga(aba.desmarcar, &QAbstractButton::clicked, this, &Self::b_DesmarcarTodosEnviadosClick);
        liga(aba.inverter, &QAbstractButton::clicked, this, &Self::b_InverterSelecaoEnviadosClick);
        liga(aba.excel, &QAbstractButton::clicked, this, &Self::SpeedButton1Click);
    };
    return l;
}

// Progress.
void TF_IntegracaoPedidosRoteirizacao::criaPainelProgresso()
{
    // Created last and added at the end of the layout, which places it below the pages. FormShow()
    // hides it until an action needs it.
    pnlProgressBar = new kv::ProgressPanel(clientArea());
    cxProgressBar = pnlProgressBar->bar();
    cxLblProgressBar = pnlProgressBar->label();
    cxLblProgressBar->setText(QStringLiteral("..."));
    clientLayout()->addWidget(pnlProgressBar);
    contexto_.pnlProgressBar = pnlProgressBar;
    contexto_.cxProgressBar = cxProgressBar;
    contexto_.cxLblProgressBar = cxLblProgressBar;
}

void TF_IntegracaoPedidosRoteirizacao::FormCreate()
{
    // The base form's creation step has run in its constructor.
    pgPedidos->setActivePage(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They are skipped, so the dates, company and active tab the user chose are kept.
    if (!event->spontaneous())
        routing::guarded([this] { FormShow(); });
    // Maximised after its first showing: the layout runs once at the full size.
    if (maximizar_ && !event->spontaneous()) {
        // Cleared before the state changes, so a show event raised by the change cannot maximise
        // again. When the form is hidden and shown later, it keeps the size the user gave it.
        maximizar_ = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TF_IntegracaoPedidosRoteirizacao::FormShow()
{
    // Closed first so that the list is read again at each showing and follows changes in companies
    // and permissions.
    Q_Empresa->close();
    Q_Empresa->open();

    const kv::Variant empresa = RetornaEmpresa();
    cmbEmpresa->setKeyValue(empresa);
    // The company list follows the combo, so Q_Empresa names the same company.
    if (!empresa.isNullOrEmpty())
        Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), empresa);

    // Needs the combo key set above, and must come before aplicaLayout(), which reads the layout
    // of the company just opened.
    abreParametros();

    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // periods. If today is 31 March, the orders start at 1 March.
    const QDate hoje = DataHoraServidor().date();
    edtDataInicial->setDate(hoje.addDays(-30));
    edtDataFinal->setDate(hoje);
    // The clients of the initial load have a period of their own, 360 days back, apart from the 30
    // days of the order filter.
    carga_->definePeriodoClientes(hoje.addDays(-360), hoje);

    aplicaLayout();

    // The pages are chosen after the parameters have shown or hidden tabs, so the form starts on
    // the pending orders whatever the layout.
    pgPrincipal->setActivePage(tabPedidos);
    pgPedidos->setActivePage(tabPedidoPendente);
    pnlProgressBar->hide();
}

void TF_IntegracaoPedidosRoteirizacao::abreParametros()
{
    // The query has to be closed before its parameter changes, or the row of the previous company
    // would stay loaded.
    Q_Parametros->close();
    const kv::Variant empresa = cmbEmpresa->keyValue();
    kv::Param &p = Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA"));
    if (empresa.isNullOrEmpty()) {
        // A null carries no type of its own, so it is given here. In SQL a comparison with null
        // matches no row, so with no company the query opens empty.
        p.setDataType(kv::ParamType::Float);
        p.clear();
    } else {
        p.setAsFloat(empresa.toDouble());
    }
    // Opening triggers Q_ParametrosAfterOpen(), so the visibility of buttons and tabs is already
    // updated when this method returns.
    Q_Parametros->open();
}

LayoutRoteirizador TF_IntegracaoPedidosRoteirizacao::layoutExportacao() const
{
    return contexto_.layoutExportacao();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen()
{
    // One test governs both the button that processes returns and the tab that lists them, so they
    // appear and disappear together. The initial load tab depends on a separate test.
    const LayoutRoteirizador layout = layoutExportacao();
    B_ProcessarRetorno->setVisible(retornaRotas(layout));
    pgPedidos->setPageVisible(tabPedidoRoteirizado, retornaRotas(layout));
    pgPrincipal->setPageVisible(tbCargaInicial, temCargaInicial(layout));
}

void TF_IntegracaoPedidosRoteirizacao::aplicaLayout()
{
    const LayoutRoteirizador layout = layoutExportacao();
    switch (layout) {
    case LayoutRoteirizador::ArquivosTexto: setWindowTitle(QStringLiteral("Integração Pedidos Roteirizador")); break;
    case LayoutRoteirizador::Visilog: setWindowTitle(QStringLiteral("Integração Pedidos - Visilog")); break;
    case LayoutRoteirizador::Pathfind: setWindowTitle(QStringLiteral("Integração Pedidos Pathfind")); break;
    case LayoutRoteirizador::Ravex: setWindowTitle(QStringLiteral("Integração Pedidos Ravex 2.0")); break;
    case LayoutRoteirizador::Roadnet: setWindowTitle(QStringLiteral("Integração Pedidos Roadnet")); break;
    // Any other layout gets the neutral title, the same one the constructor sets.
    default: setWindowTitle(captionInicial()); break;
    }
    // This caption is more than a label: B_GerarClick() compares it with "Enviar" to choose
    // between sending and writing files. Changing the text here means changing it there too.
    B_Gerar->setText(layout == LayoutRoteirizador::Ravex ? QStringLiteral("Enviar") : QStringLiteral("&Gerar"));
    carga_->aplicaLayout();
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp()
{
    // Read before abreParametros() overwrites it. Picking the same company again gives equal
    // values, and the open lists stay as they are.
    const kv::Variant anterior = Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).value();
    abreParametros();
    // What "&Gerar" does follows the layout of the company now chosen.
    aplicaLayout();
    // The lists show the company on screen only: those of the previous one
    // go, so no generation, print or copy acts on another company's orders.
    if (!(Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).value() == anterior)) {
        listas_->fecha();
        retorno_->fecha();
        carga_->clientes()->close();
    }
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick()
{
    // The same button serves both outer tabs. On the initial load tab it checks that tab's own
    // dates, looks up clients only and leaves the order lists alone.
    if (pgPrincipal->activePage() == tbCargaInicial) {
        if (periodoValido(cxDtInicialCargaDados, cxDtFinalCargaDados))
            localizaCargaClientes();
        return;
    }
    if (!periodoValido(edtDataInicial, edtDataFinal))
        return;
    // Only the list of the visible tab is searched. On the routed orders tab none of the branches
    // applies and just the reopening of the returns below takes place.
    QWidget *aba = pgPedidos->activePage();
    if (aba == tabPedidoPendente)
        listas_->localiza(ListaPedidos::Pendentes);
    else if (aba == tabPedidosInconsistente)
        listas_->localiza(ListaPedidos::Inconsistentes);
    else if (aba == tabPedidoEnviado)
        listas_->localiza(ListaPedidos::Enviados);
    // Done whichever order tab is active, so the returns follow the current filters and show a
    // return that has just been processed.
    retorno_->reabre();
    pnlProgressBar->hide();
    kv::processMessages();
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow()
{
    // Coming back to the orders tab leads to the pending list, even if another list was open when
    // the user left it.
    pgPedidos->setActivePage(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::localizaCargaClientes()
{
    carga_->localizaClientes();
}

// --- order lists -------------------------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::marcaSelecaoPendentes(int valor)
{
    // The buttons pass 1 to mark all and 0 to unmark all; inverting has its own method because it
    // depends on the state of each row.
    listas_->marcaSelecao(ListaPedidos::Pendentes, valor);
}
void TF_IntegracaoPedidosRoteirizacao::inverteSelecaoPendentes()
{
    listas_->inverteSelecao(ListaPedidos::Pendentes);
}
void TF_IntegracaoPedidosRoteirizacao::marcaSelecaoEnviados(int valor)
{
    listas_->marcaSelecao(ListaPedidos::Enviados, valor);
}
void TF_IntegracaoPedidosRoteirizacao::inverteSelecaoEnviados()
{
    listas_->inverteSelecao(ListaPedidos::Enviados);
}

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick()
{
    marcaSelecaoPendentes(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick()
{
    marcaSelecaoPendentes(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick()
{
    inverteSelecaoPendentes();
}
void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick()
{
    // Same values as in the pending list, but applied to the sent orders, whose marks are handled
    // separately.
    marcaSelecaoEnviados(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick()
{
    marcaSelecaoEnviados(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick()
{
    inverteSelecaoEnviados();
}

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick()
{
    listas_->exportaExcel(ListaPedidos::Pendentes);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click()
{
    listas_->exportaExcel(ListaPedidos::Enviados);
}

// Hands over the print settings without printing; the print button goes through
// SpeedButton3Click().
kv::PrintSetup TF_IntegracaoPedidosRoteirizacao::PrintGridInconsistentes() const
{
    return listas_->impressaoInconsistentes();
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click()
{
    listas_->imprimeInconsistentes();
}

// --- route returns -------------------------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::qryRetornoBeforeOpen()
{
    retorno_->ligaEmpresaPeriodo();
}

void TF_IntegracaoPedidosRoteirizacao::B_ProcessarRetornoClick()
{
    // Events can still be handled while an action runs, so a second click may arrive before the
    // first has ended; it is ignored here.
    if (kv::BusyScope::isBusy(this))
        return;
    // The scope needs a name: an unnamed temporary would end on this same line and leave the form
    // unprotected during the work.
    const kv::BusyScope emExecucao(this, {pnlProgressBar});
    // The lists are searched again only if the part reports true. B_LocalizarClick() makes no busy
    // test of its own, so it works inside the scope.
    if (retorno_->processaRetorno())
        B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::consultaRotasVisilog(QString &resposta)
{
    retorno_->consultaRotasVisilog(resposta);
}

void TF_IntegracaoPedidosRoteirizacao::btnDetalhesRotaClick()
{
    retorno_->mostraDetalhes();
}

void TF_IntegracaoPedidosRoteirizacao::btnExcluirRotaClick()
{
    retorno_->excluiRota();
}

void TF_IntegracaoPedidosRoteirizacao::btnVisualizarArqClick()
{
    // An empty result leaves arquivoRetornoExibido unchanged, so it still names the last file that
    // was actually shown.
    const QString copia = retorno_->visualizaArquivo();
    if (!copia.isEmpty())
        arquivoRetornoExibido = copia;
}

// --- generation ----------------------------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick()
{
    // One run at a time: while the files are written the form takes no other
    // action and refuses its close, so no order is sent twice or imported
    // into a load meanwhile.
    if (kv::BusyScope::isBusy(this))
        return;
    const kv::BusyScope emExecucao(this, {pnlProgressBar});
    pnlProgressBar->start(0, QString());
    // Hides the panel on every way out, including exceptions not caught below. It is declared
    // after emExecucao and so runs first: the panel is gone before the form is released.
    const auto fim = qScopeGuard([this] { pnlProgressBar->hide(); });
    // Lets the panel be painted now, because the work that follows occupies the same thread.
    kv::processMessages();
    try {
        // Tested before the tabs, so with the Ravex layout the orders are sent whichever tab is
        // active.
        if (B_Gerar->text() == QLatin1String("Enviar")) {
            enviaPedidosRavex();
        } else if (pgPedidos->activePage() == tabPedidoPendente) {
            // The client lookup precedes the generation. If it raises kv::Abort, neither the files
            // nor the new search below happen, and the list on screen stays as it was.
            geracao_->consultaClientesSefaz();
            geraRemessaPendentes();
            B_LocalizarClick();
        } else if (pgPedidos->activePage() == tabPedidoEnviado) {
            // Generates again from the sent orders. On the inconsistent and routed tabs the button
            // does nothing beyond showing the panel briefly.
            geraRemessaEnviados();
        }
    } catch (const kv::Abort &) {
        // The step that stopped has said why.
    }
}

void TF_IntegracaoPedidosRoteirizacao::geraRemessaPendentes()
{
    geracao_->geraPendentes();
}

void TF_IntegracaoPedidosRoteirizacao::geraRemessaEnviados()
{
    // The new file names show in the sent list.
    if (geracao_->geraEnviados())
        B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::enviaPedidosRavex()
{
    // An exception here skips the new search; after a normal return the list is always refreshed,
    // unlike geraRemessaEnviados(), which waits for a true result.
    geracao_->enviaPedidosRavex();
    B_LocalizarClick();
}

// This method and the two after it pass their arguments to geracao_ unchanged; the form keeps no
// state of its own about a generation.
int TF_IntegracaoPedidosRoteirizacao::carregaPedidosSelecionados(const std::vector<routing::PedidoIntegracao> &pedidos)
{
    return geracao_->carregaPedidosSelecionados(pedidos);
}

void TF_IntegracaoPedidosRoteirizacao::atualizaPedidoIntegracao(const std::vector<routing::PedidoIntegracao> &pedidos,
                                                                const QString &nomeArquivo)
{
    geracao_->atualizaPedidoIntegracao(pedidos, nomeArquivo);
}

void TF_IntegracaoPedidosRoteirizacao::atualizaClienteIntegracao(
    const routing::ListaRegistros<TClienteRastreador> &clientes, const QString &nomeArquivo)
{
    geracao_->atualizaClienteIntegracao(clientes, nomeArquivo);
}

// --- initial loads -------------------------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::ligaCargaInicial(const CargaInicial::AbaCarga &aba)
{
    // The lists open when their tab is seen, not while the form arranges its tabs.
    connect(aba.paginas, &kv::PageControl::pageShown, this, [this](QWidget *) {
        // The inner page control can change page while the outer tab is hidden, so the outer one
        // is tested. The showing of the outer tab itself arrives through pgPrincipalChange().
        if (pgPrincipal->activePage() == tbCargaInicial)
            routing::guarded([this] { pgCargaInicialChange(); });
    });
    liga(aba.selecionarProdutos, &QAbstractButton::clicked, this, &Self::btnSelecionarTodosProdutosClick);
    liga(aba.desmarcarProdutos, &QAbstractButton::clicked, this, &Self::btnDesmarcarTodosProdutosClick);
    liga(aba.inverterProdutos, &QAbstractButton::clicked, this, &Self::btnInverterSelecaoProdutosClick);
    liga(aba.selecionarVeiculos, &QAbstractButton::clicked, this, &Self::btnSelecionarTodosVeiculosClick);
    liga(aba.desmarcarVeiculos, &QAbstractButton::clicked, this, &Self::btnDesmarcarTodosVeiculosClick);
    liga(aba.inverterVeiculos, &QAbstractButton::clicked, this, &Self::btnInverterSelecaoVeiculosClick);
    liga(aba.cargaProdutos, &QAbstractButton::clicked, this, &Self::btnCargaProdutosClick);
    liga(aba.cargaVeiculos, &QAbstractButton::clicked, this, &Self::btnCargaVeiculosClick);
    // The client load has no selection buttons wired here, unlike products and vehicles, which
    // each have three.
    liga(aba.cargaClientes, &QAbstractButton::clicked, this, &Self::SpeedButton2Click);
}

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange()
{
    // Despite the general name, it is called only when the initial load tab is shown; the orders
    // tab has tabPedidosShow().
    carga_->entra();
}

void TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange()
{
    carga_->abreListaDaPagina();
}

// The buttons pass 1 to mark, 0 to unmark and 2 to invert in valor, and 1 for products or 2 for
// vehicles in tipo. Inverting the vehicles is thus 2, 2. The view, tipo and dataset must all
// belong to the same list.
void TF_IntegracaoPedidosRoteirizacao::alteraSelecaoDataset(kv::GridView *view, int valor, int tipo, kv::Query *dataset)
{
    carga_->alteraSelecaoDataset(view, valor, tipo, dataset);
}

void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 1, 1, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 0, 1, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 2, 1, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 1, 2, qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 0, 2, qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 2, 2, qryVeiculos);
}

// The caller supplies the query here, whereas the vehicle counterpart below takes no argument and
// leaves that to carga_.
int TF_IntegracaoPedidosRoteirizacao::carregaProdutosSelecionados(kv::Query *query)
{
    return carga_->carregaProdutosSelecionados(query);
}

int TF_IntegracaoPedidosRoteirizacao::carregaVeiculosSelecionados()
{
    return carga_->carregaVeiculosSelecionados();
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick()
{
    if (kv::BusyScope::isBusy(this))
        return;
    // Blocks the form for the whole load. No kv::Abort is caught here, unlike in B_GerarClick(),
    // so it travels on to the code that called the handler.
    const kv::BusyScope emExecucao(this, {pnlProgressBar});
    carga_->cargaProdutos();
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick()
{
    if (kv::BusyScope::isBusy(this))
        return;
    // Uses the same form as its key as the other actions do, so a vehicle load cannot overlap a
    // product load, a generation or the processing of a return.
    const kv::BusyScope emExecucao(this, {pnlProgressBar});
    carga_->cargaVeiculos();
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click()
{
    if (kv::BusyScope::isBusy(this))
        return;
    const kv::BusyScope emExecucao(this, {pnlProgressBar});
    // Loads the clients; the list on the tab is not searched again afterwards, so a refresh takes
    // a click on the search button.
    carga_->cargaClientes();
}
