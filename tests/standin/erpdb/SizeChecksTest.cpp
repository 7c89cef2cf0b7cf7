// Declared sizes held on every path a row can be written by: through another table's stored trigger, by a routine
// of the stand-in (from PL/SQL and from inside a running statement), after the table changed on another
// connection, after the transaction or block that first wrote to the table was undone, on session tables, and on
// a database file that still stores the size triggers of earlier versions.
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Routines.h"
#include "standin/erpdb/Statement.h"
#include "tests/standin/erpdb/CaseTable.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QTemporaryDir>

#include <sqlite3.h>

using namespace standin::erpdb;
using erpdb_test::Answer;

namespace {

// A connection of its own on a database file.
class Db {
public:
    explicit Db(const QString &file) : name_(QUuid::createUuid().toString(QUuid::Id128)), db_(open(name_, file)) {}
    ~Db()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase &db() { return db_; }
    Connection &connection() { return *connectionOf(db_); }
    // "<done>" or the error's text, of a statement with binds (its text is prepared once per connection).
    QString run(const QString &sql, const QVariantMap &binds = {})
    {
        QSqlQuery q(db_);
        if (!erpdb_test::prepareAndBind(q, sql, binds))
            return q.lastError().databaseText();
        return q.exec() ? QStringLiteral("<done>") : q.lastError().databaseText();
    }
    int count(const QString &sql) { return erpdb_test::firstValue(db_, sql).toInt(); }

private:
    QString name_;
    QSqlDatabase db_;
};

int rows(sqlite3 *handle, const char *sql)
{
    Statement st(handle, sql);
    return st.step() ? int(st.integer(0)) : -1;
}

void expectError(const QString &got, const char *start)
{
    EXPECT_TRUE(got.startsWith(QLatin1String(start))) << "expected " << start << "\n  got: " << got.toStdString();
}

class SizeChecksTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    const QString file_ = dir_.filePath(QStringLiteral("erp.db"));
};

} // namespace

TEST_F(SizeChecksTest, WritesReachedThroughAStoredTriggerOrARoutineAreHeld)
{
    Db a(file_);
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_ORIGEM (ID NUMBER, TXT VARCHAR2(10))");
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_DESTINO (ID NUMBER, TXT VARCHAR2(2), VALOR NUMBER(3, 1))");
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_ROTINA (ID NUMBER, VALOR NUMBER(3, 1))");
    a.connection().nativeExec(
        QStringLiteral("CREATE TRIGGER \"KARVO.TRG_ORIGEM\" AFTER INSERT ON \"KARVO.T_ORIGEM\" FOR EACH ROW BEGIN "
                       "INSERT INTO \"KARVO.T_DESTINO\" (ID, TXT, VALOR) VALUES (NEW.ID, NEW.TXT, NEW.ID + 0.06); "
                       "END"));
    registerRoutine("KARVO.PKG_TESTE_TAMANHOS.GRAVA", [](RoutineContext &ctx, const RoutineArgs &args) {
        ctx.execute(QStringLiteral("INSERT INTO KARVO.T_ROTINA (ID, VALOR) VALUES (:ID, :VALOR)"),
                    {{QStringLiteral("ID"), args.at(0)}, {QStringLiteral("VALOR"), args.at(1)}});
        return QVariant(1);
    });
    // Each table is first written the way its row says, on a connection that never wrote to it.
    const Answer cases[] = {
        {"INSERT INTO KARVO.T_ORIGEM (ID, TXT) VALUES (1, 'ABC')",
         "ORA-12899: value too large for column \"KARVO\".\"T_DESTINO\".\"TXT\" (actual: 3, maximum: 2)"},
        {"INSERT INTO KARVO.T_ORIGEM (ID, TXT) VALUES (2, 'AB')", "<done>"},
        {"SELECT COUNT(*) || '|' || MAX(VALOR) FROM KARVO.T_DESTINO", "1|2.1"},
        {"INSERT INTO KARVO.T_ORIGEM (ID, TXT) VALUES (100, 'AB')", "ORA-01438"},
        {"SELECT COUNT(*) FROM KARVO.T_ORIGEM", "1"},
        // A routine called from inside a running statement, then from PL/SQL.
        {"SELECT KARVO.PKG_TESTE_TAMANHOS.GRAVA(1, 12.34) FROM DUAL", "1"},
        {"SELECT KARVO.PKG_TESTE_TAMANHOS.GRAVA(2, 123.4) FROM DUAL", "ORA-01438"},
        {"BEGIN KARVO.PKG_TESTE_TAMANHOS.GRAVA(3, 99.96); END;", "ORA-01438"},
        {"BEGIN KARVO.PKG_TESTE_TAMANHOS.GRAVA(4, -99.94); END;", "<done>"},
        {"SELECT LISTAGG(ID || ':' || VALOR, ' ') WITHIN GROUP (ORDER BY ID) FROM KARVO.T_ROTINA", "1:12.3 4:-99.9"},
    };
    erpdb_test::expectAnswers(a.db(), cases);
}

