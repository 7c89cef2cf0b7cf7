#pragma once
// A global form of a plug-in library that is made the first time it is used (no
// parent, like every global form) and freed by the library's exit: a session that never
// uses it never pays for it, and one never made is not there to free.
#include <QPointer>

namespace kv {

template <typename Form> class FormularioGlobal {
public:
    // The form, made now when it does not exist yet.
    Form *get()
    {
        if (form_.isNull())
            form_ = new Form();
        return form_.data();
    }
    Form *operator->() { return get(); }
    Form &operator*() { return *get(); }
    operator Form *() { return get(); }

    // The form if it was made (null otherwise); never makes it.
    Form *data() const { return form_.data(); }
    bool isNull() const { return form_.isNull(); }

    // Frees the form when it was made.
    void libera()
    {
        Form *form = form_.data();
        form_ = nullptr;
        delete form;
    }

private:
    QPointer<Form> form_;
};

} // namespace kv
