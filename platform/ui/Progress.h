#pragma once
// Progress of long work: a panel with a bar and a label, and the step that
// keeps the windows painted inside a loop.

#include <QFrame>

class QLabel;
class QProgressBar;

namespace kv {

// Lets the application handle its pending events once (repaints, input).
void processMessages();

class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    // Object names of the panel, the bar and the label.
    explicit ProgressPanel(QWidget *parent = nullptr,
                           const QString &panelName = QStringLiteral("pnlProgressBar"),
                           const QString &barName = QStringLiteral("cxProgressBar"),
                           const QString &labelName = QStringLiteral("cxLblProgressBar"));

    QProgressBar *bar() const { return bar_; }
    QLabel *label() const { return label_; }

    // Shows the panel with the bar at 0 of maximum and the text in the label.
    void start(int maximum, const QString &text = {});
    void setText(const QString &text);
    void setPosition(int position);
    void setMaximum(int maximum);
    int position() const;
    int maximum() const;
    // Advances the bar and lets the window repaint.
    void step(int by = 1);
    // Hides the panel.
    void finish();

private:
    QProgressBar *bar_;
    QLabel *label_;
};

} // namespace kv