TEST_F(SizeChecksTest, TwoConnectionsOnOneFileHoldEachOthersColumns)
{
    Db a(file_);
    Db b(file_);
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_PARTILHADA (ID NUMBER, UF VARCHAR2(2))");
    const QString insert = QStringLiteral("INSERT INTO KARVO.T_PARTILHADA (ID, UF) VALUES (:ID, :UF)");
    EXPECT_EQ(b.run(insert, {{":ID", 1}, {":UF", "SP"}}), "<done>");
    expectError(b.run(insert, {{":ID", 2}, {":UF", "SPX"}}),
                "ORA-12899: value too large for column \"KARVO\".\"T_PARTILHADA\".\"UF\" (actual: 3, maximum: 2)");

    // A column added on the other connection is held at once, by a statement already prepared as by a new one.
    erpdb_test::execOk(a.db(), "ALTER TABLE KARVO.T_PARTILHADA ADD (OBS VARCHAR2(3), QTD NUMBER(2))");
    const QString update = QStringLiteral("UPDATE KARVO.T_PARTILHADA SET OBS = :OBS WHERE ID = 1");
    expectError(b.run(update, {{":OBS", "ABCD"}}),
                "ORA-12899: value too large for column \"KARVO\".\"T_PARTILHADA\".\"OBS\" (actual: 4, maximum: 3)");
    EXPECT_EQ(b.run(update, {{":OBS", "ABC"}}), "<done>");
    expectError(b.run("INSERT INTO KARVO.T_PARTILHADA (ID, UF, QTD) VALUES (3, 'RJ', 100)"), "ORA-01438");
    expectError(b.run(insert, {{":ID", 4}, {":UF", "SPX"}}), "ORA-12899");

    // The table made anew there with wider and fewer columns: the old sizes no longer hold, the new ones do.
    erpdb_test::execOk(a.db(), "DROP TABLE KARVO.T_PARTILHADA");
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_PARTILHADA (ID NUMBER, UF VARCHAR2(5))");
    EXPECT_EQ(b.run(insert, {{":ID", 5}, {":UF", "ABCDE"}}), "<done>");
    expectError(b.run(insert, {{":ID", 6}, {":UF", "ABCDEF"}}),
                "ORA-12899: value too large for column \"KARVO\".\"T_PARTILHADA\".\"UF\" (actual: 6, maximum: 5)");
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM KARVO.T_PARTILHADA"), 1);

    // A session table of the file: each connection holds its own copy's sizes.
    erpdb_test::execOk(a.db(), "CREATE GLOBAL TEMPORARY TABLE KARVO.T_SESSAO (ID NUMBER, UF VARCHAR2(2)) "
                               "ON COMMIT PRESERVE ROWS");
    expectError(a.run("INSERT INTO KARVO.T_SESSAO (ID, UF) VALUES (1, 'SPX')"), "ORA-12899");
    Db c(file_);
    expectError(c.run("INSERT INTO KARVO.T_SESSAO (ID, UF) VALUES (1, 'SPX')"), "ORA-12899");
    EXPECT_EQ(c.run("INSERT INTO KARVO.T_SESSAO (ID, UF) VALUES (1, 'SP')"), "<done>");
}

