// The stand-in's Qt driver: connections, binds, navigation, dates, transactions, sequences.
#include "platform/core/Settings.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "tests/standin/erpdb/SqlHelpers.h"
#include "tests/support/HelperProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace standin::erpdb;

namespace {

QString uniqueName()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// One connection per test, removed at the end.
class Db {
public:
    explicit Db(const QString &file = QStringLiteral(":memory:"), const QString &user = QStringLiteral("KARVO"),
                const QString &password = QString())
        : name_(uniqueName()), db_(open(name_, file, user, password))
    {}
    ~Db()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase &db() { return db_; }
    // Runs a statement and returns the first column of the first row.
    QVariant value(const QString &sql, const QVariantMap &binds = {})
    {
        return erpdb_test::firstValue(db_, sql, binds);
    }
    QString error(const QString &sql)
    {
        QSqlQuery q(db_);
        if (q.exec(sql))
            return QString();
        return q.lastError().databaseText();
    }
    void exec(const QString &sql, const QVariantMap &binds = {}) { erpdb_test::execOk(db_, sql, binds); }

private:
    QString name_;
    QSqlDatabase db_;
};

// What another program does on a database file: the helper program
// ErpDbOtherProgram (below) run in a process of its own, answering on its output.
QString otherProgram(const QString &file, const QString &action)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KV_ERPDB_OTHER_PROGRAM"), file);
    env.insert(QStringLiteral("KV_ERPDB_OTHER_ACTION"), action);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), kv::test::helperProgramArguments("ErpDbOtherProgram"));
    EXPECT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const int at = out.indexOf(QLatin1String("ANSWER: "));
    return at < 0 ? out : out.mid(at + 8).section(QLatin1Char('\n'), 0, 0);
}

// The ids in KARVO.T_TRAVA, in order.
QString lockIds(Db &db)
{
    QSqlQuery q(db.db());
    EXPECT_TRUE(q.exec("SELECT ID FROM KARVO.T_TRAVA ORDER BY ID")) << q.lastError().text().toStdString();
    QStringList ids;
    while (q.next())
        ids << q.value(0).toString();
    return ids.join(QLatin1Char(','));
}

} // namespace

namespace {

// Another program's session on a database file, started by the cases below;
// it answers on its output.
int otherProgramSession()
{
    const QString file = qEnvironmentVariable("KV_ERPDB_OTHER_PROGRAM");
    const QString action = qEnvironmentVariable("KV_ERPDB_OTHER_ACTION");
    // A database in use is refused after a short wait here (a user's program waits ten seconds).
    kv::Settings::instance().set(QStringLiteral("erpdb/lock_wait_ms"), QStringLiteral("300"));
    QString answer;
    try {
        Db other(file);
        if (action.startsWith(QLatin1String("insert "))) {
            QSqlQuery q(other.db());
            answer = q.exec(QStringLiteral("INSERT INTO KARVO.T_TRAVA (ID) VALUES (%1)").arg(action.mid(7).toInt()))
                         ? QStringLiteral("COMMITTED")
                         : q.lastError().databaseText();
        } else if (action == QLatin1String("draw and end abruptly")
                   || action == QLatin1String("draw in a transaction rolled back and end abruptly")) {
            const bool rollback = action.contains(QLatin1String("rolled back"));
            if (rollback) {
                if (!other.db().transaction())
                    throw std::runtime_error("no transaction");
                other.exec("INSERT INTO KARVO.T_TRAVA (ID) VALUES (0)");
            }
            qlonglong last = 0;
            for (int n = 0; n < 150; ++n)
                last = other.value("SELECT KARVO_GER.SQ_QUEDA.NEXTVAL FROM DUAL").toLongLong();
            if (rollback && !other.db().rollback())
                throw std::runtime_error("no rollback");
            // Ends without closing anything, as a program that crashes.
            std::printf("ANSWER: %lld\n", last);
            std::fflush(stdout);
            std::_Exit(0);
        }
    } catch (const std::exception &e) {
        answer = QString::fromUtf8(e.what());
    }
    std::printf("ANSWER: %s\n", qPrintable(answer));
    return 0;
}

[[maybe_unused]] const bool otherProgramRegistered =
    kv::test::registerHelperProgram("ErpDbOtherProgram", otherProgramSession);

} // namespace

