// The stand-in's bookkeeping: its own statements fail loudly, the statement
// log is a bounded ring, a forward-only reader frees what it passed, and the
// schema has the indexes the ERP's lookups assume.
#include "platform/db/DirectRows.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Statement.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>

#include <sqlite3.h>

using namespace standin::erpdb;

namespace {

// Every test gets a fresh in-memory database under its own connection name, so tables created and
// log limits set in one test never reach another.
class StandIn : public erpdb_test::MemoryDb {};

} // namespace

TEST_F(StandIn, OwnStatementsFailLoudly)
{
    // Statement works straight on the SQLite handle, without QSqlQuery in between, so a failure
    // arrives as a DbError exception and not as a false return that a caller could overlook.
    sqlite3 *handle = connectionOf(db_)->handle();
    EXPECT_THROW(Statement(handle, "SELEC 1"), DbError);
    // Preparing this insert succeeds; only run() fails, because opening the database has already
    // recorded a row for that schema file.
    Statement dup(handle, "INSERT INTO KV$SCHEMA(FILE, HASH) VALUES ('KARVO.sql', 'x')");
    EXPECT_THROW(dup.run(), DbError) << "the schema file is recorded once";
    Statement one(handle, "SELECT ?1");
    // Parameters count from 1 while the columns read by text() count from 0, as in SQLite itself.
    // The accented text checks that the encoding survives both the bind and the read.
    one.bind(1, QStringLiteral("ação"));
    ASSERT_TRUE(one.step());
    EXPECT_EQ(one.text(0), QStringLiteral("ação"));
    // A SELECT without FROM has exactly one row, so the second step() must report the end by
    // returning false; it does not throw.
    EXPECT_FALSE(one.step());
}

TEST_F(StandIn, StatementLogKeepsOnlyTheLastStatementsOverALongRun)
{
    setStatementLogLimit(db_, 10);
    // The values run from 0 to 4999, so a log of ten must hold 4990 to 4999. Each entry carries
    // its bound value after the SQL, which is what tells these otherwise identical statements
    // apart.
    for (int n = 0; n < 5000; ++n)
        erpdb_test::firstValue(db_, "SELECT :N FROM DUAL", {{":N", n}});
    const QStringList log = statementLog(db_);
    ASSERT_EQ(log.size(), 10);
    EXPECT_EQ(log.first().toStdString(), "SELECT :N FROM DUAL -- :N=4990");
    EXPECT_EQ(log.last().toStdString(), "SELECT :N FROM DUAL -- :N=4999");
    // Lowering the limit trims what is already logged, without waiting for another statement, and
    // drops from the oldest end: three entries stay and 4999 is still the last.
    setStatementLogLimit(db_, 3);
    EXPECT_EQ(statementLog(db_).size(), 3);
    EXPECT_EQ(statementLog(db_).last().toStdString(), "SELECT :N FROM DUAL -- :N=4999");
}

// A run of long statements (a list's statement of hundreds of columns) holds no more than the log's bytes; the
// newest statement is there whole.
TEST_F(StandIn, StatementLogOfLongStatementsStaysWithinItsBytes)
{
    QStringList colunas;
    // Both %1 markers take the column number. The 400 columns make a statement of about 15,000
    // characters, some 30 KB in UTF-16, so 300 runs produce roughly 9 MB of log text.
    for (int c = 0; c < 400; ++c)
        colunas << QStringLiteral(":N + %1 AS COLUNA_DE_NOME_LONGO_%1").arg(c);
    const QString sql = QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM DUAL");
    for (int n = 0; n < 300; ++n)
        erpdb_test::firstValue(db_, sql, {{":N", n}});
    const QStringList log = statementLog(db_);
    qint64 bytes = 0;
    // QString stores UTF-16, two bytes to a code unit, so the characters are doubled before they
    // are compared with a limit in bytes.
    for (const QString &entry : log)
        bytes += qint64(entry.size()) * 2;
    EXPECT_LE(bytes, Connection::kLogBytes);
    // The lower bound shows that the log still keeps a useful run of long statements; the upper
    // one shows that older entries of the 300 were really dropped.
    EXPECT_GT(log.size(), 10);
    EXPECT_LT(log.size(), 300);
    EXPECT_EQ(log.last(), sql + QStringLiteral(" -- :N=299"));
}

