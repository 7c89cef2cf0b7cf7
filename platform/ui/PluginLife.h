#pragma once
// The life of a plug-in library, one for both plug-ins. Loading the library
// runs nothing; the first call of the host masks the floating-point
// exceptions of the calling thread and starts the library; every export runs
// its work through the noexcept guard (platform/core/Guard.h); unloading the
// library frees what the host did not free with LibExit, through the same
// guard. The library's forms need the host's widget application: without it
// an export does nothing (nor could it show why).
#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <exception>
#include <functional>

namespace kv {

// True when the host runs a widget application (forms can be made).
bool hostHasWidgets();

// True when a workstation's clock is more than three hours from the server's
// (compared in whole milliseconds: exactly three hours is not more).
bool clocksDiverge(const QDateTime &server, const QDateTime &local);

// Masks the floating-point exceptions of the calling thread (a division by
// zero gives an infinity, as the host's run-time expects).
void maskFloatingPointExceptions();

class PluginLife {
public:
    struct Hooks {
        // Creates the library's global objects; nothing when they exist.
        std::function<void()> start;
        // LibExit: frees them; a later export starts the library again.
        std::function<void()> stop;
        // The unload: what goes when the library is unloaded (stop when empty).
        std::function<void()> unload;
        // How a failure of an export is shown.
        std::function<void(const std::exception_ptr &)> report;
    };

    explicit PluginLife(Hooks hooks);
    // The unload (a function-local static of the library, made by the first
    // export, goes when the library is unloaded): the unload hook while the
    // host's application exists, then the deployment settings.
    ~PluginLife();
    PluginLife(const PluginLife &) = delete;
    PluginLife &operator=(const PluginLife &) = delete;

    // An export's work, after the start-up. True when it ended normally.
    bool run(const std::function<void()> &work) noexcept;
    // LibExit. True when it ended normally.
    bool exit() noexcept;

private:
    Hooks hooks_;
    bool fpMasked_ = false;
};

// The form an export makes and shows: made by the factory its folder
// registers (the shell never includes the form itself), kept while it exists.
class ExportedForm {
public:
    void setFactory(std::function<QDialog *()> factory) { factory_ = std::move(factory); }
    bool hasFactory() const { return bool(factory_); }
    // Makes the form with the factory, or with `fallback` when none is set.
    QDialog *make(const std::function<QDialog *()> &fallback = {});
    QDialog *current() const { return current_.data(); }
    void clear() { current_ = nullptr; }

private:
    std::function<QDialog *()> factory_;
    QPointer<QDialog> current_;
};

// Shows a form an export made. Modal: after the clock check (more than three
// hours between the server's clock and the workstation's refuses it with a
// warning), then freed, also when refused. Not modal: shown at once and left
// to its owner. A failure frees the form and is passed on.
void showExportedForm(QDialog *form, bool modal, const std::function<QDateTime()> &serverTime);

} // namespace kv
