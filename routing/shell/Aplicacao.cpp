#include "routing/shell/Aplicacao.h"

#include "platform/core/Error.h"
#include "platform/core/Secrets.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"

#include <QCoreApplication>

#include <stdexcept>

namespace routing {

Aplicacao::Aplicacao()
{
    setObjectName(QStringLiteral("Application"));
    // Exceptions raised in the platform's controls and dataset events of this
    // library take the same path.
    kv::setUiExceptionHandler([](std::exception_ptr error) { Aplicacao::instance().handleException(error); });
}

Aplicacao::~Aplicacao() = default;

// The object lives until the library is unloaded (the plug-in's life cycle
// calls libera() while the host's application object exists).
Aplicacao *&Aplicacao::instancia()
{
    static Aplicacao *app = nullptr;
    return app;
}

Aplicacao &Aplicacao::instance()
{
    Aplicacao *&app = instancia();
    if (!app)
        app = new Aplicacao;
    return *app;
}

void Aplicacao::libera()
{
    Aplicacao *&app = instancia();
    if (!app)
        return;
    app->freeOwnedForms();
    delete app;
    app = nullptr;
}

void Aplicacao::freeOwnedForms()
{
    while (!owned_.isEmpty()) {
        QPointer<QWidget> form = owned_.takeLast();
        delete form.data();
    }
}

QString exceptionText(const std::exception &e)
{
    return kv::redactedText(e);
}

void Aplicacao::handleException(std::exception_ptr error) noexcept
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const kv::Abort &) {
            // the silent abort shows nothing
        } catch (const std::exception &e) {
            if (handler_)
                handler_(e);
            else
                kv::dialogs().error(exceptionText(e));
        } catch (...) {
            const std::runtime_error unknown("Unknown exception");
            if (handler_)
                handler_(unknown);
            else
                kv::dialogs().error(exceptionText(unknown));
        }
    } catch (const std::exception &inner) {
        // The handler itself failed: the message of that failure, and no more.
        try {
            kv::dialogs().error(exceptionText(inner));
        } catch (...) {
        }
    } catch (...) {
    }
}

} // namespace routing
