#pragma once
// The order lists of the route form: the closed orders of the company still
// waiting for a route ("Pendentes"), those blocked at SEFAZ
// ("Inconsistentes") and those already sent ("Enviados"), each with its
// query, its page of controls (made the first time the page shows or one of
// its controls is asked for), its search for the company and period on
// screen, its selection, its spreadsheet copy or its print.
#include <QStringList>

#include <functional>

class QFrame;
class QWidget;

namespace kv {
class GridView;
class Query;
class SpeedButton;
struct PrintSetup;
} // namespace kv

namespace routing::roteirizacao {

struct ContextoRota;

enum class ListaPedidos { Pendentes, Inconsistentes, Enviados };
// The statement of each list.
QStringList sqlPedidos(ListaPedidos lista);

class ListasPedidos {
public:
    // The controls of the pending and of the sent page.
    struct AbaSelecao {
        QFrame *grade = nullptr;
        kv::GridView *view = nullptr;
        kv::SpeedButton *selecionar = nullptr;
        kv::SpeedButton *desmarcar = nullptr;
        kv::SpeedButton *inverter = nullptr;
        kv::SpeedButton *excel = nullptr;
    };
    // The controls of the blocked-orders page.
    struct AbaInconsistentes {
        QFrame *grade = nullptr;
        kv::GridView *view = nullptr;
        kv::SpeedButton *imprimir = nullptr;
    };
    // What the form connects to a page's controls once they are made.
    struct Ligacoes {
        std::function<void(const AbaSelecao &)> pendentes;
        std::function<void(const AbaInconsistentes &)> inconsistentes;
        std::function<void(const AbaSelecao &)> enviados;
    };

    // The three queries, components of the form.
    explicit ListasPedidos(const ContextoRota &contexto);
    ListasPedidos(const ListasPedidos &) = delete;
    ListasPedidos &operator=(const ListasPedidos &) = delete;

    kv::Query *consulta(ListaPedidos lista) const;

    // The form's pages of the three lists: each is made when first shown.
    void defineAbas(QWidget *pendentes, QWidget *inconsistentes, QWidget *enviados, Ligacoes ligacoes);
    const AbaSelecao &abaPendentes();
    const AbaInconsistentes &abaInconsistentes();
    const AbaSelecao &abaEnviados();

    // The list closed and opened again for the combo's company and the period.
    void localiza(ListaPedidos lista);
    // The lists closed (another company was chosen).
    void fecha();

    // Every row the view of the pending or sent list shows ticked (1) or
    // cleared (0), or each of them inverted.
    void marcaSelecao(ListaPedidos lista, int valor);
    void inverteSelecao(ListaPedidos lista);
    // The pending or sent grid copied to a spreadsheet, when its list has rows.
    void exportaExcel(ListaPedidos lista);
    // Page setup of the blocked-orders print, headed with the company and period on screen.
    kv::PrintSetup impressaoInconsistentes() const;
    // Print preview of the blocked orders; a notice when there are none.
    void imprimeInconsistentes();

private:
    AbaSelecao criaAbaSelecao(QWidget *pagina, bool enviados);

    const ContextoRota &c_;
    kv::Query *pendentes_ = nullptr;
    kv::Query *inconsistentes_ = nullptr;
    kv::Query *enviados_ = nullptr;
    QWidget *paginaPendentes_ = nullptr;
    QWidget *paginaInconsistentes_ = nullptr;
    QWidget *paginaEnviados_ = nullptr;
    Ligacoes ligacoes_;
    // Each page is made once; its controls while it is being made are none.
    bool pendentesCriada_ = false;
    bool inconsistentesCriada_ = false;
    bool enviadosCriada_ = false;
    AbaSelecao abaPendentes_;
    AbaInconsistentes abaInconsistentes_;
    AbaSelecao abaEnviados_;
};

} // namespace routing::roteirizacao
