#pragma once
// The one boundary for exceptions. Code that must let none through (an export
// the host calls, a slot Qt's event loop runs) does its work through guard(),
// which catches everything and hands it to the caller's report; only how to
// report differs between the plug-ins. The silent abort stops the work and
// reports nothing. A report that throws itself is dropped: nothing leaves
// the boundary.
#include "platform/core/Error.h"

#include <QString>

#include <exception>

namespace kv {

// The text of an exception: kv::Error's message, any other what() read as UTF-8.
QString exceptionText(const std::exception &e);
// The text of any exception; one of no known kind gives "Erro desconhecido".
QString exceptionText(const std::exception_ptr &error);

// Runs work; what escapes it goes to report(std::exception_ptr). True when the
// work ended normally.
template <typename Work, typename Report> bool guard(Work &&work, Report &&report) noexcept
{
    try {
        work();
        return true;
    } catch (const Abort &) {
    } catch (...) {
        try {
            report(std::current_exception());
        } catch (...) {
        }
    }
    return false;
}

} // namespace kv