// SQLite's locks are dropped by the kernel when any descriptor of the process on the file closes (a file dialog
// that looks at the database): nothing another program does then may lose a session's commit.
TEST(ErpDbDriver, LookingAtTheDatabaseFileLosesNoCommit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    QStringList expected{QStringLiteral("1"), QStringLiteral("2")};
    {
        Db host(file);
        host.exec("CREATE TABLE KARVO.T_TRAVA (ID NUMBER)");
        host.exec("INSERT INTO KARVO.T_TRAVA (ID) VALUES (1)");
        // The program opens and closes the database and the files beside it, to look at them.
        for (const char *suffix : {"", "-wal", "-shm"}) {
            QFile look(file + QLatin1String(suffix));
            if (look.open(QIODevice::ReadOnly))
                look.read(100);
        }
        Db second(file);
        second.exec("INSERT INTO KARVO.T_TRAVA (ID) VALUES (2)");
        // Another program takes its turn twice, the sessions here commit in between.
        // (Refused once, it is refused again: it waits for the file as long as for a lock.)
        bool refused = false;
        for (int turn : {3, 5}) {
            const QString answer = refused ? QString() : otherProgram(file, QStringLiteral("insert %1").arg(turn));
            if (answer == QLatin1String("COMMITTED")) {
                expected << QString::number(turn);
            } else if (!refused) {
                EXPECT_TRUE(answer.contains(QLatin1String("in use by another program"))) << answer.toStdString();
                refused = true;
            }
            const int mine = turn + 1;
            (turn == 3 ? host : second).exec(QStringLiteral("INSERT INTO KARVO.T_TRAVA (ID) VALUES (%1)").arg(mine));
            expected << QString::number(mine);
        }
        EXPECT_EQ(lockIds(second).toStdString(), expected.join(QLatin1Char(',')).toStdString());
    }
    {
        Db after(file);
        EXPECT_EQ(lockIds(after).toStdString(), expected.join(QLatin1Char(',')).toStdString());
    }
    // With the file let go, the other program works on it.
    EXPECT_EQ(otherProgram(file, QStringLiteral("insert 9")).toStdString(), "COMMITTED");
}

// A value drawn is not given again after the program that drew it ends abruptly, even in a transaction it
// rolled back.
TEST(ErpDbDriver, SequenceValuesAreNotGivenAgainAfterAnAbruptEnd)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    qlonglong last = 0;
    {
        Db a(file);
        a.exec("CREATE TABLE KARVO.T_TRAVA (ID NUMBER)");
        a.exec("CREATE SEQUENCE KARVO_GER.SQ_QUEDA");
        last = a.value("SELECT KARVO_GER.SQ_QUEDA.NEXTVAL FROM DUAL").toLongLong();
    }
    for (const char *action : {"draw and end abruptly", "draw in a transaction rolled back and end abruptly"}) {
        const qlonglong drawn = otherProgram(file, QString::fromLatin1(action)).toLongLong();
        EXPECT_EQ(drawn, last + 150) << action;
        Db b(file);
        last = b.value("SELECT KARVO_GER.SQ_QUEDA.NEXTVAL FROM DUAL").toLongLong();
        EXPECT_GT(last, drawn) << action;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TRAVA").toInt(), 0);
    }
}

// The sequences are in the database file: a copy of the file goes on from where they were.
TEST(ErpDbDriver, SequencesTravelWithTheDatabaseFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    const QString copy = dir.filePath("copia.db");
    {
        Db a(file);
        a.exec("CREATE SEQUENCE KARVO_GER.SQ_COPIA START WITH 7");
        EXPECT_EQ(a.value("SELECT KARVO_GER.SQ_COPIA.NEXTVAL FROM DUAL").toInt(), 7);
        EXPECT_EQ(a.value("SELECT KARVO_GER.SQ_COPIA.NEXTVAL FROM DUAL").toInt(), 8);
    }
    ASSERT_TRUE(QFile::copy(file, copy));
    Db b(copy);
    // A program that ended cleanly leaves no gap.
    EXPECT_EQ(b.value("SELECT KARVO_GER.SQ_COPIA.NEXTVAL FROM DUAL").toInt(), 9);
    EXPECT_FALSE(QFile::exists(file + ".seq"));
}

