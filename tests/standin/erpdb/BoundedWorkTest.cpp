// Statements that once crashed the stand-in, read freed memory or never
// ended: each now gives Oracle's answer or a clear error, within bounded work.
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Routines.h"
#include "tests/standin/erpdb/CaseTable.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

using namespace standin::erpdb;
using erpdb_test::Answer;

namespace {

class BoundedWork : public erpdb_test::MemoryDb {
protected:
    // Values, NULL, finished statements and errors all come back as text, so one table can mix
    // them. Error texts go on after their code, hence the startsWith checks in the tests.
    QString answer(const QString &sql) { return erpdb_test::answerOf(db_, sql); }
};

// Puts `depth` pairs of parentheses around the 1: nested(2) is SELECT ((1)) FROM DUAL.
QString nested(int depth)
{
    return QStringLiteral("SELECT ") + QString(depth, QLatin1Char('(')) + QStringLiteral("1")
           + QString(depth, QLatin1Char(')')) + QStringLiteral(" FROM DUAL");
}

} // namespace

TEST_F(BoundedWork, FunctionsWithoutTheirArgumentsAndEmptyDdlAreRefused)
{
    // The table must exist, so that the ALTER rows fail on their missing column and not on the
    // table.
    erpdb_test::execOk(db_, "CREATE TABLE KARVO.T_ALTER (ID NUMBER)");
    const Answer cases[] = {
        {"SELECT GREATEST() FROM DUAL", "ORA-00938"},
        {"SELECT LEAST() FROM DUAL", "ORA-00938"},
        {"SELECT DECODE() FROM DUAL", "ORA-00938"},
        {"SELECT DECODE(1, 2) FROM DUAL", "ORA-00938"},
        {"SELECT KARVO.PERMISSAO_EMPRESA() FROM DUAL", "0"},
        {"ALTER TABLE KARVO.T_ALTER ADD", "ORA-00904"},
        {"ALTER TABLE KARVO.T_ALTER ADD (", "ORA-00907"},
        {"CREATE SEQUENCE KARVO.SQ_RUIM START WITH ABC", "ORA-01722"},
        {"CREATE SEQUENCE KARVO.SQ_RUIM INCREMENT BY", "ORA-01722"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// SQLite reads a statement up to a NUL character; what follows must not be left unread (the DDL runner once went
// round forever on it).
TEST_F(BoundedWork, ANulCharacterInAStatementIsRefused)
{
    // Built from a QChar because a NUL written inside a plain literal would end the text there. In
    // the third statement, dropping what follows it would lose WHERE 1 = 0 and return a row that
    // the full statement excludes.
    const QString nul(QChar(0));
    for (const QString &sql : {QStringLiteral("CREATE TABLE KARVO.T_NUL2 (ID NUMBER)") + nul,
                               QStringLiteral("CREATE TABLE KARVO.T_NUL3 (ID NUMBER)") + nul + QStringLiteral("x"),
                               QStringLiteral("SELECT 1 FROM DUAL") + nul + QStringLiteral(" WHERE 1 = 0"),
                               QStringLiteral("BEGIN NULL; END;") + nul})
        EXPECT_TRUE(answer(sql).startsWith("ORA-00911")) << answer(sql).toStdString();
    // The refusal must come before anything runs: the table in front of the NUL was not created.
    EXPECT_EQ(answer("SELECT COUNT(*) FROM KARVO.T_NUL2").left(9).toStdString(), "ORA-00942");
}

// SQLite's own statements are refused as Oracle refuses them: none may limit the program's memory, write files
// or change the dictionary.
TEST_F(BoundedWork, StatementsOfSqliteItselfAreRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("anexo.db");
    // Both byte arrays are named variables because the table keeps only their pointers, which must
    // stay valid until expectAnswers has run.
    const QByteArray attach = QStringLiteral("ATTACH DATABASE '%1' AS X").arg(file).toUtf8();
    const QByteArray vacuum = QStringLiteral("VACUUM INTO '%1'").arg(file).toUtf8();
    const Answer cases[] = {
        {"PRAGMA hard_heap_limit = 100000", "ORA-00900"},
        {"pragma soft_heap_limit", "ORA-00900"},
        {"PRAGMA case_sensitive_like = OFF", "ORA-00900"},
        {attach.constData(), "ORA-00900"},
        {vacuum.constData(), "ORA-00900"},
        {"DETACH X", "ORA-00900"},
        {"REINDEX", "ORA-00900"},
        {"ANALYZE", "ORA-00900"},
        {"EXPLAIN SELECT 1 FROM DUAL", "ORA-00900"},
        {"REPLACE INTO DUAL VALUES ('Y')", "ORA-00900"},
        {"INSERT OR REPLACE INTO DUAL VALUES ('Y')", "ORA-00900"},
        {"SELECT COUNT(*) || MAX(DUMMY) FROM DUAL", "1X"},
        // LIKE stays case-sensitive.
        {"SELECT COUNT(*) FROM DUAL WHERE 'a' LIKE 'A'", "0"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // ATTACH and VACUUM INTO would each have created this file.
    EXPECT_FALSE(QFile::exists(file));
}

// The block's time is checked at every step, not every thousand.
TEST_F(BoundedWork, APlSqlBlockStopsAtItsTimeBudget)
{
    // Sixty calls of 20 ms need about 1200 ms, while the budget of 100 ms is used up after about
    // five. The block has far fewer than a thousand steps, so a check made only every thousand
    // would let it finish.
    registerRoutine("KARVO.PKG_TESTE.DEMORA", [](RoutineContext &, const RoutineArgs &) {
        QThread::msleep(20);
        return QVariant();
    });
    connectionOf(db_)->session().plsqlTimeBudgetMs = 100;
    const QString calls = QStringLiteral("KARVO.PKG_TESTE.DEMORA; ").repeated(60);
    EXPECT_TRUE(answer("BEGIN " + calls + "END;").startsWith("ERPDB: PL/SQL block stopped after 100 ms"))
        << answer("BEGIN " + calls + "END;").toStdString();
}

// Texts of SQL hold 4000 bytes, as Oracle's VARCHAR2.
TEST_F(BoundedWork, SqlTextsHoldFourThousandBytes)
{
    // The literal is a quote, 4001 letters and a quote. Its first 4001 characters are therefore
    // the opening quote and 4000 letters, which the last check closes again to get the longest
    // literal allowed.
    const QString literal = QStringLiteral("'%1'").arg(QString(4001, QLatin1Char('a')));
    // The limit counts bytes, not characters: 3999 letters and "b" make 4000, but "ç" takes two
    // bytes in UTF-8 and makes 4001.
    const Answer cases[] = {
        {"SELECT LENGTH(RPAD('a', 4000, 'a') || RPAD('b', 4000, 'b')) FROM DUAL", "ORA-01489"},
        {"SELECT LENGTH(RPAD('a', 3999, 'a') || 'b') FROM DUAL", "4000"},
        {"SELECT LENGTH(RPAD('a', 3999, 'a') || 'ç') FROM DUAL", "ORA-01489"},
        {"SELECT LENGTH(REPLACE(RPAD('a', 4000, 'a'), 'a', RPAD('b', 4000, 'b'))) FROM DUAL", "ORA-01489"},
        {"SELECT LENGTH(REPLACE(RPAD('a', 2000, 'a'), 'a', 'bb')) FROM DUAL", "4000"},
    };
    erpdb_test::expectAnswers(db_, cases);
    EXPECT_TRUE(answer("SELECT LENGTH(" + literal + ") FROM DUAL").startsWith("ORA-01704"));
    EXPECT_EQ(answer("SELECT LENGTH(" + literal.left(4001) + "') FROM DUAL").toStdString(), "4000");
}

// A routine run by a statement adds statements to the translation cache
// (rehashing it) while the outer statement still runs its own translation.
TEST_F(BoundedWork, TranslationCacheEntriesOutliveGrowthByNestedStatements)
{
    const QString permission = "SELECT KARVO.PERMISSAO_EMPRESA(:E) FROM DUAL";
    EXPECT_EQ(erpdb_test::firstValue(db_, permission, {{":E", QVariant()}}).toInt(), 0);
    // Each number makes a different statement text and so a new cache entry. The permission query
    // is then run again with another bind value, to show that its translation still works after
    // the growth.
    for (int n = 0; n < 43; ++n)
        EXPECT_EQ(erpdb_test::firstValue(db_, QStringLiteral("SELECT %1 FROM DUAL").arg(n)).toInt(), n);
    EXPECT_EQ(erpdb_test::firstValue(db_, permission, {{":E", 1}}).toInt(), 1);
    // DDL run from inside a statement empties the cache the outer statement came from.
    registerRoutine("KARVO.PKG_TESTE.CRIA_TABELA", [](RoutineContext &ctx, const RoutineArgs &) {
        ctx.execute(QStringLiteral("CREATE TABLE KARVO.T_DENTRO (ID NUMBER)"));
        // The numbers run from 100 to 149, so none of these texts repeats one from the loop above.
        // The 7 must still arrive after the cache was emptied and refilled beneath the outer
        // statement.
        for (int n = 0; n < 50; ++n)
            ctx.query(QStringLiteral("SELECT %1 FROM DUAL").arg(n + 100));
        return QVariant(7);
    });
    EXPECT_EQ(erpdb_test::firstValue(db_, "SELECT KARVO.PKG_TESTE.CRIA_TABELA FROM DUAL").toInt(), 7);
}

TEST_F(BoundedWork, TextFunctionsEndAndStayWithinOraclesLimits)
{
    // A negative start makes INSTR search backwards, but the result still counts from the front:
    // in 'ABA' the second A from the end is at 1, and a third does not exist, so 0. Huge arguments
    // must be limited before they become loop counts or sizes. In the SUBSTR row the first part is
    // NULL and becomes "n", the second adds nothing and the third gives "bc".
    const Answer cases[] = {
        {"SELECT 1) || 'a' FROM DUAL", "ORA-00933"},
        {"SELECT (1 || 'a' FROM DUAL", "ORA-00907"},
        {"SELECT INSTR('AAAA', 'A', -1, 10000000000) FROM DUAL", "0"},
        {"SELECT INSTR('ABA', 'A', -1, 3) FROM DUAL", "0"},
        {"SELECT INSTR('ABA', 'A', -1, 2) FROM DUAL", "1"},
        {"SELECT INSTR('ABA', 'A', 1, 2) FROM DUAL", "3"},
        {"SELECT INSTR('ABA', 'A', -9) FROM DUAL", "0"},
        {"SELECT INSTR('ABA', 'A', 1e300) FROM DUAL", "0"},
        {"SELECT INSTR('ABA', 'A', 1, 0) FROM DUAL", "ORA-01428"},
        {"SELECT LENGTH(LPAD('x', 1e8)) FROM DUAL", "4000"},
        {"SELECT LENGTH(RPAD('x', 1e300, 'ab')) FROM DUAL", "4000"},
        {"SELECT LPAD('x', 3, NULL) FROM DUAL", "<null>"},
        {"SELECT LPAD('x', -1e300) FROM DUAL", "<null>"},
        {"SELECT NVL(SUBSTR('abc', 1e300), 'n') || SUBSTR('abc', -1e300) || SUBSTR('abc', 2, 1e300) FROM DUAL", "nbc"},
        {"SELECT LENGTH(CHR(1e10)) FROM DUAL", "1"},
        {"SELECT ROUND(1.5, 1e300) || '/' || TRUNC(15, -1e300) FROM DUAL", "1.5/0"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

TEST_F(BoundedWork, DatesAndSequencesStopAtTheirRange)
{
    // Both sequences start one step before the end of the signed 64-bit range, so each gives two
    // values and then an error instead of wrapping round. The NEXTVAL rows therefore depend on
    // their order.
    erpdb_test::execOk(db_, "CREATE SEQUENCE KARVO.SQ_FIM START WITH 9223372036854775806");
    erpdb_test::execOk(db_, "CREATE SEQUENCE KARVO.SQ_DESCE START WITH -9223372036854775807 INCREMENT BY -1");
    // 12 * 7975 months are 7975 years, which lead to 20/03/9999 only from 20/03/2024, so SYSDATE
    // must be fixed at that day. This is the last year that Oracle's dates allow.
    const Answer cases[] = {
        {"SELECT ADD_MONTHS(SYSDATE, 1e10) FROM DUAL", "ORA-01841"},
        {"SELECT ADD_MONTHS(SYSDATE, -1e300) FROM DUAL", "ORA-01841"},
        {"SELECT TO_CHAR(SYSDATE + 1e12, 'DD/MM/YYYY') FROM DUAL", "ORA-01841"},
        {"SELECT SYSDATE - 1e9 FROM DUAL", "ORA-01841"},
        {"SELECT TO_CHAR(ADD_MONTHS(SYSDATE, 12 * 7975), 'DD/MM/YYYY') FROM DUAL", "20/03/9999"},
        {"SELECT KARVO.SQ_FIM.NEXTVAL FROM DUAL", "9223372036854775806"},
        {"SELECT KARVO.SQ_FIM.NEXTVAL FROM DUAL", "9223372036854775807"},
        {"SELECT KARVO.SQ_FIM.NEXTVAL FROM DUAL", "ORA-08004"},
        {"SELECT KARVO.SQ_DESCE.NEXTVAL FROM DUAL", "-9223372036854775807"},
        {"SELECT KARVO.SQ_DESCE.NEXTVAL FROM DUAL", "-9223372036854775808"},
        {"SELECT KARVO.SQ_DESCE.NEXTVAL FROM DUAL", "ORA-08004"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

TEST_F(BoundedWork, NestingHasALimitAndRunawayBlocksABudget)
{
    // The limit itself is still accepted; one level more is the first to be refused.
    EXPECT_EQ(answer(nested(kMaxNesting)).toStdString(), "1");
    EXPECT_TRUE(answer(nested(kMaxNesting + 1)).startsWith("ERPDB: statement nested deeper than"));
    EXPECT_TRUE(answer(nested(4000)).startsWith("ERPDB: statement nested deeper than"))
        << answer(nested(4000)).toStdString();
    // Blocks nest by BEGIN and END instead of parentheses, and the parser must refuse that depth
    // too rather than exhaust the stack.
    QString blocks;
    for (int k = 0; k < 4000; ++k)
        blocks += "BEGIN ";
    blocks += "NULL; ";
    for (int k = 0; k < 4000; ++k)
        blocks += "END; ";
    EXPECT_TRUE(answer(blocks).startsWith("PLS-00103")) << answer(blocks).left(200).toStdString();

    // The steps are counted afresh for each block: the short loops marked <done> still finish
    // after earlier rows have used up the whole budget.
    connectionOf(db_)->session().plsqlStepBudget = 5000;
    // The second loop has more rounds than a signed 64-bit number can hold, so its length cannot
    // be worked out as a plain difference. The loop ending at 9223372036854775807 runs twice and
    // must stop without adding one to its counter, which would overflow. A NULL bound is an error,
    // not an empty loop.
    const Answer cases[] = {
        {"BEGIN FOR i IN 1..100000000000 LOOP NULL; END LOOP; END;", "ERPDB: PL/SQL block stopped after 5000 steps"},
        {"BEGIN FOR i IN -9223372036854775807..9223372036854775807 LOOP NULL; END LOOP; END;",
         "ERPDB: PL/SQL block stopped"},
        {"DECLARE n NUMBER := 0; BEGIN WHILE 1 = 1 LOOP n := n + 1; END LOOP; END;", "ERPDB: PL/SQL block stopped"},
        {"BEGIN FOR i IN 9223372036854775806..9223372036854775807 LOOP NULL; END LOOP; END;", "<done>"},
        {"BEGIN FOR i IN REVERSE -9223372036854775807..-9223372036854775806 LOOP NULL; END LOOP; END;", "<done>"},
        {"BEGIN FOR i IN 1..NULL LOOP NULL; END LOOP; END;", "ORA-06502"},
    };
    erpdb_test::expectAnswers(db_, cases);
}
