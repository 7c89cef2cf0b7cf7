// Test entry: a headless QApplication with a fixed style, then GoogleTest.
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "tests/support/HelperProgram.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a case sets in the process (deployment settings, a fixed clock, the
// number and date formats, the secrets to redact) ends with it, so the cases
// of a binary pass in any order, run whole or one by one, and a case never
// passes on what an earlier one left (a secret it forgot to register).
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        kv::Settings::instance().clear();
        kv::Clock::workstation().reset();
        kv::Clock::server().reset();
        kv::formatSettings() = kv::FormatSettings();
        kv::forgetSecrets();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own user settings (the file dialog's last folder and history) go to
    // a folder of this run, removed at its end: a run neither reads what an
    // earlier one left nor writes into the user's configuration.
    QTemporaryDir configHome;
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    if (int result = 0; kv::test::runHelperProgram(argc, argv, result))
        return result;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
