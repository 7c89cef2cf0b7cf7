#include "sales/shell/Biblioteca.h"

#include "platform/core/Cp1252.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/core/QtTranslation.h"
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormGlobal.h"
#include "platform/ui/PluginLife.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "sales/shell/ConnectionText.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QApplication>
#include <QDialog>
#include <QList>

namespace sales {

namespace {

kv::ExportedForm g_parametrosVenda;
QList<QPointer<QWidget>> g_forms;
bool g_initialised = false;
// The last DBSyncXE failed and said so: later calls stop without a word.
bool g_connectionFailed = false;

const QString kTitle = QStringLiteral("Parâmetros Módulo de Vendas");

// The calls that work on the connection need it open. After a failed connect
// that was already reported they stop silently, so the user sees one message.
void requireConnection()
{
    if (Global_Library->DBXConnection->connected())
        return;
    if (g_connectionFailed)
        kv::abort();
    throw kv::Error(QStringLiteral("O módulo não está conectado ao banco de dados."));
}

template <typename T> void freeGlobal(T *&global)
{
    T *object = global;
    global = nullptr;
    delete object;
}

} // namespace

void InicializaBiblioteca()
{
    if (g_initialised)
        return;
    g_initialised = true;
    // The deployment secrets are known before anything can fail and show them.
    kv::registerDeploymentSecrets();
    kv::loadQtTranslation();
    Global_Library = new TGlobal_Library();
    // The search forms are made when first opened.
    kv::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
    // A box that names no title carries the library's.
    kv::setMessageTitle(kTitle);
}

bool inicializada()
{
    return g_initialised;
}

void LibExit()
{
    if (!g_initialised)
        return;
    g_initialised = false;
    g_connectionFailed = false;
    kv::release(F_PesquisaGlobalXE);
    kv::release(F_PesquisaGlobal7);
    freeGlobal(Global_Library);
    kv::setMessageTitle(QString());
}

void DBSyncXE(const char *connectionText)
{
    InicializaBiblioteca();
    const ConnectionText text(connectionText ? kv::cp1252::decode(QByteArray(connectionText)) : QString());
    kv::registerSecret(text.password());
    kv::Database &db = *Global_Library->DBXConnection;
    if (db.connected())
        db.disconnect();
    db.setDriverName(text.driverName());
    db.setParam(QString::fromLatin1(kServerName), text.serverName());
    db.setParam(QString::fromLatin1(kUserName), text.userName());
    db.setParam(QString::fromLatin1(kPassword), text.password());
    db.setParam(QString::fromLatin1(kDefaultCompany), text.defaultCompany());
    g_connectionFailed = false;
    try {
        db.connect();
    } catch (const kv::Abort &) {
        if (db.connected())
            db.disconnect();
        throw;
    } catch (const std::exception &e) {
        // A failing session preparation leaves the connection closed.
        if (db.connected())
            db.disconnect();
        g_connectionFailed = true;
        kv::dialogs().error(QStringLiteral("Não foi possível conectar ao banco de dados.\n\nDetalhe técnico:\n")
                                + kv::redactedText(e),
                            kTitle);
        kv::abort();
    }
}

void SetEmpresa(double empresa)
{
    InicializaBiblioteca();
    requireConnection();
    setSessionCompany(dbxConnection(), empresa);
}

QDialog *formParametrosVenda()
{
    return g_parametrosVenda.current();
}

void setParametrosVendaFactory(std::function<QDialog *()> factory)
{
    g_parametrosVenda.setFactory(std::move(factory));
}

void Ex_F_ParametrosVenda(std::intptr_t flags)
{
    InicializaBiblioteca();
    requireConnection();
    // The form is registered by the library's exports (ModParamVendas.cpp).
    if (!g_parametrosVenda.hasFactory())
        throw kv::Error(QStringLiteral("Formulário de parâmetros de venda não registrado."));
    QDialog *form = g_parametrosVenda.make();
    adoptForm(form);
    ExibeFormulario(form, (flags & 0xFF) != 0);
}

void ExibeFormulario(QDialog *form, bool modal)
{
    kv::showExportedForm(form, modal, [] { return RotinasXE::DataHoraServidor(); });
}

void showException(const std::exception_ptr &error)
{
    kv::dialogs().error(kv::redactSecrets(kv::exceptionText(error)));
}

bool runForHost(const std::function<void()> &call) noexcept
{
    return kv::guard(call, showException);
}

void adoptForm(QWidget *form)
{
    g_forms.removeAll(nullptr);
    g_forms.append(form);
}

void freeRemainingForms()
{
    const auto forms = g_forms;
    g_forms.clear();
    for (const QPointer<QWidget> &form : forms)
        delete form.data();
    g_parametrosVenda.clear();
}

} // namespace sales
