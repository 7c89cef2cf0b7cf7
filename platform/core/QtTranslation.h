#pragma once
// Qt's own dialogs and standard buttons in the users' language.

namespace kv {

// Installs Qt's base translation for Portuguese (Brazil) on the application,
// once per process (both plug-ins and the host share it), so standard buttons
// and dialogs read "Sim", "Não", "Salvar", "Visualizar impressão". Answers
// whether it is in place: false without an application or when Qt's
// translations are not installed (Qt's English texts stay then).
bool loadQtTranslation();

} // namespace kv
