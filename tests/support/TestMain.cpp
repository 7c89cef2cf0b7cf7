// Test entry: a headless QApplication with a fixed style, then GoogleTest.
#include "platform/core/DateTime.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace {

// What a case sets in the process (deployment settings, a fixed clock) ends
// with it, so the cases of a binary pass in any order, run whole or one by one.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        kv::Settings::instance().clear();
        kv::Clock::workstation().reset();
        kv::Clock::server().reset();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