TEST_F(StandIn, ForwardOnlyReaderSeesEveryRowAndItsTypes)
{
    erpdb_test::execOk(
        db_, "CREATE TABLE KARVO.T_CURSOR (ID NUMBER(10), VALOR NUMBER(12,2), NOME VARCHAR2(10), QUANDO DATE)");
    // Adding 0.5 to a small whole number is exact in binary, so the values can later be compared
    // as doubles without a tolerance.
    for (int n = 1; n <= 200; ++n)
        erpdb_test::execOk(db_, "INSERT INTO KARVO.T_CURSOR VALUES (:ID, :V, :N, SYSDATE)",
                           {{":ID", n}, {":V", n + 0.5}, {":N", QString::number(n)}});
    QSqlQuery q(db_);
    // This has to come before exec(), because the result chooses how to hold its rows when the
    // statement runs.
    q.setForwardOnly(true);
    ASSERT_TRUE(q.exec("SELECT ID, VALOR, NOME, QUANDO, NULL NADA FROM KARVO.T_CURSOR ORDER BY ID"));
    qlonglong sum = 0;
    int rows = 0;
    while (q.next()) {
        ++rows;
        sum += q.value(0).toLongLong();
        EXPECT_EQ(q.value(1).toDouble(), q.value(0).toLongLong() + 0.5);
    }
    EXPECT_EQ(rows, 200);
    // The sum, 20100, backs up the row count: a row delivered twice in place of another would
    // still count 200 but change the total.
    EXPECT_EQ(sum, 200 * 201 / 2);
    // The record is read after the last row has gone by, so the column types must not depend on a
    // current row. A NUMBER without decimals maps to a 64-bit integer, one with decimals to
    // double, and DATE keeps its time of day.
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.field(0).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(r.field(1).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(r.field(2).metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(r.field(3).metaType(), QMetaType::fromType<QDateTime>());
    // A reader that may come back keeps every row.
    QSqlQuery back(db_);
    ASSERT_TRUE(back.exec("SELECT ID FROM KARVO.T_CURSOR ORDER BY ID"));
    // Going to the last row and back to the first only works if the passed rows were kept, the
    // opposite of the forward-only reader above.
    ASSERT_TRUE(back.last());
    ASSERT_TRUE(back.first());
    EXPECT_EQ(back.value(0).toInt(), 1);
}

TEST_F(StandIn, OrderLookupsUseTheirIndexes)
{
    // The SQL here goes to SQLite untranslated, so the owner and table form one quoted identifier
    // with a dot inside it, and the index names carry the same prefix.
    struct Case {
        const char *sql;
        const char *index;
    } cases[] = {
        {"SELECT 1 FROM \"KARVO_VEN.PEDIDO_INTEGRACAO\" WHERE SEQUENCIAL_PEDIDO = 1",
         "KARVO_VEN.IX_PEDIDO_INTEGRACAO_PEDIDO"},
        {"SELECT 1 FROM \"KARVO_VEN.CLIENTE_INTEGRACAO\" WHERE CODIGO_CLIENTE = 1",
         "KARVO_VEN.IX_CLIENTE_INTEGRACAO_CLIENTE"},
        {"SELECT 1 FROM \"KARVO_VEN.PEDIDO\" WHERE CODIGO_EMPRESA = 1", "KARVO_VEN.IX_PEDIDO_EMPRESA"},
    };
    sqlite3 *handle = connectionOf(db_)->handle();
    for (const Case &c : cases) {
        Statement plan(handle, QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(c.sql));
        QString details;
        // EXPLAIN QUERY PLAN describes the lookup without running it. Its fourth column, index 3,
        // is the readable detail that names the index used; a plan may have several rows, so they
        // are joined before the search.
        while (plan.step())
            details += plan.text(3) + QLatin1Char('\n');
        EXPECT_TRUE(details.contains(QString::fromUtf8(c.index))) << c.sql << ": " << details.toStdString();
    }
}

TEST_F(StandIn, RepeatedValuesDownAColumnReadBackAsWritten)
{
    erpdb_test::execOk(db_, "CREATE TABLE KARVO.T_REPETE (ID NUMBER(10), NOME VARCHAR2(10), QUANDO DATE)");
    const QDateTime dia(QDate(2024, 3, 15), QTime(10, 30));
    // Runs of the same text and date, broken by NULLs, a number in the text
    // column and a longer text sharing the start.
    const QVariant nomes[] = {"ação", "ação", QVariant(), "ação", "açãoX", "ação", 7, 7, ""};
    // The dates have their NULLs at rows 2 and 7 and the names at row 2 only, so a repeat in one
    // column does not line up with a repeat in the other.
    const QVariant datas[] = {dia, dia, QVariant(), dia, dia.addDays(1), dia, dia, QVariant(), dia};
    for (int i = 0; i < 9; ++i)
        erpdb_test::execOk(db_, "INSERT INTO KARVO.T_REPETE VALUES (:ID, :N, :D)",
                           {{":ID", i}, {":N", nomes[i]}, {":D", datas[i]}});
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec("SELECT NOME, QUANDO FROM KARVO.T_REPETE ORDER BY ID"));
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(i);
        // Row 8 writes an empty text and must read back as NULL. The variant holding "" is not
        // null itself, hence the second condition.
        EXPECT_EQ(q.value(0).isNull(), nomes[i].isNull() || nomes[i].toString().isEmpty());
        if (!q.value(0).isNull()) {
            // The number 7 went into a text column, so both sides are compared as text.
            EXPECT_EQ(q.value(0).toString(), nomes[i].toString());
        }
        EXPECT_EQ(q.value(1).isNull(), datas[i].isNull());
        if (!datas[i].isNull()) {
            EXPECT_EQ(q.value(1).toDateTime(), datas[i].toDateTime());
        }
    }
    EXPECT_FALSE(q.next());
}

