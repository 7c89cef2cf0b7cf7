#pragma once
// Qt's own dialogs and standard buttons in the users' language.

#include <QLocale>

namespace kv {

// The users' locale: Portuguese (Brazil).
QLocale ptBR();

// Installs Qt's base translation for Portuguese (Brazil) on the application,
// once per process (both plug-ins and the host share it), so standard buttons
// and dialogs read "Sim", "Não", "Salvar", "Visualizar impressão". Answers
// whether it is in place: false without an application or when Qt's
// translations are not installed (Qt's English texts stay then). It also
// makes pt_BR the default locale of the process, so what Qt formats by itself
// (dates, month names, numbers of its widgets) reads as the users expect.
bool loadQtTranslation();

} // namespace kv
