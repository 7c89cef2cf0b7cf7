// Oracle's own answers where a plain SQLite translation would differ: one row
// per fact, the statement and what Oracle answers (a value or its error).
#include "standin/erpdb/ErpDb.h"
#include "tests/standin/erpdb/CaseTable.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QSqlRecord>
#include <QUuid>

using namespace standin::erpdb;
using erpdb_test::Answer;

namespace {

// Fixture for the tests below. Each one builds its own tables through exec, then runs a list of
// statements in order against db_, so a later entry can read what an earlier one stored or prove
// that a refused one stored nothing. Many expected values rest on SYSDATE being 20/03/2024
// 14:05:09, and entries that expect a decimal point must run before KARVO.SET_NLS_PARAMETERS
// switches the session to the comma.
class OracleAnswers : public erpdb_test::MemoryDb {
protected:
    // Runs the steps a test needs before or between its checks. A statement whose answer or error
    // is itself under test goes into a table of answers or its own QSqlQuery instead.
    void exec(const QString &sql, const QVariantMap &binds = {}) { erpdb_test::execOk(db_, sql, binds); }
    // Counts by fetching, because a COUNT(*) beside ROWNUM in the same query is refused, as
    // RownumInSubqueriesAndTheSelectListAndWideCalls expects.
    int rows(const QString &sql)
    {
        QSqlQuery q(db_);
        // This has to be EXPECT: an ASSERT returns without a value and does not compile in a
        // function that returns int. After a failed exec the loop below finds no row and 0 comes
        // back, but the test has already been marked as failed, so a caller expecting 0 does not
        // pass by accident.
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }
};

} // namespace

