// Fuzz target of the database stand-in: one statement of any text through the
// rewriter and SQLite on a private database. Oracle errors are answers; a
// crash, a sanitizer report, another exception or a hang is a fault. Built as
// fuzz_erpdb_rewriter where clang's libFuzzer is present (scripts/fuzz.sh);
// the stand-in's tests replay its corpus through the same entry point.
#include "standin/erpdb/Connection.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace standin::erpdb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::unique_ptr<Connection> connection = [] {
        auto c = std::make_unique<Connection>(QStringLiteral(":memory:"), QStringLiteral("KARVO"));
        c->session().fixedNow = QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9));
        // Loops end quickly: the budget is what is under test, not the loop.
        c->session().plsqlStepBudget = 20000;
        c->session().plsqlTimeBudgetMs = 2000;
        return c;
    }();
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Binds binds; // every placeholder is NULL
    binds.get = [](const QString &, int) -> std::optional<QVariant> { return QVariant(); };
    binds.set = [](const QString &, const QVariant &) {};
    try {
        connection->execute(sql, binds, false);
    } catch (const DbError &) {
    }
    // A statement may leave a transaction open; the next input starts clean.
    try {
        connection->rollback();
    } catch (const DbError &) {
    }
    return 0;
}
