#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

QPointer<TF_IntegracaoPedidosRoteirizacao> F_IntegracaoPedidosRoteirizacao;

namespace {

constexpr QLatin1StringView kDataBase("Data_Base");
QString captionInicial()
{
    return QStringLiteral("Integração Roteirização");
}

kv::Query *novaQuery(QObject *owner, const QString &name, bool cached = false)
{
    auto *q = new kv::Query(kDataBase, owner);
    q->setObjectName(name);
    if (cached)
        q->setCachedUpdates(true);
    return q;
}

QWidget *novaPagina(kv::PageControl *pages, const QString &name, const QString &caption)
{
    return pages->addPage(name, caption);
}

// A grid inside a frame of the grid's name (the frame is what a spreadsheet
// copy or a print names, the view is what shows the rows).
kv::GridView *novoGrid(QWidget *page, QVBoxLayout *layout, const QString &gridName, const QString &viewName,
                       QFrame **frame)
{
    *frame = new QFrame(page);
    (*frame)->setObjectName(gridName);
    auto *l = new QVBoxLayout(*frame);
    l->setContentsMargins(0, 0, 0, 0);
    auto *view = new kv::GridView(*frame, viewName);
    l->addWidget(view);
    layout->addWidget(*frame, 1);
    return view;
}

kv::SpeedButton *botao(QWidget *parent, QHBoxLayout *layout, const QString &name, const QString &caption,
                       const QString &hint = {})
{
    auto *b = new kv::SpeedButton(name, caption, hint, parent);
    layout->addWidget(b);
    return b;
}

// A date field never narrower than a whole date, whatever the window's size.
void larguraDeData(QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    const QSize texto(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")),
                      edit->fontMetrics().height());
    const int largura = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, texto, edit).width();
    edit->setMinimumWidth(largura);
    edit->setMaximumWidth(largura * 3 / 2);
}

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

// Runs `cria` when the page it watches first shows, then leaves.
class FeitaAoMostrar : public QObject {
public:
    FeitaAoMostrar(QWidget *pagina, std::function<void()> cria) : QObject(pagina), cria_(std::move(cria)) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Show && obj == parent()) {
            obj->removeEventFilter(this);
            deleteLater();
            cria_();
        }
        return false;
    }

private:
    std::function<void()> cria_;
};

