/*
 * Sends exceptions from event code through guard to one replaceable handler, held for the whole
 * process, or to an error box whose text has passed through redactSecrets.
 */
#include "platform/ui/UiErrors.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Secrets.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {
UiExceptionHandler &handler()
{
    static UiExceptionHandler h;
    return h;
}

void report(const std::exception_ptr &error)
{
    if (handler())
        handler()(error);
    else
        dialogs().error(redactSecrets(exceptionText(error)));
}
} // namespace

void setUiExceptionHandler(UiExceptionHandler h)
{
    handler() = std::move(h);
}

void reportCurrentException()
{
    // Null outside a catch block, where nothing is reported; rethrowing lets guard sort the
    // exception as in runGuarded.
    const std::exception_ptr ep = std::current_exception();
    if (ep)
        guard([&ep] { std::rethrow_exception(ep); }, report);
}

bool runGuarded(const std::function<void()> &fn)
{
    return guard(fn, report);
}

} // namespace kv
