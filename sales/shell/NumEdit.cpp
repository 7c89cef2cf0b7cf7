/*
 * Filters typing so that the edit holds a number, and paints a grouped form of it while the focus
 * is elsewhere. keyPressEvent turns a key into a character, offers it to OnKeyPress, passes it
 * with the text and selection to numEditKey and applies the result; numEditKey itself touches no
 * widget. The edit's text is the only store of the value: Value parses it and setValue rewrites
 * it. On leaving, acceptExit checks the range, and focusOutEvent takes the focus back when it
 * refuses.
 */
#include "sales/shell/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace kv::sales {

namespace {

bool wholeSelected(const NumEditText &t)
{
    return !t.text.isEmpty() && t.selStart == 0 && t.selLength == t.text.size();
}

// Types `ch` as a plain edit does: the selection is replaced.
NumEditText typed(NumEditText t, QChar ch)
{
    // The caret may stand at either end of the selection, so it is set to the start before
    // inserting. Typing 9 over the "34" of "12345" gives "1295" with the caret at 3.
    if (t.selLength > 0) {
        t.text.remove(t.selStart, t.selLength);
        t.caret = t.selStart;
    }
    t.text.insert(t.caret, ch);
    ++t.caret;
    t.selStart = t.caret;
    t.selLength = 0;
    return t;
}

NumEditText withoutSelection(NumEditText t)
{
    if (t.selLength > 0) {
        t.text.remove(t.selStart, t.selLength);
        t.caret = t.selStart;
    }
    t.selStart = t.caret;
    t.selLength = 0;
    return t;
}

} // namespace

NumEditKey numEditKey(const NumEditText &in, QChar ch, int decimals, QChar sep)
{
    NumEditKey r;
    r.after = in;
    // Both keys act as the configured separator, so the numeric keypad works whichever of the two
    // is in use.
    if (ch == u',' || ch == u'.')
        ch = sep;

    const bool control = ch == NumEditBackspace || ch == NumEditCtrlC || ch == NumEditCtrlV || ch == NumEditCtrlX;
    const bool digit = ch >= u'0' && ch <= u'9';
    if (!control && !digit && ch != u'-' && ch != sep) {
        r.beep = true;
        return r;
    }
    const bool negative = in.text.startsWith(u'-');
    const bool noSelection = in.selLength == 0;
    // Nothing may be typed in front of the minus sign, or "-12" could become "5-12".
    if ((digit || ch == sep) && negative && in.caret == 0 && noSelection) {
        r.beep = true;
        return r;
    }
    if (ch == sep && decimals == 0) {
        r.beep = true;
        return r;
    }
    // Backspace and the clipboard keys are the plain edit's.
    if (control) {
        r.passThrough = true;
        return r;
    }

    if (ch == u'-') {
        // With everything selected the minus starts a new negative number instead of changing the
        // sign of the old one.
        if (wholeSelected(in)) {
            r.after = typed(in, ch);
            return r;
        }
        // Zero takes no sign. Empty text also parses as 0, so a minus there is ignored without a
        // beep.
        if (numEditParse(in.text, sep) == 0)
            return r;
        NumEditText t = in;
        // The minus toggles the sign wherever the caret is, and the caret shifts with its digit:
        // "-12" with caret 2 becomes "12" with caret 1. qMax keeps it at 0 when it stood before
        // the sign.
        if (negative) {
            t.text.remove(0, 1);
            t.caret = qMax(0, t.caret - 1);
            t.selStart = qMax(0, t.selStart - 1);
        } else {
            t.text.prepend(u'-');
            ++t.caret;
            ++t.selStart;
        }
        r.after = t;
        return r;
    }

    const int sepAt = in.text.indexOf(sep);
    if (ch == sep) {
        // A second separator is not inserted; the caret jumps behind the existing one, in "12,34"
        // to position 3. A fully selected text is replaced instead, so it skips this branch.
        if (sepAt >= 0 && !wholeSelected(in)) {
            NumEditText t = in;
            t.caret = sepAt + 1;
            t.selStart = t.caret;
            t.selLength = 0;
            r.after = t;
            return r;
        }
        NumEditText t = withoutSelection(in);
        // Cuts the tail that would exceed the decimals: a separator typed at caret 2 of "12345"
        // with 2 decimals first leaves "1234", then gives "12,34".
        if (t.text.size() - t.caret > decimals)
            t.text.truncate(t.caret + decimals);
        r.after = typed(t, ch);
        return r;
    }

    // A digit behind the separator when the decimals are full overwrites
    // them, or is refused at the end of the text.
    if (sepAt >= 0 && noSelection && in.caret > sepAt && in.text.size() - sepAt - 1 >= decimals) {
        if (in.caret < in.text.size()) {
            NumEditText t = in;
            // The last decimal makes room and the digit goes in at the caret: 9 typed at caret 3
            // of "12,34" gives "12,93".
            t.text.chop(1);
            r.after = typed(t, ch);
        } else {
            r.beep = true;
        }
        return r;
    }
    r.after = typed(in, ch);
    return r;
}

