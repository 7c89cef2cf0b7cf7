#pragma once
// What must happen on every path out of a piece of work. Undoing that cannot
// fail (a flag put back, a panel hidden, a window released, an edit
// cancelled) is a QScopeGuard (qScopeGuard, dismissed when only a failure
// undoes it). A step that may itself fail (reopening a list, which reads the
// database) cannot run in a destructor: thenAlways runs it after the work,
// also when the work fails, and passes the work's failure on.
#include <QScopeGuard>

namespace kv {

template <typename Work, typename Step> void thenAlways(Work &&work, Step &&step)
{
    try {
        work();
    } catch (...) {
        step();
        throw;
    }
    step();
}

} // namespace kv
