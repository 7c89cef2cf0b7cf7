#include "platform/ui/UiErrors.h"

#include "platform/core/Error.h"
#include "platform/core/Secrets.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {
UiExceptionHandler &handler()
{
    static UiExceptionHandler h;
    return h;
}
} // namespace

void setUiExceptionHandler(UiExceptionHandler h)
{
    handler() = std::move(h);
}

void reportCurrentException()
{
    const std::exception_ptr ep = std::current_exception();
    if (!ep)
        return;
    try {
        std::rethrow_exception(ep);
    } catch (const Abort &) {
        return;
    } catch (...) {
    }
    if (handler()) {
        handler()(ep);
        return;
    }
    try {
        std::rethrow_exception(ep);
    } catch (const std::exception &e) {
        dialogs().error(redactedText(e));
    } catch (...) {
        dialogs().error(QStringLiteral("Erro desconhecido"));
    }
}

bool runGuarded(const std::function<void()> &fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

} // namespace kv
