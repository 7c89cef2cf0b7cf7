#pragma once
// The library's application object: owner of the library's global objects and
// of the forms it creates, and the one exception path of its forms. Qt cannot
// carry a C++ exception through its event loop, so every handler of the
// library's forms runs through guarded(), which hands what escapes to the
// installed handler (the exception dialog once DBSync has run).
#include "platform/core/Guard.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace routing {

class Aplicacao : public QObject {
public:
    using Handler = std::function<void(const std::exception &)>;

    static Aplicacao &instance();

    // The application's exception handler; an empty handler gives the
    // default one (a message box with the exception's text).
    void setOnException(Handler handler) { handler_ = std::move(handler); }
    bool hasExceptionHandler() const { return bool(handler_); }
    // Shows the current exception through the handler. Never throws.
    void handleException(std::exception_ptr error) noexcept;

    // Forms owned by the application: freed when the library is unloaded
    // unless freed before. Returns the form.
    template <typename Form> Form *own(Form *form)
    {
        owned_.append(QPointer<QWidget>(form));
        return form;
    }
    // Frees every owned form still alive (newest first).
    void freeOwnedForms();
    // Frees the owned forms and the object (the library's unload); the next
    // instance() makes a new one.
    static void libera();

    ~Aplicacao() override;

private:
    Aplicacao();
    static Aplicacao *&instancia();
    Handler handler_;
    QList<QPointer<QWidget>> owned_;
};

// The text of an exception (UTF-8 what()), its secrets redacted.
QString exceptionText(const std::exception &e);

// Hands an exception to the application's handler.
inline void reportaExcecao(const std::exception_ptr &error)
{
    Aplicacao::instance().handleException(error);
}

// Runs fn; an exception that escapes goes to the application's handler. True
// when fn ended normally.
template <typename Fn> bool guarded(Fn &&fn) noexcept
{
    return kv::guard(std::forward<Fn>(fn), reportaExcecao);
}

// Connects a signal to a member handler run through guarded().
template <typename Sender, typename Signal, typename Receiver, typename Method>
void liga(Sender *sender, Signal signal, Receiver *receiver, Method method)
{
    QObject::connect(sender, signal, receiver, [receiver, method]() { guarded([&] { (receiver->*method)(); }); });
}

} // namespace routing
