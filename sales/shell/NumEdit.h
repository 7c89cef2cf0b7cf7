#pragma once
// TNumEdit: a single-line edit for numbers. Typing is filtered so that only a
// well-formed number can be entered; without the focus the value is shown with
// a fixed number of decimals and, optionally, thousands separators; the focus
// can be held while the value lies outside a range.
#include "platform/core/Format.h"

#include <QLineEdit>

#include <functional>

namespace kv::sales {

// The edit's text and selection, as the key filter sees them.
struct NumEditText {
    QString text;
    int caret = 0;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const NumEditText &) const = default;
};

// What one typed character does.
struct NumEditKey {
    NumEditText after;        // text, caret and selection after the key
    bool beep = false;        // the character was refused
    bool passThrough = false; // Backspace, Ctrl+C/V/X: the plain edit handles it
};

// Backspace and the clipboard characters as the filter receives them.
inline constexpr QChar NumEditBackspace = u'\b';
inline constexpr QChar NumEditCtrlC = QChar(0x03);
inline constexpr QChar NumEditCtrlV = QChar(0x16);
inline constexpr QChar NumEditCtrlX = QChar(0x18);

// The key filter: one character typed into `in`.
NumEditKey numEditKey(const NumEditText &in, QChar ch, int decimals, QChar decimalSeparator);

// The text read as a number: digits and the first decimal separator count,
// everything else is dropped; a leading "-" makes it negative.
double numEditParse(const QString &text, QChar decimalSeparator);

// The value as text with `decimals` decimals, grouped when `separators`.
QString numEditFormat(double value, int decimals, bool separators, const FormatSettings &fs);

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void setAlignmentProperty(Qt::Alignment a);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);

    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool on);

    double Value() const;
    void setValue(double value);

    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void setMinValue(double v) { min_ = v; }
    void setMaxValue(double v) { max_ = v; }

    // Runs when the focus leaves with the value outside the range; without a
    // handler the system beep sounds.
    std::function<void()> OnOutOfRange;
    // The control's own key-press handler; runs before the filter and may
    // change or clear (QChar()) the character.
    std::function<void(QChar &)> OnKeyPress;

    // The text painted without the focus.
    QString displayText() const;

    // Whether the value may leave the control; outside the range runs
    // OnOutOfRange (or beeps) and selects the whole text.
    bool acceptExit();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int decimals_ = 2;
    bool showSeparator_ = true;
    double min_ = 0;
    double max_ = 0;
    bool selectOnRelease_ = false;
};

} // namespace kv::sales
