// Datasets over the ERP database stand-in, on tables of a test schema.
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "standin/erpdb/ErpDb.h"
#include "tests/support/QtPrint.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace kv;

namespace {

class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = QUuid::createUuid().toString();
        ASSERT_NO_THROW(standin::erpdb::open(conn, QStringLiteral(":memory:")));
        ASSERT_NO_THROW(standin::erpdb::runScript(QSqlDatabase::database(conn, false), QStringLiteral(R"(
            CREATE TABLE KARVO_GER.TESTE_CATEGORIA (
              ID NUMBER(10) NOT NULL PRIMARY KEY,
              DESCRICAO VARCHAR2(60)
            );
            CREATE TABLE KARVO_GER.TESTE_PEDIDO (
              ID NUMBER(10) NOT NULL PRIMARY KEY,
              NOME VARCHAR2(60) NOT NULL,
              VALOR NUMBER(12,2),
              CAT NUMBER(10),
              DATA DATE
            );
            INSERT INTO KARVO_GER.TESTE_CATEGORIA (ID, DESCRICAO) VALUES (1, 'Bovinos');
            INSERT INTO KARVO_GER.TESTE_CATEGORIA (ID, DESCRICAO) VALUES (2, 'Suinos');
            INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (10, 'Alfa', 1.5, 1);
            INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (20, 'Beta', 2.5, 2);
            INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (30, 'Alfa', 3.5, 1)
        )")));
        database = std::make_unique<Database>("Data_Base");
        database->attach(conn);
    }

    void TearDown() override
    {
        database.reset();
        QSqlDatabase::removeDatabase(conn);
    }

    QSqlDatabase db() const { return QSqlDatabase::database(conn, false); }

    void exec(const QString &sql)
    {
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // "ID:NOME:VALOR" of every row of TESTE_PEDIDO, in key order.
    QStringList table()
    {
        QSqlQuery q(db());
        q.exec("SELECT ID, NOME, VALOR FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
        QStringList out;
        // A Null reads back typed (a Null NUMBER is a null double): show it as "".
        auto text = [&q](int i) { return q.isNull(i) ? QString() : q.value(i).toString(); };
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(text(0), text(1), text(2));
        return out;
    }

    // The list query: base columns plus a looked-up description.
    std::unique_ptr<Query> pedidos(bool cached = true)
    {
        auto q = std::make_unique<Query>("data_base");
        q->setSql(QStringList{"SELECT P.ID, P.NOME, P.VALOR, C.DESCRICAO",
                              "  FROM KARVO_GER.TESTE_PEDIDO P LEFT JOIN KARVO_GER.TESTE_CATEGORIA C ON C.ID = P.CAT",
                              "/* Clausula ORDER BY */", "ORDER BY P.ID"});
        q->setCachedUpdates(cached);
        q->setUpdateTable("KARVO_GER.TESTE_PEDIDO");
        q->setKeyFields("ID");
        q->afterOpen = [](Dataset &d) { d.fieldByName("DESCRICAO")->setProviderFlags({}); };
        return q;
    }

    QString conn;
    std::unique_ptr<Database> database;
};

TEST_F(DatasetTest, CachedUpdatesRoundTrip)
{
    auto q = pedidos();
    q->open();
    ASSERT_EQ(q->recordCount(), 3);

    q->locate("ID", 20);
    q->edit();
    q->fieldByName("nome")->setAsString("Beta 2");
    q->fieldByName("DESCRICAO")->setAsString("never written");
    q->post();
    q->locate("ID", 30);
    q->deleteRecord();
    q->append();
    q->fieldByName("ID")->setAsInteger(40);
    q->fieldByName("NOME")->setAsString("Gama");
    q->fieldByName("VALOR")->setAsFloat(4.25);
    q->post();

    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "20:Beta:2.5", "30:Alfa:3.5"})); // nothing written yet
    EXPECT_EQ(q->applyUpdates(-1), 0);
    EXPECT_TRUE(q->applyErrors().isEmpty());
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "20:Beta 2:2.5", "40:Gama:4.25"}));
    // Applied rows are not written twice.
    EXPECT_EQ(q->applyUpdates(-1), 0);
    EXPECT_EQ(table().size(), 3);
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());

    // A later edit after the commit finds the row by its key as written.
    q->locate("ID", 40);
    q->edit();
    q->fieldByName("VALOR")->setAsFloat(5);
    q->post();
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(table().last(), "40:Gama:5");
}

TEST_F(DatasetTest, CancelUpdatesPutsEveryRowBack)
{
    auto q = pedidos();
    q->open();
    q->first();
    q->edit();
    q->fieldByName("NOME")->setAsString("changed");
    q->post();
    q->next();
    q->deleteRecord();
    q->insert();
    q->fieldByName("ID")->setAsInteger(5);
    q->fieldByName("NOME")->setAsString("new");
    q->post();
    ASSERT_EQ(q->recordCount(), 3);

    q->cancelUpdates();
    EXPECT_FALSE(q->updatesPending());
    ASSERT_EQ(q->recordCount(), 3);
    QStringList rows;
    for (q->first(); !q->eof(); q->next())
        rows << q->fieldByName("ID")->asString() + ":" + q->fieldByName("NOME")->asString();
    EXPECT_EQ(rows, QStringList({"10:Alfa", "20:Beta", "30:Alfa"}));
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "20:Beta:2.5", "30:Alfa:3.5"}));
}

// Cells changed in separate edits, the key among them: the statement finds the
// row by the key the database holds and writes every changed cell; a cell put
// back as it was loaded leaves the row unmodified.
TEST_F(DatasetTest, CellsChangedInSeparateEditsAreWrittenTogether)
{
    auto q = pedidos();
    q->open();
    q->locate("ID", 20);
    q->edit();
    q->fieldByName("NOME")->setAsString("Beta 2");
    q->post();
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Modified);
    q->edit();
    q->fieldByName("NOME")->setAsString("Beta");
    q->post();
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Unmodified);
    q->edit();
    q->fieldByName("ID")->setAsInteger(21);
    q->post();
    q->edit();
    q->fieldByName("VALOR")->setAsFloat(7);
    q->cancel();
    EXPECT_EQ(q->fieldByName("VALOR")->asFloat(), 2.5);
    q->edit();
    q->fieldByName("VALOR")->setAsFloat(8);
    q->post();
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "21:Beta:8", "30:Alfa:3.5"}));
    q->commitUpdates();
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Unmodified);
    q->edit();
    q->fieldByName("NOME")->setAsString("Beta 3");
    q->post();
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "21:Beta 3:8", "30:Alfa:3.5"}));
}