// The controls just made on a page already on screen are shown with it.
void mostraNaPagina(QWidget *pagina)
{
    if (!pagina->isVisible())
        return;
    for (QWidget *w : pagina->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

using routing::liga;
using Self = TF_IntegracaoPedidosRoteirizacao;

} // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(captionInicial());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Maximised once shown (see showEvent): the first layout is of the form as made.
    F_IntegracaoPedidosRoteirizacao = this;
    criaComponentes();
    FormCreate();
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao() = default;

void TF_IntegracaoPedidosRoteirizacao::criaComponentes()
{
    // One step per part of the form, so each tab's components are read (and
    // extended) in one place.
    criaConsultas();
    criaBarraFerramentas();
    criaFiltros();
    criaPaginas();
    // The order pages and the "Carga Inicial" tab are made when first shown or
    // used (criaAbaPendentes ... criaAbaCargaInicial).
    criaPainelProgresso();
}

// Datasets.
void TF_IntegracaoPedidosRoteirizacao::criaConsultas()
{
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
    Q_Parametros->afterOpen = [this](kv::Dataset &) { Q_ParametrosAfterOpen(); };

    Q_Pedidos = novaQuery(this, QStringLiteral("Q_Pedidos"), true);
    Q_Pedidos->sql() = sqlPedidos(ListaPedidos::Pendentes);
    Q_PedidosInconsistente = novaQuery(this, QStringLiteral("Q_PedidosInconsistente"), true);
    Q_PedidosInconsistente->sql() = sqlPedidos(ListaPedidos::Inconsistentes);
    Q_PedidosEnviados = novaQuery(this, QStringLiteral("Q_PedidosEnviados"), true);
    Q_PedidosEnviados->sql() = sqlPedidos(ListaPedidos::Enviados);
    for (kv::Query *q : {Q_Pedidos, Q_PedidosInconsistente, Q_PedidosEnviados})
        q->afterOpen = [](kv::Dataset &d) { formataTotais(static_cast<kv::Query &>(d)); };

    qryRetorno = novaQuery(this, QStringLiteral("qryRetorno"));
    criaConsultasRetorno();
    qryProdutos = novaQuery(this, QStringLiteral("qryProdutos"), true);
    qryProdutos->sql() = sqlListaProdutos();
    qryVeiculos = novaQuery(this, QStringLiteral("qryVeiculos"), true);
    qryVeiculos->sql() = sqlListaVeiculos();
    // The queries of the outgoing route files and of the customer load.
    using routing::ConsultaRemessa;
    using routing::criaConsulta;
    qryRemessaCliente = criaConsulta(ConsultaRemessa::RemessaCliente, this);
    qryRemessaPedido = criaConsulta(ConsultaRemessa::RemessaPedido, this);
    qryRemessaProduto = criaConsulta(ConsultaRemessa::RemessaProduto, this);
    qryRemessaItensPedido = criaConsulta(ConsultaRemessa::RemessaItensPedido, this);
    qryRemessaVeiculo = criaConsulta(ConsultaRemessa::RemessaVeiculo, this);
    qryCargaInicialProduto = criaConsulta(ConsultaRemessa::CargaInicialProduto, this);
    Q_CargaIinicialCliente = criaConsulta(ConsultaRemessa::CargaInicialCliente, this);
    criaConsultasIntegracao();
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
    cmbEmpresa->setListSource(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    cmbEmpresa->setMinimumWidth(320);
    lblEmpresa->setBuddy(cmbEmpresa);
    lblPeriodo = new QLabel(QStringLiteral("Período"), filtros);
    edtDataInicial = new kv::DbDateEdit(filtros, QStringLiteral("edtDataInicial"));
    edtDataFinal = new kv::DbDateEdit(filtros, QStringLiteral("edtDataFinal"));
    lblPeriodo->setBuddy(edtDataInicial);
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
    liga(cmbEmpresa, &kv::DbLookupCombo::closeUp, this, &Self::cmbEmpresaCloseUp);
}

// Pages.
void TF_IntegracaoPedidosRoteirizacao::criaPaginas()
{
    QVBoxLayout *client = clientLayout();
    pgPrincipal = new kv::PageControl(clientArea(), QStringLiteral("pgPrincipal"));
    client->addWidget(pgPrincipal, 1);
    tabPedidos = novaPagina(pgPrincipal, QStringLiteral("tabPedidos"), QStringLiteral("Pedidos"));
    tbCargaInicial = novaPagina(pgPrincipal, QStringLiteral("tbCargaInicial"), QStringLiteral("Carga Inicial"));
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
    criaAoMostrar(tabPedidoPendente, &Self::criaAbaPendentes);
    criaAoMostrar(tabPedidosInconsistente, &Self::criaAbaInconsistentes);
    criaAoMostrar(tabPedidoEnviado, &Self::criaAbaEnviados);
    criaAoMostrar(tabPedidoRoteirizado, &Self::criaAbaRoteirizados);
}

void TF_IntegracaoPedidosRoteirizacao::criaAoMostrar(QWidget *pagina, void (Self::*cria)())
{
    pagina->installEventFilter(
        new FeitaAoMostrar(pagina, [this, cria] { routing::guarded([&] { (this->*cria)(); }); }));
}

// Pending.
void TF_IntegracaoPedidosRoteirizacao::criaAbaPendentes()
{
    if (pendentesCriada_)
        return;
    pendentesCriada_ = true;
    QWidget *pagina = tabPedidoPendente;
    auto *l = new QVBoxLayout(pagina);
    auto *bar = new QHBoxLayout;
    auto *selecionar = botao(pagina, bar, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    auto *desmarcar = botao(pagina, bar, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    auto *inverter = botao(pagina, bar, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    auto *excel = botao(pagina, bar, QStringLiteral("btnExportaExcel"), QStringLiteral("Excel"),
                        QStringLiteral("Gerar arquivo de Conferência no Excel"));
    bar->addStretch(1);
    l->addLayout(bar);
    QFrame *frame = nullptr;
    kv::GridView *view =
        novoGrid(pagina, l, QStringLiteral("cxGridPendentes"), QStringLiteral("cxGridPendentesDBTV"), &frame);
    view->setDataset(Q_Pedidos);
    colunasPedidos(view, true, false, false);
    view->onCustomDrawCell = [](const kv::CellInfo &cell, kv::CellStyle &style) {
        if (!cell.selected)
            style.text = Qt::black;
    };
    b_SelecionarTodos = selecionar;
    b_DesmarcarTodos = desmarcar;
    b_InverterSelecao = inverter;
    btnExportaExcel = excel;
    cxGridPendentes = frame;
    cxGridPendentesDBTV = view;
    liga(selecionar, &QAbstractButton::clicked, this, &Self::b_SelecionarTodosClick);
    liga(desmarcar, &QAbstractButton::clicked, this, &Self::b_DesmarcarTodosClick);
    liga(inverter, &QAbstractButton::clicked, this, &Self::b_InverterSelecaoClick);
    liga(excel, &QAbstractButton::clicked, this, &Self::btnExportaExcelClick);
    mostraNaPagina(pagina);
}

// Blocked at SEFAZ.
void TF_IntegracaoPedidosRoteirizacao::criaAbaInconsistentes()
{
    if (inconsistentesCriada_)
        return;
    inconsistentesCriada_ = true;
    QWidget *pagina = tabPedidosInconsistente;
    auto *l = new QVBoxLayout(pagina);
    auto *bar = new QHBoxLayout;
    auto *imprimir = botao(pagina, bar, QStringLiteral("SpeedButton3"), QStringLiteral("Imprimir"));
    bar->addStretch(1);
    l->addLayout(bar);
    QFrame *frame = nullptr;
    kv::GridView *view = novoGrid(pagina, l, QStringLiteral("cxGridInconsistentes"),
                                  QStringLiteral("cxGridInsocnsistentesDBTV"), &frame);
    view->setDataset(Q_PedidosInconsistente);
    colunasPedidos(view, false, true, false);
    view->setReadOnly(true);
    SpeedButton3 = imprimir;
    cxGridInconsistentes = frame;
    cxGridInsocnsistentesDBTV = view;
    liga(imprimir, &QAbstractButton::clicked, this, &Self::SpeedButton3Click);
    mostraNaPagina(pagina);
}

// Sent.
void TF_IntegracaoPedidosRoteirizacao::criaAbaEnviados()
{
    if (enviadosCriada_)
        return;
    enviadosCriada_ = true;
    QWidget *pagina = tabPedidoEnviado;
    auto *l = new QVBoxLayout(pagina);
    auto *bar = new QHBoxLayout;
    auto *selecionar =
        botao(pagina, bar, QStringLiteral("b_SelecionarTodosEnviados"), QStringLiteral("Selecionar Todos"));
    auto *desmarcar = botao(pagina, bar, QStringLiteral("b_DesmarcarTodosEnviados"), QStringLiteral("Desmarcar Todos"));
    auto *inverter =
        botao(pagina, bar, QStringLiteral("b_InverterSelecaoEnviados"), QStringLiteral("Inverter Seleção"));
    auto *excel = botao(pagina, bar, QStringLiteral("SpeedButton1"), QStringLiteral("Excel"),
                        QStringLiteral("Gerar arquivo de Conferência no Excel"));
    bar->addStretch(1);
    l->addLayout(bar);
    QFrame *frame = nullptr;
    kv::GridView *enviados =
        novoGrid(pagina, l, QStringLiteral("cxGridEnviados"), QStringLiteral("cxGridEnviadosDBTV"), &frame);
    enviados->setDataset(Q_PedidosEnviados);
    colunasPedidos(enviados, true, false, true);
    enviados->onCustomDrawCell = [enviados](const kv::CellInfo &cell, kv::CellStyle &style) {
        if (cell.selected)
            return;
        kv::Dataset *ds = enviados->dataset();
        const kv::Field *f = ds ? ds->findField(QStringLiteral("SITUACAO")) : nullptr;
        const QString situacao = f && cell.row >= 0 ? ds->valueAt(cell.row, f->index()).toString() : QString();
        style.text =
            situacao == QLatin1String("C") || situacao == QLatin1String("R") ? QColor(Qt::red) : QColor(Qt::black);
    };
    b_SelecionarTodosEnviados = selecionar;
    b_DesmarcarTodosEnviados = desmarcar;
    b_InverterSelecaoEnviados = inverter;
    SpeedButton1 = excel;
    cxGridEnviados = frame;
    cxGridEnviadosDBTV = enviados;
    liga(selecionar, &QAbstractButton::clicked, this, &Self::b_SelecionarTodosEnviadosClick);
    liga(desmarcar, &QAbstractButton::clicked, this, &Self::b_DesmarcarTodosEnviadosClick);
    liga(inverter, &QAbstractButton::clicked, this, &Self::b_InverterSelecaoEnviadosClick);
    liga(excel, &QAbstractButton::clicked, this, &Self::SpeedButton1Click);
    mostraNaPagina(pagina);
}

// Initial loads: products, vehicles and customers.
void TF_IntegracaoPedidosRoteirizacao::criaAbaCargaInicial()
{
    if (cargaInicialCriada_)
        return;
    cargaInicialCriada_ = true;
    auto *l = new QVBoxLayout(tbCargaInicial);
    pgCargaInicial = new kv::PageControl(tbCargaInicial, QStringLiteral("pgCargaInicial"));
    l->addWidget(pgCargaInicial);
    tbProdutos = novaPagina(pgCargaInicial, QStringLiteral("tbProdutos"), QStringLiteral("Produtos"));
    tbVeiculos = novaPagina(pgCargaInicial, QStringLiteral("tbVeiculos"), QStringLiteral("Veículos"));
    tbCargaClientes = novaPagina(pgCargaInicial, QStringLiteral("tbCargaClientes"), QStringLiteral("Clientes"));
    criaAbaCargaProdutos();
    criaAbaCargaVeiculos();
    criaAbaCargaClientes();
    ligaCargaInicial();
    if (inicioCargaClientes_.isValid()) {
        cxDtInicialCargaDados->setDate(inicioCargaClientes_);
        cxDtFinalCargaDados->setDate(fimCargaClientes_);
    }
    aplicaLayoutCargaInicial();
    // Made on a tab already on screen: shown with it.
    pgCargaInicial->show();
}

void TF_IntegracaoPedidosRoteirizacao::criaAbaCargaProdutos()
{
    QFrame *frame = nullptr;
    auto *lprod = new QVBoxLayout(tbProdutos);
    auto *barProd = new QHBoxLayout;
    btnCargaProdutos = botao(tbProdutos, barProd, QStringLiteral("btnCargaProdutos"), QStringLiteral("Gerar Carga"));
    btnSelecionarTodosProdutos =
        botao(tbProdutos, barProd, QStringLiteral("btnSelecionarTodosProdutos"), QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodosProdutos =
        botao(tbProdutos, barProd, QStringLiteral("btnDesmarcarTodosProdutos"), QStringLiteral("Desmarcar Todos"));
    btnInverterSelecaoProdutos =
        botao(tbProdutos, barProd, QStringLiteral("btnInverterSelecaoProdutos"), QStringLiteral("Inverter Seleção"));
    barProd->addStretch(1);
    lprod->addLayout(barProd);
    cxGridCargaProduto = novoGrid(tbProdutos, lprod, QStringLiteral("cxGridCargaProduto"),
                                  QStringLiteral("cxGridCargaProdutoDBTV"), &frame);
    cxGridCargaProduto->setDataset(qryProdutos);
    cxGridCargaProduto->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    cxGridCargaProduto->addColumn(QStringLiteral("FAMILIA"), QStringLiteral("Família"));
    cxGridCargaProduto->addColumn(QStringLiteral("GRUPO"), QStringLiteral("Grupo"));
    cxGridCargaProduto->addColumn(QStringLiteral("CODIGO_GRUPO"), QStringLiteral("CODIGO_GRUPO"), false);
    cxGridCargaProduto->addColumn(QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_FAMILIA"), false);
    cxGridCargaProduto->setUserSorting(true);
}

void TF_IntegracaoPedidosRoteirizacao::criaAbaCargaVeiculos()
{
    QFrame *frame = nullptr;
    auto *lvei = new QVBoxLayout(tbVeiculos);
    auto *barVei = new QHBoxLayout;
    btnCargaVeiculos = botao(tbVeiculos, barVei, QStringLiteral("btnCargaVeiculos"), QStringLiteral("Gerar Carga"));
    btnSelecionarTodosVeiculos =
        botao(tbVeiculos, barVei, QStringLiteral("btnSelecionarTodosVeiculos"), QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodosVeiculos =
        botao(tbVeiculos, barVei, QStringLiteral("btnDesmarcarTodosVeiculos"), QStringLiteral("Desmarcar Todos"));
    btnInverterSelecaoVeiculos =
        botao(tbVeiculos, barVei, QStringLiteral("btnInverterSelecaoVeiculos"), QStringLiteral("Inverter Seleção"));
    barVei->addStretch(1);
    lvei->addLayout(barVei);
    cxGridCargaVeiculo = novoGrid(tbVeiculos, lvei, QStringLiteral("cxGridCargaVeiculo"),
                                  QStringLiteral("cxGridCargaVeiculoDBTV"), &frame);
    cxGridCargaVeiculo->setDataset(qryVeiculos);
    cxGridCargaVeiculo->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    cxGridCargaVeiculo->addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    cxGridCargaVeiculo->addColumn(QStringLiteral("ID_INTEGRACAO_RAVEX"), QStringLiteral("ID Ravex"), false);
    cxGridCargaVeiculo->addColumn(QStringLiteral("DENOMINACAO"), QStringLiteral("Descrição"));
    cxGridCargaVeiculo->addColumn(QStringLiteral("NUMERO_PLACA"), QStringLiteral("Placa"));
    cxGridCargaVeiculo->addColumn(QStringLiteral("UF_PLACA"), QStringLiteral("UF"));
    cxGridCargaVeiculo->addColumn(QStringLiteral("MODELO"), QStringLiteral("Modelo"));
    cxGridCargaVeiculo->addColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Proprietário"));
    cxGridCargaVeiculo->setUserSorting(true);
}

void TF_IntegracaoPedidosRoteirizacao::criaAbaCargaClientes()
{
    QFrame *frame = nullptr;
    auto *lcli = new QVBoxLayout(tbCargaClientes);
    auto *barCli = new QHBoxLayout;
    SpeedButton2 = botao(tbCargaClientes, barCli, QStringLiteral("SpeedButton2"), QStringLiteral("Gerar Carga"));
    barCli->addWidget(new QLabel(QStringLiteral("Clientes com Fatramento entre"), tbCargaClientes));
    cxDtInicialCargaDados = new kv::DbDateEdit(tbCargaClientes, QStringLiteral("cxDtInicialCargaDados"));
    barCli->addWidget(cxDtInicialCargaDados);
    barCli->addWidget(new QLabel(QStringLiteral("e"), tbCargaClientes));
    cxDtFinalCargaDados = new kv::DbDateEdit(tbCargaClientes, QStringLiteral("cxDtFinalCargaDados"));
    larguraDeData(cxDtInicialCargaDados);
    larguraDeData(cxDtFinalCargaDados);
    barCli->addWidget(cxDtFinalCargaDados);
    barCli->addStretch(1);
    lcli->addLayout(barCli);
    cxGridCargaCliente = novoGrid(tbCargaClientes, lcli, QStringLiteral("cxGridCargaCliente"),
                                  QStringLiteral("cxGridCargaClienteDBTV"), &frame);
    cxGridCargaCliente->setDataset(Q_CargaIinicialCliente);
    cxGridCargaCliente->addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"));
    cxGridCargaCliente->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    cxGridCargaCliente->addColumn(QStringLiteral("ENDERECO"), QStringLiteral("Endereço"));
    cxGridCargaCliente->addColumn(QStringLiteral("CEP"), QStringLiteral("CEP"));
    cxGridCargaCliente->addColumn(QStringLiteral("MUNICIPIO"), QStringLiteral("Cidade"));
    cxGridCargaCliente->addColumn(QStringLiteral("ESTADO"), QStringLiteral("UF"));
    cxGridCargaCliente->setUserSorting(true);
    cxGridCargaCliente->setReadOnly(true);
}

// Progress.
void TF_IntegracaoPedidosRoteirizacao::criaPainelProgresso()
{
    pnlProgressBar = new kv::ProgressPanel(clientArea());
    cxProgressBar = pnlProgressBar->bar();
    cxLblProgressBar = pnlProgressBar->label();
    cxLblProgressBar->setText(QStringLiteral("..."));
    clientLayout()->addWidget(pnlProgressBar);
}

void TF_IntegracaoPedidosRoteirizacao::FormCreate()
{
    // The base form's creation step has run in its constructor.
    pgPedidos->setActivePage(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    if (!event->spontaneous())
        routing::guarded([this] { FormShow(); });
    // Maximised after its first showing: the layout runs once at the full size.
    if (maximizar_ && !event->spontaneous()) {
        maximizar_ = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TF_IntegracaoPedidosRoteirizacao::FormShow()
{
    Q_Empresa->close();
    Q_Empresa->open();

    const kv::Variant empresa = RetornaEmpresa();
    cmbEmpresa->setKeyValue(empresa);
    // The company list follows the combo, so Q_Empresa names the same company.
    if (!empresa.isNullOrEmpty())
        Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), empresa);

    abreParametros();

    const QDate hoje = DataHoraServidor().date();
    edtDataInicial->setDate(hoje.addDays(-30));
    edtDataFinal->setDate(hoje);
    inicioCargaClientes_ = hoje.addDays(-360);
    fimCargaClientes_ = hoje;
    if (cargaInicialCriada_) {
        cxDtInicialCargaDados->setDate(inicioCargaClientes_);
        cxDtFinalCargaDados->setDate(fimCargaClientes_);
    }

    aplicaLayout();

    pgPrincipal->setActivePage(tabPedidos);
    pgPedidos->setActivePage(tabPedidoPendente);
    pnlProgressBar->hide();
}

void TF_IntegracaoPedidosRoteirizacao::abreParametros()
{
    Q_Parametros->close();
    const kv::Variant empresa = cmbEmpresa->keyValue();
    kv::Param &p = Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA"));
    if (empresa.isNullOrEmpty()) {
        p.setDataType(kv::ParamType::Float);
        p.clear();
    } else {
        p.setAsFloat(empresa.toDouble());
    }
    Q_Parametros->open();
}

int TF_IntegracaoPedidosRoteirizacao::layoutExportacao() const
{
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return 0;
    return Q_Parametros->fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))->asInteger();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen()
{
    const int layout = layoutExportacao();
    B_ProcessarRetorno->setVisible(layout >= 2 && layout <= 5);
    pgPedidos->setPageVisible(tabPedidoRoteirizado, layout >= 2 && layout <= 5);
    pgPrincipal->setPageVisible(tbCargaInicial, layout >= 3 && layout <= 5);
}

void TF_IntegracaoPedidosRoteirizacao::aplicaLayout()
{
    const int layout = layoutExportacao();
    switch (layout) {
    case 1: setWindowTitle(QStringLiteral("Integração Pedidos Roteirizador")); break;
    case 2: setWindowTitle(QStringLiteral("Integração Pedidos - Visilog")); break;
    case 3: setWindowTitle(QStringLiteral("Integração Pedidos Pathfind")); break;
    case 4: setWindowTitle(QStringLiteral("Integração Pedidos Ravex 2.0")); break;
    case 5: setWindowTitle(QStringLiteral("Integração Pedidos Roadnet")); break;
    default: setWindowTitle(captionInicial()); break;
    }
    B_Gerar->setText(layout == 4 ? QStringLiteral("Enviar") : QStringLiteral("&Gerar"));
    if (cargaInicialCriada_)
        aplicaLayoutCargaInicial();
}

void TF_IntegracaoPedidosRoteirizacao::aplicaLayoutCargaInicial()
{
    const int layout = layoutExportacao();
    // Ravex: orders and vehicles are sent one by one; no product or customer load.
    const bool ravex = layout == 4;
    pgCargaInicial->setPageVisible(tbProdutos, !ravex);
    pgCargaInicial->setPageVisible(tbCargaClientes, !ravex);
    // Roadnet takes no vehicle load (hidden again on entering the tab).
    pgCargaInicial->setPageVisible(tbVeiculos, layout != 5);
    const int idRavex = cxGridCargaVeiculo->columnOf(QStringLiteral("ID_INTEGRACAO_RAVEX"));
    cxGridCargaVeiculo->setColumnVisible(idRavex, ravex);
    btnCargaVeiculos->setText(ravex ? QStringLiteral("Enviar") : QStringLiteral("Gerar Carga"));
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp()
{
    const kv::Variant anterior = Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).value();
    abreParametros();
    // What "&Gerar" does follows the layout of the company now chosen.
    aplicaLayout();
    // The lists show the company on screen only: those of the previous one
    // go, so no generation, print or copy acts on another company's orders.
    if (!(Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).value() == anterior))
        for (kv::Query *lista :
             {Q_Pedidos, Q_PedidosInconsistente, Q_PedidosEnviados, qryRetorno, Q_CargaIinicialCliente})
            lista->close();
}

bool TF_IntegracaoPedidosRoteirizacao::periodoValido(const kv::DbDateEdit *inicial, const kv::DbDateEdit *final)
{
    const QDate de = inicial->date();
    const QDate ate = final->date();
    if (de.isValid() && ate.isValid() && de <= ate)
        return true;
    kv::dialogs().warning(QStringLiteral("Período inválido."));
    return false;
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick()
{
    if (pgPrincipal->activePage() == tbCargaInicial) {
        if (periodoValido(cxDtInicialCargaDados, cxDtFinalCargaDados))
            localizaCargaClientes();
        return;
    }
    if (!periodoValido(edtDataInicial, edtDataFinal))
        return;
    QWidget *aba = pgPedidos->activePage();
    if (aba == tabPedidoPendente)
        abrePedidos(Q_Pedidos);
    else if (aba == tabPedidosInconsistente)
        abrePedidos(Q_PedidosInconsistente);
    else if (aba == tabPedidoEnviado)
        abrePedidos(Q_PedidosEnviados);
    qryRetorno->close();
    qryRetorno->open();
    pnlProgressBar->hide();
    kv::processMessages();
}

void TF_IntegracaoPedidosRoteirizacao::abrePedidos(kv::Query *query)
{
    query->close();
    ligaEmpresaPeriodo(query);
    query->open();
}

void TF_IntegracaoPedidosRoteirizacao::ligaEmpresaPeriodo(kv::Query *query)
{
    kv::Param &empresa = query->paramByName(QStringLiteral("CODIGO_EMPRESA"));
    const kv::Variant chave = cmbEmpresa->keyValue();
    if (chave.isNullOrEmpty()) {
        empresa.setDataType(kv::ParamType::Float);
        empresa.clear();
    } else {
        empresa.setAsFloat(chave.toDouble());
    }
    query->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(edtDataInicial->date());
    query->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(edtDataFinal->date());
}

void TF_IntegracaoPedidosRoteirizacao::formataTotais(kv::Query &query)
{
    if (kv::Field *f = query.findField(QStringLiteral("TOTAL_PESO")))
        f->setDisplayFormat(QStringLiteral("##,##0.00"));
    if (kv::Field *f = query.findField(QStringLiteral("TOTAL_QTDE")))
        f->setDisplayFormat(QStringLiteral("##,##0"));
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow()
{
    pgPedidos->setActivePage(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::localizaCargaClientes()
{
    vinculaPeriodoClientes();
    Q_CargaIinicialCliente->open();
}

// --- selection -------------------------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::marcaSelecao(kv::GridView *view, int valor)
{
    view->forEachViewRow([view, valor](int linha) {
        view->setViewValue(linha, QStringLiteral("SELECIONADO"), kv::Variant(valor), true);
    });
}

void TF_IntegracaoPedidosRoteirizacao::inverteSelecao(kv::GridView *view)
{
    view->forEachViewRow([view](int linha) {
        const kv::Variant atual = view->viewValue(linha, QStringLiteral("SELECIONADO"));
        const bool zero = !atual.isNullOrEmpty() && atual.toDouble() == 0;
        view->setViewValue(linha, QStringLiteral("SELECIONADO"), kv::Variant(zero ? 1 : 0), true);
    });
}

void TF_IntegracaoPedidosRoteirizacao::marcaSelecaoPendentes(int valor)
{
    marcaSelecao(cxGridPendentesDBTV, valor);
}
void TF_IntegracaoPedidosRoteirizacao::inverteSelecaoPendentes()
{
    inverteSelecao(cxGridPendentesDBTV);
}
void TF_IntegracaoPedidosRoteirizacao::marcaSelecaoEnviados(int valor)
{
    marcaSelecao(cxGridEnviadosDBTV, valor);
}
void TF_IntegracaoPedidosRoteirizacao::inverteSelecaoEnviados()
{
    inverteSelecao(cxGridEnviadosDBTV);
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

// --- spreadsheet copy and print ----------------------------------------------

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick()
{
    if (Q_Pedidos->active() && !Q_Pedidos->isEmpty())
        ExportaGridExcel(cxGridPendentesDBTV);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click()
{
    if (Q_PedidosEnviados->active() && !Q_PedidosEnviados->isEmpty())
        ExportaGridExcel(cxGridEnviadosDBTV);
}

kv::PrintSetup TF_IntegracaoPedidosRoteirizacao::PrintGridInconsistentes() const
{
    kv::PrintSetup s;
    s.pageSize = QPageSize::A4;
    s.orientation = QPageLayout::Landscape;
    s.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    s.headerMm = 6.35;
    s.footerMm = 6.35;
    s.shading = true;
    s.fitToWidth = true;
    // What the list is of: its tab, the company and the period on screen.
    s.title = QStringLiteral("Pedidos Inconsistentes - ") + windowTitle();
    s.heading << QStringLiteral("Empresa: ") + cmbEmpresa->currentText().trimmed()
              << QStringLiteral("Período: ") + edtDataInicial->date().toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral(" a ") + edtDataFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    return s;
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click()
{
    if (Q_PedidosInconsistente->active() && !Q_PedidosInconsistente->isEmpty()) {
        kv::GridPrinter::fromView(cxGridInsocnsistentesDBTV, PrintGridInconsistentes()).preview(this, false, true);
        return;
    }
    kv::dialogs().plain(QStringLiteral("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
}
