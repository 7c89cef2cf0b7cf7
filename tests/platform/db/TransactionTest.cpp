// The transaction scope: it starts a transaction or joins the open one, and
// ends only the one it started.
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "standin/erpdb/ErpDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kv;

namespace {

// Gives every test its own in-memory database under a fresh connection name, with one table and a
// Database attached to that connection. The helpers find the connection by name, so what they
// write falls into the transaction the test opened through database.
class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt keeps connections in a process-wide registry keyed by name; a new UUID keeps one test
        // from meeting another's connection.
        conn = QUuid::createUuid().toString();
        ASSERT_NO_THROW(standin::erpdb::open(conn, QStringLiteral(":memory:")));
        // The false only fetches the handle and keeps Qt from opening the connection by itself.
        ASSERT_NO_THROW(standin::erpdb::runScript(
            QSqlDatabase::database(conn, false),
            QStringLiteral("CREATE TABLE KARVO_GER.TESTE_ITEM (ID NUMBER(10) NOT NULL PRIMARY KEY)")));
        database = std::make_unique<Database>("Data_Base");
        database->attach(conn);
    }

    void TearDown() override
    {
        // The Database goes first: removeDatabase expects nothing to use the connection any more.
        database.reset();
        QSqlDatabase::removeDatabase(conn);
    }

    // ID is the primary key, so inserting the same id twice fails unless the first row was rolled
    // back. A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    void insere(int id)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KARVO_GER.TESTE_ITEM (ID) VALUES (%1)").arg(id)))
            << q.lastError().text().toStdString();
    }

    // Counts on the connection that writes, so uncommitted rows are included. Gives -1 when no row
    // can be read, which no test expects.
    int linhas()
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_GER.TESTE_ITEM")))
            << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }

    QString conn;
    std::unique_ptr<Database> database;
};

TEST_F(TransactionTest, StartsAndCommitsItsOwnTransaction)
{
    {
        Transaction t(*database);
        EXPECT_TRUE(t.owns());
        EXPECT_TRUE(database->inTransaction());
        insere(1);
        t.commit();
        EXPECT_FALSE(database->inTransaction());
    }
    // A row still pending after the commit would vanish with this rollback and the count would be
    // 0.
    database->startTransaction();
    database->rollback();
    EXPECT_EQ(linhas(), 1);
}

TEST_F(TransactionTest, LeftWithoutCommitRollsItsOwnTransactionBack)
{
    struct Caso {
        const char *nome;
        bool falha;
    } casos[] = {{"scope left by an exception", true}, {"scope left without commit", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            Transaction t(*database);
            insere(1);
            if (c.falha)
                throw std::runtime_error("falhou");
        } catch (const std::runtime_error &) {
        }
        EXPECT_FALSE(database->inTransaction());
        EXPECT_EQ(linhas(), 0);
    }
}

TEST_F(TransactionTest, JoinsTheCallersTransactionAndLeavesItsEndToTheCaller)
{
    database->startTransaction();
    // An unchanged serial is the proof that the caller's transaction is still the open one.
    const quint64 doChamador = database->transactionSerial();
    insere(1);
    {
        Transaction t(*database);
        EXPECT_FALSE(t.owns());
        insere(2);
        t.commit();
        EXPECT_EQ(database->transactionSerial(), doChamador) << "the commit of a joined scope ends nothing";
    }
    try {
        Transaction t(*database);
        insere(3);
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(database->transactionSerial(), doChamador) << "a failed joined scope rolls nothing back";
    {
        Transaction t(*database);
        t.rollback();
    }
    EXPECT_EQ(database->transactionSerial(), doChamador);
    // Row 1 is the caller's, row 2 came from the committed scope and row 3 from the one left by an
    // exception.
    EXPECT_EQ(linhas(), 3);
    database->rollback();
    EXPECT_EQ(linhas(), 0) << "every write belonged to the caller's transaction";
}

TEST_F(TransactionTest, NestedScopesCommitOnceAtTheOutermost)
{
    {
        Transaction externa(*database);
        insere(1);
        {
            Transaction interna(*database);
            EXPECT_FALSE(interna.owns());
            insere(2);
            interna.commit();
        }
        EXPECT_TRUE(database->inTransaction());
        try {
            Transaction interna(*database);
            insere(3);
            throw std::runtime_error("falhou");
        } catch (const std::runtime_error &) {
        }
        EXPECT_TRUE(database->inTransaction()) << "the outer scope decides";
        externa.commit();
    }
    EXPECT_FALSE(database->inTransaction());
    // Row 3 stays although its inner scope failed, because the outer commit covers all three
    // writes.
    EXPECT_EQ(linhas(), 3);
}

TEST_F(TransactionTest, EndsOnlyTheTransactionItStarted)
{
    // Someone else ended the scope's transaction and opened another: the
    // scope neither commits nor rolls back that one.
    for (bool confirma : {true, false}) {
        SCOPED_TRACE(confirma ? "commit" : "rollback");
        {
            Transaction t(*database);
            // From here on the open transaction is no longer the one t started.
            database->commit();
            database->startTransaction();
            insere(1);
            if (confirma)
                t.commit();
            else
                t.rollback();
            EXPECT_TRUE(database->inTransaction());
        }
        // Checked again because the scope's destructor has now run too.
        EXPECT_TRUE(database->inTransaction());
        EXPECT_EQ(linhas(), 1);
        // Removes row 1, so that the second pass can insert it again.
        database->rollback();
    }
}

} // namespace