TEST_F(DatasetTest, FailingApplyReportsItsCountAndKeepsTheLog)
{
    auto q = pedidos();
    q->setCheckRequired(false);
    q->open();
    q->append(); // duplicate key
    q->fieldByName("ID")->setAsInteger(10);
    q->fieldByName("NOME")->setAsString("dup");
    q->post();
    q->append(); // NOT NULL violated in the database
    q->fieldByName("ID")->setAsInteger(50);
    q->post();
    q->append(); // fine
    q->fieldByName("ID")->setAsInteger(60);
    q->fieldByName("NOME")->setAsString("ok");
    q->post();

    EXPECT_EQ(q->applyUpdates(-1), 2);
    ASSERT_EQ(q->applyErrors().size(), 2);
    // Each failure carries the database's own reason.
    EXPECT_TRUE(q->applyErrors().at(0).contains("ORA-00001")) << q->applyErrors().at(0).toStdString();
    EXPECT_TRUE(q->applyErrors().at(1).contains("ORA-01400")) << q->applyErrors().at(1).toStdString();
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(table().size(), 4); // the good row went through
    EXPECT_EQ(table().last(), "60:ok:");

    // With a limit of 0 the first failure stops the run.
    EXPECT_EQ(q->applyUpdates(0), 1);
    EXPECT_EQ(q->applyErrors().size(), 1);

    // Fixed rows apply on the next run; the written one is not repeated.
    q->locate("NOME", "dup");
    q->edit();
    q->fieldByName("ID")->setAsInteger(11);
    q->post();
    q->locate("ID", 50);
    q->edit();
    q->fieldByName("NOME")->setAsString("named");
    q->post();
    EXPECT_EQ(q->applyUpdates(-1), 0);
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "11:dup:", "20:Beta:2.5", "30:Alfa:3.5", "50:named:", "60:ok:"}));
}

TEST_F(DatasetTest, GeneratedStatementsWriteBaseColumnsAndFindTheRowByKey)
{
    auto q = pedidos();
    q->open();
    ASSERT_TRUE(q->fieldByName("ID")->providerFlags().testFlag(ProviderFlag::InKey));
    ASSERT_FALSE(q->fieldByName("NOME")->providerFlags().testFlag(ProviderFlag::InWhere));

    std::vector<Variant> old{Variant(10), Variant("Alfa"), Variant(1.5), Variant("Bovinos")};
    std::vector<Variant> now{Variant(10), Variant("Omega"), Variant(1.5), Variant("Outra")};
    EXPECT_EQ(q->generatedSql(Dataset::WriteKind::Modify, now, old),
              "UPDATE KARVO_GER.TESTE_PEDIDO SET NOME = :V1 WHERE ID = :W0");
    EXPECT_EQ(q->generatedSql(Dataset::WriteKind::Delete, now, old),
              "DELETE FROM KARVO_GER.TESTE_PEDIDO WHERE ID = :W0");
    std::vector<Variant> fresh{Variant(7), Variant("N"), Variant::null(), Variant("desc")};
    EXPECT_EQ(q->generatedSql(Dataset::WriteKind::Insert, fresh, fresh),
              "INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME) VALUES (:V0, :V1)");

    // Two rows share NOME; only the one with the key changes. The looked-up
    // description, changed too, never reaches the database.
    q->locate("ID", 30);
    q->edit();
    q->fieldByName("VALOR")->setAsFloat(9);
    q->fieldByName("DESCRICAO")->setAsString("Outra");
    q->post();
    standin::erpdb::clearStatementLog(db());
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(standin::erpdb::statementLog(db()),
              QStringList({"UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = :V2 WHERE ID = :W0 -- :V2=9, :W0=30"}));
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "20:Beta:2.5", "30:Alfa:9"}));
    QSqlQuery cat(db());
    ASSERT_TRUE(cat.exec("SELECT DESCRICAO FROM KARVO_GER.TESTE_CATEGORIA ORDER BY ID"));
    QStringList descricoes;
    while (cat.next())
        descricoes << cat.value(0).toString();
    EXPECT_EQ(descricoes, QStringList({"Bovinos", "Suinos"}));

    // A changed key is found by the value it was loaded with.
    q->locate("ID", 20);
    q->edit();
    q->fieldByName("ID")->setAsInteger(25);
    q->post();
    standin::erpdb::clearStatementLog(db());
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(standin::erpdb::statementLog(db()),
              QStringList({"UPDATE KARVO_GER.TESTE_PEDIDO SET ID = :V0 WHERE ID = :W0 -- :V0=25, :W0=20"}));
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "25:Beta:2.5", "30:Alfa:9"}));

    // Without key fields every column finds the row; a Null one by IS NULL.
    Query all("Data_Base");
    all.setSql("SELECT ID, NOME, VALOR FROM KARVO_GER.TESTE_PEDIDO");
    all.setUpdateTable("KARVO_GER.TESTE_PEDIDO");
    all.open();
    std::vector<Variant> o{Variant(1), Variant("x"), Variant::null()};
    EXPECT_EQ(all.generatedSql(Dataset::WriteKind::Delete, o, o),
              "DELETE FROM KARVO_GER.TESTE_PEDIDO WHERE ID = :W0 AND NOME = :W1 AND VALOR IS NULL");
}

TEST_F(DatasetTest, UpdateOfARowGoneFromTheDatabaseFails)
{
    auto q = pedidos();
    q->open();
    exec("DELETE FROM KARVO_GER.TESTE_PEDIDO WHERE ID = 20");
    q->locate("ID", 20);
    q->edit();
    q->fieldByName("NOME")->setAsString("x");
    q->post();
    EXPECT_EQ(q->applyUpdates(), 1);
    EXPECT_TRUE(q->applyErrors().first().contains("not found"));
}

TEST_F(DatasetTest, RolledBackWritesArePendingAgain)
{
    auto q = pedidos();
    q->open();
    q->locate("ID", 10);
    q->edit();
    q->fieldByName("NOME")->setAsString("first try");
    q->post();

    database->startTransaction();
    EXPECT_TRUE(database->inTransaction());
    EXPECT_EQ(q->applyUpdates(), 0);
    database->rollback();
    EXPECT_FALSE(database->inTransaction());
    EXPECT_EQ(table().first(), "10:Alfa:1.5");

    // The save is tried again and now commits.
    database->startTransaction();
    EXPECT_EQ(q->applyUpdates(), 0);
    database->commit();
    q->commitUpdates();
    EXPECT_EQ(table().first(), "10:first try:1.5");
}

