// The numeric edit: key filter, reading of the text, display and range.
#include "sales/shell/NumEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using kv::sales::numEditKey;
using kv::sales::NumEditText;

namespace {

// Types `keys` one by one at the caret, starting from `start` with the caret
// at the end. Backspace (\b) is applied as the plain edit does.
struct Typed {
    QString text;
    int caret;
    int beeps;
};

// Each key gets the state the previous key left, since numEditKey takes a state and returns the
// new one in `after`. A pass-through key changes nothing here unless it is Backspace, so a case
// made of clipboard keys must end with the text it began with.
Typed typeInto(const QString &start, const QString &keys, int decimals = 2, int caret = -1)
{
    // Caret and selection start coincide and the last field, the selection length, is 0, so typing
    // begins with nothing selected.
    NumEditText t{start, caret < 0 ? int(start.size()) : caret, caret < 0 ? int(start.size()) : caret, 0};
    int beeps = 0;
    for (QChar c : keys) {
        const auto k = numEditKey(t, c, decimals, u',');
        if (k.beep)
            ++beeps;
        if (k.passThrough && c == kv::sales::NumEditBackspace && t.caret > 0) {
            t.text.remove(t.caret - 1, 1);
            --t.caret;
            // The selection start follows the caret; left behind, it would no longer match the
            // caret when the next key is judged.
            t.selStart = t.caret;
        } else if (!k.passThrough) {
            t = k.after;
        }
    }
    return {t.text, t.caret, beeps};
}

} // namespace

TEST(NumEditKeys, TypingTable)
{
    struct Case {
        const char *start;
        const char *keys;
        int decimals;
        int caret; // -1: end of the text
        const char *text;
        int beeps;
    };
    // In "12345" with the caret behind the 1, the separator gives "1,2345", and the cut to two
    // decimals leaves "1,23". In "1,23" with the caret behind the separator, the 9 goes before the
    // 2 and the last digit drops off: "1,92".
    const Case cases[] = {
        {"", "12,345", 2, -1, "12,34", 1},                                     // fifth character refused at the end
        {"", "12.3", 2, -1, "12,3", 0},                                        // "." is the decimal separator too
        {"12,34", ",", 2, 1, "12,34", 0},                                      // caret jumps, nothing inserted
        {"12,34", "a", 2, -1, "12,34", 1},                                     // letters refused
        {"12,34", " ", 2, -1, "12,34", 1},    {"0,00", "-", 2, -1, "0,00", 0}, // sign of zero unchanged
        {"5,00", "-", 2, -1, "-5,00", 0},     {"5,00", "--", 2, -1, "5,00", 0},
        {"-5,00", "1", 2, 0, "-5,00", 1},                                  // nothing before the minus sign
        {"-5,00", ",", 2, 0, "-5,00", 1},     {"12", ",", 0, -1, "12", 1}, // no decimals: no separator
        {"12345", ",", 2, 1, "1,23", 0},      // more than 2 characters after the caret are cut
        {"1,23", "9", 2, 2, "1,92", 0},       // decimals full, digits to the right: overwrite
        {"1,23", "\b", 2, -1, "1,2", 0},      // Backspace at the end of full decimals
        {"7", "\x03\x16\x18", 2, -1, "7", 0}, // clipboard keys go to the plain edit
    };
    for (const Case &c : cases) {
        const Typed t = typeInto(QString::fromUtf8(c.start), QString::fromUtf8(c.keys), c.decimals, c.caret);
        EXPECT_EQ(t.text, QString::fromUtf8(c.text)) << c.start << " + " << c.keys;
        // The beep count tells a refused key from one that merely has nothing to change: both
        // leave the text alone, but "-" on "0,00" is silent while "a" on "12,34" beeps.
        EXPECT_EQ(t.beeps, c.beeps) << c.start << " + " << c.keys;
    }
}

TEST(NumEditKeys, SeparatorAlreadyThereMovesCaretBehindIt)
{
    // The separator is at index 3, so the caret lands on 4. The table above checks only the text
    // and would miss a caret that stayed at 1.
    const auto k = numEditKey({QStringLiteral("123,4"), 1, 1, 0}, u'.', 2, u',');
    EXPECT_FALSE(k.beep);
    EXPECT_EQ(k.after.text, QStringLiteral("123,4"));
    EXPECT_EQ(k.after.caret, 4);
}

