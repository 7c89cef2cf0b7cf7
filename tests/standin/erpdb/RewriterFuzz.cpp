// Fuzz target of the database stand-in: one statement of any text through the
// rewriter and SQLite on a private database. Oracle errors are answers; a
// crash, a sanitizer report, another exception or a hang is a fault. Built as
// fuzz_erpdb_rewriter where clang's libFuzzer is present (scripts/fuzz.sh);
// the stand-in's tests replay its corpus through the same entry point.
//
// Each input meets the database as it was set up: what an input created
// (tables, views, session tables) is dropped after it, and the connection is
// made anew every few hundred inputs (sequences, session state). A connection
// starts as a copy of a database built once, before the first input: the
// schema files, run under the sanitizers, take longer than an input may.
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Statement.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

using namespace standin::erpdb;

namespace {

constexpr int kInputsPerConnection = 256;

std::unique_ptr<Connection> freshConnection()
{
    auto c = std::make_unique<Connection>(QStringLiteral(":memory:"), QStringLiteral("KARVO"));
    c->session().fixedNow = QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9));
    // Loops end quickly: the budget is what is under test, not the loop.
    c->session().plsqlStepBudget = 20000;
    c->session().plsqlTimeBudgetMs = 2000;
    return c;
}

// The schema objects of the database: (type, name), and the session tables' definitions.
QSet<QPair<QString, QString>> objects(Connection &c)
{
    QSet<QPair<QString, QString>> out;
    Statement st(c.handle(), "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') UNION ALL "
                             "SELECT 'temp ' || type, name FROM sqlite_temp_master WHERE type IN ('table', 'view') "
                             "UNION ALL SELECT 'definition', NAME FROM KV$TEMP_TABLES");
    while (st.step())
        out.insert({st.text(0), st.text(1)});
    return out;
}

// Drops what the last input created.
void dropCreated(Connection &c, const QSet<QPair<QString, QString>> &baseline)
{
    const QSet<QPair<QString, QString>> now = objects(c);
    const auto quoted = [](QString name) {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    for (const char *kind : {"view", "table"})
        for (const auto &o : now) {
            if (baseline.contains(o) || !o.first.endsWith(QLatin1String(kind)))
                continue;
            try {
                c.execute(QStringLiteral("DROP %1 %2").arg(QString::fromLatin1(kind).toUpper(), quoted(o.second)),
                          Binds{}, false);
            } catch (const DbError &) {
                c.nativeExec(
                    QStringLiteral("DROP %1 IF EXISTS %2").arg(QString::fromLatin1(kind).toUpper(), quoted(o.second)));
            }
        }
    for (const auto &o : now)
        if (o.first == QLatin1String("definition") && !baseline.contains(o)) {
            Statement(c.handle(), "DELETE FROM KV$TEMP_TABLES WHERE NAME = ?1").bind(1, o.second).run();
        }
}

} // namespace

// Called by libFuzzer once, before any input and outside its time limit. The
// processes a run forks inherit the template's name and copy it too.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!qEnvironmentVariableIsEmpty(kTemplateVariable))
        return 0;
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("erpdb-template.db"));
    buildTemplate(file);
    qputenv(kTemplateVariable, QFile::encodeName(file));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::unique_ptr<Connection> connection;
    static QSet<QPair<QString, QString>> baseline;
    static int inputs = 0;
    if (!connection || inputs++ % kInputsPerConnection == 0) {
        connection.reset();
        connection = freshConnection();
        baseline = objects(*connection);
    }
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
        dropCreated(*connection, baseline);
    } catch (const DbError &) {
        connection.reset(); // made anew for the next input
    }
    return 0;
}