TEST_F(DatasetTest, ExplicitStatementsTakeOldAndNewValues)
{
    auto q = pedidos();
    q->setModifySql({"UPDATE KARVO_GER.TESTE_PEDIDO SET ID = :ID, NOME = :NOME || '*'", " WHERE ID = :OLD_ID"});
    q->setInsertSql({"INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR) VALUES (:ID, :NOME, 0)"});
    q->open();
    q->locate("ID", 20);
    q->edit();
    q->fieldByName("ID")->setAsInteger(21);
    q->fieldByName("NOME")->setAsString("Beta");
    q->post();
    q->append();
    q->fieldByName("ID")->setAsInteger(70);
    q->fieldByName("NOME")->setAsString("Novo");
    q->post();
    q->locate("ID", 10);
    q->deleteRecord(); // no delete statement: not written
    EXPECT_EQ(q->applyUpdates(), 0);
    EXPECT_EQ(table(), QStringList({"10:Alfa:1.5", "21:Beta*:2.5", "30:Alfa:3.5", "70:Novo:0"}));
}

TEST_F(DatasetTest, WithoutCachedUpdatesEachPostAndDeleteIsWrittenAtOnce)
{
    auto q = pedidos(false);
    q->open();
    q->append();
    q->fieldByName("ID")->setAsInteger(80);
    q->fieldByName("NOME")->setAsString("Imediato");
    q->post();
    EXPECT_EQ(table().last(), "80:Imediato:");
    q->locate("ID", 10);
    q->deleteRecord();
    EXPECT_EQ(table().first(), "20:Beta:2.5");
    EXPECT_FALSE(q->updatesPending());

    // A failing write leaves the row in edit.
    q->locate("ID", 20);
    q->edit();
    q->fieldByName("ID")->setAsInteger(30);
    EXPECT_THROW(q->post(), DbError);
    EXPECT_EQ(q->state(), DatasetState::Edit);
    q->cancel();
    EXPECT_EQ(q->fieldByName("ID")->asInteger(), 20);
}

TEST_F(DatasetTest, StatesAndEventsInOrder)
{
    Query q("Data_Base");
    q.setSql("SELECT ID, NOME, VALOR FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
    q.setCachedUpdates(true);
    QStringList log;
    auto rec = [&log](const char *name) { return [&log, name](Dataset &) { log << name; }; };
    q.beforeOpen = rec("beforeOpen");
    q.afterOpen = rec("afterOpen");
    q.beforeInsert = rec("beforeInsert");
    q.onNewRecord = [&log](Dataset &d) {
        log << "onNewRecord";
        d.fieldByName("NOME")->setAsString("default");
    };
    q.afterInsert = rec("afterInsert");
    q.beforeEdit = rec("beforeEdit");
    q.afterEdit = rec("afterEdit");
    q.beforePost = rec("beforePost");
    q.afterPost = rec("afterPost");
    q.beforeCancel = rec("beforeCancel");
    q.afterCancel = rec("afterCancel");
    q.beforeDelete = rec("beforeDelete");
    q.afterDelete = rec("afterDelete");
    q.afterScroll = rec("afterScroll");

    q.open();
    EXPECT_EQ(q.state(), DatasetState::Browse);
    q.append();
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q.fieldByName("NOME")->asString(), "default");
    q.fieldByName("ID")->setAsInteger(90);
    q.post();
    q.edit();
    EXPECT_EQ(q.state(), DatasetState::Edit);
    q.fieldByName("NOME")->setAsString("x");
    EXPECT_EQ(q.fieldByName("NOME")->oldValue().toString(), "default");
    q.cancel();
    EXPECT_EQ(q.fieldByName("NOME")->asString(), "default");
    q.deleteRecord();
    EXPECT_EQ(log, QStringList({"beforeOpen", "afterOpen", "afterScroll", "beforeInsert", "onNewRecord", "afterInsert",
                                "afterScroll", "beforePost", "afterPost", "beforeEdit", "afterEdit", "beforeCancel",
                                "afterCancel", "beforeDelete", "afterDelete", "afterScroll"}));
}

TEST_F(DatasetTest, SilentAbortStopsTheOperation)
{
    auto q = pedidos(false);
    bool refusePost = true, refuseDelete = true, refuseNew = true;
    q->beforePost = [&](Dataset &) {
        if (refusePost)
            kv::abort();
    };
    q->beforeDelete = [&](Dataset &) {
        if (refuseDelete)
            kv::abort();
    };
    q->onNewRecord = [&](Dataset &) {
        if (refuseNew)
            kv::abort();
    };
    q->open();

    q->edit();
    q->fieldByName("NOME")->setAsString("blocked");
    EXPECT_THROW(q->post(), Abort);
    EXPECT_EQ(q->state(), DatasetState::Edit);
    EXPECT_EQ(table().first(), "10:Alfa:1.5");
    refusePost = false;
    q->post();
    EXPECT_EQ(table().first(), "10:blocked:1.5");

    EXPECT_THROW(q->deleteRecord(), Abort);
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(table().size(), 3);

    EXPECT_THROW(q->append(), Abort);
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(q->recordCount(), 3);
    refuseNew = false;
    refuseDelete = false;
}

