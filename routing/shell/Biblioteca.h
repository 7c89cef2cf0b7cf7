#pragma once
// The routing library's life: start-up, the work of the three exports and the
// shut-down. The exports in ModRoteirizacao.cpp call these through
// paraOHost(), so no exception reaches the host.
#include <QDialog>

#include <cstdint>
#include <functional>

namespace routing {

// Creates the global objects (the data module; the four search dialogs and the
// exception dialog are made when first used) and sets the short date format. Nothing
// when they exist. hostFolder: where the grid translation file is looked for
// (empty: the host executable's folder).
void InicializaBiblioteca(const QString &hostFolder = {});
bool inicializada();

// Takes over the host's open session: connectionName names its Qt SQL
// connection. Installs the exception dialog, reads and deletes the hand-over
// rows, replaces the database's parameter list and sets the language.
void DBSync(const char *connectionName);

// Creates the route-integration form and shows it (modal when the low byte
// of flags is not 0).
void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t flags);

// Shows a created form after the clock check: modal, it is freed afterwards
// (also when the check refuses it); otherwise shown at once and kept until
// the library goes.
void ExibeFormulario(QDialog *form, bool modal);

// Frees the forms the library still owns, then the global objects in the
// order of their creation. A second call frees nothing.
void LibExit();
// The library's unload: LibExit, then the application object.
void DescarregaBiblioteca();

// The route-integration form while it exists.
QDialog *formularioIntegracao();
// What Ex_F_IntegracaoPedidosRoteirizacao creates (a placeholder of the
// library when not set).
void defineFabricaIntegracao(std::function<QDialog *()> fabrica);

// Runs a call of the host: an exception goes to the library's error path and
// stops there. True when the call ended normally.
bool paraOHost(const std::function<void()> &chamada) noexcept;

// True when the server's and the local clock differ by more than three hours
// (times in days; exactly 0.125 day passes).
bool relogioDivergente(double servidor, double local);

} // namespace routing
