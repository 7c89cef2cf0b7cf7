#pragma once
// The save rules of a company's parameter row, in their order: required
// values, ranges, codes that must be active, codes translated into the ids the
// row stores, values completed or cleared by a switch. Each failing rule shows
// its message, shows the tabs that hold the control it names and focuses it,
// and raises the silent abort.
#include "platform/core/Variant.h"

#include <QString>

#include <functional>

namespace kv {
class Dataset;
class Query;
} // namespace kv
class QWidget;

namespace sales::parametros {

// What the rules reach of the open detail editor.
struct Editor {
    // The editor: its controls, page controls and lists found by name (null:
    // no editor, nothing is focused and the editor's lists are skipped).
    QWidget *janela = nullptr;
    // The DANFE additional data as typed.
    QString textoDanfe;
    // The system's unified chart of accounts (1 = on), as the editor read it.
    int planoContasUnificado = 0;
    // Refreshes the editor's Q_ContaContabil from the row's EMPENHO_ICMS.
    std::function<void()> verificaContaContabil;
    // The price-table number check of "Pedido": warns and raises the silent
    // abort when price tables with the same number conflict.
    std::function<void()> existeInconsistenciaNumeroTabela;
    // The list form's observation of the automatic label block on returns.
    kv::Dataset *observacaoBloqueio = nullptr;

    // A list (query) of the editor by name; null when absent.
    kv::Query *lista(const char *nome) const;
};

// Takes the user to a control of the editor: every tab that holds it is
// shown, then it takes the focus when it can.
void levaAoControle(QWidget *controle);

// The rules before the job block.
void regrasAntesDoBloco(kv::Dataset &linha, const Editor &editor);
// The Safe Trace rules, between the first and the second part of the job block.
void regrasSafeTrace(kv::Dataset &linha, const Editor &editor);
// The rules after the job block.
void regrasAposBloco(kv::Dataset &linha, const Editor &editor);

// The DANFE text's consumer section: the start tag, when present, must come
// before the end tag. Shows the warning and answers false otherwise.
bool ValidaTrechoConsumidorFinal(const QString &texto);

// A Variant as a number: its text converted, 0 when it is not one.
double VariantParaFloat(const kv::Variant &valor);

} // namespace sales::parametros