TEST_F(DatasetTest, NamedParameterUsedThreeTimesIsBoundOnce)
{
    Query q("Data_Base");
    q.setSql(QStringList{"SELECT ID FROM KARVO_GER.TESTE_PEDIDO", " WHERE (NOME = :nome AND ID > :minimo)",
                         "    OR (NOME = :NOME AND VALOR > :minimo)", "    OR ID = :Minimo + 20", " ORDER BY ID"});
    ASSERT_EQ(q.params().count(), 2);
    q.paramByName("NOME").setAsString("Alfa");
    q.paramByName("minimo").setAsFloat(10);
    q.open();
    QStringList ids;
    for (q.first(); !q.eof(); q.next())
        ids << q.fieldByName("ID")->asString();
    EXPECT_EQ(ids, QStringList({"30"}));

    // The same spelling three times reaches the database as one bind.
    Query same("Data_Base");
    same.setSql("SELECT ID FROM KARVO_GER.TESTE_PEDIDO WHERE VALOR = :v OR VALOR = :v + 1 OR ID = :v * 10 ORDER BY ID");
    ASSERT_EQ(same.params().count(), 1);
    same.paramByName("v").setAsFloat(2.5);
    standin::erpdb::clearStatementLog(db());
    same.open();
    ids.clear();
    for (same.first(); !same.eof(); same.next())
        ids << same.fieldByName("ID")->asString();
    EXPECT_EQ(ids, QStringList({"20", "30"}));
    ASSERT_EQ(standin::erpdb::statementLog(db()).size(), 1);
    EXPECT_TRUE(standin::erpdb::statementLog(db()).first().endsWith(" -- :v=2.5"))
        << standin::erpdb::statementLog(db()).first().toStdString();

    Query missing("Data_Base");
    missing.setSql("SELECT ID FROM KARVO_GER.TESTE_PEDIDO WHERE ID = :ID");
    EXPECT_THROW(missing.open(), Error);
    EXPECT_EQ(parseParamNames("BEGIN x := :a; y := 'b:c'; END; -- :d\n:e"), QStringList({"a", "e"}));
}

TEST_F(DatasetTest, AReusedStatementBindsEveryParameterAgain)
{
    // One query opened again and again, as a writer reads each order's items:
    // each run sees the values of that run, whichever parameter changed.
    Query q("Data_Base");
    q.setSql("SELECT ID FROM KARVO_GER.TESTE_PEDIDO WHERE NOME = :nome AND VALOR > :minimo ORDER BY ID");
    const struct {
        const char *nome;
        double minimo;
        QStringList ids;
    } runs[] = {
        {"Alfa", 0, {"10", "30"}}, {"Alfa", 2, {"30"}}, {"Beta", 2, {"20"}}, {"Beta", 3, {}}, {"Alfa", 0, {"10", "30"}},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(std::string(r.nome) + " " + std::to_string(r.minimo));
        q.close();
        q.paramByName("nome").setAsString(QString::fromUtf8(r.nome));
        q.paramByName("minimo").setAsFloat(r.minimo);
        q.open();
        QStringList ids;
        for (q.first(); !q.eof(); q.next())
            ids << q.fieldByName("ID")->asString();
        EXPECT_EQ(ids, r.ids);
    }
    // A value cleared to Null is bound as Null, then a value again.
    q.close();
    q.paramByName("nome").clear();
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    q.close();
    q.paramByName("nome").setAsString("Beta");
    q.open();
    EXPECT_EQ(q.fieldByName("ID")->asString(), "20");

    // Another connection of the database: the statement is prepared there anew.
    database->detach();
    database->attach(conn);
    q.close();
    q.paramByName("minimo").setAsFloat(0);
    q.open();
    EXPECT_EQ(q.fieldByName("ID")->asString(), "20");
}

TEST_F(DatasetTest, EditsOfTheStatementsLinesAreSeenAtTheNextRun)
{
    // The joined text is kept between runs; every way of changing the lines
    // is seen by the next one.
    Query q("Data_Base");
    q.sql() << "SELECT ID FROM KARVO_GER.TESTE_PEDIDO"
            << " WHERE NOME = 'Alfa'"
            << " ORDER BY ID";
    const auto ids = [&q] {
        q.close();
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("ID")->asString();
        return out;
    };
    EXPECT_EQ(ids(), QStringList({"10", "30"}));
    EXPECT_EQ(ids(), QStringList({"10", "30"})); // the same lines again

    q.sql()[1] = " WHERE NOME = 'Beta'"; // a line changed in place
    EXPECT_EQ(q.sqlText(), "SELECT ID FROM KARVO_GER.TESTE_PEDIDO\n WHERE NOME = 'Beta'\n ORDER BY ID");
    EXPECT_EQ(ids(), QStringList({"20"}));

    const QStringList kept = q.sql(); // a copy of the lines does not hold the text back
    q.sql().insert(2, "   AND ID > :minimo");
    q.paramByName("minimo").setAsFloat(25);
    EXPECT_EQ(ids(), QStringList());
    EXPECT_EQ(kept.size(), 3);

    q.setSql(QStringList{"SELECT ID FROM KARVO_GER.TESTE_PEDIDO", " ORDER BY ID DESC"});
    EXPECT_EQ(ids(), QStringList({"30", "20", "10"}));
    q.setSql("SELECT ID FROM KARVO_GER.TESTE_PEDIDO\n ORDER BY ID DESC"); // equal lines made anew
    EXPECT_EQ(ids(), QStringList({"30", "20", "10"}));

    q.sql().clear();
    EXPECT_EQ(q.sqlText(), QString());
    q.sql() << "SELECT ID FROM KARVO_GER.TESTE_PEDIDO WHERE ID = 20";
    EXPECT_EQ(ids(), QStringList({"20"}));
}

TEST_F(DatasetTest, ExecuteAndRowsAffected)
{
    Query q("DATA_BASE");
    q.setSql("UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = :v WHERE NOME = :n");
    q.paramByName("v").setAsFloat(0);
    q.paramByName("n").setAsString("Alfa");
    q.execSQL();
    EXPECT_EQ(q.rowsAffected(), 2);
    q.paramByName("n").clear();
    q.execSQL();
    EXPECT_EQ(q.rowsAffected(), 0);
}

TEST_F(DatasetTest, OpenedEmptyThenFilledAndReadOnly)
{
    Query imp("Data_Base");
    imp.setSql("SELECT ID, NOME, VALOR FROM KARVO_GER.TESTE_PEDIDO WHERE ID IS NULL");
    imp.setCachedUpdates(true);
    imp.setUpdateTable("KARVO_GER.TESTE_PEDIDO");
    imp.setKeyFields("ID");
    imp.open();
    EXPECT_TRUE(imp.isEmpty());
    EXPECT_TRUE(imp.eof());
    for (int id : {100, 101}) {
        imp.append();
        imp.fieldByName("ID")->setAsInteger(id);
        imp.fieldByName("NOME")->setAsString(QString("imp %1").arg(id));
        imp.post();
        EXPECT_EQ(imp.applyUpdates(), 0);
    }
    imp.commitUpdates();
    EXPECT_EQ(table().mid(3), QStringList({"100:imp 100:", "101:imp 101:"}));

    Query ro("Data_Base");
    ro.setSql("SELECT ID, NOME FROM KARVO_GER.TESTE_PEDIDO");
    ro.setReadOnly(true);
    ro.open();
    EXPECT_THROW(ro.edit(), Error);
    EXPECT_THROW(ro.append(), Error);
    EXPECT_THROW(ro.deleteRecord(), Error);
    EXPECT_EQ(ro.state(), DatasetState::Browse);
}

