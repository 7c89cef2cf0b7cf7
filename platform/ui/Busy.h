#pragma once
// A window at work. While a run of a form is under way (files written, a
// return imported, a load sent), the form's window takes no other action: its
// controls are disabled, the user's input to it (mouse, wheel, keys,
// shortcuts, menus) is dropped and its close is refused, while it keeps
// repainting and showing its progress. Other windows, the run's own message
// boxes and dialogs among them, take input as usual.

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace kv {

class BusyScope {
public:
    // window: the form at work (its top-level window is the one that waits);
    // keep: controls that stay enabled (the progress shown meanwhile).
    explicit BusyScope(QWidget *window, std::initializer_list<QWidget *> keep = {});
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

    // The widget's window is at work.
    static bool isBusy(const QWidget *widget);
    // Gives the control the focus (when it is enabled and shown), or, while
    // its window is at work, once the work is over.
    static void focusWhenFree(QWidget *control);

private:
    QPointer<QWidget> window_;
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> focus_;
};

} // namespace kv