// The columns a connection knows of the database's tables (read once per program while the schema stays) follow
// every change of the schema made before it opened: by another connection, by another program, and only what a
// transaction committed.
TEST(ErpDbDriver, ConnectionsKnowTheColumnsOfTheSchemaAsItStandsWhenTheyOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    Db a(file);
    a.exec("CREATE TABLE KARVO.T_CATALOGO (ID NUMBER(10))");
    Db b(file);
    EXPECT_EQ(connectionOf(b.db())->tableColumns("KARVO.T_CATALOGO"), QStringList{"ID"});
    EXPECT_EQ(connectionOf(b.db())->columnIsDate("KARVO.T_CATALOGO", "QUANDO"), -1);

    a.exec("ALTER TABLE KARVO.T_CATALOGO ADD (QUANDO DATE)");
    a.exec("INSERT INTO KARVO.T_CATALOGO (ID, QUANDO) VALUES (1, TO_DATE('02/01/2024', 'DD/MM/YYYY'))");
    Db c(file);
    Connection *cc = connectionOf(c.db());
    EXPECT_EQ(cc->tableColumns("KARVO.T_CATALOGO"), (QStringList{"ID", "QUANDO"}));
    EXPECT_EQ(cc->columnIsDate("KARVO.T_CATALOGO", "QUANDO"), 1);
    // An expression of the new column is a date.
    EXPECT_EQ(c.value("SELECT NVL(QUANDO, QUANDO) FROM KARVO.T_CATALOGO").toDateTime(),
              QDateTime(QDate(2024, 1, 2), QTime(0, 0)));

    // Another program's change (SQLite's own connection, as any program's).
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
    sqlite3_busy_timeout(raw, 10000);
    EXPECT_EQ(
        sqlite3_exec(raw, "CREATE TABLE \"KARVO.T_OUTRO\" (DIA DATE, NOME VARCHAR2(10))", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
    Db d(file);
    EXPECT_EQ(connectionOf(d.db())->tableColumns("KARVO.T_OUTRO"), (QStringList{"DIA", "NOME"}));
    EXPECT_EQ(connectionOf(d.db())->columnClass("KARVO.T_OUTRO", "NOME"), ColumnClass::Text);

    // A table made in a transaction rolled back, then another in its place: only the one that stays is known.
    ASSERT_TRUE(a.db().transaction());
    a.exec("CREATE TABLE KARVO.T_DESFEITA (D NUMBER)");
    ASSERT_TRUE(a.db().rollback());
    a.exec("CREATE TABLE KARVO.T_FICA (N NUMBER)");
    Db e(file);
    for (Connection *x : {connectionOf(a.db()), connectionOf(e.db())}) {
        EXPECT_EQ(x->tableColumns("KARVO.T_DESFEITA"), QStringList());
        EXPECT_EQ(x->tableColumns("KARVO.T_FICA"), QStringList{"N"});
        EXPECT_EQ(x->tableColumns("KARVO.T_OUTRO"), (QStringList{"DIA", "NOME"}));
    }
    // Each connection's session tables are its own, beside the database's tables.
    EXPECT_EQ(connectionOf(e.db())->tableColumns("KARVO.CLAUSULA_IN"),
              (QStringList{"CHAVE", "NUMERO", "DATA", "CARACTER"}));
}

TEST(ErpDbDriver, OpensWithSchemaAndAnswersDualSysdateUser)
{
    Db d(QStringLiteral(":memory:"), QStringLiteral("karvo"));
    EXPECT_EQ(d.value("select 'x' from dual").toString(), "x");
    EXPECT_EQ(d.value("SELECT USER \"USER\" FROM DUAL").toString(), "KARVO");
    EXPECT_EQ(d.value("SELECT UID CODIGO_USER FROM DUAL").toLongLong(), 100);
    // SYSDATE is the clock's reading when the statement ran: between the readings taken around it.
    const QDateTime before = QDateTime::currentDateTime();
    const QVariant now = d.value("SELECT SYSDATE \"Data\" FROM DUAL");
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(now.metaType().id(), QMetaType::QDateTime);
    EXPECT_TRUE(before <= now.toDateTime() && now.toDateTime() <= after)
        << now.toDateTime().toString(Qt::ISODateWithMs).toStdString() << " not within "
        << before.toString(Qt::ISODateWithMs).toStdString() << " .. "
        << after.toString(Qt::ISODateWithMs).toStdString();
}

TEST(ErpDbDriver, OneNamedPlaceholderBindsEveryOccurrence)
{
    Db d;
    d.exec("CREATE TABLE KARVO.T_BIND (A NUMBER, B NUMBER, C VARCHAR2(10))");
    // :a stands twice before :b; names like :1 work too.
    QSqlQuery q(d.db());
    ASSERT_TRUE(q.prepare("INSERT INTO KARVO.T_BIND (A, B, C) VALUES (:a, :b + :a, :1)"));
    q.bindValue(":a", 2);
    q.bindValue(":b", 40);
    q.bindValue(":1", "x");
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.numRowsAffected(), 1);
    EXPECT_EQ(d.value("SELECT A || '/' || B || '/' || C FROM KARVO.T_BIND").toString(), "2/42/x");
    // Positional binds.
    QSqlQuery p(d.db());
    ASSERT_TRUE(p.prepare("SELECT COUNT(*) FROM KARVO.T_BIND WHERE A = ? AND B = ?"));
    p.addBindValue(2);
    p.addBindValue(42);
    ASSERT_TRUE(p.exec());
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toInt(), 1);
    // '' is NULL, as bind and as literal.
    d.exec("INSERT INTO KARVO.T_BIND (A, C) VALUES (3, :c)", {{":c", QString("")}});
    EXPECT_EQ(d.value("SELECT COUNT(*) FROM KARVO.T_BIND WHERE C IS NULL").toInt(), 1);
    EXPECT_EQ(d.value("SELECT COUNT(*) FROM KARVO.T_BIND WHERE C = ''").toInt(), 0);
}