TEST_F(DatasetTest, RequiredFieldRefusesThePost)
{
    Query q("Data_Base");
    q.setSql("SELECT ID, NOME FROM KARVO_GER.TESTE_PEDIDO");
    q.setCachedUpdates(true);
    q.open();
    q.fieldByName("NOME")->setRequired(true);
    q.append();
    q.fieldByName("ID")->setAsInteger(1);
    EXPECT_THROW(q.post(), Error);
    EXPECT_EQ(q.state(), DatasetState::Insert);
    q.fieldByName("NOME")->setRequired(false); // what SetFlagField does
    q.post();
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_F(DatasetTest, CursorLocateAndDisplayFormats)
{
    auto q = pedidos();
    q->open();
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->locate("NOME", "gama"));
    EXPECT_EQ(q->recNo(), 0);
    EXPECT_TRUE(q->locate("nome;VALOR", {Variant("alfa"), Variant(3.5)}, {true, false}));
    EXPECT_EQ(q->fieldByName("ID")->asInteger(), 30);
    EXPECT_TRUE(q->locate("NOME", "Be", {false, true}));
    EXPECT_EQ(q->recNo(), 1);
    q->last();
    EXPECT_TRUE(q->eof());
    q->next();
    EXPECT_EQ(q->recNo(), 2);
    int n = 0;
    for (q->first(); !q->eof(); q->next())
        ++n;
    EXPECT_EQ(n, 3);

    Field *valor = q->fieldByName("VALOR");
    valor->setDisplayFormat("##,##0.00");
    q->first();
    q->edit();
    valor->setAsFloat(1234567.891);
    EXPECT_EQ(valor->displayText(), "1.234.567,89");
    valor->setAsString("2,5"); // typed with the decimal comma
    EXPECT_DOUBLE_EQ(valor->asFloat(), 2.5);
    valor->clear();
    EXPECT_EQ(valor->displayText(), "");
    EXPECT_THROW(q->fieldByName("SEM_CAMPO"), Error);
    EXPECT_EQ(q->findField("descricao")->name(), "DESCRICAO");
}

