// What a case leaves in the test process ends with it (tests/support/TestMain.cpp):
// the first case changes it all, the next one finds the process as it started.
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "tests/support/QtPrint.h"

#include <QDateTime>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QDateTime kFixed(QDate(2001, 2, 3), QTime(4, 5, 6));
const QString kSecret = QStringLiteral("SegredoDoCasoAnterior");

} // namespace

TEST(ProcessState, ACaseChangesTheProcess)
{
    kv::Settings::instance().set(QStringLiteral("erpdb/statement_log_size"), QStringLiteral("7"));
    kv::Clock::workstation().set(kFixed);
    kv::Clock::server().set(kFixed);
    kv::formatSettings().decimalSeparator = u'.';
    kv::formatSettings().shortDateFormat = QStringLiteral("yyyy-mm-dd");
    kv::registerSecret(kSecret);
    EXPECT_EQ(kv::redactSecrets(kSecret), QStringLiteral("****"));
}

TEST(ProcessState, TheNextCaseFindsItAsItStarted)
{
    EXPECT_TRUE(kv::Settings::instance().value(QStringLiteral("erpdb/statement_log_size")).isEmpty());
    EXPECT_NE(kv::Clock::workstation().now(), kFixed);
    EXPECT_NE(kv::Clock::server().now(), kFixed);
    EXPECT_EQ(kv::formatSettings().decimalSeparator, u',');
    EXPECT_EQ(kv::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(kv::redactSecrets(kSecret), kSecret);
}

// Qt's user settings (a file dialog's last folder) are the run's own, not the user's.
TEST(ProcessState, QtsUserSettingsAreTheRunsOwn)
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_NE(config, home + QStringLiteral("/.config"));
}
