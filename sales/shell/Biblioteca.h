#pragma once
// The sales library's life: start-up, the work of the four exports, and the
// shut-down. The exports in ModParamVendas.cpp call these and let no
// exception through.
#include <QDateTime>
#include <QPointer>
#include <QDialog>

#include <cstdint>
#include <exception>
#include <functional>

namespace sales {

// Creates the global objects in their order (connection holder, the two
// search dialogs); nothing when they exist.
void InicializaBiblioteca();
// Frees them in the reverse order, each global cleared before its object goes.
void LibExit();
// True between InicializaBiblioteca and LibExit.
bool inicializada();

// Sets DBXConnection from the connection text and connects it (the session is
// prepared after the connect). A failure is shown once, in one message with
// the database's text as its technical detail, and ends in the silent abort;
// the connection stays closed and SetEmpresa and Ex_F_ParametrosVenda then
// stop without a further message.
void DBSyncXE(const char *connectionText);
// Makes the company the session's current one.
void SetEmpresa(double empresa);
// Creates the sales-parameters form and shows it (modal when the low byte of
// flags is not 0).
void Ex_F_ParametrosVenda(std::intptr_t flags);

// Shows the form: modal after the clock check (the form is freed afterwards),
// otherwise at once (the form lives until the library goes).
void ExibeFormulario(QDialog *form, bool modal);

// The exported form while it exists.
QDialog *formParametrosVenda();
// Builds the form shown by Ex_F_ParametrosVenda (the library's default when not set).
void setParametrosVendaFactory(std::function<QDialog *()> factory);

// Shows an exception as an error box with its text (secrets masked).
void showException(const std::exception_ptr &error);
// Runs a call of the host: any exception is shown by showException and stops
// there (the silent abort shows nothing). True when the call ended normally.
bool runForHost(const std::function<void()> &call) noexcept;

// Forms the library made top-level; freed when the library is unloaded.
void adoptForm(QWidget *form);
void freeRemainingForms();

} // namespace sales