TEST_F(SizeChecksTest, UndoingTheFirstWriteToATableKeepsItsSizesHeld)
{
    Db a(file_);
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_DESFEITA (ID NUMBER, UF VARCHAR2(2))");
    const QString insert = QStringLiteral("INSERT INTO KARVO.T_DESFEITA (ID, UF) VALUES (:ID, :UF)");
    // A transaction rolled back.
    ASSERT_TRUE(a.db().transaction());
    EXPECT_EQ(a.run(insert, {{":ID", 1}, {":UF", "SP"}}), "<done>");
    ASSERT_TRUE(a.db().rollback());
    expectError(a.run(insert, {{":ID", 2}, {":UF", "SPX"}}), "ORA-12899");
    // A block undone by its own error (its savepoint rolled back).
    erpdb_test::execOk(a.db(), "CREATE TABLE KARVO.T_BLOCO (ID NUMBER, UF VARCHAR2(2))");
    expectError(a.run("BEGIN INSERT INTO KARVO.T_BLOCO (ID, UF) VALUES (1, 'SP'); "
                      "INSERT INTO KARVO.T_BLOCO (ID, UF) VALUES (2, 'SPX'); END;"),
                "ORA-12899");
    expectError(a.run("INSERT INTO KARVO.T_BLOCO (ID, UF) VALUES (3, 'RJX')"), "ORA-12899");
    expectError(a.run("BEGIN INSERT INTO KARVO.T_BLOCO (ID, UF) VALUES (1, 'SPX'); END;"), "ORA-12899");
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM KARVO.T_BLOCO") + a.count("SELECT COUNT(*) FROM KARVO.T_DESFEITA"), 0);
}

TEST_F(SizeChecksTest, AFileStoringSizeTriggersHasThemDroppedOnceAndHoldsTheSizesOnce)
{
    {
        Db old(file_);
        erpdb_test::execOk(old.db(), "CREATE TABLE KARVO.T_ANTIGA (ID NUMBER, UF VARCHAR2(2))");
        // As an earlier version left it: stored checks (these out of date, one character) and no mark of the change.
        old.connection().nativeExec(QStringLiteral(
            "CREATE TRIGGER \"KV$SIZE$INS$KARVO.T_ANTIGA\" AFTER INSERT ON \"KARVO.T_ANTIGA\" FOR EACH ROW BEGIN "
            "SELECT KV_CHECK_SIZES('\"KARVO\".\"T_ANTIGA\"|UF:L1', NEW.\"UF\"); END; "
            "CREATE TRIGGER \"KV$SIZE$UPD$KARVO.T_ANTIGA\" AFTER UPDATE OF \"UF\" ON \"KARVO.T_ANTIGA\" FOR EACH ROW "
            "BEGIN SELECT KV_CHECK_SIZES('\"KARVO\".\"T_ANTIGA\"|UF:L1', NEW.\"UF\"); END; "
            "DELETE FROM KV$SCHEMA WHERE FILE = 'KV$SIZE$CHECKS'"));
        ASSERT_EQ(rows(old.connection().handle(),
                       "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'KV$SIZE$%'"),
                  2);
    }
    Db a(file_);
    sqlite3 *handle = a.connection().handle();
    EXPECT_EQ(rows(handle, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'KV$SIZE$%'"), 0);
    EXPECT_EQ(rows(handle, "SELECT COUNT(*) FROM KV$SCHEMA WHERE FILE = 'KV$SIZE$CHECKS'"), 1);
    const Answer cases[] = {
        {"INSERT INTO KARVO.T_ANTIGA (ID, UF) VALUES (1, 'SP')", "<done>"},
        {"INSERT INTO KARVO.T_ANTIGA (ID, UF) VALUES (2, 'SPX')",
         "ORA-12899: value too large for column \"KARVO\".\"T_ANTIGA\".\"UF\" (actual: 3, maximum: 2)"},
        {"UPDATE KARVO.T_ANTIGA SET UF = 'RJ' WHERE ID = 1", "<done>"},
        {"UPDATE KARVO.T_ANTIGA SET UF = 'RJX' WHERE ID = 1",
         "ORA-12899: value too large for column \"KARVO\".\"T_ANTIGA\".\"UF\" (actual: 3, maximum: 2)"},
        {"SELECT COUNT(*) || '|' || MAX(UF) FROM KARVO.T_ANTIGA", "1|RJ"},
    };
    erpdb_test::expectAnswers(a.db(), cases);
    // One check of each kind on the table, the connection's own; the file stores none and is not changed again.
    EXPECT_EQ(rows(handle, "SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' "
                           "AND name LIKE 'KV$SIZE$INS$KARVO.T_ANTIGA$%'"),
              1);
    EXPECT_EQ(rows(handle, "SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' "
                           "AND name LIKE 'KV$SIZE$UPD$KARVO.T_ANTIGA$%'"),
              1);
    Db b(file_);
    EXPECT_EQ(rows(b.connection().handle(), "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' "
                                            "AND name LIKE 'KV$SIZE$%'"),
              0);
}
