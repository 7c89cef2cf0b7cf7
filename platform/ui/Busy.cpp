#include "platform/ui/Busy.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// Drops the user's input to the windows at work and refuses their close.
class BusyFilter : public QObject {
public:
    // The windows at work, once per scope (scopes may nest).
    std::vector<QPointer<QWidget>> windows;
    // The control to focus when the work is over, by window.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> focusLater;

    bool contains(const QObject *window) const
    {
        return std::any_of(windows.begin(), windows.end(),
                           [window](const QPointer<QWidget> &w) { return w == window; });
    }

    // The receiver belongs to a window at work.
    bool atWork(QObject *receiver) const
    {
        if (receiver->isWidgetType())
            return contains(static_cast<QWidget *>(receiver)->window());
        if (auto *handle = qobject_cast<QWindow *>(receiver))
            return std::any_of(windows.begin(), windows.end(),
                               [handle](const QPointer<QWidget> &w) { return w && w->windowHandle() == handle; });
        return false;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The key stays with the window (where it is dropped): no shortcut
            // of the window fires.
            if (atWork(receiver)) {
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            if (atWork(receiver))
                return true;
            break;
        case QEvent::Close:
            if (receiver->isWidgetType() && contains(receiver)) {
                event->ignore();
                QApplication::beep();
                return true;
            }
            break;
        default: break;
        }
        return false;
    }
};

BusyFilter *g_filter = nullptr;

bool holdsKept(const QWidget *w, const std::vector<QWidget *> &keep)
{
    return std::any_of(keep.begin(), keep.end(), [w](QWidget *k) { return k && w->isAncestorOf(k); });
}

// Disables the children of parent except the kept ones and the windows, going
// into those that hold a kept one.
void disableAround(QWidget *parent, const std::vector<QWidget *> &keep, std::vector<QPointer<QWidget>> &disabled)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || std::find(keep.begin(), keep.end(), w) != keep.end())
            continue;
        if (holdsKept(w, keep)) {
            disableAround(w, keep, disabled);
        } else if (!w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setEnabled(false);
            disabled.emplace_back(w);
        }
    }
}

} // namespace

BusyScope::BusyScope(QWidget *window, std::initializer_list<QWidget *> keep)
    : window_(window ? window->window() : nullptr)
{
    if (!window_)
        return;
    if (!g_filter) {
        g_filter = new BusyFilter;
        qApp->installEventFilter(g_filter);
    }
    g_filter->windows.emplace_back(window_);
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == window_)
        focus_ = focus;
    disableAround(window_, std::vector<QWidget *>(keep), disabled_);
}

BusyScope::~BusyScope()
{
    for (const QPointer<QWidget> &w : disabled_)
        if (w)
            w->setEnabled(true);
    if (!g_filter)
        return;
    auto &windows = g_filter->windows;
    const auto mine = std::find(windows.begin(), windows.end(), window_);
    if (mine != windows.end())
        windows.erase(mine);
    if (!g_filter->contains(window_)) {
        // The window is free again: the focus goes where the work asked, or back.
        auto &later = g_filter->focusLater;
        const auto asked =
            std::find_if(later.begin(), later.end(), [this](const auto &p) { return p.first == window_; });
        QPointer<QWidget> focus = focus_;
        if (asked != later.end()) {
            focus = asked->second;
            later.erase(asked);
        }
        if (focus && focus->isEnabled() && focus->isVisible())
            focus->setFocus();
    }
    // Windows that went while at work leave their place too.
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](const QPointer<QWidget> &w) { return w.isNull(); }),
                  windows.end());
    if (windows.empty()) {
        delete g_filter; // removes itself from the application's filters
        g_filter = nullptr;
    }
}

bool BusyScope::isBusy(const QWidget *widget)
{
    return widget && g_filter && g_filter->contains(widget->window());
}

void BusyScope::focusWhenFree(QWidget *control)
{
    if (!control)
        return;
    if (!isBusy(control)) {
        if (control->isEnabled() && control->isVisible())
            control->setFocus();
        return;
    }
    auto &later = g_filter->focusLater;
    QWidget *window = control->window();
    const auto it = std::find_if(later.begin(), later.end(), [window](const auto &p) { return p.first == window; });
    if (it != later.end())
        it->second = control;
    else
        later.emplace_back(window, control);
}

} // namespace kv