TEST(ErpDbDriver, NavigatesBothWaysAndRestartsOnReExec)
{
    Db d;
    Builder b(d.db());
    for (int i = 1; i <= 5; ++i)
        b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", i}, {"RAZAO_SOCIAL", QString("E%1").arg(i)}});
    QSqlQuery q(d.db());
    ASSERT_TRUE(q.prepare(
        "select codigo_empresa, razao_social from karvo_fis.empresa where codigo_empresa >= :min order by 1"));
    q.bindValue(":min", 2);
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(q.size(), 4);
    EXPECT_EQ(q.record().fieldName(0), "CODIGO_EMPRESA");
    ASSERT_TRUE(q.last());
    EXPECT_EQ(q.value(0).toInt(), 5);
    ASSERT_TRUE(q.previous());
    EXPECT_EQ(q.value("RAZAO_SOCIAL").toString(), "E4");
    ASSERT_TRUE(q.seek(0));
    EXPECT_EQ(q.value(0).toInt(), 2);
    ASSERT_TRUE(q.exec()); // again: starts before the first row
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);

    QSqlQueryModel model;
    model.setQuery("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA DESC", d.db());
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), "E1");
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 5);
}

TEST(ErpDbDriver, DatesAreDaysSince1899AndComeBackAsDateTimes)
{
    Db d;
    d.exec("CREATE TABLE KARVO.T_DATA (ID NUMBER, D DATE)");
    struct Case {
        int id;
        QDateTime value;
        double days;
    };
    const Case cases[] = {
        {1, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 45366.0},
        {2, QDateTime(QDate(2024, 3, 15), QTime(18, 0)), 45366.75},
        {3, QDateTime(QDate(1899, 12, 30), QTime(6, 0)), 0.25},
        {4, QDateTime(QDate(1850, 1, 1), QTime(12, 0)), -18259.5},
    };
    for (const Case &c : cases)
        d.exec("INSERT INTO KARVO.T_DATA (ID, D) VALUES (:id, :d)", {{":id", c.id}, {":d", c.value}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QVariant back = d.value("SELECT D FROM KARVO.T_DATA WHERE ID = :id", {{":id", c.id}});
        EXPECT_EQ(back.metaType().id(), QMetaType::QDateTime);
        EXPECT_EQ(back.toDateTime(), c.value);
        EXPECT_DOUBLE_EQ(
            d.value("SELECT D - TO_DATE('30/12/1899', 'DD/MM/YYYY') FROM KARVO.T_DATA WHERE ID = :id", {{":id", c.id}})
                .toDouble(),
            c.days);
        // TRUNC keeps the day, also before 1899-12-30.
        EXPECT_EQ(d.value("SELECT TRUNC(D) FROM KARVO.T_DATA WHERE ID = :id", {{":id", c.id}}).toDateTime(),
                  QDateTime(c.value.date(), QTime(0, 0)));
    }
    // A QDate binds as midnight; a UTC time is stored as local wall-clock time (TZ is America/Sao_Paulo).
    d.exec("INSERT INTO KARVO.T_DATA (ID, D) VALUES (5, :d)", {{":d", QDate(2024, 1, 2)}});
    EXPECT_EQ(d.value("SELECT D FROM KARVO.T_DATA WHERE ID = 5").toDateTime(),
              QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    d.exec("INSERT INTO KARVO.T_DATA (ID, D) VALUES (6, :d)",
           {{":d", QDateTime(QDate(2024, 1, 2), QTime(15, 0), Qt::UTC)}});
    EXPECT_EQ(d.value("SELECT TO_CHAR(D, 'dd/mm/yyyy hh24:mi:ss') FROM KARVO.T_DATA WHERE ID = 6").toString(),
              "02/01/2024 12:00:00");
    // Date arithmetic and comparisons with SYSDATE.
    setServerTime(d.db(), QDateTime(QDate(2024, 3, 20), QTime(10, 30)));
    EXPECT_EQ(d.value("SELECT COUNT(*) FROM KARVO.T_DATA WHERE D >= SYSDATE - 30").toInt(), 2);
    EXPECT_EQ(d.value("SELECT TRUNC(SYSDATE) - 30 FROM DUAL").toDateTime(), QDateTime(QDate(2024, 2, 19), QTime(0, 0)));
    EXPECT_EQ(d.value("SELECT MAX(D) FROM KARVO.T_DATA").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(18, 0)));
    EXPECT_EQ(d.value("SELECT (SELECT MIN(D) FROM KARVO.T_DATA WHERE ID > 1) PRIMEIRA FROM DUAL").toDateTime(),
              QDateTime(QDate(1850, 1, 1), QTime(12, 0)));
    EXPECT_EQ(d.value("SELECT TRUNC(SYSDATE) + 1 - 1 / 86400 FROM DUAL").toDateTime(),
              QDateTime(QDate(2024, 3, 20), QTime(23, 59, 59)));
    EXPECT_EQ(d.value("SELECT (SYSDATE - TRUNC(SYSDATE)) * 24 FROM DUAL").toDouble(), 10.5);
    EXPECT_EQ(d.value("SELECT SYSDATE - TO_DATE('20/03/2024', 'DD/MM/YYYY') FROM DUAL").toDouble(), 0.4375);
}

TEST(ErpDbDriver, TransactionsRollBackAndOtherConnectionsSeeOnlyCommittedRows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    Db a(file);
    Db b(file);
    a.exec("CREATE TABLE KARVO.T_TX (ID NUMBER)");
    // Autocommit outside a transaction.
    a.exec("INSERT INTO KARVO.T_TX (ID) VALUES (1)");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 1);
    ASSERT_TRUE(a.db().transaction());
    a.exec("INSERT INTO KARVO.T_TX (ID) VALUES (2)");
    EXPECT_EQ(a.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 2);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 1);
    ASSERT_TRUE(a.db().rollback());
    EXPECT_EQ(a.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 1);
    ASSERT_TRUE(a.db().transaction());
    a.exec("INSERT INTO KARVO.T_TX (ID) VALUES (3)");
    ASSERT_TRUE(a.db().commit());
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 2);
    // A block that commits inside a transaction: the rows are visible at once, the transaction goes on.
    ASSERT_TRUE(a.db().transaction());
    a.exec("BEGIN INSERT INTO KARVO.T_TX (ID) VALUES (4); COMMIT; END;");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 3);
    a.exec("INSERT INTO KARVO.T_TX (ID) VALUES (5)");
    ASSERT_TRUE(a.db().rollback());
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 3);
    // A second open of a set-up file writes nothing: it works while another connection holds a write transaction.
    ASSERT_TRUE(a.db().transaction());
    a.exec("INSERT INTO KARVO.T_TX (ID) VALUES (6)");
    Db c(file);
    EXPECT_EQ(c.value("SELECT COUNT(*) FROM KARVO.T_TX").toInt(), 3);
    ASSERT_TRUE(a.db().commit());
}

