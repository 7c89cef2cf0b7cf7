#pragma once
// What the parts of the route form share, handed to each part when it is
// made: the form (owner of the dialogs, caption of the message boxes, the
// writers' progress), the company on screen, the order period, the company's
// parameter row and the progress panel. The form fills it as it makes these
// components; the parts read them only through it.
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace kv {
class DbDateEdit;
class DbLookupCombo;
class ProgressPanel;
class Query;
} // namespace kv

namespace routing {
struct ProgressoRemessa;
}

namespace routing::roteirizacao {

// The company's route planner, as the parameter row's LAYOUT_EXPORTACAO_DADOS
// stores it (Nenhum: no parameter row, or a code of no planner).
enum class LayoutRoteirizador : int {
    Nenhum = 0,
    ArquivosTexto = 1, // generic text files
    Visilog = 2,
    Pathfind = 3,
    Ravex = 4,
    Roadnet = 5,
};

// The planners whose routes come back as loads ("&Processar Retorno", "Roteirizados").
constexpr bool retornaRotas(LayoutRoteirizador l)
{
    return l >= LayoutRoteirizador::Visilog && l <= LayoutRoteirizador::Roadnet;
}

// The planners with the initial loads tab.
constexpr bool temCargaInicial(LayoutRoteirizador l)
{
    return l >= LayoutRoteirizador::Pathfind && l <= LayoutRoteirizador::Roadnet;
}

struct ContextoRota {
    QWidget *form = nullptr;
    // The companies the user may work for, and the chosen one's parameter row.
    kv::Query *Q_Empresa = nullptr;
    kv::Query *Q_Parametros = nullptr;
    kv::DbLookupCombo *cmbEmpresa = nullptr;
    kv::DbDateEdit *edtDataInicial = nullptr;
    kv::DbDateEdit *edtDataFinal = nullptr;
    kv::ProgressPanel *pnlProgressBar = nullptr;
    QProgressBar *cxProgressBar = nullptr;
    QLabel *cxLblProgressBar = nullptr;

    // The route-planning layout of the parameter row (Nenhum without a row).
    LayoutRoteirizador layoutExportacao() const;
    // The combo's company as an integer; 0 without one.
    int empresa() const;
    // CODIGO_EMPRESA of the company list's row, as the writers take it.
    int empresaDaLista() const;
    // The output folder of the parameter row as stored; empty without a row.
    QString pastaGravacao() const;
    // The combo's company (as a number) and the period (as dates) bound to a
    // list's statement.
    void ligaEmpresaPeriodo(kv::Query &query) const;
    // The form's progress parts, as the file writers drive them.
    ProgressoRemessa progresso() const;
    QString titulo() const;
};

// Both dates valid and the end not before the start; otherwise the warning
// "Período inválido.".
bool periodoValido(const kv::DbDateEdit *inicial, const kv::DbDateEdit *final);

} // namespace routing::roteirizacao