// Controls hold a dataset's fields: reopening on other columns keeps the field
// of every name still there (found in any case), makes the new ones and drops
// the names gone; a name a result repeats is a field of its own each time.
TEST_F(DatasetTest, ReopenKeepsTheFieldsOfTheNamesStillThere)
{
    Query q("data_base");
    q.setSql("SELECT ID, NOME, VALOR FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
    q.open();
    Field *id = q.fieldByName("ID");
    Field *nome = q.fieldByName("NOME");
    q.close();
    q.setSql("SELECT VALOR AS CAT, nome, ID, ID FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
    q.open();
    EXPECT_EQ(q.fieldCount(), 4);
    EXPECT_EQ(q.findField("NOME"), nome);
    EXPECT_EQ(nome->index(), 1);
    EXPECT_EQ(q.findField("id"), id);
    EXPECT_EQ(id->index(), 2);
    EXPECT_NE(q.field(3), id);
    EXPECT_EQ(q.field(3)->name(), "ID");
    EXPECT_EQ(q.findField("VALOR"), nullptr);
    ASSERT_NE(q.findField("cat"), nullptr);
    EXPECT_DOUBLE_EQ(q.findField("cat")->asFloat(), 1.5);
    EXPECT_EQ(q.field(3)->asInteger(), 10);
}

TEST(DatasetFields, NamesAreFoundWithoutRegardToCase)
{
    Dataset ds;
    ds.addField("CODIGO_EMPRESA", FieldType::Integer);
    ds.addField(QString::fromUtf8("AÇÃO"), FieldType::String);
    ds.addField(QString::fromUtf8("Straße"), FieldType::String);
    ds.addField(QString::fromUtf8("\U00010400x"), FieldType::String); // a letter outside the BMP
    const std::pair<const char *, int> cases[] = {
        {"codigo_empresa", 0},
        {"Codigo_Empresa", 0},
        {"CODIGO_EMPRESA", 0},
        {"CODIGO_EMPRES", -1},
        {"ação", 1},
        {"AÇAO", -1},
        {"STRASSE", -1},
        {"straße", 2},
        {"STRAßE", 2},
        {"\U00010428X", 3},
        {"", -1},
        {"codigo empresa", -1},
    };
    for (const auto &[name, index] : cases) {
        Field *f = ds.findField(QString::fromUtf8(name));
        EXPECT_EQ(f ? f->index() : -1, index) << name;
    }
    EXPECT_THROW(ds.addField("Codigo_Empresa", FieldType::Integer), Error);
}

TEST_F(DatasetTest, ViewsSeeChangesThroughSignals)
{
    auto q = pedidos();
    QStringList seen;
    QObject::connect(q.get(), &Dataset::reset, [&] { seen << "reset"; });
    QObject::connect(q.get(), &Dataset::rowInserted, [&](int r) { seen << QString("inserted %1").arg(r); });
    QObject::connect(q.get(), &Dataset::rowRemoved, [&](int r) { seen << QString("removed %1").arg(r); });
    QObject::connect(q.get(), &Dataset::fieldChanged,
                     [&](int r, int f) { seen << QString("field %1 %2").arg(r).arg(f); });
    QObject::connect(q.get(), &Dataset::currentChanged, [&](int r) { seen << QString("current %1").arg(r); });
    QObject::connect(q.get(), &Dataset::stateChanged, [&](DatasetState s) { seen << QString("state %1").arg(int(s)); });
    q->open();
    q->moveTo(2);
    q->edit();
    q->fieldByName("NOME")->setAsString("z");
    q->post();
    q->insert();
    q->cancel();
    EXPECT_EQ(seen, QStringList({"state 1", "reset", "current 0", "current 2", "state 2", "field 2 1", "state 1",
                                 "state 3", "inserted 2", "current 2", "state 1", "removed 2", "current 2"}));
}

TEST_F(DatasetTest, TextStillBeingTypedReachesThePost)
{
    auto q = pedidos(false);
    q->open();
    QString typing; // what a bound edit holds but has not written yet
    QObject::connect(q.get(), &Dataset::updateRecord, [&] {
        if (!typing.isEmpty())
            q->fieldByName("NOME")->setAsString(typing);
    });
    q->edit();
    typing = "typed";
    q->next(); // the move posts the edit, with the typed text
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(table().first(), "10:typed:1.5");
}

TEST_F(DatasetTest, DatabaseByNameParamsAndOwnConnection)
{
    EXPECT_EQ(Database::find("DATA_BASE"), database.get());
    EXPECT_EQ(Database::find("other"), nullptr);

    Database own("Outro");
    own.setDriverName(standin::erpdb::kDriverName);
    own.params() << "SERVER NAME=:memory:"
                 << "USER NAME=u";
    own.setParam("default company", "7");
    EXPECT_EQ(own.param("DEFAULT COMPANY"), "7");
    QStringList ran;
    own.afterConnect = [&](Database &db) {
        Query q;
        q.setDatabase(&db);
        q.setSql("SELECT :empresa AS EMPRESA FROM DUAL");
        q.paramByName("empresa").setAsFloat(db.param("DEFAULT COMPANY").toDouble());
        q.open();
        ran << q.fieldByName("EMPRESA")->asString();
    };
    own.connect();
    EXPECT_TRUE(own.connected());
    EXPECT_EQ(ran, QStringList({"7"}));

    Query q;
    q.setDatabase(&own);
    q.setSql("SELECT 1 AS X FROM DUAL");
    q.open();
    own.disconnect();
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(own.connected());
}

TEST_F(DatasetTest, DatesAndNumbersUnderEitherDecimalSeparator)
{
    struct Case {
        QChar decimal, thousand;
        const char *typedValue, *otherSeparator;
        bool otherAccepted; // a point always reads as a decimal point; a comma only as the set one
        const char *shownValue;
    };
    const Case cases[] = {
        {u',', u'.', "1234,56", "1234.56", true, "1.234,56"},
        {u'.', u',', "1234.56", "1234,56", false, "1,234.56"},
    };
    struct Restore {
        FormatSettings saved = formatSettings();
        ~Restore() { formatSettings() = saved; }
    } restore;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typedValue));
        formatSettings().decimalSeparator = c.decimal;
        formatSettings().thousandSeparator = c.thousand;
        exec("UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = 1.5, DATA = NULL WHERE ID = 10");

        Query q("Data_Base");
        q.setSql("SELECT ID, VALOR, DATA FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
        q.setCachedUpdates(true);
        q.setUpdateTable("KARVO_GER.TESTE_PEDIDO");
        q.setKeyFields("ID");
        q.open();
        ASSERT_EQ(q.fieldByName("DATA")->dataType(), FieldType::DateTime);
        q.edit();
        // Text with the other separator is never read as another number.
        if (c.otherAccepted) {
            q.fieldByName("VALOR")->setAsString(c.otherSeparator);
            EXPECT_DOUBLE_EQ(q.fieldByName("VALOR")->asFloat(), 1234.56);
        } else {
            EXPECT_THROW(q.fieldByName("VALOR")->setAsString(c.otherSeparator), Error);
        }
        q.fieldByName("VALOR")->setAsString(c.typedValue);
        q.fieldByName("DATA")->setAsString("25/12/1899 14:30:15"); // before the day zero, with a time
        q.post();
        EXPECT_EQ(q.applyUpdates(), 0);
        q.commitUpdates();

        // What the database holds, read through its own functions.
        QSqlQuery back(db());
        ASSERT_TRUE(back.exec("SELECT VALOR, TO_CHAR(DATA, 'dd/mm/yyyy hh24:mi:ss'), DATA FROM KARVO_GER.TESTE_PEDIDO "
                              "WHERE ID = 10"));
        ASSERT_TRUE(back.next());
        EXPECT_DOUBLE_EQ(back.value(0).toDouble(), 1234.56);
        EXPECT_EQ(back.value(1).toString(), "25/12/1899 14:30:15");
        EXPECT_EQ(back.value(2).toDateTime(), QDateTime(QDate(1899, 12, 25), QTime(14, 30, 15)));

        // Read again: shown with the separators in force.
        q.close();
        q.open();
        Field *valor = q.fieldByName("VALOR");
        Field *data = q.fieldByName("DATA");
        valor->setDisplayFormat("##,##0.00");
        EXPECT_EQ(valor->displayText(), c.shownValue);
        EXPECT_EQ(data->displayText(), "25/12/1899 14:30:15");
        data->setDisplayFormat("dd/mm/yyyy");
        EXPECT_EQ(data->displayText(), "25/12/1899");

        // A date parameter matches the day whatever its time.
        Query byDay("Data_Base");
        byDay.setSql("SELECT ID FROM KARVO_GER.TESTE_PEDIDO WHERE TRUNC(DATA) = :dia AND VALOR > :minimo");
        byDay.paramByName("dia").setAsDate(QDate(1899, 12, 25));
        byDay.paramByName("minimo").setAsFloat(1234.5);
        byDay.open();
        EXPECT_EQ(byDay.recordCount(), 1);
        EXPECT_EQ(byDay.fieldByName("ID")->asInteger(), 10);
    }
}

// A walk hands the rows over one at a time and holds no more than the one in hand: the count first, then each row
// current with its fields typed as an open types them (a computed column whose first row is whole reads as a
// decimal); it ends closed, and what the row's work raises stops the rows and reaches the caller.
TEST_F(DatasetTest, WalkHoldsOneRowAtATime)
{
    exec("UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = 2 WHERE ID = 10");
    Query q("Data_Base");
    q.setSql("SELECT ID, NOME, NVL(VALOR, 0) AS TOTAL FROM KARVO_GER.TESTE_PEDIDO WHERE ID >= :DESDE ORDER BY ID");
    q.paramByName("DESDE").setAsInteger(10);
    int total = -1;
    QStringList vistas;
    q.walk([&](int rows) { total = rows; },
           [&] {
               EXPECT_EQ(q.recordCount(), 1);
               EXPECT_EQ(q.fieldByName("TOTAL")->dataType(), FieldType::Float);
               vistas << QStringLiteral("%1:%2:%3")
                             .arg(q.fieldByName("ID")->asString(), q.fieldByName("NOME")->asString(),
                                  QString::number(q.fieldByName("TOTAL")->asFloat()));
           });
    EXPECT_EQ(total, 3);
    EXPECT_EQ(vistas.join(' ').toStdString(), "10:Alfa:2 20:Beta:2.5 30:Alfa:3.5");
    EXPECT_FALSE(q.active());

    int linhas = 0;
    q.paramByName("DESDE").setAsInteger(20);
    EXPECT_THROW(q.walk([&](int rows) { total = rows; },
                        [&] {
                            if (++linhas == 1)
                                throw Error(QStringLiteral("linha recusada"));
                        }),
                 Error);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(q.active());
}