TEST(ErpDbDriver, SequencesAreNotTransactional)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    Db a(file);
    Db b(file);
    a.exec("CREATE SEQUENCE KARVO_VEN.SQ_TESTE START WITH 10");
    EXPECT_EQ(a.value("SELECT KARVO_VEN.SQ_TESTE.NEXTVAL SEQUENCIAL FROM DUAL").toInt(), 10);
    ASSERT_TRUE(a.db().transaction());
    EXPECT_EQ(a.value("SELECT SQ_TESTE.NEXTVAL FROM DUAL").toInt(), 11);
    // The other connection is not blocked by the open transaction.
    EXPECT_EQ(b.value("SELECT karvo_ven.sq_teste.nextval FROM DUAL").toInt(), 12);
    ASSERT_TRUE(a.db().rollback());
    EXPECT_EQ(a.value("SELECT KARVO_VEN.SQ_TESTE.NEXTVAL FROM DUAL").toInt(), 13);
    EXPECT_EQ(a.value("SELECT KARVO_VEN.SQ_TESTE.CURRVAL FROM DUAL").toInt(), 13);
    EXPECT_TRUE(a.error("SELECT KARVO_VEN.SQ_NAO_EXISTE.NEXTVAL FROM DUAL").contains("ORA-02289"));
    // Private in-memory databases have their own sequences.
    Db m;
    EXPECT_EQ(m.value("SELECT KARVO_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL FROM DUAL").toInt(), 1);
    EXPECT_EQ(m.value("SELECT KARVO_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL FROM DUAL").toInt(), 2);
}

namespace {

// A sequence's mark in the database file, as the connection sees it (its open transaction's writes included).
qlonglong markSeen(Db &d, const char *sequence)
{
    sqlite3 *h = connectionOf(d.db())->handle();
    sqlite3_stmt *st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, "SELECT VALUE FROM KV$SEQUENCES WHERE NAME = ?1", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, sequence, -1, SQLITE_STATIC);
    const qlonglong mark = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return mark;
}

} // namespace

