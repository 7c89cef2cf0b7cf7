#pragma once
// "Carga Inicial" of the route form: the master data a route planner needs
// before the first orders, sent as files (Pathfind, Roadnet) or, for Ravex,
// through the trip-monitoring form. Products go by the (family, group) pairs
// the user ticked, vehicles by code, customers by the customer period. The
// tab's controls are made the first time the tab shows or one of them is
// asked for.
#include <QDate>
#include <QStringList>

#include <functional>

class QWidget;

namespace kv {
class DbDateEdit;
class GridView;
class PageControl;
class Query;
class SpeedButton;
} // namespace kv

namespace routing::roteirizacao {

struct ContextoRota;

class CargaInicial {
public:
    // The controls of the tab: its page control, the three pages and their
    // grids, buttons and the customer period.
    struct AbaCarga {
        kv::PageControl *paginas = nullptr;
        QWidget *produtos = nullptr;
        QWidget *veiculos = nullptr;
        QWidget *clientes = nullptr;
        kv::GridView *gradeProdutos = nullptr;
        kv::GridView *gradeVeiculos = nullptr;
        kv::GridView *gradeClientes = nullptr;
        kv::SpeedButton *cargaProdutos = nullptr;
        kv::SpeedButton *selecionarProdutos = nullptr;
        kv::SpeedButton *desmarcarProdutos = nullptr;
        kv::SpeedButton *inverterProdutos = nullptr;
        kv::SpeedButton *cargaVeiculos = nullptr;
        kv::SpeedButton *selecionarVeiculos = nullptr;
        kv::SpeedButton *desmarcarVeiculos = nullptr;
        kv::SpeedButton *inverterVeiculos = nullptr;
        kv::SpeedButton *cargaClientes = nullptr;
        kv::DbDateEdit *inicioClientes = nullptr;
        kv::DbDateEdit *fimClientes = nullptr;
    };
    // The statements of the product and vehicle lists.
    static QStringList sqlListaProdutos();
    static QStringList sqlListaVeiculos();

    // The product and vehicle lists and the queries of the load files,
    // components of the form.
    explicit CargaInicial(const ContextoRota &contexto);
    CargaInicial(const CargaInicial &) = delete;
    CargaInicial &operator=(const CargaInicial &) = delete;

    kv::Query *produtos() const { return produtos_; }
    kv::Query *veiculos() const { return veiculos_; }
    kv::Query *remessaVeiculo() const { return remessaVeiculo_; }
    kv::Query *cargaProduto() const { return cargaProduto_; }
    kv::Query *clientes() const { return clientes_; }

    // The form's "Carga Inicial" tab; `liga` connects its controls once they are made.
    void defineAba(QWidget *pagina, std::function<void(const AbaCarga &)> liga);
    const AbaCarga &aba();
    // The customer period of the start: on the tab's dates, or kept for them.
    void definePeriodoClientes(const QDate &inicio, const QDate &fim);
    // The tab's pages and buttons as the company's layout has them (once made).
    void aplicaLayout();

    // Entering the tab: the pages of layout 5, then the list of the page shown.
    void entra();
    // The product or vehicle list opened when its page is shown and it is closed.
    void abreListaDaPagina();
    // Select all (1), clear (0) or invert (2) on the product (kind 1) or the
    // vehicle (kind 2) list, for the rows the view shows.
    void alteraSelecaoDataset(kv::GridView *view, int valor, int tipo, kv::Query *dataset);
    // Key lists 3 (families) and 4 (groups) of the ticked product rows, each
    // row also as its own (family, group) pair; the number of ticked rows.
    int carregaProdutosSelecionados(kv::Query *query);
    // Key list 2 with the ticked vehicles; their number.
    int carregaVeiculosSelecionados();
    // The three loads.
    void cargaProdutos();
    void cargaVeiculos();
    void cargaClientes();
    // The customer list of the period.
    void localizaClientes();

private:
    void criaAbaProdutos();
    void criaAbaVeiculos();
    void criaAbaClientes();
    // The company's output folder; the error box and kv::Abort when it has none.
    QString pastaExportacao();
    // Layout 4: the vehicles go through the trip-monitoring form.
    void enviaVeiculosRavex();
    // The customer period bound to the customer query as it stands.
    void vinculaPeriodoClientes();

    const ContextoRota &c_;
    kv::Query *produtos_ = nullptr;
    kv::Query *veiculos_ = nullptr;
    kv::Query *remessaVeiculo_ = nullptr;
    kv::Query *cargaProduto_ = nullptr;
    kv::Query *clientes_ = nullptr;
    QWidget *pagina_ = nullptr;
    std::function<void(const AbaCarga &)> liga_;
    // The tab is made once; its controls while it is being made are those made so far.
    bool criada_ = false;
    AbaCarga aba_;
    // The customer period given before the tab is made.
    QDate inicioClientes_, fimClientes_;
};

} // namespace routing::roteirizacao
