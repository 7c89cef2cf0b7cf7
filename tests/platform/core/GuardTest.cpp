// The exception boundary: what escapes the work goes to the report, and
// nothing leaves the boundary, not even a report that fails itself.
#include "platform/core/Error.h"
#include "platform/core/Guard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

const auto kNoWork = [] {};
const auto kNoReport = [](const std::exception_ptr &) {};
static_assert(noexcept(kv::guard(kNoWork, kNoReport)));

} // namespace

TEST(Guard, WhatEscapesIsReportedWithItsText)
{
    const struct {
        const char *kind;
        std::function<void()> work;
        QString text;
    } cases[] = {
        {"platform error", [] { throw kv::Error(QStringLiteral("Sem conexão com o banco")); },
         QStringLiteral("Sem conexão com o banco")},
        {"standard exception (UTF-8)", [] { throw std::runtime_error("Arquivo inválido"); },
         QStringLiteral("Arquivo inválido")},
        {"no known kind", [] { throw 42; }, QStringLiteral("Erro desconhecido")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        QStringList reported;
        const bool ok = kv::guard(c.work, [&](const std::exception_ptr &e) { reported << kv::exceptionText(e); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(reported, QStringList{c.text});
    }
}

TEST(Guard, NormalEndAndSilentAbortReportNothing)
{
    int reports = 0;
    const auto count = [&](const std::exception_ptr &) { ++reports; };
    EXPECT_TRUE(kv::guard([] {}, count));
    EXPECT_FALSE(kv::guard([] { kv::abort(); }, count));
    EXPECT_EQ(reports, 0);
}

TEST(Guard, AReportThatThrowsIsDropped)
{
    bool ok = true;
    EXPECT_NO_THROW(ok = kv::guard([] { throw kv::Error(QStringLiteral("x")); },
                                   [](const std::exception_ptr &) { throw std::runtime_error("no display"); }));
    EXPECT_FALSE(ok);
}

// A catch of errors never takes the operator's cancel: it passes every catch
// that names an error kind and reaches the one that names it.
TEST(Guard, ErrorCatchesLetTheSilentAbortThrough)
{
    const auto catchesError = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const kv::Error &) {
            return QStringLiteral("kv::Error");
        } catch (const std::exception &) {
            return QStringLiteral("std::exception");
        }
        return QStringLiteral("none");
    };
    EXPECT_EQ(catchesError([] { throw kv::Error(QStringLiteral("falhou")); }), QStringLiteral("kv::Error"));
    bool cancelled = false;
    try {
        catchesError([] { kv::abort(); });
    } catch (const kv::Abort &) {
        cancelled = true;
    }
    EXPECT_TRUE(cancelled);
}
