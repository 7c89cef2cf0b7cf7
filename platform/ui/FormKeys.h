#pragma once
// Keyboard behaviour shared by the base forms: Enter moves on as Tab does,
// and chosen keys (Escape, Ctrl+F4) click a named button. The form sees the
// keys before its controls.

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <vector>

class QKeyEvent;
class QWidget;

namespace kv {

// A plain data grid: Enter moves its selected column (and reaches the grid).
class EnterMovesColumn {
public:
    virtual ~EnterMovesColumn() = default;
    virtual void moveColumnOnEnter() = 0;
};

class FormKeys : public QObject {
    Q_OBJECT
public:
    // Installs itself for the form (it is a child of the form).
    explicit FormKeys(QWidget *form);
    ~FormKeys() override;

    // Enter = Tab (on by default).
    void setEnterAsTab(bool on) { enterAsTab_ = on; }
    bool enterAsTab() const { return enterAsTab_; }
    // A memo keeps Enter for a new line (on by default).
    void setMemoKeepsEnter(bool on) { memoKeepsEnter_ = on; }
    bool memoKeepsEnter() const { return memoKeepsEnter_; }

    // The key clicks the form's button of that object name.
    void bindButton(const QKeySequence &key, const QString &buttonName);

    // Moves the focus to the next (or previous) control of the form's window, as Tab does.
    static bool focusNext(QWidget *form, bool next = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        QKeySequence key;
        QString button;
    };
    bool handleKey(QWidget *target, QKeyEvent *event);

    QPointer<QWidget> form_;
    bool enterAsTab_ = true;
    bool memoKeepsEnter_ = true;
    std::vector<Binding> bindings_;
};

} // namespace kv
