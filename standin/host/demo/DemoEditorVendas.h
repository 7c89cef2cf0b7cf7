#pragma once
// The sales plug-in's detail editor walked as an operator on a 1366x768
// screen: each tab shown and scrolled to its last control (PercursoTela.h),
// grabbed into editor-NN-<tab>.png in the given folder, the pages and the
// controls left outside the window printed.
#include <QString>

class QTextStream;
class QWidget;

namespace standin::host {

// False when the window does not fit its screen or a control stays outside it.
bool percorreEditorVendas(QWidget *editor, const QString &pasta, QTextStream &out);

} // namespace standin::host
