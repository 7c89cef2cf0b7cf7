// The password dialog checks the account on a connection of its own.
#include "platform/db/Database.h"
#include "routing/shell/U_ExpedicaoLogin.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

#include <QLineEdit>
#include <QTest>

TEST_F(ShellDb, ExpedicaoLoginTakesTheUserOfTheCheckedConnection)
{
    TF_ExpedicaoLogin f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Login"));
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.Usuario->text(), QStringLiteral("KARVO")); // the session's user
    EXPECT_EQ(QApplication::focusWidget(), f.Senha);
    EXPECT_FALSE(f.Conectou);

    f.Usuario->setFocus();
    QTest::keyClicks(f.Usuario, QStringLiteral("expedicao"));
    EXPECT_EQ(f.Usuario->text(), QStringLiteral("KARVOEXPEDICAO"));
    f.Usuario->setText(QStringLiteral("EXPEDICAO"));
    QTest::keyClick(f.Usuario, Qt::Key_Return); // on to the password
    EXPECT_EQ(QApplication::focusWidget(), f.Senha);
    QTest::keyClicks(f.Senha, QStringLiteral("MiXeD"));
    EXPECT_EQ(f.Senha->text(), QStringLiteral("MiXeD")); // case kept as typed
    QTest::keyClick(f.Senha, Qt::Key_Return); // leaving a filled password submits it
    EXPECT_TRUE(f.Conectou);
    EXPECT_EQ(f.Current_User, QStringLiteral("EXPEDICAO"));
    EXPECT_FALSE(f.Database_Login->connected()); // disconnected after the check
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}
