/*
 * Drives a form of plain edits, a memo and a speed button with simulated keys, and checks where
 * the focus lands or how often the button was clicked. Each test builds a new KeyForm, whose
 * FormKeys object is attached to the form itself, and changes its options before sending keys.
 * Focus can be checked only while the window is active, so the fixture waits for that first.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// A form with three edits, a memo and a close button.
struct KeyForm {
    QWidget form;
    // Members are built in this order and Qt chains the focus in order of creation, so Enter goes
    // a, b, memo, c. The form owns them all and must stay declared above them.
    QLineEdit *a = new QLineEdit(&form);
    QLineEdit *b = new QLineEdit(&form);
    QPlainTextEdit *memo = new QPlainTextEdit(&form);
    QLineEdit *c = new QLineEdit(&form);
    SpeedButton *sair =
        new SpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"), &form);
    FormKeys *keys = new FormKeys(&form);
    int closed = 0;

    KeyForm()
    {
        auto *l = new QVBoxLayout(&form);
        for (QWidget *w : std::initializer_list<QWidget *>{a, b, memo, c, sair})
            l->addWidget(w);
        QObject::connect(sair, &QAbstractButton::clicked, [this] { ++closed; });
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

} // namespace

TEST(FormKeys, EnterMovesOnAsTabAndInsertsNothing)
{
    KeyForm f;
    f.a->setFocus();
    f.a->setText(QStringLiteral("x"));
    QTest::keyClick(f.a, Qt::Key_Return);
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_EQ(f.a->text(), QStringLiteral("x"));
    // The keypad Enter as well; the memo is the next control.
    QTest::keyClick(f.b, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.memo->hasFocus());
}

TEST(FormKeys, MemoKeepsEnterOnlyWhenConfigured)
{
    for (bool keeps : {true, false}) {
        SCOPED_TRACE(keeps);
        // A new form for each pass, so text typed under one setting cannot reach the other.
        KeyForm f;
        f.keys->setMemoKeepsEnter(keeps);
        f.memo->setFocus();
        QTest::keyClicks(f.memo, QStringLiteral("ab"));
        QTest::keyClick(f.memo, Qt::Key_Return);
        if (keeps) {
            EXPECT_TRUE(f.memo->hasFocus());
            EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("ab\n"));
        } else {
            EXPECT_TRUE(f.c->hasFocus());
            EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("ab"));
        }
    }
}

TEST(FormKeys, LastControlWrapsToTheFirst)
{
    KeyForm f;
    f.c->setFocus();
    QTest::keyClick(f.c, Qt::Key_Return); // the speed button takes no focus
    EXPECT_TRUE(f.a->hasFocus());
}

TEST(FormKeys, BoundKeysClickTheNamedButton)
{
    KeyForm f;
    // The button is found by the name given to its constructor, not by its caption.
    f.keys->bindButton(QKeySequence(Qt::Key_Escape), QStringLiteral("B_Sair"));
    f.keys->bindButton(QKeySequence(Qt::CTRL | Qt::Key_F4), QStringLiteral("B_Sair"));
    f.b->setFocus();
    QTest::keyClick(f.b, Qt::Key_Escape);
    EXPECT_EQ(f.closed, 1);
    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(f.closed, 2);
    // A disabled button is not clicked.
    f.sair->setEnabled(false);
    QTest::keyClick(f.b, Qt::Key_Escape);
    EXPECT_EQ(f.closed, 2);
}

TEST(FormKeys, WithoutEnterAsTabTheControlGetsTheKey)
{
    KeyForm f;
    f.keys->setEnterAsTab(false);
    f.a->setFocus();
    // The spy must exist before the key is sent, or the signal would go uncounted.
    QSignalSpy returned(f.a, &QLineEdit::returnPressed);
    QTest::keyClick(f.a, Qt::Key_Return);
    EXPECT_TRUE(f.a->hasFocus());
    EXPECT_EQ(returned.count(), 1);
}