// While a connection of the program holds the write lock, a sequence's mark goes with its transaction: after every
// statement, whatever took the mark away (a statement or a block that drew past it and failed, another connection
// that drew past it meanwhile), the transaction holds a mark at or beyond every value given, and so does the file
// after its commit or rollback.
TEST(ErpDbDriver, AWriteTransactionHoldsAMarkBeyondEveryValueGiven)
{
    const struct {
        const char *what;
        const char *failing; // draws past the mark, then fails
    } cases[] = {
        {"statement", "INSERT INTO KARVO.T_MARCA (ID, N) VALUES (1, KARVO_GER.SQ_MARCA.NEXTVAL)"},
        {"block", "BEGIN INSERT INTO KARVO.T_MARCA (ID, N) VALUES (2, KARVO_GER.SQ_MARCA.NEXTVAL); "
                  "INSERT INTO KARVO.T_MARCA (ID, N) VALUES (1, 0); END;"},
    };
    constexpr char kSeq[] = "KARVO_GER.SQ_MARCA";
    for (const auto &c : cases) {
        for (const bool commit : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (commit ? ", committed" : ", rolled back"));
            QTemporaryDir dir;
            const QString file = dir.filePath("erp.db");
            Db a(file);
            Db b(file);
            a.exec("CREATE TABLE KARVO.T_MARCA (ID NUMBER PRIMARY KEY, N NUMBER)");
            a.exec("CREATE SEQUENCE KARVO_GER.SQ_MARCA");
            qlonglong last = 0;
            const auto draw = [&](Db &d, qlonglong count) {
                for (qlonglong n = 0; n < count; ++n)
                    last = d.value("SELECT KARVO_GER.SQ_MARCA.NEXTVAL FROM DUAL").toLongLong();
            };
            ASSERT_TRUE(a.db().transaction());
            a.exec("INSERT INTO KARVO.T_MARCA (ID, N) VALUES (1, 0)");
            draw(a, 1);
            EXPECT_GE(markSeen(a, kSeq), last);
            // The other connection draws past the mark; the mark cannot be written beside the lock a holds.
            draw(b, 100);
            a.exec("UPDATE KARVO.T_MARCA SET N = 1 WHERE ID = 1");
            EXPECT_GE(markSeen(a, kSeq), last);
            // Up to the mark, then a statement that draws past it and fails.
            draw(a, markSeen(a, kSeq) - last);
            EXPECT_EQ(markSeen(a, kSeq), last);
            EXPECT_FALSE(a.error(c.failing).isEmpty());
            last = a.value("SELECT KARVO_GER.SQ_MARCA.CURRVAL FROM DUAL").toLongLong();
            EXPECT_GE(markSeen(a, kSeq), last);
            a.exec("UPDATE KARVO.T_MARCA SET N = 2 WHERE ID = 1");
            EXPECT_GE(markSeen(a, kSeq), last);
            draw(a, 1);
            EXPECT_GE(markSeen(a, kSeq), last);
            ASSERT_TRUE(commit ? a.db().commit() : a.db().rollback());
            EXPECT_GE(markSeen(b, kSeq), last);
            EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.T_MARCA").toInt(), commit ? 1 : 0);
            const qlonglong before = last;
            draw(b, 1);
            EXPECT_EQ(last, before + 1);
            EXPECT_GE(markSeen(a, kSeq), last);
        }
    }
}

TEST(ErpDbDriver, ADatabaseBuiltAnewStartsItsSequencesAgain)
{
    // Only the database file is removed; its sequence side file stays behind.
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    qlonglong first = 0;
    {
        Db a(file);
        a.exec("CREATE SEQUENCE KARVO_GER.SEQ_TESTE_NOVO");
        first = a.value("SELECT KARVO_GER.SEQ_TESTE_NOVO.NEXTVAL FROM DUAL").toLongLong();
        a.value("SELECT KARVO_GER.SEQ_TESTE_NOVO.NEXTVAL FROM DUAL");
    }
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(file + suffix);
    Db b(file);
    b.exec("CREATE SEQUENCE KARVO_GER.SEQ_TESTE_NOVO");
    EXPECT_EQ(b.value("SELECT KARVO_GER.SEQ_TESTE_NOVO.NEXTVAL FROM DUAL").toLongLong(), first);
}

TEST(ErpDbDriver, SessionTablesArePrivateToTheConnection)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    Db a(file);
    Db b(file);
    a.exec("INSERT INTO KARVO.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )",
           {{":CHAVE", 1}, {":DADOS", "15"}});
    EXPECT_EQ(a.value("SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 1").toInt(), 15);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN").toInt(), 0);
    // A date key given as text is converted under the session's date format.
    a.exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    a.exec("INSERT INTO KARVO.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )",
           {{":CHAVE", 2}, {":DADOS", "31/01/2024"}});
    EXPECT_EQ(a.value("SELECT DATA FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2").toDateTime(),
              QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    a.exec("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = :Chave", {{":Chave", 1}});
    EXPECT_EQ(a.value("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN").toInt(), 1);
}

