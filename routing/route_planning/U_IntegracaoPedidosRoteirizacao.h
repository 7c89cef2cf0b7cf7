#pragma once
// The route-integration form: the closed sales orders of a company that still
// need a delivery route (pending, blocked at SEFAZ, already sent), the
// company's parameter row and its route-planning layout, and the components the
// generation, the route returns, the initial loads and the file writers work on.
//
// The form makes the company, period, tool bar, pages and progress panel, and
// coordinates; each concern is a part the form owns, given what the parts
// share (ContextoRota): the order lists (ListasPedidos), "&Gerar"
// (GeracaoRemessa), the route returns (RetornoRotas) and "Carga Inicial"
// (CargaInicial). The components and handlers keep their names on the form;
// the handlers delegate to the parts.
#include "routing/shell/C_Form5.h"

#include "routing/route_planning/CargaInicial.h"
#include "routing/route_planning/ContextoRota.h"
#include "routing/route_planning/GeracaoRemessa.h"
#include "routing/route_planning/ListasPedidos.h"
#include "routing/route_planning/RetornoRotas.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QProgressBar;

namespace kv {
class DbDateEdit;
class DbLookupCombo;
class GridView;
class PageControl;
class ProgressPanel;
class Query;
class SpeedButton;
struct PrintSetup;
} // namespace kv

namespace routing {
struct PedidoIntegracao;
template <typename T> class ListaRegistros;
} // namespace routing
struct TClienteRastreador;

class TF_IntegracaoPedidosRoteirizacao;

// A control of a part of the route form made the first time the part is
// used: reading it (->, or as a pointer) makes the part first. The control
// itself is the part's; this is the form's name for it.
template <typename T> class CriadoNoUso {
public:
    explicit CriadoNoUso(std::function<T *()> obtem) : obtem_(std::move(obtem)) {}
    CriadoNoUso(const CriadoNoUso &) = delete;
    CriadoNoUso &operator=(const CriadoNoUso &) = delete;

    T *get() const { return obtem_(); }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }

private:
    std::function<T *()> obtem_;
};