TEST_F(DatasetTest, ComputedColumnKeepsDecimalsWhenItsFirstRowIsWhole)
{
    exec("UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = 2 WHERE ID = 10");
    Query q("Data_Base");
    q.setSql("SELECT ID, NVL(VALOR, 0) AS TOTAL, COUNT(*) OVER () AS N FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID");
    q.setCachedUpdates(true);
    q.open();
    EXPECT_EQ(q.fieldByName("TOTAL")->dataType(), FieldType::Float);
    EXPECT_EQ(q.fieldByName("N")->dataType(), FieldType::Int64);
    q.edit();
    q.fieldByName("TOTAL")->setAsFloat(2.75);
    EXPECT_DOUBLE_EQ(q.fieldByName("TOTAL")->asFloat(), 2.75);
}

TEST_F(DatasetTest, AnotherSessionSeesAppliedRowsOnlyAfterTheCommit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("erp.db");
    const QString mine = conn + "-a", other = conn + "-b";
    ASSERT_NO_THROW(standin::erpdb::open(mine, file));
    ASSERT_NO_THROW(standin::erpdb::runScript(
        QSqlDatabase::database(mine, false),
        QStringLiteral("CREATE TABLE KARVO_GER.TESTE_ITEM (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(60))")));
    ASSERT_NO_THROW(standin::erpdb::open(other, file));
    auto count = [&other] {
        QSqlQuery q(QSqlDatabase::database(other, false));
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM KARVO_GER.TESTE_ITEM")) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    };
    {
        Database session("Sessao");
        session.attach(mine);
        Query q;
        q.setDatabase(&session);
        q.setSql("SELECT ID, NOME FROM KARVO_GER.TESTE_ITEM WHERE ID IS NULL");
        q.setCachedUpdates(true);
        q.setUpdateTable("KARVO_GER.TESTE_ITEM");
        q.setKeyFields("ID");
        q.open();
        for (int id : {1, 2}) {
            q.append();
            q.fieldByName("ID")->setAsInteger(id);
            q.fieldByName("NOME")->setAsString("item");
            q.post();
        }
        session.startTransaction();
        EXPECT_EQ(q.applyUpdates(), 0);
        EXPECT_EQ(count(), 0);
        session.commit();
        q.commitUpdates();
        EXPECT_EQ(count(), 2);

        // Rolled back: the other session never sees it.
        q.append();
        q.fieldByName("ID")->setAsInteger(3);
        q.fieldByName("NOME")->setAsString("desfeito");
        q.post();
        session.startTransaction();
        EXPECT_EQ(q.applyUpdates(), 0);
        session.rollback();
        EXPECT_EQ(count(), 2);
        EXPECT_TRUE(q.updatesPending());
    }
    QSqlDatabase::removeDatabase(other);
    QSqlDatabase::removeDatabase(mine);
}

} // namespace

// An explicit update or delete must change exactly one row. A wrong count is a
// failed row; outside an open transaction the statement is undone at once,
// inside one the caller's rollback undoes it.
TEST_F(DatasetTest, ExplicitUpdateOrDeleteMustChangeExactlyOneRow)
{
    struct Case {
        const char *name;
        bool deleting;
        int rows; // rows the statement matches
        bool inTransaction;
        bool cached;
        const char *prefix = ""; // in front of both statements
    };
    const Case cases[] = {
        {"update 2 outside", false, 2, false, true},
        {"update 0 outside", false, 0, false, true},
        {"update 2 inside", false, 2, true, true},
        {"update 0 inside", false, 0, true, true},
        {"delete 2 outside", true, 2, false, true},
        {"delete 0 outside", true, 0, false, true},
        {"delete 2 inside", true, 2, true, true},
        {"update 2 at once", false, 2, false, false},
        {"delete 2 at once", true, 2, false, false},
        {"update 2 at once inside", false, 2, true, false},
        {"update 1 outside", false, 1, false, true},
        {"delete 1 inside", true, 1, true, true},
        // The statement's kind decides, whatever comment or blank leads it.
        {"update 2 after a block comment", false, 2, false, true, "/*PRG #9001*/ "},
        {"delete 2 after a block comment", true, 2, false, false, "/*PRG #9001*/\n"},
        {"update 0 after a line comment", false, 0, true, true, "-- PRG #9001\n"},
        {"delete 0 after comments and blanks", true, 0, false, true, " \n/* a */ -- b\n\t/*c*/"},
        {"update 1 after a block comment", false, 1, false, true, "/*PRG #9001*/ "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM KARVO_GER.TESTE_PEDIDO");
        exec("INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (10, 'Alfa', 1.5, 1)");
        exec("INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (20, 'Beta', 2.5, 2)");
        exec("INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (30, 'Alfa', 3.5, 1)");
        auto q = pedidos(c.cached);
        const QString prefix = QString::fromUtf8(c.prefix);
        q->setModifySql({prefix + "UPDATE KARVO_GER.TESTE_PEDIDO SET VALOR = :VALOR", " WHERE NOME = :OLD_NOME"});
        q->setDeleteSql({prefix + "DELETE FROM KARVO_GER.TESTE_PEDIDO WHERE NOME = :OLD_NOME"});
        q->open();
        // Two rows are named "Alfa"; row 20 is renamed behind the dataset's back for none.
        q->locate("ID", c.rows == 2 ? 10 : 20);
        if (c.rows == 0)
            exec("UPDATE KARVO_GER.TESTE_PEDIDO SET NOME = 'Gama' WHERE ID = 20");
        const QStringList before = table();
        if (c.inTransaction)
            database->startTransaction();
        bool failed = false;
        try {
            if (c.deleting) {
                q->deleteRecord();
            } else {
                q->edit();
                q->fieldByName("VALOR")->setAsFloat(9);
                q->post();
            }
            if (c.cached) {
                failed = q->applyUpdates() != 0;
                if (failed) {
                    ASSERT_EQ(q->applyErrors().size(), 1);
                    EXPECT_TRUE(q->applyErrors().first().contains(c.rows == 0 ? "not found" : "2 records"))
                        << q->applyErrors().first().toStdString();
                    EXPECT_TRUE(q->updatesPending()); // the row stays to be saved again
                }
            }
        } catch (const DbError &) {
            failed = true;
        }
        EXPECT_EQ(failed, c.rows != 1);
        EXPECT_EQ(database->inTransaction(), c.inTransaction); // the caller's transaction is left to the caller
        if (c.inTransaction)
            database->rollback();
        if (c.rows == 1 && !c.inTransaction)
            EXPECT_NE(table(), before); // the one row is saved
        else
            EXPECT_EQ(table(), before); // undone at once, or by the caller's rollback
    }
}

// Rows written at once inside a transaction that rolls back show the
// database's values again: changes undone, inserted rows gone, deleted rows back.
TEST_F(DatasetTest, RowsWrittenAtOnceFollowTheirTransaction)
{
    auto q = pedidos(false);
    q->open();
    q->locate("ID", 30);
    q->edit();
    q->fieldByName("NOME")->setAsString("antes");
    q->post(); // outside the transaction: stays

    const auto rows = [&q] {
        QStringList out;
        for (int r = 0; r < q->recordCount(); ++r)
            out << QStringLiteral("%1:%2").arg(q->valueAt(r, 0).toString(), q->valueAt(r, 1).toString());
        return out;
    };
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        const QStringList shown = rows();
        const QStringList stored = table();
        database->startTransaction();
        q->locate("ID", 10);
        q->edit();
        q->fieldByName("NOME")->setAsString("mudado");
        q->post();
        q->edit();
        q->fieldByName("NOME")->setAsString("mudado de novo");
        q->post();
        q->append();
        q->fieldByName("ID")->setAsInteger(commit ? 91 : 90);
        q->fieldByName("NOME")->setAsString("novo");
        q->post();
        q->locate("ID", 20);
        q->deleteRecord();
        EXPECT_NE(rows(), shown);
        if (commit) {
            database->commit();
            EXPECT_EQ(rows(), QStringList({"10:mudado de novo", "30:antes", "91:novo"}));
            EXPECT_EQ(table(), QStringList({"10:mudado de novo:1.5", "30:antes:3.5", "91:novo:"}));
        } else {
            database->rollback();
            EXPECT_EQ(rows(), shown);
            EXPECT_EQ(table(), stored);
            EXPECT_EQ(rows(), QStringList({"10:Alfa", "20:Beta", "30:antes"}));
            // The rows are the database's again: editing one writes from its real values.
            q->locate("ID", 20);
            q->edit();
            q->fieldByName("VALOR")->setAsFloat(7);
            q->post();
            EXPECT_EQ(table().at(1), "20:Beta:7");
            q->edit();
            q->fieldByName("VALOR")->setAsFloat(2.5);
            q->post();
        }
    }
    // A later rollback brings back nothing deleted in a committed transaction.
    database->startTransaction();
    database->rollback();
    EXPECT_EQ(rows(), QStringList({"10:mudado de novo", "30:antes", "91:novo"}));
}