TEST(ErpDbDriver, ReusedStatementsFollowTheTableAndTheirBinds)
{
    // The same text run again reuses its prepared statement: each run sees its
    // own binds and the table as it stands, also after the table changed.
    Db d;
    d.exec("CREATE TABLE KARVO_GER.TESTE_REUSO (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(20))");
    const QString insert = "INSERT INTO KARVO_GER.TESTE_REUSO (ID, NOME) VALUES (:ID, :NOME)";
    d.exec(insert, {{":ID", 1}, {":NOME", "um"}});
    d.exec(insert, {{":ID", 2}, {":NOME", QString()}});
    const QString byId = "SELECT NVL(NOME, '-') FROM KARVO_GER.TESTE_REUSO WHERE ID = :ID";
    EXPECT_EQ(d.value(byId, {{":ID", 1}}).toString(), "um");
    EXPECT_EQ(d.value(byId, {{":ID", 2}}).toString(), "-");
    EXPECT_TRUE(d.value(byId, {{":ID", 3}}).isNull());
    const QString all = "SELECT * FROM KARVO_GER.TESTE_REUSO WHERE ID = 1";
    QSqlQuery before(d.db());
    ASSERT_TRUE(before.exec(all));
    EXPECT_EQ(before.record().count(), 2);
    d.exec("ALTER TABLE KARVO_GER.TESTE_REUSO ADD (VALOR NUMBER)");
    QSqlQuery after(d.db());
    ASSERT_TRUE(after.exec(all));
    EXPECT_EQ(after.record().count(), 3);
}

TEST(ErpDbDriver, RoleNeedsThePasswordWhichNeverReachesTheLog)
{
    Db d;
    const QString good = QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + rolePassword();
    EXPECT_TRUE(d.error("SET ROLE KARVO_USER IDENTIFIED BY WRONG").contains("ORA-01979"));
    EXPECT_EQ(d.error(good), QString());
    EXPECT_TRUE(d.error("SET ROLE OUTRO_PAPEL IDENTIFIED BY X").contains("ORA-01919"));
    d.exec("SELECT :SENHA_WS, :codigo FROM DUAL", {{":SENHA_WS", "segredo"}, {":codigo", 7}});
    const QString log = statementLog(d.db()).join("\n");
    EXPECT_FALSE(log.contains(rolePassword()));
    EXPECT_FALSE(log.contains("WRONG"));
    EXPECT_FALSE(log.contains("segredo"));
    EXPECT_TRUE(log.contains("IDENTIFIED BY ***"));
    EXPECT_TRUE(log.contains(":codigo=7"));
    clearStatementLog(d.db());
    EXPECT_TRUE(statementLog(d.db()).isEmpty());
}

TEST(ErpDbDriver, LogonChecksAStoredPasswordAsTyped)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("erp.db");
    Db admin(file);
    setUserPassword(admin.db(), QStringLiteral("expedicao"), QStringLiteral("MiXeD sénha"));
    const qlonglong expedicaoId = admin.value("SELECT USER# FROM SYS.USER$ WHERE NAME = 'EXPEDICAO'").toLongLong();
    EXPECT_GT(expedicaoId, 100);
    struct Case {
        const char *user;
        const char *password;
        bool opens;
    } cases[] = {
        {"EXPEDICAO", "MiXeD sénha", true},
        {"expedicao", "MiXeD sénha", true},
        {"EXPEDICAO", "mixed sénha", false},
        {"EXPEDICAO", "MIXED SÉNHA", false},
        {"EXPEDICAO", "MiXeD sénha ", false},
        {"EXPEDICAO", "", false},
        {"KARVO", "qualquer", true}, // no stored password: as before
        {"NOVO", "", true},
    };
    for (const Case &c : cases) {
        const QString user = QString::fromUtf8(c.user), password = QString::fromUtf8(c.password);
        SCOPED_TRACE(user.toStdString() + "/" + c.password);
        const QString name = uniqueName();
        try {
            QSqlDatabase db = open(name, file, user, password);
            EXPECT_TRUE(c.opens);
            EXPECT_EQ(erpdb_test::firstValue(db, "SELECT USER FROM DUAL").toString(), user.toUpper());
            if (user.toUpper() == "EXPEDICAO") {
                EXPECT_EQ(erpdb_test::firstValue(db, "SELECT UID FROM DUAL").toLongLong(), expedicaoId);
            }
            db.close();
        } catch (const std::runtime_error &e) {
            EXPECT_FALSE(c.opens);
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.contains("ORA-01017: invalid username/password; logon denied")) << e.what();
            EXPECT_FALSE(!password.isEmpty() && text.contains(password)) << e.what();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Only a salted verifier is stored; nothing of the password is logged.
    const QString stored = admin.value("SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'EXPEDICAO'").toString();
    EXPECT_TRUE(stored.startsWith("PBKDF2-SHA256$")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("MiXeD"));
    setUserPassword(admin.db(), QStringLiteral("OUTRO"), QStringLiteral("MiXeD sénha"));
    EXPECT_NE(admin.value("SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'OUTRO'").toString(), stored);
    EXPECT_FALSE(statementLog(admin.db()).join("\n").contains("MiXeD"));
    // An empty password removes the check.
    setUserPassword(admin.db(), QStringLiteral("EXPEDICAO"), QString());
    Db any(file, QStringLiteral("EXPEDICAO"), QStringLiteral("outra"));
    EXPECT_EQ(any.value("SELECT USER FROM DUAL").toString(), "EXPEDICAO");
}