double numEditParse(const QString &text, QChar sep)
{
    QString s = QStringLiteral("0");
    bool sepSeen = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            s += c;
        } else if (c == sep && !sepSeen) {
            s += u'.';
            sepSeen = true;
        }
    }
    double v = s.toDouble();
    // A lone "-" leaves the string at "0" and so stays plain zero.
    if (s != QStringLiteral("0") && text.startsWith(u'-'))
        v = -v;
    return v;
}

QString numEditFormat(double value, int decimals, bool separators, const FormatSettings &fs)
{
    // With 2 decimals the picture is "#,##0.00" when grouped and "0.00" otherwise.
    QString picture = separators ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        picture += u'.' + QString(decimals, u'0');
    return formatFloat(picture, value, fs);
}

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

void TNumEdit::setAlignmentProperty(Qt::Alignment a)
{
    QLineEdit::setAlignment((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::setDecimals(int decimals)
{
    // Read before the decimals change, then written back with the new count. Fewer decimals lose
    // the cut digits for good, as only the text keeps the value.
    const double v = Value();
    decimals_ = qBound(0, decimals, 255);
    setValue(v);
}

void TNumEdit::setShowSeparator(bool on)
{
    // Repainting is enough, since grouping appears only in the painted text and never in the
    // edit's own.
    showSeparator_ = on;
    update();
}

double TNumEdit::Value() const
{
    return numEditParse(text(), formatSettings().decimalSeparator);
}

void TNumEdit::setValue(double value)
{
    setText(numEditFormat(value, decimals_, false, formatSettings()));
    // Selected so that the next typed digit replaces the whole value.
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::displayText() const
{
    return numEditFormat(Value(), decimals_, showSeparator_, formatSettings());
}

bool TNumEdit::acceptExit()
{
    // Both limits at 0 mean no range. With 0 and 100 set, 150 is refused, while both limits
    // themselves are accepted.
    if (min_ != 0 || max_ != 0) {
        const double v = Value();
        if (v < min_ || v > max_) {
            if (OnOutOfRange)
                OnOutOfRange();
            else
                QApplication::beep();
            selectAll();
            return false;
        }
    }
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    // Stays null for keys the filter does not handle. Backspace and the clipboard shortcuts are
    // mapped by hand, because their key text is not printable.
    QChar ch;
    if (e->key() == Qt::Key_Backspace)
        ch = NumEditBackspace;
    else if (e->matches(QKeySequence::Copy))
        ch = NumEditCtrlC;
    else if (e->matches(QKeySequence::Paste))
        ch = NumEditCtrlV;
    else if (e->matches(QKeySequence::Cut))
        ch = NumEditCtrlX;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint())
        ch = e->text().at(0);
    if (ch.isNull()) { // caret movement, Delete, Enter...
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (OnKeyPress) {
        OnKeyPress(ch);
        if (ch.isNull())
            return;
    }
    // Qt reports a selection start of -1 when nothing is selected, whereas the filter expects the
    // caret position there.
    NumEditText in{text(), cursorPosition(), hasSelectedText() ? selectionStart() : cursorPosition(),
                   int(selectedText().size())};
    const NumEditKey k = numEditKey(in, ch, decimals_, formatSettings().decimalSeparator);
    if (k.beep) {
        QApplication::beep();
        return;
    }
    if (k.passThrough) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // setText moves the cursor to the end and drops the selection, so both are restored after it.
    if (k.after.text != in.text)
        setText(k.after.text);
    if (k.after.selLength > 0)
        setSelection(k.after.selStart, k.after.selLength);
    else
        setCursorPosition(k.after.caret);
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    setText(numEditFormat(Value(), decimals_, false, formatSettings()));
    QLineEdit::focusInEvent(e);
    selectAll();
    // The click that brought the focus goes on to place the caret and undo selectAll, so the
    // selection is repeated on release.
    selectOnRelease_ = e->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    if (!acceptExit()) {
        QLineEdit::focusOutEvent(e);
        // The focus stays: taken back once the change of focus has settled.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
        return;
    }
    update();
    QLineEdit::focusOutEvent(e);
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    if (!hasFocus())
        selectOnRelease_ = true;
    QLineEdit::mousePressEvent(e);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (selectOnRelease_) {
        // Cleared at once, so later clicks in the focused edit place the caret as usual.
        selectOnRelease_ = false;
        selectAll();
    }
}

void TNumEdit::paintEvent(QPaintEvent *e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    // The style draws only the frame; the text is painted by hand below, so the grouped form never
    // enters text().
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const QMargins m = textMargins();
    r = r.marginsRemoved(m).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(r, int(Alignment() | Qt::AlignVCenter), displayText());
}

} // namespace kv::sales