// Lists of hundreds of rows are held in blocks; every row keeps its own values
// through edits, inserts, deletions and their undoing, and a list opened again
// on other columns shows those.
TEST_F(DatasetTest, ManyRowsKeepTheirValuesThroughEditsAndReopening)
{
    {
        QSqlQuery q(db());
        ASSERT_TRUE(db().transaction());
        ASSERT_TRUE(
            q.prepare("INSERT INTO KARVO_GER.TESTE_PEDIDO (ID, NOME, VALOR, CAT) VALUES (:ID, :NOME, :VALOR, 1)"));
        for (int i = 100; i < 1100; ++i) {
            q.bindValue(":ID", i);
            q.bindValue(":NOME", QStringLiteral("Pedido %1").arg(i));
            q.bindValue(":VALOR", i / 4.0);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(db().commit());
    }
    auto q = pedidos();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        q->open();
        ASSERT_EQ(q->recordCount(), 1003);
        ASSERT_TRUE(q->locate("ID", 777));
        EXPECT_EQ(q->fieldByName("NOME")->asString(), "Pedido 777");
        EXPECT_EQ(q->fieldByName("VALOR")->asFloat(), 194.25);
        EXPECT_EQ(q->fieldByName("DESCRICAO")->asString(), "Bovinos");
        q->edit();
        q->fieldByName("NOME")->setAsString("changed");
        q->post();
        q->locate("ID", 1099);
        q->deleteRecord();
        q->append();
        q->fieldByName("ID")->setAsInteger(5000);
        q->fieldByName("NOME")->setAsString("novo");
        q->post();
        EXPECT_EQ(q->valueAt(q->recordCount() - 1, 0).toInt(), 5000);
        EXPECT_EQ(q->updateStatus(), UpdateStatus::Inserted);
        q->cancelUpdates();
        ASSERT_EQ(q->recordCount(), 1003);
        EXPECT_EQ(q->valueAt(1002, 1).toString(), "Pedido 1099");
        ASSERT_TRUE(q->locate("ID", 777));
        EXPECT_EQ(q->fieldByName("NOME")->asString(), "Pedido 777");
        q->close();
        EXPECT_EQ(q->recordCount(), 0);
    }
    // The same dataset on two columns of other types.
    q->afterOpen = {};
    q->setSql(QStringList{"SELECT P.NOME, P.ID FROM KARVO_GER.TESTE_PEDIDO P WHERE P.ID >= 1000 ORDER BY P.ID"});
    q->open();
    ASSERT_EQ(q->fieldCount(), 2);
    ASSERT_EQ(q->recordCount(), 100);
    EXPECT_EQ(q->valueAt(0, 0).toString(), "Pedido 1000");
    EXPECT_EQ(q->valueAt(99, 1).toInt(), 1099);
    EXPECT_TRUE(q->valueAt(99, 2).isNull()) << "no third column";
}

// A statement that fails after some of its rows were read leaves the dataset
// closed and empty.
TEST_F(DatasetTest, OpenThatFailsHalfwayLeavesNoRows)
{
    auto q = std::make_unique<Query>("data_base");
    q->setSql(QStringList{"SELECT ID, TO_NUMBER(CASE WHEN ID = 30 THEN 'x' ELSE '1' END) N",
                          "  FROM KARVO_GER.TESTE_PEDIDO ORDER BY ID"});
    EXPECT_THROW(q->open(), Error);
    EXPECT_FALSE(q->active());
    EXPECT_EQ(q->recordCount(), 0);
    EXPECT_TRUE(q->valueAt(0, 0).isNull());
}
