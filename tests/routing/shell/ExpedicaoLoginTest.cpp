// The password dialog checks the account on a connection of its own.
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "routing/shell/U_ExpedicaoLogin.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/ErpDbFile.h"
#include "tests/support/QtPrint.h"

#include <QDir>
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
    QTest::keyClick(f.Senha, Qt::Key_Return);            // leaving a filled password submits it
    EXPECT_TRUE(f.Conectou);
    EXPECT_EQ(f.Current_User, QStringLiteral("EXPEDICAO"));
    EXPECT_FALSE(f.Database_Login->connected()); // disconnected after the check
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

namespace {

// The session on a database file, so that the dialog's own connection meets
// the same users and passwords.
class ShellDbOnFile : public ShellDb {
protected:
    QString databaseFile() const override { return erpDbFile(files.filePath(QStringLiteral("erp.db"))); }
    QTemporaryDir files;
};

} // namespace

TEST_F(ShellDbOnFile, ExpedicaoLoginRefusesAWrongPasswordAndAcceptsTheRightOne)
{
    ASSERT_TRUE(files.isValid());
    standin::erpdb::setUserPassword(db, QStringLiteral("EXPEDICAO"), QStringLiteral("MiXeD"));
    TF_ExpedicaoLogin f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Usuario->setText(QStringLiteral("EXPEDICAO"));

    // The password's case counts: only the one typed as stored is accepted.
    for (const char *wrong : {"mixed", "MIXED", "MiXeD-"}) {
        SCOPED_TRACE(wrong);
        dialogs.clear();
        f.Current_User = QStringLiteral("anterior");
        f.Senha->clear();
        f.Senha->setFocus();
        QTest::keyClicks(f.Senha, QString::fromLatin1(wrong));
        QTest::keyClick(f.Senha, Qt::Key_Return);
        EXPECT_FALSE(f.Conectou);
        EXPECT_TRUE(f.Current_User.isEmpty());
        EXPECT_FALSE(f.Database_Login->connected());
        EXPECT_TRUE(f.isVisible()); // open for another try
        EXPECT_EQ(QApplication::focusWidget(), f.Senha);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().at(0).messageKind, kv::MessageKind::Error);
        EXPECT_EQ(dialogs.messages().at(0).text, QStringLiteral("Senha e usuário não combinam !"));
    }

    // A connection that fails for another reason reports its own error.
    dialogs.clear();
    const QString path = files.path();
    ASSERT_TRUE(QDir().rename(path, path + QStringLiteral("-fora")));
    f.B_OK->click();
    ASSERT_TRUE(QDir().rename(path + QStringLiteral("-fora"), path));
    EXPECT_FALSE(f.Conectou);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().at(0).messageKind, kv::MessageKind::Error);
    EXPECT_TRUE(dialogs.messages().at(0).text.contains(QStringLiteral("erp.db")))
        << dialogs.messages().at(0).text.toStdString();
    EXPECT_FALSE(dialogs.messages().at(0).text.contains(QStringLiteral("Senha e usuário")));

    dialogs.clear();
    f.Senha->clear();
    f.Senha->setFocus();
    QTest::keyClicks(f.Senha, QStringLiteral("MiXeD"));
    QTest::keyClick(f.Senha, Qt::Key_Return);
    EXPECT_TRUE(f.Conectou);
    EXPECT_EQ(f.Current_User, QStringLiteral("EXPEDICAO")); // the user of the connection checked, not the session's
    EXPECT_EQ(f.Codigo_User, scalar(QStringLiteral("SELECT USER# FROM SYS.USER$ WHERE NAME = 'EXPEDICAO'")).toInt());
    EXPECT_FALSE(f.Database_Login->connected());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
    // The password reached no statement log.
    EXPECT_FALSE(log().join(QLatin1Char('\n')).contains(QStringLiteral("MiXeD")));
}