// Rows handed to a sink while they are read are the rows a reader gets one by
// one, value for value and type for type, and the columns keep their types.
TEST_F(StandIn, RowsHandedOverAreTheRowsReadOneByOne)
{
    erpdb_test::execOk(db_, "CREATE TABLE KARVO.T_ENTREGA (ID NUMBER(15), VALOR NUMBER(12,2), NOME VARCHAR2(10),"
                            " QUANDO DATE, DADOS RAW(8))");
    const QDateTime dia(QDate(2024, 3, 15), QTime(10, 30));
    const QVariant valores[] = {2, 1.5, QVariant(), 0.1, 2.0, 1e9};
    const QVariant nomes[] = {"ação", "ação", QVariant(), "", "b", 7};
    const QVariant datas[] = {dia, dia, QVariant(), dia.addDays(1), dia, QDateTime(QDate(1900, 1, 1), QTime())};
    const QVariant dados[] = {QByteArray("\x01\x02", 2), QVariant(), QByteArray("x"), QVariant(),
                              QByteArray("x"),           QVariant()};
    for (int i = 0; i < 6; ++i)
        erpdb_test::execOk(db_, "INSERT INTO KARVO.T_ENTREGA VALUES (:ID, :V, :N, :D, :B)",
                           {{":ID", i == 5 ? QVariant(qlonglong(1) << 40) : QVariant(i)},
                            {":V", valores[i]},
                            {":N", nomes[i]},
                            {":D", datas[i]},
                            {":B", dados[i]}});
    // Each query that returns several rows orders by IDs that make the order unique, so separate
    // runs can be compared row by row. The four-way join gives 6^4 = 1296 rows: A changes every 36
    // rows and the whole pattern returns after 216.
    const char *consultas[] = {
        "SELECT ID, VALOR, NOME, QUANDO, DADOS FROM KARVO.T_ENTREGA ORDER BY ID",
        // Expressions: a sum with binary noise, a column whole in its first rows and decimal later,
        // a date computed, a NULL of no type, a text of numbers.
        "SELECT VALOR + 0.2 SOMA, NVL(VALOR, 0) * 1 MISTO, QUANDO + 1 AMANHA, NULL NADA, ID || '' TEXTO"
        " FROM KARVO.T_ENTREGA ORDER BY ID",
        "SELECT COUNT(*) N, SUM(VALOR) S, MAX(QUANDO) M FROM KARVO.T_ENTREGA",
        // Values that come back down a column after others, a few or hundreds of rows later.
        "SELECT A.NOME, A.VALOR, A.QUANDO, A.DADOS, A.VALOR + 0.2 SOMA, B.ID || '-' || C.ID || '-' || A.NOME TEXTO,"
        " A.VALOR * MOD(B.ID, 7) + MOD(C.ID, 7) / 10 NUMERO, A.QUANDO + MOD(B.ID, 7) + MOD(C.ID, 7) / 4 DIA,"
        " B.NOME NOME_B"
        " FROM KARVO.T_ENTREGA A, KARVO.T_ENTREGA B, KARVO.T_ENTREGA C, KARVO.T_ENTREGA D"
        " ORDER BY D.ID, A.ID, B.ID, C.ID",
        "SELECT ID FROM KARVO.T_ENTREGA WHERE ID < 0",
    };
    for (const char *sql : consultas) {
        SCOPED_TRACE(sql);
        QSqlQuery lido(db_);
        // This plain reader sets the expected values; each one is converted to kv::Variant as it
        // passes, since the reader does not keep earlier rows.
        lido.setForwardOnly(true);
        ASSERT_TRUE(lido.exec(QString::fromUtf8(sql))) << lido.lastError().text().toStdString();
        std::vector<std::vector<kv::Variant>> esperado;
        while (lido.next()) {
            esperado.emplace_back();
            for (int c = 0; c < lido.record().count(); ++c)
                esperado.back().push_back(kv::Variant::fromQVariant(lido.value(c)));
        }
        // Twice: the second run takes the statement's translation kept from the first.
        for (int vez = 0; vez < 2; ++vez) {
            QSqlQuery entregue(db_);
            entregue.setForwardOnly(true);
            ASSERT_TRUE(entregue.prepare(QString::fromUtf8(sql)));
            // QSqlQuery exposes its result only as const, so the cast is needed to set the sink.
            // The dynamic_cast gives null if the driver's result does not offer DirectRows.
            auto *direto = dynamic_cast<kv::DirectRows *>(const_cast<QSqlResult *>(entregue.result()));
            ASSERT_NE(direto, nullptr);
            std::vector<std::vector<kv::Variant>> linhas;
            // The sink must be in place before exec(), which is when the rows are handed over. It
            // moves the values out of the row it is given, so linhas owns them afterwards.
            direto->setRowSink([&linhas](kv::Variant *row, size_t n) {
                linhas.emplace_back(std::make_move_iterator(row), std::make_move_iterator(row + n));
            });
            ASSERT_TRUE(entregue.exec()) << entregue.lastError().text().toStdString();
            // The sink refers to linhas, which is destroyed before the query declared ahead of it,
            // so it is removed while linhas still exists.
            direto->setRowSink({});
            EXPECT_FALSE(entregue.next()) << "the result keeps no rows of its own";
            ASSERT_EQ(linhas.size(), esperado.size());
            for (size_t r = 0; r < linhas.size(); ++r) {
                ASSERT_EQ(linhas[r].size(), esperado[r].size());
                for (size_t c = 0; c < linhas[r].size(); ++c) {
                    SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
                    // The type is checked apart from equality, so a 2 arriving as an integer on
                    // one path and as a double on the other is reported as such.
                    EXPECT_EQ(linhas[r][c].type(), esperado[r][c].type());
                    EXPECT_EQ(linhas[r][c].toString(), esperado[r][c].toString());
                    EXPECT_TRUE(linhas[r][c] == esperado[r][c]);
                }
            }
            // For the query without rows the loop above checks nothing, so these column names and
            // types are its real test.
            ASSERT_EQ(entregue.record().count(), lido.record().count());
            for (int c = 0; c < lido.record().count(); ++c) {
                EXPECT_EQ(entregue.record().fieldName(c), lido.record().fieldName(c));
                EXPECT_EQ(entregue.record().field(c).metaType(), lido.record().field(c).metaType())
                    << lido.record().fieldName(c).toStdString();
            }
        }
    }
}
