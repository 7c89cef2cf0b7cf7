/*
 * Builds the plain widgets that forms are put together from: flat buttons and a tool bar that
 * lines them up, a coloured frame, tabs that can be hidden, and a pop-up menu. Object names serve
 * as lookup keys: page(), item() and clickButton() search by them. The menu shares its actions
 * with the form it is attached to, and actionEvent() keeps the two in step, so items can be added
 * before or after attachTo().
 */
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QActionEvent>
#include <QHBoxLayout>
#include <QTabBar>

namespace kv {

// ---------------------------------------------------------------- SpeedButton

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

SpeedButton::SpeedButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent)
    : SpeedButton(parent)
{
    setObjectName(name);
    setText(caption);
    setToolTip(hint);
}

// ---------------------------------------------------------------- ToolBar

ToolBar::ToolBar(QWidget *parent, const QString &name) : QFrame(parent), layout_(new QHBoxLayout(this))
{
    setObjectName(name);
    layout_->setContentsMargins(2, 0, 2, 0);
    layout_->setSpacing(1);
    // This stretch takes the spare width and so keeps the row to the left; addWidget() and
    // addStretch() insert in front of it and need it to be there.
    layout_->addStretch(1);
}

SpeedButton *ToolBar::addButton(const QString &name, const QString &caption, const QString &hint)
{
    auto *b = new SpeedButton(name, caption, hint, this);
    addButton(b);
    return b;
}

void ToolBar::addButton(QAbstractButton *button)
{
    button->setMinimumSize(buttonSize_);
    addWidget(button);
}

QFrame *ToolBar::addSeparator(const QString &name)
{
    auto *sep = new QFrame(this);
    sep->setObjectName(name);
    sep->setFrameShape(QFrame::VLine);
    sep->setFrameShadow(QFrame::Sunken);
    sep->setFixedWidth(6);
    addWidget(sep);
    return sep;
}

// With three buttons and the stretch in the layout, count() is 4 and the new widget goes in at
// index 3.
void ToolBar::addWidget(QWidget *widget)
{
    // Keep the trailing stretch last.
    layout_->insertWidget(layout_->count() - 1, widget);
}

void ToolBar::addStretch()
{
    layout_->insertStretch(layout_->count() - 1, 1);
}

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
}

void Panel::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // A child widget doesn't paint its own background by default, so without this the palette
    // colour would not show.
    setAutoFillBackground(true);
}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(QWidget *parent, const QString &name) : QTabWidget(parent)
{
    setObjectName(name);
    // The index is -1 when no tab is left; widget() then returns null and no pageShown is sent.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget *w = widget(index))
            emit pageShown(w);
    });
}

QWidget *PageControl::addPage(QWidget *page, const QString &caption)
{
    addTab(page, caption);
    return page;
}

QWidget *PageControl::addPage(const QString &name, const QString &caption)
{
    auto *page = new QWidget(this);
    page->setObjectName(name);
    return addPage(page, caption);
}

// The first page with the name wins. The null for an unknown name can be passed on:
// setActivePage() and setPageVisible() ignore it and isPageVisible() answers false.
QWidget *PageControl::page(const QString &name) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName() == name)
            return widget(i);
    return nullptr;
}

void PageControl::setActivePage(QWidget *page)
{
    const int i = page ? indexOf(page) : -1;
    if (i < 0)
        return;
    if (!isTabVisible(i))
        setTabVisible(i, true);
    setCurrentIndex(i);
}

void PageControl::setPageVisible(QWidget *page, bool visible)
{
    const int i = page ? indexOf(page) : -1;
    if (i < 0 || isTabVisible(i) == visible)
        return;
    // Read before the tab is hidden, because hiding the current tab can itself move the current
    // index.
    const bool wasCurrent = currentIndex() == i;
    setTabVisible(i, visible);
    if (!visible && wasCurrent) {
        // Next visible tab, else the previous one.
        for (int k = 1; k < count(); ++k) {
            // The search wraps around: with 4 tabs and tab 2 hidden, the order tried is 3, 0, 1.
            // If none is visible, the index is left as it is.
            const int j = (i + k) % count();
            if (isTabVisible(j)) {
                setCurrentIndex(j);
                break;
            }
        }
    }
}

bool PageControl::isPageVisible(QWidget *page) const
{
    const int i = page ? indexOf(page) : -1;
    return i >= 0 && isTabVisible(i);
}

int PageControl::visiblePageCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isTabVisible(i) ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget *parent, const QString &name) : QMenu(parent)
{
    setObjectName(name);
}

QAction *PopupMenu::addItem(const QString &name, const QString &caption, const QKeySequence &shortcut,
                            std::function<void()> handler)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    // An empty std::function would throw when called, so it is not connected.
    if (handler)
        connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    addAction(a);
    return a;
}

QAction *PopupMenu::addSeparatorItem(const QString &name)
{
    QAction *a = addSeparator();
    a->setObjectName(name);
    return a;
}

QAction *PopupMenu::item(const QString &name) const
{
    for (QAction *a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// The same form again is a no-op, and null only detaches. Actions are taken off the old form
// first, or their shortcuts would go on working there.
void PopupMenu::attachTo(QWidget *form)
{
    if (form_ == form)
        return;
    if (form_)
        for (QAction *a : actions())
            form_->removeAction(a);
    form_ = form;
    if (!form_)
        return;
    // Separators stay in the menu alone, since the form needs the actions just for their
    // shortcuts.
    for (QAction *a : actions())
        if (!a->isSeparator())
            form_->addAction(a);
    // With this policy a right click emits customContextMenuRequested, whose position is relative
    // to the form and must be mapped to the screen.
    form_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form_, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (form_)
            popup(form_->mapToGlobal(pos));
    });
}

// Ctrl+Return becomes Ctrl+Enter followed by Ctrl+Return. Only the first shortcut is looked at,
// and a sequence of several strokes is left alone.
void showReturnAsEnter(QAction *action)
{
    const QList<QKeySequence> keys = action->shortcuts();
    if (keys.isEmpty() || keys.front().count() != 1)
        return;
    const QKeyCombination first = keys.front()[0];
    // This test also ends a recursion: setShortcuts() below raises ActionChanged, which brings a
    // menu's actionEvent() back here, now with Enter as the first key.
    if (first.key() != Qt::Key_Return)
        return;
    const QKeySequence enter(QKeyCombination(first.keyboardModifiers(), Qt::Key_Enter));
    QList<QKeySequence> shown{enter};
    for (const QKeySequence &k : keys)
        if (k != enter)
            shown << k;
    action->setShortcuts(shown);
}

// Runs for each action added, changed or removed, whether through addItem() or directly through
// QMenu, so shortcut handling and the form's copy of the list don't depend on how an item came in.
void PopupMenu::actionEvent(QActionEvent *event)
{
    QMenu::actionEvent(event);
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged)
        showReturnAsEnter(event->action());
    if (!form_ || event->action()->isSeparator())
        return;
    if (event->type() == QEvent::ActionAdded)
        form_->addAction(event->action());
    else if (event->type() == QEvent::ActionRemoved)
        form_->removeAction(event->action());
}

bool clickButton(QWidget *form, const QString &buttonName)
{
    if (!form)
        return false;
    auto *b = form->findChild<QAbstractButton *>(buttonName);
    if (!b || !b->isEnabled())
        return false;
    b->click();
    return true;
}

} // namespace kv
