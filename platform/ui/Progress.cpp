/*
 * Shows the progress of a long loop while limiting how often it repaints. The panel keeps the true
 * position in position_ and copies it to the bar when ProgressPace says a display is due, so the
 * bar can lag behind; refresh() and finish() copy it regardless. Starting, changing the text and
 * refreshing restart the pace, which puts the next display a full interval away.
 */
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <chrono>

namespace kv {

void processMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// --- pace ----------------------------------------------------------------------

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ProgressPace::Clock g_clock = nullptr;

qint64 now()
{
    return g_clock ? g_clock() : steadyMs();
}

} // namespace

ProgressPace::ProgressPace() : last_(now()) {}

bool ProgressPace::due()
{
    const qint64 t = now();
    // With the last display at 1000 ms, 1099 answers false and leaves last_ alone; 1100 answers
    // true and moves last_ to 1100.
    if (t - last_ < kIntervalMs)
        return false;
    last_ = t;
    return true;
}

void ProgressPace::restart()
{
    last_ = now();
}

void ProgressPace::setClock(Clock clock)
{
    g_clock = clock;
}

// --- panel ---------------------------------------------------------------------

ProgressPanel::ProgressPanel(QWidget *parent, const QString &panelName, const QString &barName,
                             const QString &labelName)
    : QFrame(parent), bar_(new QProgressBar(this)), label_(new QLabel(idleText(), this))
{
    setObjectName(panelName);
    bar_->setObjectName(barName);
    label_->setObjectName(labelName);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label_);
    layout->addWidget(bar_, 1);
}

void ProgressPanel::start(int maximum, const QString &text)
{
    // A negative maximum becomes 0; a range of 0 to 0 makes QProgressBar show a busy indicator
    // instead of a percentage.
    bar_->setRange(0, std::max(0, maximum));
    position_ = 0;
    bar_->setValue(0);
    label_->setText(text.isEmpty() ? idleText() : text);
    show();
    processMessages();
    pace_.restart();
}

void ProgressPanel::setText(const QString &text)
{
    label_->setText(text);
    processMessages();
    pace_.restart();
}

void ProgressPanel::setPosition(int position)
{
    position_ = std::clamp(position, bar_->minimum(), bar_->maximum());
    // Unlike step(), this does not call processMessages(), so a caller that needs pending events
    // handled must do it itself.
    if (pace_.due())
        showPosition();
}

void ProgressPanel::setMaximum(int maximum)
{
    bar_->setMaximum(std::max(0, maximum));
    position_ = std::min(position_, bar_->maximum());
}

int ProgressPanel::maximum() const
{
    return bar_->maximum();
}

void ProgressPanel::step(int by)
{
    position_ = std::clamp(position_ + by, bar_->minimum(), bar_->maximum());
    if (pace_.due()) {
        showPosition();
        processMessages();
    }
}

void ProgressPanel::refresh()
{
    showPosition();
    processMessages();
    pace_.restart();
}

void ProgressPanel::finish()
{
    showPosition();
    hide();
    processMessages();
}

void ProgressPanel::setVisible(bool visible)
{
    // QWidget's show() and hide() both come through here, so a plain hide() resets the label just
    // as finish() does.
    if (!visible)
        label_->setText(idleText());
    QFrame::setVisible(visible);
}

void ProgressPanel::showPosition()
{
    bar_->setValue(position_);
}

} // namespace kv