// Numbers must behave as decimals although a double cannot hold most of them. The double nearest
// 1.005 lies just below it, so rounding in binary to two places would give 1.00, where 1.01 is
// expected. Every entry of the first list expects a decimal point, so it runs before the session's
// format is changed.
TEST_F(OracleAnswers, NumbersAreDecimal)
{
    // A number fetched as a value reads 0.3, while TO_CHAR drops the zero before the point and
    // gives .3. The texts nan, inf and 0x10 are refused although C's own number parsing takes
    // them. '2' > 10 is false as numbers but would be true as texts. Without FM a format keeps a
    // blank for the sign, hence " 1.01". 999.995 rounds to 1000.00, one digit too many for 990D00,
    // so its seven places (sign, three digits, separator, two decimals) fill with #.
    const Answer cases[] = {
        {"SELECT TO_CHAR(0.00001) FROM DUAL", ".00001"},
        {"SELECT TO_CHAR(1e15) FROM DUAL", "1000000000000000"},
        {"SELECT TO_CHAR(-0.5) || '|' || TO_CHAR(123.45) || '|' || TO_CHAR(-48.123456) FROM DUAL",
         "-.5|123.45|-48.123456"},
        {"SELECT TO_CHAR(9223372036854775807) FROM DUAL", "9223372036854775807"},
        {"SELECT ROUND(1.005, 2) FROM DUAL", "1.01"},
        {"SELECT ROUND(-1.005, 2) FROM DUAL", "-1.01"},
        {"SELECT ROUND(99.995, 2) FROM DUAL", "100"},
        {"SELECT ROUND(0.5) || '/' || ROUND(0.49999) FROM DUAL", "1/0"},
        {"SELECT TRUNC(0.9999999999) FROM DUAL", "0"},
        {"SELECT TRUNC(1.99, 1) FROM DUAL", "1.9"},
        {"SELECT ROUND(1234.5, -2) FROM DUAL", "1200"},
        {"SELECT ROUND(2.5, NULL) FROM DUAL", "<null>"},
        {"SELECT TRUNC(2.5, NULL) FROM DUAL", "<null>"},
        {"SELECT TO_NUMBER('nan') FROM DUAL", "ORA-01722"},
        {"SELECT TO_NUMBER('inf') FROM DUAL", "ORA-01722"},
        {"SELECT TO_NUMBER('0x10') FROM DUAL", "ORA-01722"},
        {"SELECT TO_NUMBER(' -1.5e2 ') FROM DUAL", "-150"},
        {"SELECT 'abc' + 1 FROM DUAL", "ORA-01722"},
        {"SELECT 2 * '3' FROM DUAL", "6"},
        {"SELECT CASE WHEN '2' > 10 THEN 'texto' ELSE 'numero' END FROM DUAL", "numero"},
        // Sums and products read as the decimals they stand for, not their binary noise.
        {"SELECT 0.1 + 0.2 FROM DUAL", "0.3"},
        {"SELECT TO_CHAR(0.1 + 0.2) FROM DUAL", ".3"},
        {"SELECT TO_CHAR(1.1 * 3) FROM DUAL", "3.3"},
        {"SELECT TO_CHAR(-46.633309, '990D000000') FROM DUAL", " -46.633309"},
        // A long quotient keeps every digit the double has.
        {"SELECT 7 / 24 FROM DUAL", "0.2916666666666667"},
        {"SELECT TO_CHAR(0.1234567890123456) FROM DUAL", ".1234567890123456"},
        // A format's places round the decimal half away from zero, not the nearest double (2.67499999...).
        {"SELECT TO_CHAR(2.675, 'FM990D00') FROM DUAL", "2.68"},
        {"SELECT TO_CHAR(10.7 / 4, 'FM990D00') FROM DUAL", "2.68"},
        {"SELECT TO_CHAR(-2.675, 'FM990D00') FROM DUAL", "-2.68"},
        {"SELECT TO_CHAR(11.7085, 'FM999990D000') FROM DUAL", "11.709"},
        {"SELECT TO_CHAR(1.005, '0D00') FROM DUAL", " 1.01"},
        {"SELECT TO_CHAR(0.125, 'FM0D00') || '|' || TO_CHAR(999.995, '990D00') FROM DUAL", "0.13|#######"},
        {"SELECT TO_CHAR(1234567.891, 'FM9G999G990D00') FROM DUAL", "1,234,567.89"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // Under the session's decimal comma a text converts with it.
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // The comma governs text only. '1,5' is read as 1.5 and the sum comes back as a number, so it
    // still shows as 2.5, while TO_CHAR produces a text and writes ,00001.
    const Answer comma[] = {
        {"SELECT '1,5' + 1 FROM DUAL", "2.5"},
        {"SELECT '1.5' + 1 FROM DUAL", "ORA-01722"},
        {"SELECT TO_CHAR(0.00001) FROM DUAL", ",00001"},
    };
    erpdb_test::expectAnswers(db_, comma);
}

// Covers how a date is formatted and parsed, and how the type of a column, an expression or a bind
// decides whether a result is a date, a number or a text.
TEST_F(OracleAnswers, DatesFormatsAndTypes)
{
    // DATA_ENTREGA is declared as a number despite its date-like name, and QUANDO is a real DATE.
    // The two sums below tell them apart: 5 + 1 must be 6, while QUANDO + 1 must move on by one
    // day.
    exec("CREATE TABLE KARVO.T_TIPOS (ID NUMBER, DATA_ENTREGA NUMBER(10), QUANDO DATE)");
    // A leap day makes the sum below cross into March: 29/02/2024 plus one day is 01/03/2024.
    exec("INSERT INTO KARVO.T_TIPOS VALUES (1, 5, TO_DATE('29/02/2024', 'DD/MM/YYYY'))");
    // DDD is the day of the year: 31 + 29 + 20 gives 080 for 20/03/2024, and day 060 of that leap
    // year is 29/02. Day 367 is past the end of even a leap year. RRRR picks the century of a
    // two-digit year, so 24 becomes 2024 and 97 becomes 1997. In the last entry the error code is
    // cut after ORA-018, so it holds for any date error that begins that way.
    const Answer cases[] = {
        {"SELECT TO_CHAR(SYSDATE, 'DDD') FROM DUAL", "080"},
        {"SELECT TO_CHAR(TO_DATE('01/01/2024', 'DD/MM/YYYY'), 'DDD') FROM DUAL", "001"},
        {"SELECT TO_CHAR(SYSDATE, 'DD/MM/RRRR') FROM DUAL", "20/03/2024"},
        {"SELECT TO_CHAR(TO_DATE('20/03/2024', 'DD/MM/RRRR'), 'YYYY-MM-DD') FROM DUAL", "2024-03-20"},
        {"SELECT TO_CHAR(TO_DATE('20/03/24', 'DD/MM/RRRR'), 'YYYY') || TO_CHAR(TO_DATE('20/03/97', 'DD/MM/RRRR'), "
         "'YYYY') FROM DUAL",
         "20241997"},
        {"SELECT TO_CHAR(TO_DATE('060/2024', 'DDD/YYYY'), 'DD/MM/YYYY') FROM DUAL", "29/02/2024"},
        {"SELECT TO_DATE('367/2024', 'DDD/YYYY') FROM DUAL", "ORA-01848"},
        {"SELECT CURRENT_DATE FROM DUAL", "2024-03-20 14:05:09"},
        {"SELECT NVL(NULL, SYSDATE) FROM DUAL", "2024-03-20 14:05:09"},
        // A NUMBER column named like a DATE column of another table stays a number.
        {"SELECT DATA_ENTREGA FROM KARVO.T_TIPOS", "5"},
        {"SELECT DATA_ENTREGA + 1 FROM KARVO.T_TIPOS", "6"},
        {"SELECT QUANDO + 1 FROM KARVO.T_TIPOS", "2024-03-01 00:00:00"},
        // A text compared with a DATE converts in the session's date format.
        {"SELECT ID FROM KARVO.T_TIPOS WHERE QUANDO = '29/02/2024'", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_TIPOS WHERE '28/02/2024' < QUANDO", "1"},
        {"SELECT ID FROM KARVO.T_TIPOS WHERE QUANDO = '2024-02-29'", "ORA-018"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // A bound text compared with a DATE converts in the session's date format too; a bound date stays one.
    struct BoundDate {
        // A QVariant, so that one statement can be run with a text and with a QDateTime; the type
        // that reaches the driver is what the test varies.
        QVariant value;
        const char *expected;
    };
    // The invalid QTime() becomes midnight when the date is valid, so the second entry binds
    // 29/02/2024 00:00, equal to the stored row. The third is a readable date that matches
    // nothing, which must give no row and not an error.
    const BoundDate bound[] = {
        {QStringLiteral("29/02/2024"), "1"},
        {QDateTime(QDate(2024, 2, 29), QTime()), "1"},
        {QStringLiteral("28/02/2024"), "<no row>"},
        {QStringLiteral("2024-02-29"), "ORA-018"},
    };
    // Every value gets a freshly prepared query, so the type of one bind cannot carry over into
    // the next.
    for (const BoundDate &b : bound) {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare("SELECT ID FROM KARVO.T_TIPOS WHERE QUANDO = :D"));
        q.bindValue(":D", b.value);
        const QString expected = QString::fromUtf8(b.expected);
        // A failed run can be the right answer here, so it is compared with the expected text and
        // not asserted away. The comparison is by prefix, which lets the shortened ORA-018 match a
        // full message.
        if (!q.exec()) {
            EXPECT_TRUE(expected.startsWith("ORA-") && q.lastError().databaseText().startsWith(expected))
                << b.value.toString().toStdString() << ": " << q.lastError().databaseText().toStdString();
            continue;
        }
        // This also catches a missing error: if the run succeeds where ORA-018 was expected, the
        // value or <no row> read here differs from it and the check fails.
        EXPECT_EQ(q.next() ? q.value(0).toString() : QStringLiteral("<no row>"), expected)
            << b.value.toString().toStdString();
    }
    // A null bind brings no type of its own, so the result can be known as a date only from NVL's
    // other argument, SYSDATE.
    const QVariant d = erpdb_test::firstValue(db_, "SELECT NVL(:D, SYSDATE) FROM DUAL", {{":D", QVariant()}});
    // The type is checked apart from the value because toDateTime() also converts an ISO text, so
    // the next line alone would accept a date that came back as a string.
    EXPECT_EQ(d.metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(d.toDateTime(), QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9)));
}

// ROWNUM numbers rows as they pass the condition, so limits that are fractional, negative or null
// need care. The second half checks that functions of SQLite that Oracle lacks are refused and not
// answered.
TEST_F(OracleAnswers, RownumAndFunctionsOracleDoesNotHave)
{
    exec("CREATE TABLE KARVO.T_TRES (ID NUMBER)");
    for (int n = 1; n <= 3; ++n)
        exec("INSERT INTO KARVO.T_TRES VALUES (:N)", {{":N", n}});
    // Rows 1 and 2 are below 2.5 and row 3 is not. Cutting the limit to 2 before comparing would
    // leave just one row.
    EXPECT_EQ(rows("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM < 2.5"), 2);
    EXPECT_EQ(rows("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM < 0"), 0);
    EXPECT_EQ(rows("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM <= -1"), 0);
    // The first candidate row is given number 1 and fails the test. A rejected row uses up no
    // number, so the next candidate is number 1 again and no row ever reaches 2.
    EXPECT_EQ(rows("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM = 2"), 0);
    // Rows 1 and 2 pass. Rounding 2.9 up to 3 would let the third row through.
    EXPECT_EQ(rows("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM <= 2.9"), 2);
    // The same limits, now bound, so they are unknown when the statement is prepared. A null limit
    // makes the comparison unknown and gives no rows, and a limit above the row count gives all
    // three. The first element spells out std::pair so that the list's type can be deduced; the
    // braced ones after it take that type.
    for (const auto &[value, expected] :
         {std::pair{QVariant(2.5), 2}, {QVariant(-1), 0}, {QVariant(), 0}, {QVariant(10), 3}}) {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare("SELECT ID FROM KARVO.T_TRES WHERE ROWNUM < :N"));
        q.bindValue(":N", value);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        int n = 0;
        while (q.next())
            ++n;
        EXPECT_EQ(n, expected) << value.toString().toStdString();
    }
    // IFNULL and PRINTF exist in SQLite, so they would answer if the name were passed through;
    // ORA-00904 shows they are refused. The last entry guards the other side: IN, AND, EXISTS,
    // COALESCE and NVL, each followed by a parenthesis, must not be mistaken for unknown
    // functions.
    const Answer cases[] = {
        {"SELECT IFNULL(NULL, 1) FROM DUAL", "ORA-00904"},
        {"SELECT PRINTF('%d', 1) FROM DUAL", "ORA-00904"},
        {"SELECT KV_CALL('KARVO.PKG_KARVO.GET_EMPRESA') FROM DUAL", "ORA-00904"},
        {"SELECT ID FROM KARVO.T_TRES WHERE ID IN (1) AND EXISTS (SELECT 1 FROM DUAL) AND COALESCE(ID, 0) = NVL(ID, 0)",
         "1"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// One table carries the effects of every block, and each block writes its own ID, so a later
// SELECT can tell which writes survived. The entries depend on their order.
TEST_F(OracleAnswers, PlSqlBlocks)
{
    exec("CREATE TABLE KARVO.T_ATOM (ID NUMBER)");
    // Traced through: 1 is undone, 2 survives through its COMMIT while 3 is undone, and 4 stays
    // because its exception is handled. The UPDATE then turns 2 into 12; had the variable's 99
    // been used in the WHERE, no row would match and the maximum would still be 4. That maximum is
    // read before the handlers further down insert 40, 50 and 60, which would hide it.
    const Answer cases[] = {
        // An unhandled exception undoes the whole block.
        {"BEGIN INSERT INTO KARVO.T_ATOM VALUES (1); INSERT INTO KARVO.NAO_EXISTE VALUES (1); END;", "ORA-00942"},
        {"SELECT COUNT(*) FROM KARVO.T_ATOM", "0"},
        // ... since its last COMMIT.
        {"BEGIN INSERT INTO KARVO.T_ATOM VALUES (2); COMMIT; INSERT INTO KARVO.T_ATOM VALUES (3); "
         "RAISE_APPLICATION_ERROR(-20001, 'falhou'); END;",
         "ORA-20001"},
        {"SELECT COUNT(*) || '/' || MAX(ID) FROM KARVO.T_ATOM", "1/2"},
        // A handled exception keeps what the block did.
        {"BEGIN INSERT INTO KARVO.T_ATOM VALUES (4); RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;",
         "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_ATOM WHERE ID = 4", "1"},
        // In SQL a column wins over a variable of the same name.
        {"DECLARE ID NUMBER := 99; BEGIN UPDATE KARVO.T_ATOM SET ID = ID + 10 WHERE ID = 2; END;", "<done>"},
        {"SELECT MAX(ID) FROM KARVO.T_ATOM", "12"},
        // Declared sizes hold.
        {"DECLARE v VARCHAR2(2) := 'abcdef'; BEGIN NULL; END;", "ORA-06502"},
        {"DECLARE v VARCHAR2(2); BEGIN v := 'abc'; END;", "ORA-06502"},
        {"DECLARE v VARCHAR2(3); BEGIN v := 'abc'; END;", "<done>"},
        {"DECLARE v VARCHAR2(1); BEGIN v := 'ab'; EXCEPTION WHEN VALUE_ERROR THEN INSERT INTO KARVO.T_ATOM VALUES "
         "(40); END;",
         "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_ATOM WHERE ID = 40", "1"},
        // User-defined exceptions.
        {"DECLARE e_falta EXCEPTION; BEGIN RAISE e_falta; EXCEPTION WHEN e_falta THEN INSERT INTO KARVO.T_ATOM VALUES "
         "(50); END;",
         "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_ATOM WHERE ID = 50", "1"},
        {"DECLARE e_falta EXCEPTION; BEGIN RAISE e_falta; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;", "ORA-06510"},
        {"DECLARE e_falta EXCEPTION; BEGIN RAISE e_falta; EXCEPTION WHEN OTHERS THEN INSERT INTO KARVO.T_ATOM VALUES "
         "(60); END;",
         "<done>"},
        {"BEGIN RAISE e_nada; END;", "PLS-00201"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// A value that does not fit its column must be refused with Oracle's error and never stored cut
// short, whether it comes as a literal, from a PL/SQL block or as a bind.
TEST_F(OracleAnswers, DeclaredSizesAndPrecisionHoldWhenARowIsStored)
{
    // The columns cover the different rules: NUMBER(1) and NUMBER(10) have no scale and round to
    // whole numbers, NUMBER(5, 2) keeps two places and so three digits before them, and a plain
    // NUMBER is left as it is. For that reason 2.7 becomes 3 in CODIGO but stays 2.7 in LIVRE.
    exec("CREATE TABLE KARVO.T_TAMANHOS (ID NUMBER, UF VARCHAR2(2), SIGLA CHAR(3), QTD NUMBER(1), "
         "PESO NUMBER(5, 2), CODIGO NUMBER(10), LIVRE NUMBER, TEXTO VARCHAR2(4000))");
    // Rounding comes before the size check, so 9.6 becomes 10 and is too wide for one digit, while
    // 9.4 becomes 9 and fits; likewise 999.996 becomes 1000.00 and fails, and 999.994 is stored as
    // 999.99. 'ÁÉÍ' fits CHAR(3) because characters are counted, not its six UTF-8 bytes. The
    // refused inserts all use ID 1 or leave the table empty, as the count of 0 confirms.
    const Answer cases[] = {
        {"INSERT INTO KARVO.T_TAMANHOS (ID, UF) VALUES (1, 'SPX')",
         "ORA-12899: value too large for column \"KARVO\".\"T_TAMANHOS\".\"UF\" (actual: 3, maximum: 2)"},
        {"INSERT INTO KARVO.T_TAMANHOS (ID, SIGLA) VALUES (1, 'ABCD')", "ORA-12899"},
        {"INSERT INTO KARVO.T_TAMANHOS (ID, QTD) VALUES (1, 10)", "ORA-01438"},
        {"INSERT INTO KARVO.T_TAMANHOS (ID, QTD) VALUES (1, -10)", "ORA-01438"},
        // Rounded to the scale first, then held against the precision.
        {"INSERT INTO KARVO.T_TAMANHOS (ID, QTD) VALUES (1, 9.6)", "ORA-01438"},
        {"INSERT INTO KARVO.T_TAMANHOS (ID, PESO) VALUES (1, 999.996)", "ORA-01438"},
        {"SELECT COUNT(*) FROM KARVO.T_TAMANHOS", "0"},
        {"INSERT INTO KARVO.T_TAMANHOS (ID, UF, SIGLA, QTD, PESO, CODIGO, LIVRE, TEXTO) VALUES "
         "(2, 'SP', 'ÁÉÍ', 9.4, 999.994, 2.7, 2.7, 'x')",
         "<done>"},
        {"SELECT UF || '|' || SIGLA || '|' || QTD || '|' || PESO || '|' || CODIGO || '|' || LIVRE FROM "
         "KARVO.T_TAMANHOS WHERE ID = 2",
         "SP|ÁÉÍ|9|999.99|3|2.7"},
        {"UPDATE KARVO.T_TAMANHOS SET UF = 'RJX' WHERE ID = 2", "ORA-12899"},
        {"UPDATE KARVO.T_TAMANHOS SET PESO = 1.005 WHERE ID = 2", "<done>"},
        {"SELECT PESO FROM KARVO.T_TAMANHOS WHERE ID = 2", "1.01"},
        {"SELECT UF FROM KARVO.T_TAMANHOS WHERE ID = 2", "SP"},
        // PL/SQL writes are held the same way, and the failed block leaves nothing behind.
        {"BEGIN INSERT INTO KARVO.T_TAMANHOS (ID) VALUES (3); UPDATE KARVO.T_TAMANHOS SET QTD = 12 WHERE ID = 3; "
         "END;",
         "ORA-01438"},
        {"SELECT COUNT(*) FROM KARVO.T_TAMANHOS WHERE ID = 3", "0"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // Bound values too; a bound text of a number stored in a VARCHAR2 counts its characters.
    QSqlQuery q(db_);
    // The values arrive only at execution, so the size check cannot be made from the statement's
    // text.
    ASSERT_TRUE(q.prepare("INSERT INTO KARVO.T_TAMANHOS (ID, UF, CODIGO) VALUES (4, :U, :C)"));
    q.bindValue(":U", QStringLiteral("MG"));
    // Eleven digits, one more than NUMBER(10) holds. It needs a 64-bit value, as it is beyond the
    // range of an int.
    q.bindValue(":C", 12345678901LL);
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().databaseText().startsWith("ORA-01438")) << q.lastError().databaseText().toStdString();
    // Ten digits fit. The statement is not prepared again, so this also shows that a refused run
    // leaves the query usable.
    q.bindValue(":C", 1234567890LL);
    EXPECT_TRUE(q.exec()) << q.lastError().databaseText().toStdString();
    // Row 4 has to exist by now: an UPDATE that matches no row would store nothing and so could
    // not raise the error expected below.
    ASSERT_TRUE(q.prepare("UPDATE KARVO.T_TAMANHOS SET UF = :U WHERE ID = 4"));
    // Bound as an int but stored as the text 123, whose three characters exceed the two of UF.
    q.bindValue(":U", 123);
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().databaseText().startsWith("ORA-12899")) << q.lastError().databaseText().toStdString();
}

// A table wider than a function's arguments (the checks go in parts): the columns of the last part hold too.
TEST_F(OracleAnswers, DeclaredSizesHoldOnEveryColumnOfAWideTable)
{
    // With ID and 130 pairs of columns the table has 261 columns, 260 of them with a declared size
    // to check.
    QStringList cols{QStringLiteral("ID NUMBER")};
    for (int i = 1; i <= 130; ++i)
        cols << QStringLiteral("T%1 VARCHAR2(2)").arg(i) << QStringLiteral("N%1 NUMBER(3)").arg(i);
    exec(QStringLiteral("CREATE TABLE KARVO.T_LARGA (%1)").arg(cols.join(QStringLiteral(", "))));
    // The checks aim at the highest-numbered columns, T130 and N130, and at the first ones, so
    // both ends of the column list are covered. On storing, 1.4 becomes 1, 2.5 becomes 3 and 998.6
    // becomes 999, which still fits three digits. The SELECTs need no WHERE because both refused
    // inserts left nothing behind. In the first UPDATE N2 is fine, yet the oversized T129 must
    // stop the whole statement.
    const Answer cases[] = {
        {"INSERT INTO KARVO.T_LARGA (ID, T130) VALUES (1, 'ABC')",
         "ORA-12899: value too large for column \"KARVO\".\"T_LARGA\".\"T130\" (actual: 3, maximum: 2)"},
        {"INSERT INTO KARVO.T_LARGA (ID, N130) VALUES (1, 1000)", "ORA-01438"},
        {"INSERT INTO KARVO.T_LARGA (ID, T1, N1, N129, N130) VALUES (2, 'AB', 1.4, 2.5, 998.6)", "<done>"},
        {"SELECT N1 || '|' || N129 || '|' || N130 || '|' || T1 FROM KARVO.T_LARGA", "1|3|999|AB"},
        {"UPDATE KARVO.T_LARGA SET N2 = 7.7, T129 = 'XYZ' WHERE ID = 2", "ORA-12899"},
        {"UPDATE KARVO.T_LARGA SET N128 = 7.7 WHERE ID = 2", "<done>"},
        {"SELECT N128 || '|' || N130 FROM KARVO.T_LARGA", "8|999"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// Shows which side decides the type when a text meets a number or a date, in SQL and in PL/SQL
// variables, first with the decimal point and then with the comma.
TEST_F(OracleAnswers, ImplicitConversions)
{
    exec("CREATE TABLE KARVO.T_CONV (ID NUMBER, QUANDO DATE)");
    exec("INSERT INTO KARVO.T_CONV VALUES (1, TO_DATE('20/03/2024', 'DD/MM/YYYY'))");
    // With 1 as the first search value DECODE compares numbers, so '01' equals 1; with '01' it
    // compares texts, and '1' differs from '01'. DECODE also takes NULL as equal to NULL, unlike
    // the = operator. 20/03/2024 is a Wednesday, hence day 4. The insert of ID 2 is refused for
    // the time left over after its date. The last pair stores '12' + 1 and finds it as 13.
    const Answer cases[] = {
        // DECODE compares in the type of its first search value.
        {"SELECT DECODE('01', 1, 'um', 'outro') FROM DUAL", "um"},
        {"SELECT DECODE(1, '01', 'um', 'outro') FROM DUAL", "outro"},
        {"SELECT DECODE(1, '1', 'um', 'outro') FROM DUAL", "um"},
        {"SELECT DECODE('abc', 1, 'um', 'outro') FROM DUAL", "ORA-01722"},
        {"SELECT DECODE(NULL, 1, 'um', NULL, 'nulo') FROM DUAL", "nulo"},
        // TO_CHAR of a date reads its format as a date's: D is the day of the week (Sunday is 1).
        {"SELECT TO_CHAR(SYSDATE, 'D') FROM DUAL", "4"},
        {"SELECT TO_CHAR(QUANDO, 'D') FROM KARVO.T_CONV", "4"},
        // A text compared with a DATE converts in the session's format, and only in it.
        {"SELECT ID FROM KARVO.T_CONV WHERE QUANDO = '20/03/2024'", "1"},
        {"SELECT ID FROM KARVO.T_CONV WHERE QUANDO = '20/03/2024 10:00:00'", "ORA-01830"},
        {"INSERT INTO KARVO.T_CONV VALUES (2, '21/03/2024 10:00')", "ORA-01830"},
        // A PL/SQL NUMBER variable takes a text only as a number.
        {"DECLARE v NUMBER; BEGIN v := 'abc'; END;", "ORA-06502"},
        {"DECLARE v NUMBER := 'x1'; BEGIN NULL; END;", "ORA-06502"},
        {"DECLARE v NUMBER; BEGIN v := '12'; INSERT INTO KARVO.T_CONV (ID) VALUES (v + 1); END;", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_CONV WHERE ID = 13", "1"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // TRUNC of a bound date is a date; of a bound number, a number.
    const QVariant day = erpdb_test::firstValue(db_, "SELECT TRUNC(:D) FROM DUAL",
                                                {{":D", QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9))}});
    // A bind has no declared type, so the result's type must follow from the bound value. It is
    // checked before the content because a text in date form would also convert and pass the next
    // line.
    EXPECT_EQ(day.metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(day.toDateTime(), QDateTime(QDate(2024, 3, 20), QTime(0, 0)));
    const QVariant whole = erpdb_test::firstValue(db_, "SELECT TRUNC(:D) FROM DUAL", {{":D", 2.7}});
    // The same statement with a number bound. A TRUNC settled as a date when the text was first
    // seen would fail here.
    EXPECT_NE(whole.metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(whole.toInt(), 2);
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // '1,5' is read as 1.5 and doubled, so the row stored has ID 3, a number no earlier entry
    // used. With the comma in force, '1.5' is no longer a number and raises the PL/SQL conversion
    // error.
    const Answer comma[] = {
        {"DECLARE v NUMBER; BEGIN v := '1,5'; INSERT INTO KARVO.T_CONV (ID) VALUES (v * 2); END;", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_CONV WHERE ID = 3", "1"},
        {"DECLARE v NUMBER; BEGIN v := '1.5'; END;", "ORA-06502"},
    };
    erpdb_test::expectAnswers(db_, comma);
}

// NUMBER arithmetic, aggregation, comparison and storage are decimal, not binary.
TEST_F(OracleAnswers, DecimalArithmetic)
{
    // V has no scale and keeps what it is given, while PESO rounds to two places when stored; the
    // test needs both, for sums and for storage.
    exec("CREATE TABLE KARVO.T_DEC (ID NUMBER, V NUMBER, PESO NUMBER(5, 2))");
    // Ten times 0.1 is the classic case: added as doubles it gives 0.9999999999999999, so SUM(V) =
    // 1 holds only if the sum is made in decimal.
    for (int n = 1; n <= 10; ++n)
        exec("INSERT INTO KARVO.T_DEC (ID, V) VALUES (:N, 0.1)", {{":N", n}});
    // Doubles give the opposite answer in several entries: 1 / 3 * 3 is exactly 1 in binary but
    // not with a finite decimal quotient, 1.1 * 100 lands just above 110 so CEIL would give 111,
    // and 0.57 * 100 lands just below 57 so FLOOR would give 56. The running sums 0.1, 0.2 up to 1
    // add up to 5.5. MOD takes the sign of its first argument, and MOD(5, 0) returns 5 where a
    // division by zero is an error.
    const Answer cases[] = {
        {"SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 'sim' ELSE 'nao' END FROM DUAL", "sim"},
        {"SELECT CASE WHEN 1 / 3 * 3 = 1 THEN 'sim' ELSE 'nao' END FROM DUAL", "nao"},
        {"SELECT CASE WHEN 1.1 * 3 - 3.3 = 0 THEN 'sim' ELSE 'nao' END FROM DUAL", "sim"},
        {"SELECT CEIL(1.1 * 100) || '|' || FLOOR(0.57 * 100) FROM DUAL", "110|57"},
        {"SELECT CASE WHEN SUM(V) = 1 THEN 'sim' ELSE 'nao' END FROM KARVO.T_DEC", "sim"},
        {"SELECT SUM(V) || '|' || AVG(V) || '|' || SUM(ID) || '|' || AVG(ID) FROM KARVO.T_DEC", "1|.1|55|5.5"},
        {"SELECT MAX(S) FROM (SELECT SUM(V) OVER (ORDER BY ID) S FROM KARVO.T_DEC)", "1"},
        {"SELECT SUM(S) FROM (SELECT SUM(V) OVER (ORDER BY ID) S FROM KARVO.T_DEC)", "5.5"},
        {"SELECT SUM(V) FROM KARVO.T_DEC WHERE ID > 10", "<null>"},
        {"SELECT COUNT(*) FROM (SELECT DISTINCT X FROM (SELECT 0.3 X FROM DUAL UNION ALL SELECT 0.1 + 0.2 FROM DUAL))",
         "1"},
        {"SELECT COUNT(*) FROM (SELECT 0.3 X FROM DUAL UNION SELECT 0.1 + 0.2 FROM DUAL)", "1"},
        {"SELECT MOD(10.5, 3) || '|' || MOD(-11, 4) || '|' || MOD(5, 0) FROM DUAL", "1.5|-3|5"},
        // Products before sums, left to right, a sign before either.
        {"SELECT 2 + 3 * 4 || '|' || (10 - 2 - 3) || '|' || (-2 * 3 + 10) || '|' || (100 / 10 / 5) FROM DUAL",
         "14|5|4|2"},
        {"SELECT -(2 + 3) * 2 || '|' || (7 - -2) || '|' || 2 * (3 + 4) / 7 || '|' || (-3 + 1) FROM DUAL", "-10|9|2|-2"},
        {"SELECT COUNT(*) * 2 || '|' || (ROW_NUMBER() OVER (ORDER BY 1) - 1) FROM DUAL", "2|0"},
        {"SELECT 1 / 0 FROM DUAL", "ORA-01476"},
        {"SELECT TO_CHAR(SYSDATE + 1 / 24, 'HH24:MI') FROM DUAL", "15:05"},
        // A NUMBER(5, 2) column keeps the decimal, not the double's noise.
        {"UPDATE KARVO.T_DEC SET PESO = 0.1 + 0.2 WHERE ID = 1", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_DEC WHERE PESO = 0.3", "1"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // A double from the client with binary noise is rounded to the column's scale when stored.
    exec("UPDATE KARVO.T_DEC SET PESO = :P WHERE ID = 2", {{":P", 0.1 + 0.2}});
    // The double for 2.675 is slightly less than 2.675, so rounding its binary value would store
    // 2.67. The expected 2.68 needs the decimal it stands for.
    exec("UPDATE KARVO.T_DEC SET PESO = :P WHERE ID = 3", {{":P", 2.675}});
    // The count of 2 joins both routes: row 1 got 0.1 + 0.2 computed in SQL, row 2 got the
    // client's 0.30000000000000004, and both must now equal 0.3.
    const Answer stored[] = {
        {"SELECT COUNT(*) FROM KARVO.T_DEC WHERE PESO = 0.3", "2"},
        {"SELECT PESO FROM KARVO.T_DEC WHERE ID = 3", "2.68"},
    };
    erpdb_test::expectAnswers(db_, stored);
}

// A text compared with or stored as a number converts to one, as Oracle converts it.
TEST_F(OracleAnswers, TextsMeetingNumbers)
{
    // The three types show the three meetings of text and number: a NUMBER of any size, a text
    // column holding digits, and a NUMBER with a scale.
    exec("CREATE TABLE KARVO.T_TXT (ID NUMBER, COD VARCHAR2(5), PESO NUMBER(7, 3))");
    // The leading zero of '01' tells the two comparisons apart: as a number it equals 1, as a text
    // it differs from '1'.
    exec("INSERT INTO KARVO.T_TXT (ID, COD, PESO) VALUES (7, '01', 1.5)");
    // A refused insert must leave no row, since later entries and the bound checks count what is
    // there. After this list the table holds IDs 7, 8, 9 and 12. ID 9 shows the reverse
    // conversion: the number 123 stored in COD reads back as the text 123.
    const Answer cases[] = {
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE COD = 1", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE 1 = COD", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE SUBSTR(COD, 1, 2) = 1", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE COD = '1'", "0"},
        {"SELECT COUNT(*) FROM (SELECT COD || 'x' C FROM KARVO.T_TXT) WHERE \"C\" = 1", "ORA-01722"},
        // A text stored in a NUMBER column.
        {"INSERT INTO KARVO.T_TXT (ID, COD) VALUES ('abc', 'x')", "ORA-01722"},
        {"UPDATE KARVO.T_TXT SET ID = 'abc' WHERE ID = 7", "ORA-01722"},
        {"INSERT INTO KARVO.T_TXT (ID, PESO) VALUES ('8', '2.25')", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE ID = 8 AND PESO = 2.25", "1"},
        {"INSERT INTO KARVO.T_TXT VALUES ('abc', 'x', 1)", "ORA-01722"},
        {"INSERT INTO KARVO.T_TXT VALUES (12, 'y', 'x1')", "ORA-01722"},
        {"INSERT INTO KARVO.T_TXT VALUES ('12', '12', '3')", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE ID = 12 AND PESO = 3", "1"},
        {"INSERT INTO KARVO.T_TXT (ID, COD) VALUES (9, 123)", "<done>"},
        {"SELECT COD FROM KARVO.T_TXT WHERE ID = 9", "123"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // The search dialogs bind the typed text; Oracle reads it as a number where it meets one.
    struct Bound {
        const char *sql;
        QVariant value;
        const char *expected;
    };
    // ID + 0 in a subquery leaves CODIGO an expression and not a declared column, so its type must
    // be worked out for the bound text to be read as a number. '07' must then equal 7. With '10'
    // only ID 12 qualifies; compared as texts, '7', '8' and '9' would count as well. In contrast
    // COD is a text, so '1' must not match '01'.
    const Bound bound[] = {
        {"SELECT COUNT(*) FROM (SELECT ID + 0 CODIGO FROM KARVO.T_TXT) WHERE \"CODIGO\" = :P", QStringLiteral("7"),
         "1"},
        {"SELECT COUNT(*) FROM (SELECT ID + 0 CODIGO FROM KARVO.T_TXT) WHERE \"CODIGO\" = :P", QStringLiteral("07"),
         "1"},
        {"SELECT COUNT(*) FROM (SELECT ID + 0 CODIGO FROM KARVO.T_TXT) WHERE \"CODIGO\" >= :P", QStringLiteral("10"),
         "1"},
        {"SELECT COUNT(*) FROM (SELECT ID + 0 CODIGO FROM KARVO.T_TXT) WHERE \"CODIGO\" = :P", QStringLiteral("abc"),
         "ORA-01722"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE NVL(ID, 0) = :P", QStringLiteral("7"), "1"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE ID = :P", QStringLiteral("7"), "1"},
        {"SELECT COUNT(*) FROM (SELECT COD C FROM KARVO.T_TXT) WHERE UPPER(\"C\") = :P", QStringLiteral("01"), "1"},
        {"SELECT COUNT(*) FROM (SELECT COD C FROM KARVO.T_TXT) WHERE \"C\" = :P", QStringLiteral("1"), "0"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE ID = 7 AND COD = :P", QStringLiteral("01"), "1"},
        {"UPDATE KARVO.T_TXT SET ID = :P WHERE ID = 9", QStringLiteral("x9"), "ORA-01722"},
    };
    // The same pattern as for bound dates: an error is accepted only where one is expected, and an
    // unexpected success fails in the comparison at the end of the loop.
    for (const Bound &b : bound) {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(QString::fromUtf8(b.sql)));
        q.bindValue(":P", b.value);
        const QString expected = QString::fromUtf8(b.expected);
        if (!q.exec()) {
            EXPECT_TRUE(expected.startsWith("ORA-") && q.lastError().databaseText().startsWith(expected))
                << b.sql << " " << b.value.toString().toStdString() << ": "
                << q.lastError().databaseText().toStdString();
            continue;
        }
        EXPECT_EQ(q.next() ? q.value(0).toString() : QStringLiteral("<no row>"), expected)
            << b.sql << " " << b.value.toString().toStdString();
    }
    // Under the session's decimal comma a text is a number with a comma.
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // Only ID 10 is stored, with PESO 1.5. Both inserts of ID 11 use the point and are refused,
    // one with a column list and one without, so each form of INSERT is shown to convert.
    const Answer comma[] = {
        {"INSERT INTO KARVO.T_TXT (ID, PESO) VALUES (10, '1,5')", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_TXT WHERE ID = 10 AND PESO = 1.5", "1"},
        {"INSERT INTO KARVO.T_TXT (ID, PESO) VALUES (11, '1.5')", "ORA-01722"},
        {"INSERT INTO KARVO.T_TXT VALUES (11, 'w', '1.5')", "ORA-01722"},
    };
    erpdb_test::expectAnswers(db_, comma);
    QSqlQuery q(db_);
    // PESO * 1 again turns the column into an expression, this time with the comma in force.
    ASSERT_TRUE(q.prepare("SELECT COUNT(*) FROM (SELECT PESO * 1 P FROM KARVO.T_TXT) WHERE \"P\" = :P"));
    q.bindValue(":P", QStringLiteral("1,5"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    // The rows are ID 7, stored as the literal 1.5 at the start, and ID 10, stored from the text
    // '1,5'. A count of 1 would mean that the two were stored differently.
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// NEXTVAL moves a sequence on once per row, however often the row names it, and CURRVAL in that
// row gives the same value. Replacing each mention with a call of its own would use up several
// numbers.
TEST_F(OracleAnswers, ARowTakesOneValueOfASequence)
{
    // No start or step is given, so it counts 1, 2, 3, and one number taken too many would shift
    // every later expectation.
    exec("CREATE SEQUENCE KARVO.SQ_LINHA");
    exec("CREATE TABLE KARVO.T_LINHA (ID NUMBER, A NUMBER, B NUMBER)");
    // The sequence can be followed down the list: three SELECTs take 1, 2 and 3, a lone CURRVAL
    // takes none, and the insert takes 4. INSERT ... SELECT reads the single row present and takes
    // 5. The UPDATE touches two rows and takes 6 and 7. The block's two inserts take 8 and 9 and
    // set A to 0, so that they can be picked out from the updated rows.
    const Answer cases[] = {
        {"SELECT KARVO.SQ_LINHA.NEXTVAL || '/' || KARVO.SQ_LINHA.NEXTVAL FROM DUAL", "1/1"},
        {"SELECT SQ_LINHA.NEXTVAL || '/' || KARVO.SQ_LINHA.CURRVAL || '/' || SQ_LINHA.NEXTVAL FROM DUAL", "2/2/2"},
        // CURRVAL before NEXTVAL in the row is the row's NEXTVAL.
        {"SELECT KARVO.SQ_LINHA.CURRVAL || '/' || KARVO.SQ_LINHA.NEXTVAL FROM DUAL", "3/3"},
        {"SELECT KARVO.SQ_LINHA.CURRVAL FROM DUAL", "3"},
        {"INSERT INTO KARVO.T_LINHA (ID, A, B) VALUES (KARVO.SQ_LINHA.NEXTVAL, KARVO.SQ_LINHA.CURRVAL, "
         "KARVO.SQ_LINHA.NEXTVAL)",
         "<done>"},
        {"SELECT ID || '/' || A || '/' || B FROM KARVO.T_LINHA", "4/4/4"},
        // Each row of a statement its own value.
        {"INSERT INTO KARVO.T_LINHA (ID, A, B) SELECT KARVO.SQ_LINHA.NEXTVAL, KARVO.SQ_LINHA.NEXTVAL, "
         "KARVO.SQ_LINHA.CURRVAL FROM KARVO.T_LINHA",
         "<done>"},
        {"SELECT MIN(ID) || '/' || MAX(ID) || '/' || SUM(CASE WHEN ID = A AND A = B THEN 1 ELSE 0 END) FROM "
         "KARVO.T_LINHA WHERE ID > 4",
         "5/5/1"},
        {"UPDATE KARVO.T_LINHA SET B = KARVO.SQ_LINHA.NEXTVAL, A = KARVO.SQ_LINHA.NEXTVAL", "<done>"},
        {"SELECT COUNT(DISTINCT A) || '/' || SUM(CASE WHEN A = B THEN 1 ELSE 0 END) FROM KARVO.T_LINHA", "2/2"},
        {"SELECT MIN(A) || '/' || MAX(A) FROM KARVO.T_LINHA", "6/7"},
        // In a block, each statement its own row.
        {"BEGIN INSERT INTO KARVO.T_LINHA (ID, A, B) VALUES (KARVO.SQ_LINHA.NEXTVAL, 0, 0); "
         "INSERT INTO KARVO.T_LINHA (ID, A, B) VALUES (KARVO.SQ_LINHA.NEXTVAL, 0, 0); END;",
         "<done>"},
        {"SELECT MIN(ID) || '/' || MAX(ID) FROM KARVO.T_LINHA WHERE A = 0", "8/9"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// The first hour of a day when the clocks change to daylight-saving time (04/11/2018 in America/Sao_Paulo,
// the tests' zone) does not exist as local time: a DATE there is still its date and time.
TEST_F(OracleAnswers, DatesOnTheDayTheClocksSkipAnHour)
{
    // QUANDO lets the same missing hour be stored from a bind, read back, and compared with both a
    // bind and a literal.
    exec("CREATE TABLE KARVO.T_HORARIO (ID NUMBER, QUANDO DATE)");
    // Midnight on that day is reached in three ways: parsed from a text, cut from 15:30 by TRUNC,
    // and by adding a day to 03/11. Calculating in local time would shift or lose it each time.
    // 00:45 checks a time inside the skipped hour that is not its start.
    const Answer cases[] = {
        {"SELECT TO_DATE('04/11/2018', 'DD/MM/YYYY') FROM DUAL", "2018-11-04 00:00:00"},
        {"SELECT TRUNC(TO_DATE('04/11/2018 15:30', 'DD/MM/YYYY HH24:MI')) FROM DUAL", "2018-11-04 00:00:00"},
        {"SELECT TO_DATE('04/11/2018 00:45', 'DD/MM/YYYY HH24:MI') FROM DUAL", "2018-11-04 00:45:00"},
        {"SELECT TO_DATE('03/11/2018', 'DD/MM/YYYY') + 1 FROM DUAL", "2018-11-04 00:00:00"},
        {"SELECT TO_CHAR(TO_DATE('04/11/2018', 'DD/MM/YYYY'), 'DD/MM/YYYY HH24:MI') FROM DUAL", "04/11/2018 00:00"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // A bound value of that day (made by the caller as local time, which Qt holds invalid) is stored and read back.
    const QDateTime midnight(QDate(2018, 11, 4), QTime(0, 0));
    exec("INSERT INTO KARVO.T_HORARIO (ID, QUANDO) VALUES (1, :D)", {{":D", midnight}});
    const QVariant back = erpdb_test::firstValue(db_, "SELECT QUANDO FROM KARVO.T_HORARIO WHERE ID = 1");
    // The checks below read the value through toDateTime(), which would also convert a text, so a
    // wrong type ends the test here.
    ASSERT_EQ(back.metaType(), QMetaType::fromType<QDateTime>());
    // The value went in as an invalid QDateTime and must come out as a valid one, so it cannot
    // simply be handed back the way it was bound.
    EXPECT_TRUE(back.toDateTime().isValid());
    // Date and time are compared one by one because the bound midnight is not a valid moment to
    // compare a whole QDateTime with.
    EXPECT_EQ(back.toDateTime().date(), QDate(2018, 11, 4));
    EXPECT_EQ(back.toDateTime().time(), QTime(0, 0));
    // Binding the value just read closes the circle: what the driver returns must find the row it
    // came from. The check after it does the same with TO_DATE, so a bind and a literal must be
    // stored alike.
    EXPECT_EQ(
        erpdb_test::firstValue(db_, "SELECT COUNT(*) FROM KARVO.T_HORARIO WHERE QUANDO = :D", {{":D", back}}).toInt(),
        1);
    EXPECT_EQ(erpdb_test::firstValue(
                  db_, "SELECT COUNT(*) FROM KARVO.T_HORARIO WHERE QUANDO = TO_DATE('04/11/2018', 'DD/MM/YYYY')")
                  .toInt(),
              1);
}

// Each block leaves its result in T_PL under a label in T, and the next SELECT reads it by that
// label. This is how values seen only inside a block, such as SQLCODE, reach the test.
TEST_F(OracleAnswers, PlSqlNamesCodesAndRowCounts)
{
    exec("CREATE TABLE KARVO.T_PL (QTD NUMBER, T VARCHAR2(100))");
    // USERNAME = USERNAME compares the column with itself and counts the one user; the variable's
    // NINGUEM would give 0. JOB works the same way with 7 against 999. For SQL%ROWCOUNT the UPDATE
    // first sets 0, so the 1 can come only from the SELECT INTO. SQLCODE is 100 for no data, 1 for
    // a declared exception and the given number for RAISE_APPLICATION_ERROR. Error numbers are
    // accepted from -20999 to -20000, so -21000 is just outside.
    const Answer cases[] = {
        // In SQL a column wins over a same-named variable, on the dictionary's views too.
        {"DECLARE USERNAME VARCHAR2(30) := 'NINGUEM'; n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM ALL_USERS WHERE "
         "USERNAME = USERNAME; INSERT INTO KARVO.T_PL (QTD, T) VALUES (n, 'usuarios'); END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'usuarios'", "1"},
        {"DECLARE JOB NUMBER := 999; n NUMBER; BEGIN INSERT INTO SYS.DBA_JOBS (JOB, WHAT) VALUES (7, 'NULL;'); "
         "SELECT COUNT(*) INTO n FROM DBA_JOBS WHERE JOB = JOB; INSERT INTO KARVO.T_PL (QTD, T) VALUES (n, 'jobs'); "
         "END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'jobs'", "1"},
        // SELECT INTO sets SQL%ROWCOUNT.
        {"DECLARE n NUMBER; r NUMBER; BEGIN UPDATE KARVO.T_PL SET QTD = QTD WHERE 1 = 0; SELECT 5 INTO n FROM DUAL; "
         "r := SQL%ROWCOUNT; INSERT INTO KARVO.T_PL (QTD, T) VALUES (r, 'rowcount'); END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'rowcount'", "1"},
        // SQLCODE and SQLERRM as Oracle gives them.
        {"DECLARE n NUMBER; BEGIN SELECT 1 INTO n FROM DUAL WHERE 1 = 0; EXCEPTION WHEN OTHERS THEN "
         "INSERT INTO KARVO.T_PL (QTD, T) VALUES (SQLCODE, 'nodata'); END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'nodata'", "100"},
        {"DECLARE e_meu EXCEPTION; c NUMBER; m VARCHAR2(100); BEGIN RAISE e_meu; EXCEPTION WHEN OTHERS THEN "
         "c := SQLCODE; m := SQLERRM; INSERT INTO KARVO.T_PL (QTD, T) VALUES (c, m); END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'User-Defined Exception'", "1"},
        {"DECLARE c NUMBER; BEGIN RAISE_APPLICATION_ERROR(-20005, 'x'); EXCEPTION WHEN OTHERS THEN c := SQLCODE; "
         "INSERT INTO KARVO.T_PL (QTD, T) VALUES (c, 'app'); END;",
         "<done>"},
        {"SELECT QTD FROM KARVO.T_PL WHERE T = 'app'", "-20005"},
        // Only -20000 to -20999 are the application's: another number is not a duplicate key.
        {"BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;", "ORA-21000"},
        {"BEGIN RAISE_APPLICATION_ERROR(-21000, 'x'); END;", "ORA-21000"},
        {"BEGIN RAISE_APPLICATION_ERROR(-20999, 'fim'); END;", "ORA-20999: fim"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// Two subjects share this list: how TO_DATE treats texts that are shorter, longer or impossible
// for their format, and which job texts are accepted when a job is submitted.
TEST_F(OracleAnswers, DatesAndJobsOracleAnswers)
{
    // A text may stop early but may not run on, so the extra 9 is refused. Day 31 is a possible
    // day that February lacks and gives ORA-01839, whereas 32 is no day in any month and gives
    // ORA-01847. Of the four jobs, 43 and 44 name routines that do not exist and must not be kept,
    // which leaves two. The final count has no filter, so after 41 is removed it relies on 42
    // being the only job left.
    const Answer cases[] = {
        // A text that ends before its format: the rest of the format at its defaults.
        {"SELECT TO_DATE('01/02/2024', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", "2024-02-01 00:00:00"},
        {"SELECT TO_DATE('01/02/2024 10', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", "2024-02-01 10:00:00"},
        {"SELECT TO_DATE('01/02/2024 10:30:15', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", "2024-02-01 10:30:15"},
        {"SELECT TO_DATE('01/02/2024 10:30:15 9', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", "ORA-01830"},
        {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01839"},
        {"SELECT TO_DATE('29/02/2023', 'DD/MM/YYYY') FROM DUAL", "ORA-01839"},
        {"SELECT TO_DATE('32/01/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01847"},
        // DBMS_JOB is a public synonym; a job must run routines the database has.
        {"BEGIN DBMS_JOB.ISUBMIT(41, 'KARVO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;', SYSDATE, NULL); END;",
         "<done>"},
        {"BEGIN SYS.DBMS_JOB.ISUBMIT(42, 'begin karvo.pkg_karvo.Set_Empresa(1); "
         "karvo_fin.pkg_cliente.bloqueio_inatividade; COMMIT; end;', SYSDATE, NULL); END;",
         "<done>"},
        {"BEGIN DBMS_JOB.ISUBMIT(43, 'KARVO.PKG_NAO_EXISTE.NADA;', SYSDATE, NULL); END;", "ORA-06550"},
        {"BEGIN DBMS_JOB.ISUBMIT(44, 'begin NAO_EXISTE; end;', SYSDATE, NULL); END;", "ORA-06550"},
        {"SELECT COUNT(*) FROM SYS.DBA_JOBS WHERE JOB BETWEEN 41 AND 44", "2"},
        {"SELECT COUNT(*) FROM USER_JOBS WHERE JOB IN (41, 42)", "2"},
        {"BEGIN DBMS_JOB.REMOVE(41); END;", "<done>"},
        {"SELECT COUNT(*) FROM USER_JOBS", "1"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// Besides ROWNUM in nested queries, this builds statements far wider than usual, because a long
// chain of || or a DECODE near its limit of arguments can exceed what one SQLite expression or
// function call accepts.
TEST_F(OracleAnswers, RownumInSubqueriesAndTheSelectListAndWideCalls)
{
    exec("CREATE TABLE KARVO.T_NUMEROS (ID NUMBER)");
    for (int n = 1; n <= 3; ++n)
        exec("INSERT INTO KARVO.T_NUMEROS VALUES (:N)", {{":N", n}});
    // decode holds search values and results in turn, two strings for each pair, which is why it
    // is cut by a doubled count further down.
    QStringList operands, decode;
    for (int i = 0; i < 200; ++i)
        operands << QStringLiteral("'%1'").arg(i % 10);
    // DECODE takes at most 255 arguments: the expression and 127 pairs, or 126 pairs and a default.
    for (int i = 0; i < 127; ++i)
        decode << QString::number(i) << QStringLiteral("'v%1'").arg(i);
    // 252 strings are the first 126 pairs, searching for 0 to 125. This leaves room for a default
    // within the limit.
    const QString pairs126 = QStringList(decode.mid(0, 252)).join(", ");
    // These byte arrays are kept as named variables because the table below stores only pointers
    // into them; they must live until expectAnswers has run.
    const QByteArray concat = ("SELECT " + operands.join(" || ") + " FROM DUAL").toUtf8();
    // The expression and 127 pairs make 255 arguments, the most allowed. Searching for 126 reaches
    // the very last pair, which would be lost if the tail of the list were dropped.
    const QByteArray decodeLast = ("SELECT DECODE(126, " + decode.join(", ") + ") FROM DUAL").toUtf8();
    // 999 matches no pair and there is no default, so the answer is null. The last result must not
    // be taken for a default.
    const QByteArray decodeNull = ("SELECT DECODE(999, " + decode.join(", ") + ") FROM DUAL").toUtf8();
    const QByteArray decodeNone = ("SELECT DECODE(999, " + pairs126 + ", 'nenhum') FROM DUAL").toUtf8();
    const QByteArray decode120 = ("SELECT DECODE(120, " + pairs126 + ", 'nenhum') FROM DUAL").toUtf8();
    // 1 + 254 + 1 makes 256 arguments, one over the limit. The searched value 1 does have a match,
    // so only the count can cause the error.
    const QByteArray decodeTooMany = ("SELECT DECODE(1, " + decode.join(", ") + ", 'nenhum') FROM DUAL").toUtf8();
    // The operands run through 0 to 9 twenty times, which gives the 200 characters the
    // concatenation must return in order.
    const std::string digits = QString("0123456789").repeated(20).toStdString();
    // ROWNUM outside a sorted subquery counts the sorted rows, so = 1 finds the highest ID. With
    // ID < 3 beside it, 3 is rejected without using a number, and the first row is 2. For ID = 2
    // the row's number is 1, since only rows that pass are counted. > 0 and >= 1 let all rows
    // through, while > 1 and >= 2 let none, for the first row can never get past number 1.
    const Answer cases[] = {
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM <= 2)", "2"},
        {"SELECT ID FROM (SELECT ID FROM KARVO.T_NUMEROS ORDER BY ID DESC) WHERE ROWNUM = 1", "3"},
        {"SELECT ID FROM (SELECT ID FROM KARVO.T_NUMEROS ORDER BY ID DESC) WHERE ROWNUM <= 2 AND ID < 3", "2"},
        {"SELECT ROWNUM || '-' || ID FROM KARVO.T_NUMEROS WHERE ID = 2", "1-2"},
        {"SELECT MAX(R) || '/' || COUNT(*) FROM (SELECT ROWNUM R, ID FROM KARVO.T_NUMEROS)", "3/3"},
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM > 1)", "0"},
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM > 0)", "3"},
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM >= 1)", "3"},
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM >= 2)", "0"},
        // What would give another answer is refused, loudly.
        {"SELECT COUNT(*) FROM KARVO.T_NUMEROS WHERE ROWNUM <= 2", "ERPDB: unsupported Oracle construct"},
        {"SELECT ID FROM KARVO.T_NUMEROS WHERE ROWNUM <= 2 OR ID = 3", "ERPDB: unsupported Oracle construct"},
        {concat.constData(), digits.c_str()},
        {decodeLast.constData(), "v126"},
        {decodeNull.constData(), "<null>"},
        {decodeNone.constData(), "nenhum"},
        {decode120.constData(), "v120"},
        {decodeTooMany.constData(), "ORA-00939"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// A DATE selected through a subquery (the search dialogs wrap their statements in one) is still a date, with
// "*" and "X.*" standing for the columns of tables and subqueries alike.
TEST_F(OracleAnswers, DatesSelectedThroughASubqueryStayDates)
{
    exec("CREATE TABLE KARVO.T_SUB (ID NUMBER, QUANDO DATE)");
    // A time on the day with the skipped hour, so a date that passes through local time on its way
    // out of a subquery could shift visibly.
    exec("INSERT INTO KARVO.T_SUB VALUES (1, TO_DATE('04/11/2018 10:30', 'DD/MM/YYYY HH24:MI'))");
    // Joins all columns of the first row with |, because the point is what * and X.* expand to and
    // in which order, and a check of the first column alone would miss that. An error or a missing
    // row is returned as text, so it shows up in the comparison.
    const auto firstRow = [this](const char *sql) {
        QSqlQuery q(db_);
        if (!q.exec(QString::fromUtf8(sql)))
            return q.lastError().databaseText();
        if (!q.next())
            return QStringLiteral("<no row>");
        QStringList values;
        for (int c = 0; c < q.record().count(); ++c) {
            const QVariant v = q.value(c);
            // Dates are written out by hand because QVariant's own text for a QDateTime puts a T
            // between date and time, which would not match the expected values.
            values << (v.metaType() == QMetaType::fromType<QDateTime>()
                           ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                           : v.toString());
        }
        return values.join(QLatin1Char('|'));
    };
    // The columns must come in the order written: B.* before A.* puts the date two days ahead of
    // SYSDATE first. A union's date column stays a date in the row that comes from DUAL too. The
    // last two entries name a number QUANDO, like the DATE column of the table beneath; 1 + 1 must
    // give 2, so the type has to come from the expression and not from the name.
    const Answer cases[] = {
        {"SELECT * FROM (SELECT SYSDATE AGORA FROM DUAL)", "2024-03-20 14:05:09"},
        {"SELECT * FROM (SELECT * FROM (SELECT TRUNC(SYSDATE) DIA, 1 N FROM DUAL))", "2024-03-20 00:00:00|1"},
        {"SELECT X.* FROM (SELECT ID, QUANDO + 1 AS DIA FROM KARVO.T_SUB) X", "1|2018-11-05 10:30:00"},
        {"SELECT T.*, SYSDATE FROM KARVO.T_SUB T", "1|2018-11-04 10:30:00|2024-03-20 14:05:09"},
        {"SELECT B.*, A.*, B.D2 - 1 FROM KARVO.T_SUB A JOIN (SELECT SYSDATE + 2 D2 FROM DUAL) B ON 1 = 1",
         "2024-03-22 14:05:09|1|2018-11-04 10:30:00|2024-03-21 14:05:09"},
        {"SELECT MAX(DIA), MIN(DIA) - 1 FROM (SELECT TRUNC(QUANDO) DIA FROM KARVO.T_SUB)",
         "2018-11-04 00:00:00|2018-11-03 00:00:00"},
        {"SELECT TO_CHAR(DIA, 'DD/MM/YYYY') FROM (SELECT TRUNC(QUANDO) DIA FROM KARVO.T_SUB)", "04/11/2018"},
        {"SELECT COUNT(*) FROM (SELECT TRUNC(QUANDO) DIA FROM KARVO.T_SUB) WHERE DIA = '04/11/2018'", "1"},
        {"SELECT * FROM (SELECT ID, NVL(NULL, QUANDO) Q FROM KARVO.T_SUB UNION ALL SELECT 2, SYSDATE FROM DUAL) "
         "ORDER BY ID DESC",
         "2|2024-03-20 14:05:09"},
        // A number stays a number, also where a table's column of its name is a date.
        {"SELECT * FROM (SELECT ID + 1 QUANDO, 7 / 2 METADE FROM KARVO.T_SUB)", "2|3.5"},
        {"SELECT QUANDO FROM (SELECT ID + 1 QUANDO FROM KARVO.T_SUB)", "2"},
    };
    for (const Answer &c : cases)
        EXPECT_EQ(firstRow(c.sql).toStdString(), c.expected) << c.sql;
}

namespace {

// A statement with one bind :P and the first column of its first row (or its error), as answerOf gives them.
QString boundAnswer(const QSqlDatabase &db, const char *sql, const QVariant &value)
{
    // An error while preparing is returned just like one while running, so a case need not know at
    // which of the two steps a statement is refused.
    QSqlQuery q(db);
    if (!q.prepare(QString::fromUtf8(sql)))
        return q.lastError().databaseText();
    q.bindValue(QStringLiteral(":P"), value);
    if (!q.exec())
        return q.lastError().databaseText();
    if (!q.next())
        return QStringLiteral("<no row>");
    // A null becomes <null>, because toString() alone would turn it into an empty string.
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
}

// The value is always a text here, as when a user types it. Cases that bind a date or a number
// need a QVariant, as the tests further up use.
struct BoundAnswer {
    const char *sql;
    const char *value;
    const char *expected;
};

// Taking the array by reference lets the compiler find its length, so adding a case needs no count
// to be kept in step.
template <size_t N> void expectBoundAnswers(const QSqlDatabase &db, const BoundAnswer (&cases)[N])
{
    for (const BoundAnswer &c : cases) {
        const QString got = boundAnswer(db, c.sql, QString::fromUtf8(c.value));
        // An expected error is matched by its beginning, so a case may give just the code, while
        // any other answer must match in full.
        if (erpdb_test::isErrorText(QString::fromUtf8(c.expected)))
            EXPECT_TRUE(got.startsWith(QString::fromUtf8(c.expected)))
                << c.sql << " with " << c.value << "\n  expected: " << c.expected << "\n  got: " << got.toStdString();
        else
            EXPECT_EQ(got.toStdString(), c.expected) << c.sql << " with " << c.value;
    }
}

} // namespace

// Under the session's decimal comma, a text meeting a NUMBER anywhere is read with it, and a NUMBER or a DATE used
// as text is written with the session's characters and date format.
TEST_F(OracleAnswers, TextsMeetNumbersAndDatesWithTheSessionsFormats)
{
    // Each column meets text in its own way: ID and QTD are compared as numbers, NOME supplies
    // long and accented text, and D is read and written in the session's date format.
    exec("CREATE TABLE KARVO.T_QTD (ID NUMBER, QTD NUMBER, NOME VARCHAR2(80), D DATE)");
    // NOME is padded to 70 characters so that a CAST to 60 has something to cut, and its first
    // nine characters include two that take more than one byte in UTF-8. D has a time of day,
    // which disappears when the date is used as text.
    exec("INSERT INTO KARVO.T_QTD VALUES (1, 2.5, RPAD('Devolução', 70, '.'), "
         "TO_DATE('10/03/2024 10:30', 'DD/MM/YYYY HH24:MI'))");
    exec("INSERT INTO KARVO.T_QTD VALUES (2, 1, 'b', TO_DATE('20/03/2024', 'DD/MM/YYYY'))");
    // All that follows expects the comma. The literals 2.5 and 3 inside the SQL are numbers and
    // not texts, so they keep the point.
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // BETWEEN '1' AND '10' holds for 5 only if the limits are read as numbers; as texts '5' sorts
    // after '10'. Casts round a number but raise an error when it has too many digits, and they
    // cut a long text yet refuse a number that does not fit. A date as text is ten characters, so
    // it fails in a VARCHAR2(5) variable where 2,5 fits. Entries that count QTD run before ID 5
    // adds another value.
    const Answer cases[] = {
        {"SELECT ID FROM KARVO.T_QTD WHERE QTD = '2,5'", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD < '2,5'", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE '2,5' > QTD", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD = '2.5'", "ORA-01722"},
        {"SELECT ID FROM KARVO.T_QTD WHERE ID = '2,0'", "2"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE ID IN ('1', '2,0')", "2"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE ID NOT IN ('1,0')", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD = (SELECT '2,5' FROM DUAL)", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD IN (SELECT '2,5' FROM DUAL)", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD BETWEEN '2' AND '2,5'", "1"},
        {"SELECT CASE WHEN 5 BETWEEN '1' AND '10' THEN 'sim' ELSE 'nao' END FROM DUAL", "sim"},
        {"SELECT CASE WHEN '5' BETWEEN 1 AND 10 THEN 'sim' ELSE 'nao' END FROM DUAL", "sim"},
        {"SELECT CASE WHEN '5' IN (5, 6) THEN 'sim' ELSE 'nao' END FROM DUAL", "sim"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE NOME = 5", "ORA-01722"},
        // A NUMBER used as text has the session's decimal character.
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD LIKE '%2,5%'", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD LIKE '%2.5%'", "0"},
        {"SELECT QTD || '' FROM KARVO.T_QTD WHERE ID = 1", "2,5"},
        {"SELECT SUBSTR(QTD, 2) FROM KARVO.T_QTD WHERE ID = 1", ",5"},
        // A text stored into a NUMBER column by INSERT ... SELECT.
        {"INSERT INTO KARVO.T_QTD (ID, QTD) SELECT 5, '3,75' FROM DUAL", "<done>"},
        {"SELECT TO_CHAR(QTD) FROM KARVO.T_QTD WHERE ID = 5", "3,75"},
        {"INSERT INTO KARVO.T_QTD (ID, QTD) SELECT 6, '3.75' FROM DUAL", "ORA-01722"},
        // CAST converts and sizes as it says.
        {"SELECT TO_CHAR(CAST('12,5' AS NUMBER)) FROM DUAL", "12,5"},
        {"SELECT CAST('12.5' AS NUMBER) FROM DUAL", "ORA-01722"},
        {"SELECT TO_CHAR(CAST(1.26 AS NUMBER(5, 1))) FROM DUAL", "1,3"},
        {"SELECT CAST(12345.6 AS NUMBER(5, 2)) FROM DUAL", "ORA-01438"},
        {"SELECT CAST(2.5 AS INTEGER) FROM DUAL", "3"},
        {"SELECT LENGTH(CAST(NOME AS VARCHAR2(60))) FROM KARVO.T_QTD WHERE ID = 1", "60"},
        {"SELECT CAST(NOME AS VARCHAR2(9)) FROM KARVO.T_QTD WHERE ID = 1", "Devolução"},
        {"SELECT CAST(123 AS VARCHAR2(2)) FROM DUAL", "ORA-25137"},
        {"SELECT CAST(1.5 AS VARCHAR2(3)) FROM DUAL", "1,5"},
        {"SELECT CAST(SYSDATE AS DATE) FROM DUAL", "2024-03-20 14:05:09"},
        {"SELECT CAST('21/03/2024' AS DATE) FROM DUAL", "2024-03-21 00:00:00"},
        {"SELECT CAST(SYSDATE AS VARCHAR2(10)) FROM DUAL", "20/03/2024"},
        {"SELECT CAST(SYSDATE AS NUMBER) FROM DUAL", "ORA-00932"},
        {"SELECT CAST('a' AS CHAR(3)) FROM DUAL", "ERPDB: unsupported"},
        // A DATE used as text goes through the session's date format.
        {"SELECT D || '' FROM KARVO.T_QTD WHERE ID = 1", "10/03/2024"},
        {"SELECT LENGTH(D) FROM KARVO.T_QTD WHERE ID = 1", "10"},
        {"SELECT SUBSTR(D, 4, 2) FROM KARVO.T_QTD WHERE ID = 1", "03"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D LIKE '%03/2024%'", "2"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D BETWEEN '01/03/2024' AND '31/03/2024'", "2"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D NOT BETWEEN '11/03/2024' AND '31/03/2024'", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE TRUNC(D) IN ('10/03/2024', '11/03/2024')", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D = 5", "ORA-00932"},
        {"DECLARE v VARCHAR2(20); BEGIN v := SYSDATE; INSERT INTO KARVO.T_QTD (ID, NOME) VALUES (9, v); END;",
         "<done>"},
        {"SELECT NOME FROM KARVO.T_QTD WHERE ID = 9", "20/03/2024"},
        {"DECLARE v VARCHAR2(5); BEGIN v := SYSDATE; END;", "ORA-06502"},
        {"DECLARE v VARCHAR2(5); BEGIN v := 2.5; INSERT INTO KARVO.T_QTD (ID, NOME) VALUES (10, v); END;", "<done>"},
        {"SELECT NOME FROM KARVO.T_QTD WHERE ID = 10", "2,5"},
    };
    erpdb_test::expectAnswers(db_, cases);
    // The search dialogs bind what the user typed against the chosen column.
    const BoundAnswer bound[] = {
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD = :P", "2,5", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD < :P", "2,5", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD = :P", "2.5", "ORA-01722"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD LIKE :P", "%2,5%", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE QTD BETWEEN :P AND 3", "2,5", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE ID IN (:P, 7)", "2,0", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D LIKE :P", "10/03%", "1"},
        {"SELECT COUNT(*) FROM KARVO.T_QTD WHERE D BETWEEN :P AND SYSDATE", "10/03/2024", "2"},
    };
    // By now the table also has IDs 5, 9 and 10, but the counts hold: ID 5 has 3.75 and no date,
    // and the other two have neither QTD nor D. In the last case 10/03/2024 is read as midnight,
    // so the row at 10:30 that day falls inside the range.
    expectBoundAnswers(db_, bound);
}

// The dictionary lists every routine the stand-in has, packaged and standalone, as Oracle lists its own.
TEST_F(OracleAnswers, TheDictionaryListsEveryRoutine)
{
    // A packaged routine has the package in OBJECT_NAME and its own name in PROCEDURE_NAME. A
    // standalone one has its name in OBJECT_NAME and a null PROCEDURE_NAME, and the package has
    // one such row of its own, so the null must be tested to tell these apart. The last entry
    // shows that unknown names are not listed.
    const Answer cases[] = {
        {"SELECT OBJECT_TYPE FROM SYS.ALL_PROCEDURES WHERE OWNER = 'KARVO' AND OBJECT_NAME = 'SET_NLS_PARAMETERS' "
         "AND PROCEDURE_NAME IS NULL",
         "PROCEDURE"},
        {"SELECT COUNT(*) FROM SYS.ALL_PROCEDURES WHERE OWNER = 'KARVO' AND OBJECT_NAME = 'PKG_KARVO' "
         "AND PROCEDURE_NAME = 'GET_NO_INSERT'",
         "1"},
        {"SELECT COUNT(*) FROM SYS.ALL_PROCEDURES WHERE OWNER = 'KARVO' AND OBJECT_NAME = 'PKG_KARVO' "
         "AND PROCEDURE_NAME IS NULL",
         "1"},
        {"SELECT COUNT(*) FROM SYS.ALL_PROCEDURES WHERE OWNER = 'KARVO_FIN' AND OBJECT_NAME = 'PKG_CLIENTE' "
         "AND PROCEDURE_NAME = 'BLOQUEIO_INATIVIDADE'",
         "1"},
        {"SELECT COUNT(*) FROM SYS.ALL_PROCEDURES WHERE OWNER = 'KARVO' AND OBJECT_NAME = 'NAO_EXISTE'", "0"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// What Oracle refuses is refused here too, not answered.
TEST_F(OracleAnswers, MixedTypesOracleRefuses)
{
    // One column of each type, so that mixes can be built from declared columns as well as from
    // literals; the two may have their types worked out differently.
    exec("CREATE TABLE KARVO.T_REC (ID NUMBER, NOME VARCHAR2(20), D DATE)");
    exec("INSERT INTO KARVO.T_REC VALUES (1, 'a', TO_DATE('10/03/2024', 'DD/MM/YYYY'))");
    // Types are judged from the whole expression and not from the branch taken: CASE WHEN ID = 1
    // THEN 1 ELSE 'a' fails although the row would give 1, and NVL(1, 'a') fails although 1 is not
    // null. NULL fits any type. SYSDATE - D is ten days and some hours, so TRUNC gives 10. In
    // NUMBER(3, 1), 12.36 becomes 12.4, while 99.96 becomes 100.0, a digit too many.
    const Answer cases[] = {
        // Set operations and CASE give one type per column.
        {"SELECT 1 FROM DUAL UNION SELECT 'a' FROM DUAL", "ORA-01790"},
        {"SELECT ID, NOME FROM KARVO.T_REC UNION ALL SELECT ID, D FROM KARVO.T_REC", "ORA-01790"},
        {"SELECT COUNT(*) FROM (SELECT ID FROM KARVO.T_REC UNION SELECT 2 FROM DUAL)", "2"},
        {"SELECT COUNT(*) FROM (SELECT NULL X FROM DUAL UNION SELECT 'a' FROM DUAL)", "2"},
        {"SELECT CASE WHEN ID = 1 THEN 1 ELSE 'a' END FROM KARVO.T_REC", "ORA-00932"},
        {"SELECT CASE ID WHEN 1 THEN SYSDATE ELSE 0 END FROM KARVO.T_REC", "ORA-00932"},
        {"SELECT CASE WHEN ID = 1 THEN NULL ELSE 'a' END FROM KARVO.T_REC", "<null>"},
        // NVL converts its second argument to the first's type; COALESCE converts nothing.
        {"SELECT NVL(1, 'a') FROM DUAL", "ORA-01722"},
        {"SELECT TO_CHAR(NVL(NULL, '2,5')) FROM DUAL", "2,5"},
        {"SELECT NVL(NOME, 5) FROM KARVO.T_REC", "a"},
        {"SELECT NVL(D, 1) FROM KARVO.T_REC", "ORA-00932"},
        {"SELECT COALESCE(ID, 'a') FROM KARVO.T_REC", "ORA-00932"},
        {"SELECT NVL2(ID, 1, 'x') FROM KARVO.T_REC", "ORA-01722"},
        // Dates take only numbers added or subtracted.
        {"SELECT SYSDATE + SYSDATE FROM DUAL", "ORA-00975"},
        {"SELECT D * 2 FROM KARVO.T_REC", "ORA-00932"},
        {"SELECT TRUNC(SYSDATE - D) FROM KARVO.T_REC", "10"},
        // A number's format model has no date elements.
        {"SELECT TO_CHAR(ID, 'DD/MM/YYYY') FROM KARVO.T_REC", "ORA-01481"},
        // NUMBER holds magnitudes below 1e126.
        {"SELECT POWER(10, 130) FROM DUAL", "ORA-01426"},
        {"SELECT 1e100 * 1e100 FROM DUAL", "ORA-01426"},
        // A PL/SQL NUMBER(p, s) variable holds p digits, rounded to s places.
        {"DECLARE v NUMBER(2); BEGIN v := 100; END;", "ORA-06502"},
        {"DECLARE v NUMBER(3, 1); BEGIN v := 12.36; INSERT INTO KARVO.T_REC (ID) VALUES (v); END;", "<done>"},
        {"SELECT COUNT(*) FROM KARVO.T_REC WHERE ID = 12.4", "1"},
        {"DECLARE v NUMBER(3, 1); BEGIN v := 99.96; END;", "ORA-06502"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// A query that groups selects only what it groups by, aggregates and constants.
TEST_F(OracleAnswers, GroupingOracleRefuses)
{
    // A single row is enough, since the queries must be refused for their form. SQLite itself
    // would answer an ungrouped column beside COUNT(*) with a value from some row.
    exec("CREATE TABLE KARVO.T_GRP (ID NUMBER, NOME VARCHAR2(20), D DATE)");
    exec("INSERT INTO KARVO.T_GRP VALUES (1, 'a', TO_DATE('10/03/2024', 'DD/MM/YYYY'))");
    // Only the first column of an accepted query is compared. G.ID and ID must be seen as the same
    // column, and an expression built on a grouped one, such as TO_CHAR(TRUNC(D), 'MM'), is
    // allowed. An aggregate inside a scalar subquery, or a SUM with OVER, does not make the outer
    // query a grouping one, so the plain ID beside SUM(ID) OVER () is accepted.
    const Answer cases[] = {
        {"SELECT ID, COUNT(*) FROM KARVO.T_GRP", "ORA-00937"},
        {"SELECT ID, NOME, COUNT(*) FROM KARVO.T_GRP GROUP BY ID", "ORA-00979"},
        {"SELECT NOME FROM KARVO.T_GRP GROUP BY ID", "ORA-00979"},
        {"SELECT * FROM KARVO.T_GRP GROUP BY ID", "ORA-00979"},
        {"SELECT G.ID, COUNT(*) FROM KARVO.T_GRP G GROUP BY ID", "1"},
        {"SELECT TO_CHAR(TRUNC(D), 'MM'), COUNT(*) FROM KARVO.T_GRP GROUP BY TRUNC(D)", "03"},
        {"SELECT ID + 1, MAX(NOME) FROM KARVO.T_GRP GROUP BY ID", "2"},
        {"SELECT COUNT(*) || 'x' FROM KARVO.T_GRP", "1x"},
        {"SELECT (SELECT MAX(ID) FROM KARVO.T_GRP), COUNT(*) FROM DUAL", "1"},
        {"SELECT CASE WHEN COUNT(*) > 0 THEN 'sim' END FROM KARVO.T_GRP", "sim"},
        {"SELECT NVL(MAX(ID), 0), SYSDATE FROM KARVO.T_GRP", "1"},
        {"SELECT COUNT(*) FROM (SELECT ID, NOME FROM KARVO.T_GRP)", "1"},
        {"SELECT ID, SUM(ID) OVER () FROM KARVO.T_GRP", "1"},
    };
    erpdb_test::expectAnswers(db_, cases);
}

// Numbers keep the digits they have; a DECODE whose first result is NULL answers text.
TEST_F(OracleAnswers, DigitsAndDecodeTypes)
{
    exec("CREATE TABLE KARVO.T_DIG (ID NUMBER, V NUMBER)");
    // Sixteen significant digits; written with only fifteen, the value would lose its .001.
    exec("INSERT INTO KARVO.T_DIG VALUES (1, 1234567890120.001)");
    // Here too the sixteenth digit matters: with fifteen the number would read as plain 0.1.
    exec("INSERT INTO KARVO.T_DIG VALUES (2, 0.1000000000000003)");
    exec("INSERT INTO KARVO.T_DIG VALUES (3, 5)");
    // In the DECODE entries ID 2 gives 10 and ID 3 gives 9. As texts '9' is the greater, as
    // numbers 10 is, so the two maximums show which type the first result chose.
    const Answer cases[] = {
        {"SELECT V FROM KARVO.T_DIG WHERE ID = 1", "1234567890120.001"},
        {"SELECT TO_CHAR(V) FROM KARVO.T_DIG WHERE ID = 1", "1234567890120.001"},
        {"SELECT TO_CHAR(V) FROM KARVO.T_DIG WHERE ID = 2", ".1000000000000003"},
        {"SELECT V FROM KARVO.T_DIG WHERE ID = 2", "0.1000000000000003"},
        // The first result NULL makes the DECODE a text: '9' sorts after '10'.
        {"SELECT MAX(DECODE(ID, 1, NULL, 2, 10, 9)) FROM KARVO.T_DIG", "9"},
        {"SELECT MAX(DECODE(ID, 1, 0, 2, 10, 9)) FROM KARVO.T_DIG", "10"},
    };
    erpdb_test::expectAnswers(db_, cases);
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // The digits must survive with the comma as well, since only the separator may change. In the
    // second entry ID 3 is not 1, so DECODE falls through to its default V and gives 5.
    const Answer comma[] = {
        {"SELECT TO_CHAR(0.1000000000000003) FROM DUAL", ",1000000000000003"},
        {"SELECT DECODE(ID, 1, NULL, V) FROM KARVO.T_DIG WHERE ID = 3", "5"},
    };
    erpdb_test::expectAnswers(db_, comma);
}
