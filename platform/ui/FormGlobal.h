#pragma once
// A library's form global (F_X) is a QPointer to the form: it reads null once
// the form is gone, whoever deleted it, so no form clears its global by hand.
// A global form made on first use (no parent, like every global form) is made
// by makeOnce() and freed by the library's exit with release(): a session that
// never uses it never pays for it, and one never made is not there to free.
#include <QPointer>

namespace kv {

// The form of the global, made now when it does not exist yet.
template <typename Form> Form *makeOnce(QPointer<Form> &global)
{
    if (global.isNull())
        global = new Form();
    return global.data();
}

// Frees the global's form when there is one; the global reads null after.
template <typename Form> void release(QPointer<Form> &global)
{
    Form *form = global.data();
    global = nullptr;
    delete form;
}

} // namespace kv
