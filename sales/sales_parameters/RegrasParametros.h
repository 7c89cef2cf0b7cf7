#pragma once
// The save rules of a company's parameter row that need only the row and the
// open detail editor: required values, ranges, values completed or cleared by
// a switch. Each failing rule shows its message, focuses its control in the
// editor when it can take the focus, and raises the silent abort.
#include <QString>

namespace kv {
class Dataset;
}
class QWidget;

namespace sales::parametros {

// The rules that run before the job block, in their order. `editor` may be
// null (no control is focused then).
void regrasAntesDoBloco(kv::Dataset &linha, QWidget *editor, const QString &textoDanfe);
// The rules that run after the job block, in their order.
void regrasAposBloco(kv::Dataset &linha, QWidget *editor);

// The DANFE text's consumer section: the start tag, when present, must come
// before the end tag. Shows the warning and answers false otherwise.
bool ValidaTrechoConsumidorFinal(const QString &texto);

} // namespace sales::parametros
