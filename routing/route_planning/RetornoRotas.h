#pragma once
// The route returns of the route form: "&Processar Retorno" (the planner's
// answer imported as route returns with their loads: a file for Pathfind and
// Roadnet, the routes web service for Visilog, the trip-monitoring form for
// Ravex), and the "Roteirizados" page listing the route returns of the period,
// with their loads and orders, the returned file and the undo.
#include <QString>

#include <functional>

class QFrame;
class QWidget;

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

namespace routing::roteirizacao {

struct ContextoRota;

class RetornoRotas {
public:
    // The controls of the "Roteirizados" page.
    struct AbaRoteirizados {
        QFrame *grade = nullptr;
        kv::GridView *view = nullptr;
        kv::SpeedButton *detalhes = nullptr;
        kv::SpeedButton *excluir = nullptr;
        kv::SpeedButton *arquivo = nullptr;
    };

    // The route-return list and the undo statement, components of the form.
    explicit RetornoRotas(const ContextoRota &contexto);
    RetornoRotas(const RetornoRotas &) = delete;
    RetornoRotas &operator=(const RetornoRotas &) = delete;

    kv::Query *lista() const { return retorno_; }
    kv::Query *desfazer() const { return desfazer_; }

    // The form's "Roteirizados" page, made when first shown; `liga` connects
    // its controls once they are made.
    void defineAba(QWidget *pagina, std::function<void(const AbaRoteirizados &)> liga);
    const AbaRoteirizados &aba();

    // The company and period of the route-return list bound before it opens.
    void ligaEmpresaPeriodo();
    // The list closed and opened again.
    void reabre();
    // The list closed (another company was chosen).
    void fecha();

    // The planner's answer imported for the company's layout; true when the
    // form's lists are to be searched again (the Ravex routes).
    bool processaRetorno();
    // Visilog: the routes of the form's period from the routes web service
    // ("[]" when there is none), without the "T" and the character after it
    // that some answers start with.
    void consultaRotasVisilog(QString &resposta);
    // The loads and orders of the current route return, in the details viewer.
    void mostraDetalhes();
    // The undo of the current route return, and what came of it.
    void excluiRota();
    // The current route return's file, copied to the temporary folder and
    // shown in a text window; the copy's name, or nothing when there is no file.
    QString visualizaArquivo();

private:
    // The file button as the focused route return has it.
    void habilitaArquivo();

    const ContextoRota &c_;
    kv::Query *retorno_ = nullptr;
    kv::Query *desfazer_ = nullptr;
    QWidget *pagina_ = nullptr;
    std::function<void(const AbaRoteirizados &)> liga_;
    // The page is made once; its controls while it is being made are none.
    bool criada_ = false;
    AbaRoteirizados aba_;
};

} // namespace routing::roteirizacao
