#pragma once
// What happens to an exception raised inside a control's event (a handler of
// the form, a dataset event): the silent abort shows nothing, anything else
// goes to the application's handler (by default an error box of dialogs()).

#include <exception>
#include <functional>

namespace kv {

using UiExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the application's handler (empty: the default one).
void setUiExceptionHandler(UiExceptionHandler handler);
// Reports the exception being handled (call inside a catch block).
void reportCurrentException();
// Runs fn; an exception is reported and false answered.
bool runGuarded(const std::function<void()> &fn);

} // namespace kv
