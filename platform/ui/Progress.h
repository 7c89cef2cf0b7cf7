#pragma once
// Progress of long work: a panel with a bar and a label, the step that keeps
// the windows painted inside a loop, and the pace that keeps the painting
// from costing the work (at most one repaint every 100 ms of wall time).

#include <QFrame>

class QLabel;
class QProgressBar;

namespace kv {

// Lets the application handle its pending events once (repaints, input).
void processMessages();

// Says when a loop may show its progress again: at most once per interval of
// wall time. Loops update their bar and process paint events only when due,
// and once more at their end.
class ProgressPace {
public:
    static constexpr qint64 kIntervalMs = 100;
    // Milliseconds of a monotonic clock.
    using Clock = qint64 (*)();

    ProgressPace();
    // True when an interval has passed since the pace began or last said so.
    bool due();
    // Starts a new interval now (after a display forced outside the pace).
    void restart();

    // Replaces the clock of every pace (nullptr: the steady clock); for tests.
    static void setClock(Clock clock);

private:
    qint64 last_;
};

class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    // Object names of the panel, the bar and the label.
    explicit ProgressPanel(QWidget *parent = nullptr, const QString &panelName = QStringLiteral("pnlProgressBar"),
                           const QString &barName = QStringLiteral("cxProgressBar"),
                           const QString &labelName = QStringLiteral("cxLblProgressBar"));

    QProgressBar *bar() const { return bar_; }
    QLabel *label() const { return label_; }

    // Shows the panel with the bar at 0 of maximum and the text in the label
    // ("..." without one: no text of an earlier work stays).
    void start(int maximum, const QString &text = {});
    // Sets the label and lets the window repaint.
    void setText(const QString &text);
    // The position of the work; the bar shows it when the pace allows.
    void setPosition(int position);
    void setMaximum(int maximum);
    int position() const { return position_; }
    int maximum() const;
    // Advances the position; when the pace allows, the bar shows it and the
    // window repaints.
    void step(int by = 1);
    // Shows the position now and lets the window repaint.
    void refresh();
    // Shows the last position and hides the panel.
    void finish();
    // Hidden, by finish() or by hide(), the panel forgets its text.
    void setVisible(bool visible) override;
    static QString idleText() { return QStringLiteral("..."); }

private:
    void showPosition();

    QProgressBar *bar_;
    QLabel *label_;
    int position_ = 0;
    ProgressPace pace_;
};

} // namespace kv