TEST(ErpDbDriver, BlobsAndBuilderDefaults)
{
    Db d;
    d.exec("CREATE TABLE KARVO.T_ARQ (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(20) NOT NULL, CONTEUDO BLOB, "
           "CRIADO DATE DEFAULT SYSDATE, QTDE NUMBER NOT NULL)");
    QByteArray bytes("\x00\x01\xff zip", 7);
    Builder b(d.db());
    Builder::setDefaults("KARVO.T_ARQ", {{"NOME", "padrao"}});
    b.insert("KARVO.T_ARQ", {{"CONTEUDO", bytes}}).insert("KARVO.T_ARQ", {{"NOME", "outro"}});
    QSqlQuery q(d.db());
    ASSERT_TRUE(q.exec("SELECT ID, NOME, CONTEUDO, CRIADO, QTDE FROM KARVO.T_ARQ ORDER BY ID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1); // the next key
    EXPECT_EQ(q.value(1).toString(), "padrao");
    EXPECT_EQ(q.value(2).toByteArray(), bytes);
    EXPECT_TRUE(q.value(3).toDateTime().isValid());
    EXPECT_EQ(q.value(4).toInt(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "outro");
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_THROW(b.insert("KARVO.T_ARQ", {{"NAO_EXISTE", 1}}), std::runtime_error);
    EXPECT_THROW(b.insert("KARVO.NAO_EXISTE", {}), std::runtime_error);
    EXPECT_TRUE(statementLog(d.db()).filter("INSERT").isEmpty()) << "builder rows are not logged";
}

namespace {

// Everything the schema files leave in a database: its objects, the files recorded and each sequence's next value.
QStringList schemaOf(Db &d)
{
    QStringList out;
    sqlite3 *h = connectionOf(d.db())->handle();
    for (const char *sql :
         {"SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master ORDER BY type, name",
          "SELECT FILE || ' ' || HASH FROM KV$SCHEMA ORDER BY FILE"}) {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const char *seq : {"KARVO_MAT.SQ_INTEGRACAO_LOG", "SYS.JOBSEQ", "KARVO_VEN.SQ_ROMANEIO"})
        out << QStringLiteral("%1 %2").arg(
            QLatin1String(seq),
            d.value(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QLatin1String(seq))).toString());
    return out;
}

} // namespace

// The tests' in-memory databases start as a copy of a built database: the same schema, sequences and dictionary
// as one built from the schema files, and a copy: what one database writes, the next does not see.
TEST(ErpDbDriver, ADatabaseCopiedFromTheTemplateIsTheOneTheSchemaFilesBuild)
{
    const QByteArray template_ = qgetenv(kTemplateVariable);
    ASSERT_FALSE(template_.isEmpty()) << "the test run names no template database";
    QStringList copied;
    {
        Db a;
        copied = schemaOf(a);
        a.exec("CREATE TABLE KARVO.T_SO_NESTA (ID NUMBER)");
    }
    qunsetenv(kTemplateVariable);
    QStringList built;
    {
        Db b;
        built = schemaOf(b);
    }
    qputenv(kTemplateVariable, template_);
    EXPECT_GT(copied.size(), 100);
    EXPECT_EQ(copied, built);
    Db c;
    EXPECT_FALSE(c.error("SELECT COUNT(*) FROM KARVO.T_SO_NESTA").isEmpty());

    // A template that is not a database is refused with its name.
    QTemporaryDir dir;
    QFile junk(dir.filePath("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    qputenv(kTemplateVariable, QFile::encodeName(junk.fileName()));
    EXPECT_THROW(Db{}, std::runtime_error);
    qputenv(kTemplateVariable, template_);
}
