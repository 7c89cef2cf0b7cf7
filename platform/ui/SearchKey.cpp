/*
 * Turns F3 in an edit into a click on a button, through an event filter that the edit owns and
 * that dies with it. The fixed-button overload wraps its button in a lookup for the other one.
 */
#include "platform/ui/SearchKey.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kv {

namespace {

class F3Filter : public QObject {
public:
    F3Filter(QObject *parent, std::function<QAbstractButton *()> button) : QObject(parent), button_(std::move(button))
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3)
            if (QAbstractButton *b = button_(); b && b->isEnabled())
                b->click();
        return false;
    }

private:
    std::function<QAbstractButton *()> button_;
};

} // namespace

void searchOnF3(QWidget *edit, std::function<QAbstractButton *()> button)
{
    edit->installEventFilter(new F3Filter(edit, std::move(button)));
}

void searchOnF3(QWidget *edit, QAbstractButton *button)
{
    // Gives null once the button is destroyed, so F3 then clicks nothing.
    const QPointer<QAbstractButton> b(button);
    searchOnF3(edit, [b] { return b.data(); });
}

} // namespace kv
