#pragma once
// Plain controls of the forms: speed button, tool bar, panel, page control
// with hideable tabs and pop-up menus with shortcut keys.

#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

class QHBoxLayout;

namespace kv {

// Flat button of a tool bar. It takes no focus (a click leaves the focus
// where it was), shows its glyph above the caption and its hint as tool tip.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);
    SpeedButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }
    void setHint(const QString &hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }
};

// Tool bar: a row of speed buttons and separators, left aligned.
class ToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ToolBar(QWidget *parent = nullptr, const QString &name = QStringLiteral("ToolBar1"));

    // Size given to the buttons added from now on (default 70 x 26 plus the glyph).
    void setButtonSize(const QSize &size) { buttonSize_ = size; }

    SpeedButton *addButton(const QString &name, const QString &caption, const QString &hint = {});
    void addButton(QAbstractButton *button);
    // Separator (a thin panel); returns it.
    QFrame *addSeparator(const QString &name = {});
    void addWidget(QWidget *widget);
    // Pushes what follows to the right end.
    void addStretch();

private:
    QHBoxLayout *layout_;
    QSize buttonSize_{70, 26};
};

// Panel: a frame with an optional background colour.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr, const QString &name = {});
    void setColor(const QColor &color);
};

// Page control: tabs that can be hidden and shown by page.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr, const QString &name = {});

    // Adds a page (its objectName names it) with its caption.
    QWidget *addPage(QWidget *page, const QString &caption);
    // Adds a new empty page.
    QWidget *addPage(const QString &name, const QString &caption);

    QWidget *page(const QString &name) const;
    QWidget *activePage() const { return currentWidget(); }
    // Shows the page; a hidden page is made visible first.
    void setActivePage(QWidget *page);
    void setActivePage(const QString &name) { setActivePage(page(name)); }

    // A hidden tab keeps its page; hiding the active one activates the next visible tab.
    void setPageVisible(QWidget *page, bool visible);
    void setPageVisible(const QString &name, bool visible) { setPageVisible(page(name), visible); }
    bool isPageVisible(QWidget *page) const;
    bool isPageVisible(const QString &name) const { return isPageVisible(page(name)); }
    // Visible tabs.
    int visiblePageCount() const;

signals:
    // A page became the shown one.
    void pageShown(QWidget *page);
};

// Pop-up menu whose items carry shortcut keys. Attached to a form, the
// shortcuts work anywhere in the form, also while the menu is closed; an item
// without a handler takes its key and does nothing.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr, const QString &name = {});

    QAction *addItem(const QString &name, const QString &caption, const QKeySequence &shortcut = {},
                     std::function<void()> handler = {});
    QAction *addSeparatorItem(const QString &name = {});
    QAction *item(const QString &name) const;

    // The form's pop-up menu: its shortcuts act in the form and a right click shows it.
    void attachTo(QWidget *form);
    QWidget *attachedTo() const { return form_; }

protected:
    void actionEvent(QActionEvent *event) override;

private:
    QWidget *form_ = nullptr;
};

// Qt names the main keyboard's Enter key "Return" in every language: an
// action whose shortcut is Return (with or without modifiers) gets the keypad
// Enter as its first shortcut, so menus show "Enter", and keeps Return, so
// both keys still act. Pop-up menus do it for every item.
void showReturnAsEnter(QAction *action);

// Clicks the button of the form with that object name (a disabled or
// missing button does nothing). True when clicked.
bool clickButton(QWidget *form, const QString &buttonName);

} // namespace kv