class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoPedidosRoteirizacao(QWidget *parent = nullptr);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    // Tool bar.
    kv::SpeedButton *B_Localizar;
    kv::SpeedButton *B_Gerar;
    kv::SpeedButton *B_ProcessarRetorno;

    // Company and period.
    QLabel *lblEmpresa;
    kv::DbLookupCombo *cmbEmpresa;
    QLabel *lblPeriodo;
    kv::DbDateEdit *edtDataInicial;
    kv::DbDateEdit *edtDataFinal;

    // Pages.
    kv::PageControl *pgPrincipal;
    QWidget *tabPedidos;
    QWidget *tbCargaInicial;
    kv::PageControl *pgPedidos;
    QWidget *tabPedidoPendente;
    QWidget *tabPedidosInconsistente;
    QWidget *tabPedidoEnviado;
    QWidget *tabPedidoRoteirizado;

    // The controls of each order page, made when the page is first shown or
    // one of them first used. Pending orders:
    CriadoNoUso<QFrame> cxGridPendentes{[this] { return listas_->abaPendentes().grade; }};
    CriadoNoUso<kv::GridView> cxGridPendentesDBTV{[this] { return listas_->abaPendentes().view; }};
    CriadoNoUso<kv::SpeedButton> b_SelecionarTodos{[this] { return listas_->abaPendentes().selecionar; }};
    CriadoNoUso<kv::SpeedButton> b_DesmarcarTodos{[this] { return listas_->abaPendentes().desmarcar; }};
    CriadoNoUso<kv::SpeedButton> b_InverterSelecao{[this] { return listas_->abaPendentes().inverter; }};
    CriadoNoUso<kv::SpeedButton> btnExportaExcel{[this] { return listas_->abaPendentes().excel; }};

    // Orders blocked at SEFAZ.
    CriadoNoUso<QFrame> cxGridInconsistentes{[this] { return listas_->abaInconsistentes().grade; }};
    CriadoNoUso<kv::GridView> cxGridInsocnsistentesDBTV{[this] { return listas_->abaInconsistentes().view; }};
    CriadoNoUso<kv::SpeedButton> SpeedButton3{[this] { return listas_->abaInconsistentes().imprimir; }};

    // Orders already sent.
    CriadoNoUso<QFrame> cxGridEnviados{[this] { return listas_->abaEnviados().grade; }};
    CriadoNoUso<kv::GridView> cxGridEnviadosDBTV{[this] { return listas_->abaEnviados().view; }};
    CriadoNoUso<kv::SpeedButton> b_SelecionarTodosEnviados{[this] { return listas_->abaEnviados().selecionar; }};
    CriadoNoUso<kv::SpeedButton> b_DesmarcarTodosEnviados{[this] { return listas_->abaEnviados().desmarcar; }};
    CriadoNoUso<kv::SpeedButton> b_InverterSelecaoEnviados{[this] { return listas_->abaEnviados().inverter; }};
    CriadoNoUso<kv::SpeedButton> SpeedButton1{[this] { return listas_->abaEnviados().excel; }};

    // Route returns ("Roteirizados").
    CriadoNoUso<QFrame> cxGridRota{[this] { return retorno_->aba().grade; }};
    CriadoNoUso<kv::GridView> cxGridRotaDBTableView1{[this] { return retorno_->aba().view; }};
    CriadoNoUso<kv::SpeedButton> btnDetalhesRota{[this] { return retorno_->aba().detalhes; }};
    CriadoNoUso<kv::SpeedButton> btnExcluirRota{[this] { return retorno_->aba().excluir; }};
    CriadoNoUso<kv::SpeedButton> btnVisualizarArq{[this] { return retorno_->aba().arquivo; }};

    // Initial loads: products, vehicles, customers and the customer period.
    // Made when the tab is first shown or one of them first used.
    CriadoNoUso<kv::PageControl> pgCargaInicial{[this] { return carga_->aba().paginas; }};
    CriadoNoUso<QWidget> tbProdutos{[this] { return carga_->aba().produtos; }};
    CriadoNoUso<QWidget> tbVeiculos{[this] { return carga_->aba().veiculos; }};
    CriadoNoUso<QWidget> tbCargaClientes{[this] { return carga_->aba().clientes; }};
    CriadoNoUso<kv::GridView> cxGridCargaProduto{[this] { return carga_->aba().gradeProdutos; }};
    CriadoNoUso<kv::GridView> cxGridCargaVeiculo{[this] { return carga_->aba().gradeVeiculos; }};
    CriadoNoUso<kv::GridView> cxGridCargaCliente{[this] { return carga_->aba().gradeClientes; }};
    CriadoNoUso<kv::SpeedButton> btnCargaProdutos{[this] { return carga_->aba().cargaProdutos; }};
    CriadoNoUso<kv::SpeedButton> btnSelecionarTodosProdutos{[this] { return carga_->aba().selecionarProdutos; }};
    CriadoNoUso<kv::SpeedButton> btnDesmarcarTodosProdutos{[this] { return carga_->aba().desmarcarProdutos; }};
    CriadoNoUso<kv::SpeedButton> btnInverterSelecaoProdutos{[this] { return carga_->aba().inverterProdutos; }};
    CriadoNoUso<kv::SpeedButton> btnCargaVeiculos{[this] { return carga_->aba().cargaVeiculos; }};
    CriadoNoUso<kv::SpeedButton> btnSelecionarTodosVeiculos{[this] { return carga_->aba().selecionarVeiculos; }};
    CriadoNoUso<kv::SpeedButton> btnDesmarcarTodosVeiculos{[this] { return carga_->aba().desmarcarVeiculos; }};
    CriadoNoUso<kv::SpeedButton> btnInverterSelecaoVeiculos{[this] { return carga_->aba().inverterVeiculos; }};
    CriadoNoUso<kv::SpeedButton> SpeedButton2{[this] { return carga_->aba().cargaClientes; }};
    CriadoNoUso<kv::DbDateEdit> cxDtInicialCargaDados{[this] { return carga_->aba().inicioClientes; }};
    CriadoNoUso<kv::DbDateEdit> cxDtFinalCargaDados{[this] { return carga_->aba().fimClientes; }};

    // Progress of the long operations (also driven by the file writers).
    kv::ProgressPanel *pnlProgressBar;
    QProgressBar *cxProgressBar;
    QLabel *cxLblProgressBar;

    // Datasets of the form (all on "Data_Base").
    kv::Query *Q_Empresa;
    kv::Query *Q_Parametros;
    kv::Query *Q_Pedidos;
    kv::Query *Q_PedidosInconsistente;
    kv::Query *Q_PedidosEnviados;
    // Route returns of the period.
    kv::Query *qryRetorno;
    kv::Query *qryDesfazerRoteirizador;
    // Initial-load lists.
    kv::Query *qryProdutos;
    kv::Query *qryVeiculos;
    // Queries of the outgoing route files.
    kv::Query *qryRemessaCliente;
    kv::Query *qryRemessaPedido;
    kv::Query *qryRemessaProduto;
    kv::Query *qryRemessaItensPedido;
    kv::Query *qryRemessaVeiculo;
    kv::Query *qryCargaInicialProduto;
    kv::Query *Q_CargaIinicialCliente;
    // Integration records of the orders and of the Visilog customers.
    kv::Query *Q_AtualizaPedidoIntegracao;
    kv::Query *Q_VerificaClienteIntegrado;
    kv::Query *Q_AtualizaClienteIntegracao;

    // Start of the form: companies, parameter row, periods, layout.
    void FormShow();
    // The company's parameter row for the combo's key value.
    void abreParametros();
    void Q_ParametrosAfterOpen();
    void cmbEmpresaCloseUp();
    // The route-planning layout of the parameter row (Nenhum without a row).
    routing::roteirizacao::LayoutRoteirizador layoutExportacao() const;

    void B_LocalizarClick();
    void tabPedidosShow();
    // Customer list of the initial load.
    void localizaCargaClientes();

    // Initial loads of the route planner: products of the ticked families and
    // groups, the ticked vehicles, the customers billed in the customer period.
    void pgPrincipalChange();
    void pgCargaInicialChange();
    void tbCargaInicialShow() {}
    // Select all (1), clear (0) or invert (2) on the product (kind 1) or the
    // vehicle (kind 2) list, for the rows the view shows.
    void alteraSelecaoDataset(kv::GridView *view, int valor, int tipo, kv::Query *dataset);
    void btnSelecionarTodosProdutosClick();
    void btnDesmarcarTodosProdutosClick();
    void btnInverterSelecaoProdutosClick();
    void btnSelecionarTodosVeiculosClick();
    void btnDesmarcarTodosVeiculosClick();
    void btnInverterSelecaoVeiculosClick();
    // Key lists 3 (families) and 4 (groups) of the ticked product rows, each
    // row also as its own (family, group) pair; the number of ticked rows.
    int carregaProdutosSelecionados(kv::Query *query);
    // Key list 2 with the ticked vehicles; their number.
    int carregaVeiculosSelecionados();
    void btnCargaProdutosClick();
    void btnCargaVeiculosClick();
    void SpeedButton2Click();

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void b_SelecionarTodosEnviadosClick();
    void b_DesmarcarTodosEnviadosClick();
    void b_InverterSelecaoEnviadosClick();
    void marcaSelecaoPendentes(int valor);
    void inverteSelecaoPendentes();
    void marcaSelecaoEnviados(int valor);
    void inverteSelecaoEnviados();

    void btnExportaExcelClick();
    void SpeedButton1Click();
    // Print preview of the blocked orders.
    void SpeedButton3Click();
    // Page setup of the blocked-orders print, headed with the company and period on screen.
    kv::PrintSetup PrintGridInconsistentes() const;

    // Generation of the route files ("&Gerar"): from the pending tab (after
    // the SEFAZ check of the ticked orders' customers) or again from the sent
    // tab, for the layout of the company's parameter row.
    void B_GerarClick();
    void geraRemessaPendentes();
    void geraRemessaEnviados();
    // Layout 4: the orders go through the trip-monitoring form.
    void enviaPedidosRavex();
    // Key list 1 filled with the orders; their number.
    int carregaPedidosSelecionados(const std::vector<routing::PedidoIntegracao> &pedidos);
    // The integration records of the orders and of the Visilog customers,
    // each under the name of the file that carried them.
    void atualizaPedidoIntegracao(const std::vector<routing::PedidoIntegracao> &pedidos, const QString &nomeArquivo);
    void atualizaClienteIntegracao(const routing::ListaRegistros<TClienteRastreador> &clientes,
                                   const QString &nomeArquivo);

    // Route returns: import of the planner's answer, the list, its loads and
    // orders, the returned file, the undo.
    void B_ProcessarRetornoClick();
    void qryRetornoBeforeOpen();
    void btnDetalhesRotaClick();
    void btnExcluirRotaClick();
    void btnVisualizarArqClick();
    // Visilog (layout 2): the routes of the form's period from the routes web
    // service ("[]" when there is none), without the "T" and the character
    // after it that some answers start with.
    void consultaRotasVisilog(QString &resposta);
    // The copy of the returned file last shown (tests read it).
    QString arquivoRetornoExibido;

    // The three order statements (also read by the benchmarks).
    using ListaPedidos = routing::roteirizacao::ListaPedidos;
    static QStringList sqlPedidos(ListaPedidos lista) { return routing::roteirizacao::sqlPedidos(lista); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void criaComponentes();
    void criaConsultas();
    void criaBarraFerramentas();
    void criaFiltros();
    void criaPaginas();
    // Caption, button captions and tabs of the company's layout.
    void aplicaLayout();
    // The connections of the order pages' controls to the form's handlers.
    routing::roteirizacao::ListasPedidos::Ligacoes ligacoesListas();
    // The connections of the initial-load tab's controls to the form's handlers.
    void ligaCargaInicial(const routing::roteirizacao::CargaInicial::AbaCarga &aba);
    void criaPainelProgresso();
    // Maximised once, after its first showing.
    bool maximizar_ = true;

    // What the parts share, and the parts.
    routing::roteirizacao::ContextoRota contexto_;
    std::unique_ptr<routing::roteirizacao::ListasPedidos> listas_;
    std::unique_ptr<routing::roteirizacao::RetornoRotas> retorno_;
    std::unique_ptr<routing::roteirizacao::GeracaoRemessa> geracao_;
    std::unique_ptr<routing::roteirizacao::CargaInicial> carga_;
};

// The form while it exists.
extern QPointer<TF_IntegracaoPedidosRoteirizacao> F_IntegracaoPedidosRoteirizacao;
