// A step that must follow a piece of work also when the work fails.
#include "platform/core/Cleanup.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(ThenAlways, RunsTheStepAfterTheWorkAndPassesTheWorksFailureOn)
{
    QStringList passos;
    kv::thenAlways([&] { passos << "trabalho"; }, [&] { passos << "depois"; });
    EXPECT_EQ(passos, (QStringList{"trabalho", "depois"}));

    passos.clear();
    EXPECT_THROW(kv::thenAlways(
                     [&] {
                         passos << "trabalho";
                         throw kv::Error(QStringLiteral("falhou"));
                     },
                     [&] { passos << "depois"; }),
                 kv::Error);
    EXPECT_EQ(passos, (QStringList{"trabalho", "depois"}));
}

TEST(ThenAlways, AFailingStepIsReported)
{
    // After a failed work the step's own failure is the one that leaves.
    try {
        kv::thenAlways([] { throw kv::Abort(); }, [] { throw kv::Error(QStringLiteral("reabrir falhou")); });
        ADD_FAILURE() << "nothing thrown";
    } catch (const kv::Abort &) {
        ADD_FAILURE() << "the work's failure hid the step's";
    } catch (const kv::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("reabrir falhou"));
    }
    EXPECT_THROW(kv::thenAlways([] {}, [] { throw kv::Error(QStringLiteral("reabrir falhou")); }), kv::Error);
}

} // namespace