TEST(NumEditKeys, SignToggleKeepsCaretOnItsDigit)
{
    // The new sign shifts the text by one, so the caret goes from 2 to 3 and still stands before
    // the first decimal. Removing the sign takes it back to 2.
    auto k = numEditKey({QStringLiteral("5,00"), 2, 2, 0}, u'-', 2, u',');
    EXPECT_EQ(k.after.text, QStringLiteral("-5,00"));
    EXPECT_EQ(k.after.caret, 3);
    k = numEditKey(k.after, u'-', 2, u',');
    EXPECT_EQ(k.after.text, QStringLiteral("5,00"));
    EXPECT_EQ(k.after.caret, 2);
}

TEST(NumEditKeys, MinusOverWholeSelectionIsTyped)
{
    // All four characters are selected, so the minus replaces them instead of toggling the sign to
    // "-5,00".
    const auto k = numEditKey({QStringLiteral("5,00"), 4, 0, 4}, u'-', 2, u',');
    EXPECT_EQ(k.after.text, QStringLiteral("-"));
    EXPECT_EQ(k.after.caret, 1);
}

TEST(NumEditParse, Table)
{
    struct Case {
        const char *text;
        double value;
    };
    // Dots are skipped as thousands marks, a minus counts only in front, and digits after a second
    // separator simply continue the decimals: "1,2,3" is read as 1.23. A text without digits gives
    // 0.
    const Case cases[] = {
        {"1.234,56", 1234.56}, {"-7", -7},   {"7-", 7},  {"", 0},     {"-", 0}, {"-0", 0},
        {"1,2,3", 1.23},       {" 12 ", 12}, {"abc", 0}, {",5", 0.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(kv::sales::numEditParse(QString::fromUtf8(c.text), u','), c.value) << c.text;
}

TEST(NumEditDisplay, ValueDecimalsAndSeparators)
{
    kv::sales::TNumEdit e;
    e.setValue(1234.5);
    EXPECT_EQ(e.text(), QStringLiteral("1234,50"));
    EXPECT_EQ(e.displayText(), QStringLiteral("1.234,50"));
    e.setShowSeparator(false);
    EXPECT_EQ(e.displayText(), QStringLiteral("1234,50"));
    // Changing the decimals rewrites the text at once, without a new setValue. The half is rounded
    // up: 1234.5 becomes 1235, where rounding to even would give 1234.
    e.setDecimals(0);
    EXPECT_EQ(e.text(), QStringLiteral("1235"));
    e.setValue(-3);
    EXPECT_DOUBLE_EQ(e.Value(), -3);
    EXPECT_EQ(e.Alignment(), Qt::AlignRight);
}

TEST(NumEditRange, OutsideKeepsTheFocusWithTheTextSelected)
{
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *edit = new kv::sales::TNumEdit;
    auto *other = new QLineEdit;
    // addWidget makes both edits children of `w`, which deletes them when it goes out of scope.
    layout->addWidget(edit);
    layout->addWidget(other);
    int calls = 0;
    edit->OnOutOfRange = [&] { ++calls; };
    edit->setMinValue(1);
    edit->setMaxValue(10);
    w.show();
    QApplication::setActiveWindow(&w);
    // A widget has the focus only while its window is active, so the checks below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // setValue takes a value below the minimum; the range is checked only when the focus leaves.
    edit->setValue(0);
    other->setFocus();
    // The focus returns through the event loop, so the test waits for the callback and the focus
    // together.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1 && edit->hasFocus(); }));
    EXPECT_EQ(edit->selectedText(), edit->text());

    edit->setValue(5);
    other->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(calls, 1);
}

TEST(NumEditRange, NoRangeAcceptsAnyValue)
{
    kv::sales::TNumEdit e;
    e.setValue(-99999);
    EXPECT_TRUE(e.acceptExit());
    e.setMinValue(1);
    e.setMaxValue(10);
    // Setting a range leaves the value already there as it is; acceptExit then judges it against
    // the new limits. The limits themselves are allowed, as 10 shows below.
    EXPECT_FALSE(e.acceptExit());
    e.setValue(10);
    EXPECT_TRUE(e.acceptExit());
}

TEST(NumEditWidget, KeysThroughTheControl)
{
    kv::sales::TNumEdit e;
    // Empties the edit first, so that the typed keys are the whole text.
    e.setText(QString());
    QTest::keyClicks(&e, QStringLiteral("12.345"));
    EXPECT_EQ(e.text(), QStringLiteral("12,34"));
    QTest::keyClick(&e, Qt::Key_Minus);
    EXPECT_EQ(e.text(), QStringLiteral("-12,34"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("-12,3"));
}
