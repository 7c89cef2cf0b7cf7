/*
 * Watches the key presses of the whole application and acts on those aimed at one form:
 * eventFilter() picks out the first delivery of a key inside the form, and handleKey() decides
 * what it does. Bound keys are tried first and click a button by name; a plain Enter then moves
 * the focus on, unless a grid or a memo is to have it. A true result stops the key there, a false
 * one lets the control receive it.
 */
#include "platform/ui/FormKeys.h"

#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace kv {

namespace {

// Reaches QWidget's protected focus chain step without a cast of the object.
struct FocusAccess : QWidget {
    static bool move(QWidget *w, bool next)
    {
        // Naming the member through the derived class passes the access check, yet the pointer
        // belongs to QWidget, so it works on any widget and the call stays virtual.
        bool (QWidget::*step)(bool) = &FocusAccess::focusNextPrevChild;
        return (w->*step)(next);
    }
};

bool isMemo(QWidget *w)
{
    // Looks at the widget and its parent, so the viewport inside a text edit counts as a memo too.
    for (int depth = 0; w && depth < 2; ++depth, w = w->parentWidget()) {
        if (qobject_cast<QPlainTextEdit *>(w))
            return true;
        if (qobject_cast<QTextEdit *>(w))
            return true;
    }
    return false;
}

bool isEnter(const QKeyEvent *e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // Shift+Enter and the keypad's Enter still count; Ctrl, Alt or Meta make it another key.
    const auto mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return mods == Qt::NoModifier;
}

} // namespace

FormKeys::FormKeys(QWidget *form) : QObject(form), form_(form)
{
    qApp->installEventFilter(this);
}

FormKeys::~FormKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void FormKeys::bindButton(const QKeySequence &key, const QString &buttonName)
{
    bindings_.push_back({key, buttonName});
}

bool FormKeys::focusNext(QWidget *form, bool next)
{
    if (!form)
        return false;
    return FocusAccess::move(form->window(), next);
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !form_ || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Only the first delivery: the event goes to the focused control (or the
    // window when none has the focus) and then climbs to its parents.
    QWidget *focus = QApplication::focusWidget();
    if (focus ? w != focus : w != form_->window())
        return false;
    if (w != form_ && !form_->isAncestorOf(w))
        return false;
    return handleKey(w, static_cast<QKeyEvent *>(event));
}

bool FormKeys::handleKey(QWidget *target, QKeyEvent *event)
{
    const QKeySequence pressed(event->keyCombination());
    for (const Binding &b : bindings_) {
        if (b.key == pressed) {
            clickButton(form_, b.button);
            return true;
        }
    }
    if (!enterAsTab_ || !isEnter(event))
        return false;
    if (auto *grid = dynamic_cast<EnterMovesColumn *>(target)) {
        grid->moveColumnOnEnter();
        return false; // the grid sees the key too
    }
    if (memoKeepsEnter_ && isMemo(target))
        return false;
    focusNext(form_, true);
    return true;
}

} // namespace kv
