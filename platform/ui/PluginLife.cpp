/*
 * Runs a plug-in's exports, its shut-down and its unloading, with failures caught by guard. Work
 * passes through run(), which prepares the thread and the library before the export's own code;
 * exit() calls the stop hook, and the destructor does the last clean-up. ExportedForm makes and
 * remembers a dialog, and showExportedForm decides whether it appears and when it is freed.
 */
#include "platform/ui/PluginLife.h"

#include "platform/core/DateTime.h"
#include "platform/core/Guard.h"
#include "platform/core/Settings.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>

#include <cfenv>

namespace kv {

bool hostHasWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

bool clocksDiverge(const QDateTime &server, const QDateTime &local)
{
    constexpr qint64 threeHours = 3LL * 60 * 60 * 1000;
    // Signed, so either clock may be ahead: 12:00 against 15:00 gives 10,800,000 ms and passes,
    // while one millisecond more, or -10,800,001, counts as diverging.
    const qint64 difference = server.msecsTo(local);
    return difference > threeHours || difference < -threeHours;
}

void maskFloatingPointExceptions()
{
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
}

PluginLife::PluginLife(Hooks hooks) : hooks_(std::move(hooks)) {}

PluginLife::~PluginLife()
{
    if (QCoreApplication::instance()) {
        // Nothing is shown while the library goes.
        const auto &unload = hooks_.unload ? hooks_.unload : hooks_.stop;
        if (unload)
            guard(unload, [](const std::exception_ptr &) {});
    }
    Settings::freeInstance();
}

bool PluginLife::run(const std::function<void()> &work) noexcept
{
    if (!hostHasWidgets())
        return false;
    return guard(
        [&] {
            if (!fpMasked_) {
                maskFloatingPointExceptions();
                fpMasked_ = true;
            }
            // Called before each piece of work, not just the first, so the hook must do nothing
            // when the library is already started; if it throws, the work is skipped.
            if (hooks_.start)
                hooks_.start();
            work();
        },
        hooks_.report);
}

bool PluginLife::exit() noexcept
{
    if (!hostHasWidgets())
        return false;
    return guard(
        [&] {
            if (hooks_.stop)
                hooks_.stop();
        },
        hooks_.report);
}

QDialog *ExportedForm::make(const std::function<QDialog *()> &fallback)
{
    QDialog *form = factory_ ? factory_() : fallback ? fallback() : nullptr;
    current_ = form;
    return form;
}

void showExportedForm(QDialog *form, bool modal, const std::function<QDateTime()> &serverTime)
{
    // Becomes null if the form is destroyed while its event loop runs, so the deletes below cannot
    // free it twice.
    QPointer<QDialog> guarded(form);
    try {
        if (!modal) {
            form->show();
            return;
        }
        const QDateTime server = serverTime();
        const QDateTime local = Clock::workstation().now();
        if (clocksDiverge(server, local))
            dialogs().warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        else
            form->exec();
    } catch (...) {
        delete guarded.data();
        throw;
    }
    delete guarded.data();
}

} // namespace kv
