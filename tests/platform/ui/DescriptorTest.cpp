// The descriptor engine on a small fixture database: one case table per
// kind of table (fields, code lookups, search buttons, F3, switches, child lists).
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Descriptor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/VerticalGrid.h"
#include "standin/erpdb/ErpDb.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace kv;
using namespace kv::desc;

namespace {

using kv::S;

// A tab of the fixture: every kind of table, on the fixture's tables.
Tab fixtureTab()
{
    Tab t;
    t.name = S("tabGeral");
    t.caption = S("Geral");
    // Sections point to each other by name: the third text is the parent, so the two pages stand
    // inside PGC_Bottom, while Panel1 and PGC_Bottom have none. Fields and child lists name their
    // section the same way, so renaming one here means renaming it in every row that uses it. The
    // field test also relies on the order of the pages, as it reads the caption of tab 0.
    t.sections = {
        {S("Panel1"), S(""), S(""), SectionKind::Group},
        {S("PGC_Bottom"), S(""), S(""), SectionKind::PageControl},
        {S("tsTransf"), S("Transferência"), S("PGC_Bottom"), SectionKind::Page},
        {S("tsPermissoes"), S("Permissões"), S("PGC_Bottom"), SectionKind::Page},
    };
    // The control name is the key that the lookups, searches, F3 rows and switches below use; the
    // column is the field of the record. The radio's items and values pair by position, so "Por
    // Cliente" stands for "C", the value SetUp stores. The box chkSemLimite is unbound and so has
    // no column.
    t.fields = {
        {.section = S("Panel1"),
         .caption = S("Transportadora"),
         .column = S("TRANSP"),
         .control = S("edtTransp"),
         .kind = FieldKind::Code,
         .button = S("btnTransp"),
         .description = S("DESC_TRANSP")},
        {.section = S("Panel1"),
         .caption = S("Almoxarifado"),
         .column = S("ALMOX"),
         .control = S("edtAlmox"),
         .kind = FieldKind::Code,
         .button = S("btnAlmox"),
         .description = S("DESC_ALMOX")},
        {.section = S("Panel1"),
         .caption = S("Tabela"),
         .column = S("TABELA"),
         .control = S("edtTabela"),
         .kind = FieldKind::Code,
         .button = S("btnTabela"),
         .description = S("DESC_TABELA")},
        {.section = S("Panel1"),
         .caption = S("Condição"),
         .column = S("CONDICAO"),
         .control = S("rgCondicao"),
         .kind = FieldKind::Radio,
         .items = {S("Detalhado"), S("Por Cliente")},
         .values = {Variant("D"), Variant("C")},
         .columns = 2},
        {.section = S("Panel1"),
         .caption = S("Limitar Data"),
         .column = S("LIMITA"),
         .control = S("chkLimita"),
         .kind = FieldKind::Check,
         .hint = S("Limita a data")},
        {.section = S("Panel1"), .caption = S("Dias"), .column = S("DIAS"), .control = S("edtDias")},
        {.section = S("Panel1"), .caption = S("Sem limite"), .control = S("chkSemLimite"), .kind = FieldKind::Unbound},
        {.section = S("tsTransf"),
         .caption = S("Observação"),
         .column = S("OBS"),
         .control = S("mmObs"),
         .kind = FieldKind::Memo},
    };
    // A step reads as table, result field, key field, extra condition and target column. With code
    // 5, the first step of edtTabela reads DESCRICAO where NUMERO is 5 and ATIVA = 1 into
    // DESC_TABELA, and the second reads SEQ, 55, into SEQ_TABELA. The three rows differ in their
    // check: an active entity, a code that must exist, and no check at all but an empty code that
    // keeps the old description.
    t.lookups = {
        {.control = S("edtTransp"),
         .column = S("TRANSP"),
         .steps = {{S("KARVO_GER.T_TRANSP"), S("RAZAO"), S("SEQ"), S(""), S("DESC_TRANSP")}},
         .check = LookupCheck::Active,
         .message = S("Transportadora inativa"),
         .active =
             [](const Lookup &, const Variant &code) {
                 // This function has no fixture object to capture, so it finds the connection
                 // through the registered name. A Database called "Data_Base" must therefore exist
                 // and be attached whenever the check runs; SetUp creates it before the engine.
                 QSqlQuery q(QSqlDatabase::database(Database::byName(S("Data_Base"))->connectionName()));
                 q.prepare(
                     S("SELECT E.ATIVA FROM KARVO_GER.T_TRANSP T JOIN KARVO_GER.T_ENTIDADE E ON E.ID = T.ID_ENTIDADE "
                       "WHERE T.SEQ = :1"));
                 // Positions count from 0 in Qt, so 0 fills the placeholder written as :1.
                 q.bindValue(0, code.toQVariant());
                 q.exec();
                 // Calling next() first is what makes value(0) valid; without a row the answer is
                 // false. Carrier 1 leads to entity 1 with ATIVA 1 and gives true, carrier 2 leads
                 // to entity 2 with ATIVA 0 and gives false.
                 return q.next() && q.value(0).toInt() == 1;
             }},
        {.control = S("edtAlmox"),
         .column = S("ALMOX"),
         .steps = {{S("KARVO_GER.T_ALMOX"), S("NOME"), S("CODIGO"), S(""), S("DESC_ALMOX")}},
         .check = LookupCheck::MustExist,
         .message = S("Almoxarifado não cadastrado"),
         .icon = MessageKind::Warning},
        {.control = S("edtTabela"),
         .column = S("TABELA"),
         .onEmpty = EmptyCode::Keep,
         .steps = {{S("KARVO_GER.T_TABELA"), S("DESCRICAO"), S("NUMERO"), S("ATIVA = 1"), S("DESC_TABELA")},
                   {S("KARVO_GER.T_TABELA"), S("SEQ"), S("NUMERO"), S(""), S("SEQ_TABELA")}}},
    };
    // The flag after the statement asks for the company number at its end, which is why the second
    // statement stops after "EMPRESA = " with a trailing space. The three numbers are the result
    // column, the default field and the default operator, in the order the search service takes
    // them. The button btnTabela has no row here, and the F3 cases count on that.
    t.searches = {
        {S("btnTransp"), S("edtTransp"), S("TRANSP"), S("SELECT SEQ, RAZAO FROM KARVO_GER.T_TRANSP"), false, 1, 2, 1},
        {S("btnAlmox"), S("edtAlmox"), S("ALMOX"), S("SELECT CODIGO, NOME FROM KARVO_GER.T_ALMOX WHERE EMPRESA = "),
         true, 1, 2, 3},
    };
    // Both edits also have a search button with a search of its own. The F3 cases expect exactly
    // one search for each key press, so a key connected twice would show up there as two.
    t.f3 = {{S("edtTransp"), S("btnTransp")}, {S("edtAlmox"), S("btnAlmox")}};
    // The fourth value inverts the switch: edtDias is enabled while chkLimita is checked, but
    // mmObs is enabled while chkSemLimite is not. The colour is the one the dependent gets while
    // it is off.
    t.switches = {
        {S("chkLimita"), {S("edtDias")}, OffColour::ButtonFace, false, {}},
        {S("chkSemLimite"), {S("mmObs")}, OffColour::Menu, true, {}},
    };
    // Binding, write mode and company parameter are left at their defaults here, so this list
    // tests what the defaults do: it shows the rows of the record's company, and its two buttons
    // change the table without a save of the record.
    ChildList users;
    users.query = S("Q_Permissao");
    users.sql = {S("SELECT ID, CODIGO_EMPRESA, USUARIO, 'x' AS MARCA FROM KARVO_GER.T_PERMISSAO"),
                 S("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY USUARIO")};
    users.updateTable = S("KARVO_GER.T_PERMISSAO");
    users.keyField = S("ID");
    users.sequence = S("KARVO_GER.SQ_T_PERMISSAO");
    // MARCA is a constant of the SELECT and no column of T_PERMISSAO. Listing it here keeps it out
    // of the statements that write the row, which would fail on an unknown column.
    users.displayOnly = {S("MARCA")};
    users.section = S("tsPermissoes");
    users.grid = S("grdPermissao");
    users.columns = {{S("USUARIO"), S("Usuário")}};
    users.addButton = S("btnAddUser");
    users.removeButton = S("btnDelUser");
    // The company number is appended, so the statement has to end in "F.EMPRESA = ". The NOT
    // EXISTS leaves out users who already have a row for the same company. The search service of
    // the fixture only records this text and does not run it.
    users.addSql = S("SELECT USERNAME FROM KARVO_GER.T_FUNC F WHERE NOT EXISTS (SELECT 1 FROM KARVO_GER.T_PERMISSAO P "
                     "WHERE P.USUARIO = F.USERNAME AND P.CODIGO_EMPRESA = F.EMPRESA) AND F.EMPRESA = ");
    ChildList notes;
    notes.query = S("Q_Notas");
    notes.sql = {S("SELECT ID, CODIGO_EMPRESA, TEXTO, TIPO FROM KARVO_GER.T_NOTA WHERE CODIGO_EMPRESA = :EMP")};
    notes.updateTable = S("KARVO_GER.T_NOTA");
    notes.keyField = S("ID");
    notes.sequence = S("KARVO_GER.SQ_T_NOTA");
    // The statement names its parameter :EMP and not after the column CODIGO_EMPRESA, so the list
    // has to say which parameter takes the company number.
    notes.companyParam = S("EMP");
    // ChildListCases expects a new row of this list to show its key, 500, as soon as it is
    // appended. With OnSave below, the row reaches the table only through postOnSaveChildren.
    notes.binding = ChildBinding::ShowSequence;
    notes.write = ChildWrite::OnSave;
    notes.defaults = {{S("TIPO"), Variant("N")}};
    t.children = {users, notes};
    return t;
}

// A vertical grid of the fixture: two button rows looked up (one showing the
// code, one the description) and a switch row with its dependent.
Tab gridTab(QString *validated)
{
    Tab t;
    t.name = S("tabGrade");
    // The category has the grid as its parent, and the rows name the category as their section,
    // not the grid.
    t.sections = {{S("vgGrade"), S(""), S(""), SectionKind::VerticalGrid},
                  {S("vgGradeCategoria"), S("Parâmetros"), S("vgGrade"), SectionKind::Category}};
    // The two looked-up rows differ in what they show. The row vgEspecie is bound to the code
    // itself, while vgTermo is bound to DESC_TERMO and its code goes to ID_TERMO, a field with no
    // row of its own.
    t.fields = {
        {.section = S("vgGradeCategoria"),
         .caption = S("Espécie"),
         .column = S("ESPECIE"),
         .control = S("vgEspecie"),
         .kind = FieldKind::Code},
        {.section = S("vgGradeCategoria"),
         .caption = S("Termo"),
         .column = S("DESC_TERMO"),
         .control = S("vgTermo"),
         .kind = FieldKind::Code},
        {.section = S("vgGradeCategoria"),
         .caption = S("Imprimir"),
         .column = S("IMPRIME"),
         .control = S("vgImprime"),
         .kind = FieldKind::Check},
        {.section = S("vgGradeCategoria"),
         .caption = S("Prazo"),
         .column = S("PRAZO"),
         .control = S("vgDias"),
         .kind = FieldKind::Spin},
    };
    // The description step and the typed statement are separate reads with separate conditions.
    // Only the step of vgTermo asks for ATIVO = 1, so picking code 4 with the button gives an
    // empty description, while typing "termo antigo" finds the row and stores "Termo Antigo". The
    // validated flag is passed as a pointer, so the caller's string must live as long as the
    // lookups may run.
    t.gridLookups = {
        {.row = S("vgEspecie"),
         .codeColumn = S("ESPECIE"),
         .descriptionColumn = S("DESC_ESPECIE"),
         .sql = S("SELECT CODIGO, DESCRICAO FROM KARVO_GER.T_ESPECIE"),
         .defaultOperator = 2,
         .description = {S("KARVO_GER.T_ESPECIE"), S("DESCRICAO"), S("CODIGO"), S(""), S("")},
         .typedSql = {S("SELECT CODIGO, DESCRICAO FROM KARVO_GER.T_ESPECIE WHERE UPPER(CODIGO) = UPPER(:CODIGO)")},
         .message = S("Espécie não cadastrado !"),
         .validated = validated},
        {.row = S("vgTermo"),
         .codeColumn = S("ID_TERMO"),
         .descriptionColumn = S("DESC_TERMO"),
         .sql = S("SELECT ID, DESCRICAO FROM KARVO_GER.T_TERMO"),
         .description = {S("KARVO_GER.T_TERMO"), S("DESCRICAO"), S("ID"), S("ATIVO = 1"), S("")},
         .typedSql = {S("SELECT ID, DESCRICAO FROM KARVO_GER.T_TERMO WHERE UPPER(DESCRICAO) = UPPER(:DESCRICAO)")},
         .message = S("Termo não cadastrado !")},
    };
    // The callback does nothing here. GridRowSwitchCases replaces it through gridSwitches.front(),
    // so this switch has to stay the first one.
    t.gridSwitches = {{S("vgImprime"), {S("vgDias")}, [](bool) {}}};
    return t;
}

// Gives each test its own in-memory database, a record in edit state and an engine with fixtureTab
// already built. The services of the engine are replaced by lambdas on this object: lookups and
// key numbers run real SQL on the fixture tables, while searches take their result from the queue
// of answers and log their statement. Tests set the answers and mayWrite, act on a control, and
// compare the record, the tables and the recorded messages.
class DescriptorTest : public ::testing::Test {
protected:
    // The order matters: the connection and its tables come first, then the Database attached to
    // it, then the record with its values, and the engine last, since its services use all of
    // these.
    void SetUp() override
    {
        // Qt keeps connections in one registry for the whole process, so a fresh name keeps the
        // tests from replacing each other's connection.
        conn = QUuid::createUuid().toString();
        ASSERT_NO_THROW(standin::erpdb::open(conn, QStringLiteral(":memory:")));
        // The rows come in contrasting pairs that the cases rely on: entity 2 and price table 6
        // are inactive, term 4 is not active, and DORA belongs to company 13 while CARLA belongs
        // to 12. The sequences start far above the loaded keys, so a new row cannot collide and
        // its key, 100 or 500, shows where it came from.
        ASSERT_NO_THROW(standin::erpdb::runScript(db(), S(R"(
            CREATE TABLE KARVO_GER.T_ENTIDADE (ID NUMBER(10) PRIMARY KEY, ATIVA NUMBER(1));
            CREATE TABLE KARVO_GER.T_TRANSP (SEQ NUMBER(10) PRIMARY KEY, RAZAO VARCHAR2(60), ID_ENTIDADE NUMBER(10));
            CREATE TABLE KARVO_GER.T_ALMOX (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60), EMPRESA NUMBER(10));
            CREATE TABLE KARVO_GER.T_TABELA (NUMERO NUMBER(10), DESCRICAO VARCHAR2(60), SEQ NUMBER(10), ATIVA NUMBER(1));
            CREATE TABLE KARVO_GER.T_FUNC (USERNAME VARCHAR2(30), EMPRESA NUMBER(10));
            CREATE TABLE KARVO_GER.T_PERMISSAO (ID NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(10), USUARIO VARCHAR2(30));
            CREATE TABLE KARVO_GER.T_NOTA (ID NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(10), TEXTO VARCHAR2(60),
                                           TIPO VARCHAR2(1));
            CREATE SEQUENCE KARVO_GER.SQ_T_PERMISSAO START WITH 100;
            CREATE SEQUENCE KARVO_GER.SQ_T_NOTA START WITH 500;
            INSERT INTO KARVO_GER.T_ENTIDADE VALUES (1, 1);
            INSERT INTO KARVO_GER.T_ENTIDADE VALUES (2, 0);
            INSERT INTO KARVO_GER.T_TRANSP VALUES (1, 'Transportes Um', 1);
            INSERT INTO KARVO_GER.T_TRANSP VALUES (2, 'Transportes Dois', 2);
            INSERT INTO KARVO_GER.T_ALMOX VALUES (7, 'Central', 12);
            INSERT INTO KARVO_GER.T_ALMOX VALUES (8, 'Filial', 13);
            INSERT INTO KARVO_GER.T_TABELA VALUES (5, 'Tabela cinco', 55, 1);
            INSERT INTO KARVO_GER.T_TABELA VALUES (6, 'Tabela seis', 66, 0);
            INSERT INTO KARVO_GER.T_FUNC VALUES ('ANA', 12);
            INSERT INTO KARVO_GER.T_FUNC VALUES ('BETO', 12);
            INSERT INTO KARVO_GER.T_PERMISSAO VALUES (1, 12, 'CARLA');
            INSERT INTO KARVO_GER.T_PERMISSAO VALUES (2, 13, 'DORA');
            INSERT INTO KARVO_GER.T_NOTA VALUES (1, 12, 'nota', 'N');
            CREATE TABLE KARVO_GER.T_ESPECIE (CODIGO VARCHAR2(5), DESCRICAO VARCHAR2(60));
            CREATE TABLE KARVO_GER.T_TERMO (ID NUMBER(10), DESCRICAO VARCHAR2(60), ATIVO NUMBER(1));
            INSERT INTO KARVO_GER.T_ESPECIE VALUES ('BO', 'Boleto');
            INSERT INTO KARVO_GER.T_ESPECIE VALUES ('DU', 'Duplicata');
            INSERT INTO KARVO_GER.T_TERMO VALUES (3, 'Termo de Entrega', 1);
            INSERT INTO KARVO_GER.T_TERMO VALUES (4, 'Termo Antigo', 0)
        )")));
        // The name must match the one the active check in fixtureTab looks up.
        database = std::make_unique<Database>("Data_Base");
        database->attach(conn);

        // The fields are declared by hand before the record is opened, as no statement supplies
        // them. ESPECIE is in the text group further down although it is a code, since its values
        // are letters such as "BO".
        for (const char *f : {"TRANSP", "ALMOX", "TABELA", "SEQ_TABELA", "LIMITA", "DIAS", "CODIGO_EMPRESA"})
            record.addField(S(f), FieldType::Float);
        for (const char *f : {"ID_TERMO", "IMPRIME", "PRAZO"})
            record.addField(S(f), FieldType::Float);
        for (const char *f :
             {"DESC_TRANSP", "DESC_ALMOX", "DESC_TABELA", "CONDICAO", "OBS", "ESPECIE", "DESC_ESPECIE", "DESC_TERMO"})
            record.addField(S(f), FieldType::String, 60);
        record.setCachedUpdates(true);
        record.open();
        // One row is appended, filled and posted, and then put back in edit. The tests thus start
        // from stored values they can write over at once, and a cancel falls back to this row
        // instead of dropping it.
        record.append();
        // Company 12 is what the searches append to their statements and what the child lists are
        // filtered by, so the expected SQL and the expected rows depend on this number.
        record[S("CODIGO_EMPRESA")].setValue(Variant(12));
        record[S("LIMITA")].setValue(Variant(0));
        record[S("CONDICAO")].setValue(Variant("C"));
        record[S("DESC_TABELA")].setValue(Variant("antiga"));
        record.post();
        record.edit();

        Services s;
        // Builds one statement from the names of a lookup step and binds only the value. For
        // warehouse 7 it reads SELECT NOME FROM KARVO_GER.T_ALMOX WHERE CODIGO = :1. The extra
        // condition goes in parentheses so that an OR inside it could not undo the key condition.
        s.lookup = [this](const QString &table, const QString &field, const QString &key, const QString &extra,
                          const Variant &value) {
            Query q;
            q.setDatabase(database.get());
            q.sql() << S("SELECT ") + field + S(" FROM ") + table + S(" WHERE ") + key + S(" = :1");
            if (!extra.isEmpty())
                q.sql() << S("AND (") + extra + S(")");
            q.paramByName(S("1")).setValue(value);
            q.open();
            // A missing row gives null and not an empty text. Price table 6 ends here: the row
            // exists, but the extra condition ATIVA = 1 leaves it out.
            if (q.isEmpty())
                return Variant::null();
            return Variant(q.field(0)->asString());
        };
        // Stands in for the search window. It logs the statement with the three numbers run
        // together, so " | 123" means result column 1, default field 2 and default operator 3. The
        // result is the next queued answer; an empty queue gives null, which the tests use as a
        // cancelled search.
        s.search = [this](const QString &sql, int result, int field, int op) {
            searches.push_back(sql + S(" | ") + QString::number(result) + QString::number(field) + QString::number(op));
            if (answers.empty())
                return Variant::null();
            Variant v = answers.front();
            answers.pop_front();
            return v;
        };
        // Each call uses up a number of the sequence, so the expected keys depend on how many rows
        // a test has added before. The first note gets 500, the first number of its sequence.
        s.nextId = [this](const QString &seq) {
            Query q;
            q.setDatabase(database.get());
            q.sql() << S("SELECT ") + seq + S(".NEXTVAL SEQUENCIAL FROM DUAL");
            q.open();
            return q.field(0)->asFloat();
        };
        // Refuses by telling the user first and then throwing Abort, so nothing after the call in
        // the caller is run. The flag is read at each call, which lets a test take the permission
        // away and give it back halfway.
        s.requireWrite = [this] {
            if (!mayWrite) {
                dialogs.warning(S("Usuário sem permissão para alterar registros."));
                throw Abort();
            }
        };
        s.database = [this] { return database.get(); };
        // The services capture this fixture, so the engine must not be used after it is gone;
        // TearDown destroys the engine explicitly. The page belongs to the form through its Qt
        // parent.
        engine = std::make_unique<Engine>(&form, s);
        engine->setRecord(&record);
        auto *page = new QWidget(&form);
        engine->build(fixtureTab(), page);
    }

    // Tears down from the user to the used: the engine, then the Database, then the Qt connection.
    // Qt wants no query or handle open on a connection when it is removed, otherwise it warns and
    // the leftovers stop working.
    void TearDown() override
    {
        engine.reset();
        database.reset();
        QSqlDatabase::removeDatabase(conn);
    }

    // The false stops Qt from opening the connection as a side effect. The handle is returned by
    // value and should stay a temporary, since a stored copy would still refer to the connection
    // when TearDown removes it.
    QSqlDatabase db() const { return QSqlDatabase::database(conn, false); }
    // Reads the first column straight from the connection, past the engine and its datasets, so a
    // test sees what has really been written. A failed statement is reported with EXPECT, because
    // a fatal assertion cannot be used in a function that returns a value; the result is then
    // empty.
    QStringList column(const QString &sql)
    {
        QStringList out;
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    QString value(const char *f) const { return record[S(f)].asString(); }
    template <class T> T *w(const char *name) const { return engine->find<T>(S(name)); }

    QString conn;
    std::unique_ptr<Database> database;
    // This must stay above the scope, which is built from it: members are created in this order
    // and destroyed in reverse.
    ScriptedDialogs dialogs;
    DialogsScope scope{dialogs};
    QWidget form;
    Dataset record;
    // Declared after the form and the record, so it is destroyed before them even if TearDown has
    // not reset it.
    std::unique_ptr<Engine> engine;
    std::deque<Variant> answers;
    QStringList searches;
    bool mayWrite = true;
};

TEST_F(DescriptorTest, FieldTableBuildsNamedControlsBoundToTheRecord)
{
    struct Case {
        const char *control;
        const char *shows; // what the control shows of the record
    };
    const Case cases[] = {{"edtTransp", ""}, {"rgCondicao", "C"}, {"chkLimita", "0"}, {"mmObs", ""}};
    for (const Case &c : cases)
        ASSERT_NE(engine->widget(S(c.control)), nullptr) << c.control;
    // The value is the stored "C", not the caption "Por Cliente" that stands beside it in the
    // list.
    EXPECT_EQ(w<DbRadioGroup>("rgCondicao")->value().toString(), S("C"));
    EXPECT_FALSE(w<DbCheckBox>("chkLimita")->isChecked());
    EXPECT_EQ(w<DbCheckBox>("chkLimita")->toolTip(), S("Limita a data"));
    EXPECT_NE(engine->find<QToolButton>(S("btnTransp")), nullptr);
    // The edit that shows a description has no name in the field table; it is found as "desc_"
    // followed by the description column.
    EXPECT_EQ(engine->find<DbEdit>(S("desc_DESC_TABELA"))->text(), S("antiga"));
    auto *pc = engine->find<kv::PageControl>(S("PGC_Bottom"));
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->count(), 2);
    EXPECT_EQ(pc->tabText(0), S("Transferência"));

    // A check box writes its stored values; the unbound box writes nothing.
    w<DbCheckBox>("chkLimita")->click();
    EXPECT_EQ(value("LIMITA"), S("1"));
    w<DbCheckBox>("chkSemLimite")->click();
    EXPECT_TRUE(w<DbCheckBox>("chkSemLimite")->isChecked());
    EXPECT_TRUE(engine->missing().isEmpty()) << engine->missing().join(S(",")).toStdString();
}

// Writes the code straight into the record and runs the lookup by the name of its control, without
// any focus change. The abort and the message are compared separately.
TEST_F(DescriptorTest, CodeLookupCases)
{
    struct Case {
        const char *control, *column;
        Variant code;
        bool aborts;
        const char *message; // "" : none
        const char *descColumn, *description, *codeAfter;
    };
    // Some rows depend on the one before. The unknown carrier 9 expects an empty description after
    // the case above has left "Transportes Um", which shows that the old text is removed. Price
    // table 6 is found by number but fails ATIVA = 1, so its description becomes empty, while the
    // null code in the last row must keep "antiga".
    const Case cases[] = {
        // (c) active entity: active, unknown (no message, empty description), inactive (code stays).
        {"edtTransp", "TRANSP", Variant(1), false, "", "DESC_TRANSP", "Transportes Um", "1"},
        {"edtTransp", "TRANSP", Variant(9), false, "", "DESC_TRANSP", "", "9"},
        {"edtTransp", "TRANSP", Variant(2), true, "Transportadora inativa", "DESC_TRANSP", "Transportes Dois", "2"},
        // (b) must exist: found, empty code (cleared without a message), unknown (code cleared).
        {"edtAlmox", "ALMOX", Variant(7), false, "", "DESC_ALMOX", "Central", "7"},
        {"edtAlmox", "ALMOX", Variant::null(), false, "", "DESC_ALMOX", "", ""},
        {"edtAlmox", "ALMOX", Variant(99), true, "Almoxarifado não cadastrado", "DESC_ALMOX", "", ""},
        // (a) two results, an extra condition; an empty code keeps the description.
        {"edtTabela", "TABELA", Variant(5), false, "", "SEQ_TABELA", "55", "5"},
        {"edtTabela", "TABELA", Variant(6), false, "", "DESC_TABELA", "", "6"},
        {"edtTabela", "TABELA", Variant::null(), false, "", "DESC_TABELA", "antiga", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.code.toString().toStdString());
        dialogs.clear();
        // Old text is put back before each case; otherwise an expected empty description would
        // also pass when the lookup had done nothing.
        record[S("DESC_ALMOX")].setValue(Variant("velha"));
        record[S("DESC_TABELA")].setValue(Variant("antiga"));
        record[S(c.column)].setValue(c.code);
        bool aborted = false;
        try {
            engine->runLookup(S(c.control));
        } catch (const Abort &) {
            aborted = true;
        }
        EXPECT_EQ(aborted, c.aborts);
        const auto messages = dialogs.messages();
        // With no message the text is a null QString, which Qt treats as equal to the empty text
        // of the table.
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, S(c.message));
        EXPECT_EQ(value(c.descColumn), S(c.description));
        EXPECT_EQ(value(c.column), S(c.codeAfter));
    }
    // The exit of the edit runs the lookup; a refusal keeps the exit from completing.
    record[S("ALMOX")].setValue(Variant(99));
    EXPECT_FALSE(w<DbEdit>("edtAlmox")->link().exit());
    EXPECT_EQ(dialogs.messages().back().messageKind, MessageKind::Warning);
}

// The cases build on each other: the cancelled search must leave the code and description that the
// first case wrote. The search hands back a single value, so the description has to come from the
// lookup of the same edit. The third statement ends in 12, the company number of the record.
TEST_F(DescriptorTest, SearchButtonCases)
{
    struct Case {
        const char *button;
        Variant answer;
        const char *sql;
        const char *column, *code, *descColumn, *description;
    };
    const Case cases[] = {
        {"btnTransp", Variant(1), "SELECT SEQ, RAZAO FROM KARVO_GER.T_TRANSP | 121", "TRANSP", "1", "DESC_TRANSP",
         "Transportes Um"},
        // Cancelled: nothing changes.
        {"btnTransp", Variant::null(), "SELECT SEQ, RAZAO FROM KARVO_GER.T_TRANSP | 121", "TRANSP", "1", "DESC_TRANSP",
         "Transportes Um"},
        // The company's number ends the SELECT.
        {"btnAlmox", Variant(7), "SELECT CODIGO, NOME FROM KARVO_GER.T_ALMOX WHERE EMPRESA = 12 | 123", "ALMOX", "7",
         "DESC_ALMOX", "Central"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        searches.clear();
        // Assigning the whole queue drops any answer an earlier case did not use.
        answers = {c.answer};
        engine->find<QToolButton>(S(c.button))->click();
        ASSERT_EQ(searches.size(), 1);
        EXPECT_EQ(searches.front(), S(c.sql));
        EXPECT_EQ(value(c.column), S(c.code));
        EXPECT_EQ(value(c.descColumn), S(c.description));
    }
}

TEST_F(DescriptorTest, F3KeyCases)
{
    struct Case {
        const char *edit;
        Qt::Key key;
        bool buttonEnabled;
        int searches;
    };
    const Case cases[] = {
        {"edtTransp", Qt::Key_F3, true, 1},  {"edtAlmox", Qt::Key_F3, true, 1},  {"edtTransp", Qt::Key_F4, true, 0},
        {"edtTransp", Qt::Key_F3, false, 0}, {"edtTabela", Qt::Key_F3, true, 0}, // no F3 row: F3 does nothing
        {"edtDias", Qt::Key_F3, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        searches.clear();
        // Set again in every case, so the disabled button of the fourth case does not affect those
        // after it.
        engine->find<QToolButton>(S("btnTransp"))->setEnabled(c.buttonEnabled);
        // No answer is queued in this test, so each search that does start counts as cancelled and
        // the record stays as it was.
        QTest::keyClick(engine->widget(S(c.edit)), c.key);
        EXPECT_EQ(searches.size(), c.searches);
    }
}

TEST_F(DescriptorTest, SectionSwitchCases)
{
    struct Case {
        const char *box;
        bool checked;
        const char *dependent;
        bool enabled;
        QColor colour;
    };
    const Case cases[] = {
        {"chkLimita", true, "edtDias", true, QColor(255, 255, 255)},
        {"chkLimita", false, "edtDias", false, QColor(240, 240, 240)},
        {"chkSemLimite", true, "mmObs", false, QColor(240, 240, 240)}, // inverted
        {"chkSemLimite", false, "mmObs", true, QColor(255, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        auto *box = w<QCheckBox>(c.box);
        // A click toggles the box, so it is sent only when the box is not yet in the wanted state.
        // The dependent is thereby tested after a real change by the user, as the boxes start
        // unchecked and the cases alternate.
        if (box->isChecked() != c.checked)
            box->click();
        QWidget *dep = engine->widget(S(c.dependent));
        EXPECT_EQ(dep->isEnabled(), c.enabled);
        EXPECT_EQ(dep->palette().color(QPalette::Base), c.colour);
    }
    // Set from the record without a click: the state follows the box, the record is untouched.
    record[S("LIMITA")].setValue(Variant(1));
    // Writing the field is no click, so the switch has to be applied by hand. The loop left
    // edtDias disabled, which means the check below can pass only if this call changes it.
    engine->applySwitch(S("chkLimita"));
    EXPECT_TRUE(engine->widget(S("edtDias"))->isEnabled());
}

// The steps form a chain on the same tables: ANA, added by the first, stays until the last step
// removes her. A refused permission and a "No" must both leave table and list as they were. The
// expected users are in the order of the query, by name.
TEST_F(DescriptorTest, ChildListCases)
{
    engine->reopenChildren();
    Query *users = engine->child(S("Q_Permissao"));
    Query *notes = engine->child(S("Q_Notas"));
    ASSERT_TRUE(users && notes);
    // Binding: only the record's company.
    EXPECT_EQ(users->recordCount(), 1);
    EXPECT_EQ(notes->recordCount(), 1);

    struct Case {
        const char *step;
        bool mayWrite;
        std::vector<DialogResult> dialogAnswers;
        Variant searchAnswer;
        QStringList inDb; // users of company 12 afterwards
        const char *message;
    };
    const Case cases[] = {
        {"add", true, {}, Variant("ANA"), {S("ANA"), S("CARLA")}, ""},
        {"add", true, {}, Variant::null(), {S("ANA"), S("CARLA")}, ""},
        {"add", false, {}, Variant("BETO"), {S("ANA"), S("CARLA")}, "Usuário sem permissão para alterar registros."},
        {"remove", false, {}, Variant::null(), {S("ANA"), S("CARLA")}, "Usuário sem permissão para alterar registros."},
        {"remove", true, {DialogResult::No}, Variant::null(), {S("ANA"), S("CARLA")}, "Deseja excluir registro?"},
        {"remove", true, {DialogResult::Yes}, Variant::null(), {S("CARLA")}, "Deseja excluir registro?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + (c.mayWrite ? "rw" : "ro"));
        dialogs.clear();
        mayWrite = c.mayWrite;
        for (DialogResult r : c.dialogAnswers)
            dialogs.answer(r);
        answers = {c.searchAnswer};
        // The removal acts on the current row. Sorted by name, ANA comes before CARLA, so going to
        // the first row makes the last step delete ANA and keep CARLA.
        users->first();
        engine->find<QToolButton>(S(std::string(c.step) == "add" ? "btnAddUser" : "btnDelUser"))->click();
        EXPECT_EQ(column(S("SELECT USUARIO FROM KARVO_GER.T_PERMISSAO WHERE CODIGO_EMPRESA = 12 ORDER BY USUARIO")),
                  c.inDb);
        // Compares the open list with the table, so a step that wrote the row but did not bring
        // the list up to date would fail here.
        EXPECT_EQ(users->recordCount(), c.inDb.size());
        const auto messages = dialogs.messages();
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, S(c.message));
    }
    // The log is not cleared in this test, so its front is the statement of the first add step.
    // The digits 111 are the defaults, as the user list sets neither a default field nor a default
    // operator.
    EXPECT_TRUE(searches.front().endsWith(S("F.EMPRESA = 12 | 111"))) << searches.front().toStdString();

    // A list edited in place: defaults on insert, written by the save.
    notes->append();
    EXPECT_EQ((*notes)[S("ID")].asString(), S("500"));
    EXPECT_EQ((*notes)[S("CODIGO_EMPRESA")].asString(), S("12"));
    EXPECT_EQ((*notes)[S("TIPO")].asString(), S("N"));
    (*notes)[S("TEXTO")].setValue(Variant("outra"));
    // Proves that the appended row is still held back; after postOnSaveChildren the same query
    // must find it.
    EXPECT_TRUE(column(S("SELECT TEXTO FROM KARVO_GER.T_NOTA WHERE ID = 500")).isEmpty());
    engine->postOnSaveChildren();
    EXPECT_EQ(column(S("SELECT TEXTO FROM KARVO_GER.T_NOTA WHERE ID = 500")), QStringList{S("outra")});
}

// A grid-row lookup: the button's search, then values typed into the row.
TEST_F(DescriptorTest, GridRowLookupCases)
{
    // The lookup keeps a pointer to this string, so it has to exist before the tab is built and
    // through all the cases. "S" means that the present value has already been refused, "N" that
    // it has not.
    QString validated = S("N");
    engine->build(gridTab(&validated), new QWidget(&form));
    ASSERT_TRUE(engine->missing().isEmpty()) << engine->missing().join(S(",")).toStdString();
    struct Case {
        const char *row;
        const char *step; // "button", "type" (typed by the user) or "set" (written without typing)
        Variant answer;   // button: the search's answer; type/set: the text
        const char *flagBefore;
        const char *code, *description, *message, *flagAfter;
        bool accepted;
    };
    // Each case starts from what the last one left in the record, so the order counts. The
    // cancelled search expects DU and "Duplicata" from the first case. Typing "zz" empties both
    // fields and turns the flag from "N" to "S"; typing "du" next is checked in spite of the "S"
    // and turns it back to "N".
    const Case cases[] = {
        // The button writes the code and the description read by the lookup (its extra condition holds).
        {"vgEspecie", "button", Variant("DU"), "N", "DU", "Duplicata", "", "N", true},
        {"vgEspecie", "button", Variant::null(), "N", "DU", "Duplicata", "", "N", true}, // cancelled
        {"vgTermo", "button", Variant(4), "N", "4", "", "", "N", true},                  // not active: no description
        {"vgTermo", "button", Variant(3), "N", "3", "Termo de Entrega", "", "N", true},
        // Typed: found in another case, stored as found; unknown: message, both emptied, flag "S".
        {"vgEspecie", "type", Variant("bo"), "S", "BO", "Boleto", "", "N", true},
        {"vgEspecie", "type", Variant("zz"), "N", "", "", "Espécie não cadastrado !", "S", false},
        {"vgEspecie", "type", Variant("du"), "S", "DU", "Duplicata", "", "N", true},
        // The description row: the code comes from the row found.
        {"vgTermo", "type", Variant("termo antigo"), "N", "4", "Termo Antigo", "", "N", true},
        {"vgTermo", "type", Variant("Nenhum"), "N", "", "", "Termo não cadastrado !", "N", false},
        // An empty value empties both without a message.
        {"vgEspecie", "type", Variant(""), "N", "", "", "", "N", true},
        // A refused value is checked once: without typing again nothing is checked.
        {"vgEspecie", "set", Variant("xx"), "S", "xx", "", "", "S", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.step + " " + c.answer.toString().toStdString());
        dialogs.clear();
        validated = S(c.flagBefore);
        VerticalGridRow *row = engine->gridRow(S(c.row));
        ASSERT_TRUE(row && row->buttonEdit());
        const QString codeColumn = S(c.row) == S("vgEspecie") ? S("ESPECIE") : S("ID_TERMO");
        const QString descColumn = S(c.row) == S("vgEspecie") ? S("DESC_ESPECIE") : S("DESC_TERMO");
        bool accepted = true;
        if (std::string(c.step) == "button") {
            answers = {c.answer};
            row->buttonEdit()->button()->click();
        } else {
            DbEdit *edit = row->buttonEdit()->edit();
            EXPECT_FALSE(edit->isReadOnly());
            edit->setFocus();
            edit->selectAll();
            if (std::string(c.step) == "type") {
                // Deletes the selected text first. For the case that types an empty value this is
                // the only key sent, because keyClicks has nothing to type.
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, c.answer.toString());
            } else {
                // In Qt setText does not count as typing. The change is therefore announced to the
                // link by hand, so that updateRecord has something to write although the user has
                // typed nothing.
                edit->setText(c.answer.toString());
                edit->link().beginChange();
            }
            // This is expected to succeed even for a refused value, whose fields are emptied
            // instead. Whether the value was accepted is therefore judged by the messages.
            ASSERT_TRUE(edit->updateRecord());
            accepted = dialogs.messages().empty();
        }
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(record[codeColumn].asString(), S(c.code));
        EXPECT_EQ(record[descColumn].asString(), S(c.description));
        const auto messages = dialogs.messages();
        ASSERT_LE(messages.size(), 1u);
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, S(c.message));
        if (!messages.empty()) {
            EXPECT_EQ(messages.front().messageKind, MessageKind::Warning);
        }
        // Only the lookup of vgEspecie was given the flag, so the other row says nothing about it.
        if (S(c.row) == S("vgEspecie")) {
            EXPECT_EQ(validated, S(c.flagAfter));
        }
    }
    // The typed value is bound, never part of the statement.
    record[S("ESPECIE")].setValue(Variant("x' OR '1'='1"));
    // With the flag at "S" the check would be skipped, so it is reset first. Pasted into the
    // statement, the quotes in the value would make the condition true and some row would be
    // found; bound, the value matches no code, is refused and is cleared.
    validated = S("N");
    EXPECT_FALSE(engine->checkGridValue(S("vgEspecie")));
    EXPECT_TRUE(record[S("ESPECIE")].isNull());
    // Outside edit and insert nothing is checked.
    record.cancel();
    // The cancel has taken the record out of edit. The flag is "N" here, so the result cannot be
    // explained by a value refused earlier.
    validated = S("N");
    EXPECT_TRUE(engine->checkGridValue(S("vgEspecie")));
    record.edit();
}

// A grid-row switch: the dependent row follows the switch row's value.
TEST_F(DescriptorTest, GridRowSwitchCases)
{
    std::vector<bool> changes;
    // No flag is passed, as this test has no use for the lookups. The callback is replaced on the
    // tab before the build, which gets the tab as it stands then.
    Tab t = gridTab(nullptr);
    t.gridSwitches.front().onChange = [this, &changes](bool on) {
        changes.push_back(on);
        if (!on)
            record[S("PRAZO")].clear();
    };
    engine->build(t, new QWidget(&form));
    VerticalGridRow *dias = engine->gridRow(S("vgDias"));
    auto *box = engine->gridRow(S("vgImprime"))->editorAs<DbCheckBox>();
    ASSERT_TRUE(dias && box);

    // Set from the record (show): the state only, nothing written.
    struct Shown {
        Variant value;
        bool readOnly;
    };
    // A null counts as off, just like 0. The last entry turns the switch on again, because the
    // clicks below expect to start from 1.
    const Shown shown[] = {{Variant(1), false}, {Variant(0), true}, {Variant::null(), true}, {Variant(1), false}};
    // Set once before the loop and expected to stay 5 throughout: applying the switch may lock the
    // row but must not run the callback that clears it.
    record[S("PRAZO")].setValue(Variant(5));
    for (const Shown &c : shown) {
        SCOPED_TRACE(c.value.toString().toStdString());
        record[S("IMPRIME")].setValue(c.value);
        EXPECT_EQ(engine->applyGridSwitch(S("vgImprime")), !c.readOnly);
        EXPECT_EQ(dias->isReadOnly(), c.readOnly);
        // Compares two truth values, so the locked colour must be there when the row is read only
        // and must be gone when it is not.
        EXPECT_EQ(dias->item()->foreground(0).color() == VerticalGrid::lockedColor(), c.readOnly);
        EXPECT_EQ(record[S("PRAZO")].asString(), S("5"));
    }
    EXPECT_TRUE(changes.empty());

    // Changed by the user: the value is in the record, then the state, then the member's clearing.
    struct Clicked {
        bool readOnly;
        const char *value, *dias;
    };
    // The first click takes IMPRIME from 1 to 0, locks the row, and the callback clears PRAZO. The
    // second opens the row again but brings nothing back, so PRAZO stays empty.
    const Clicked clicked[] = {{true, "0", ""}, {false, "1", ""}};
    for (const Clicked &c : clicked) {
        SCOPED_TRACE(c.value);
        box->click();
        EXPECT_EQ(record[S("IMPRIME")].asString(), S(c.value));
        EXPECT_EQ(dias->isReadOnly(), c.readOnly);
        EXPECT_EQ(record[S("PRAZO")].asString(), S(c.dias));
    }
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(DescriptorTest, ATabTallerThanItsPageScrollsInsteadOfGrowingTheWindow)
{
    Tab t;
    t.name = S("tabAlta");
    // All 40 fields share the column TRANSP, which spares the record 40 columns; the control names
    // differ, so each edit can be found, with edtCampo39 as the last.
    for (int i = 0; i < 40; ++i)
        t.fields.push_back({.caption = S("Campo %1").arg(i), .column = S("TRANSP"), .control = S("edtCampo%1").arg(i)});
    QWidget *seen = nullptr;
    t.afterBuild = [&seen](QWidget *page) { seen = page; };
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QWidget(&window);
    layout->addWidget(page);
    engine->build(t, page);
    window.resize(400, 300);
    window.show();
    // Layouts get their real sizes only once the window is shown, so the geometry below would mean
    // nothing without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The page keeps its name; the controls stand in the scrolling area's contents, which the tab's own code gets.
    EXPECT_EQ(page->objectName(), S("tabAlta"));
    QScrollArea *area = engine->scrollArea(page);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(engine->contents(page), area->widget());
    EXPECT_EQ(seen, area->widget());
    // The window keeps its size; the contents keep theirs and scroll.
    EXPECT_LE(window.height(), 300);
    QWidget *last = engine->widget(S("edtCampo39"));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(last));
    // The contents must be taller than the visible part, and below the last edit must keep its
    // preferred height; together they show that the rows scroll and are not squeezed to fit.
    EXPECT_GT(area->widget()->height(), area->viewport()->height());
    EXPECT_GE(last->height(), last->sizeHint().height());
    area->ensureWidgetVisible(last);
    // The position is taken after scrolling and in window coordinates, so the whole edit has to
    // lie inside the window, not just its top edge.
    const QRect shown(last->mapTo(&window, QPoint(0, 0)), last->size());
    EXPECT_TRUE(window.rect().contains(shown));
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    // A widget the engine did not build holds no scrolling area.
    EXPECT_EQ(engine->scrollArea(&window), nullptr);
}

} // namespace

// Child lists with a grid of their own kinds of column, a master and its
// detail side by side, pop-up menus and the add and remove rules: a tab of
// its own on the fixture.
class ChildListKindsTest : public DescriptorTest {
protected:
    void SetUp() override
    {
        // Has to run first: it opens the connection and creates the form, the record and the
        // engine that the rest of this method extends. Its tab stays built, so both tabs share one
        // engine.
        DescriptorTest::SetUp();
        ASSERT_NO_THROW(standin::erpdb::runScript(db(), S(R"(
            CREATE TABLE KARVO_GER.T_FAIXA (ID_FAIXA NUMBER(10) PRIMARY KEY, VALOR NUMBER(12,2));
            CREATE TABLE KARVO_GER.T_FAIXA_USU (ID NUMBER(10) PRIMARY KEY, ID_FAIXA NUMBER(10), USUARIO VARCHAR2(30),
                                                OPERACAO VARCHAR2(1), ATIVO NUMBER(1));
            CREATE SEQUENCE KARVO_GER.SQ_T_FAIXA START WITH 700;
            CREATE SEQUENCE KARVO_GER.SQ_T_FAIXA_USU START WITH 800;
            INSERT INTO KARVO_GER.T_FAIXA VALUES (1, 100);
            INSERT INTO KARVO_GER.T_FAIXA VALUES (2, 2000);
            INSERT INTO KARVO_GER.T_FAIXA_USU VALUES (11, 1, 'ANA', 'V', 1);
            INSERT INTO KARVO_GER.T_FAIXA_USU VALUES (12, 1, 'BETO', 'A', 0);
            INSERT INTO KARVO_GER.T_FAIXA_USU VALUES (21, 2, 'CARLA', 'A', 1)
        )")));
        Tab t;
        t.name = S("tabFaixas");
        t.sections = {{S("gbxFaixas"), S("Faixas"), S(""), SectionKind::Group}};

        ChildList faixas;
        faixas.query = S("Q_Faixa");
        faixas.sql = {S("SELECT ID_FAIXA, VALOR FROM KARVO_GER.T_FAIXA ORDER BY VALOR")};
        faixas.updateTable = S("KARVO_GER.T_FAIXA");
        faixas.keyField = S("ID_FAIXA");
        faixas.sequence = S("KARVO_GER.SQ_T_FAIXA");
        // T_FAIXA has no company column, so the default name is cleared, and with
        // ChildBinding::None the statement needs no parameter.
        faixas.companyColumn.clear();
        faixas.binding = ChildBinding::None;
        // Each post writes its row to the table at once, without waiting for the save of the
        // record. The detail needs this, as its rows refer to the key of a tier.
        faixas.write = ChildWrite::AfterPost;
        faixas.section = S("gbxFaixas");
        faixas.grid = S("grdFaixa");
        faixas.columns = {{S("ID_FAIXA"), S("ID")},
                          {S("VALOR"), S("Valor"), ChildColumnKind::Edited, {}, {}, S("#,##0.00")}};
        faixas.removeQuestion = S("Excluir a faixa?");
        faixas.menu = S("pmFaixa");
        // The lambdas read the engine when the item is triggered, not now. The last item has no
        // action of its own: it names a button of the other list and clicks that one.
        faixas.menuItems = {
            {S("miNova"), S("&Nova"), QKeySequence(Qt::Key_Insert), [this] { engine->appendRow(S("Q_Faixa")); }},
            {S("miAltera"), S("&Altera"), QKeySequence(Qt::Key_Return), [this] { engine->editRow(S("Q_Faixa")); }},
            {.name = S("miOculto"), .caption = S("Oculto"), .visible = false},
            {.name = S("miBotao"), .caption = S("&Botão"), .button = S("btnUsuario")},
        };

        ChildList usuarios;
        usuarios.query = S("Q_FaixaUsuario");
        usuarios.sql = {S("SELECT ID, ID_FAIXA, USUARIO, OPERACAO, ATIVO FROM KARVO_GER.T_FAIXA_USU"),
                        S("WHERE ID_FAIXA = :ID_FAIXA ORDER BY USUARIO")};
        usuarios.updateTable = S("KARVO_GER.T_FAIXA_USU");
        usuarios.keyField = S("ID");
        usuarios.sequence = S("KARVO_GER.SQ_T_FAIXA_USU");
        usuarios.companyColumn.clear();
        // The parameter :ID_FAIXA is filled from the current row of Q_Faixa, so moving in the
        // master changes what this list reads.
        usuarios.binding = ChildBinding::Master;
        usuarios.master = S("Q_Faixa");
        usuarios.masterKey = S("ID_FAIXA");
        usuarios.write = ChildWrite::AfterPost;
        usuarios.defaults = {{S("OPERACAO"), Variant("A")}, {S("ATIVO"), Variant(1)}};
        usuarios.afterInsert = [this](Dataset &) { ++inserted; };
        usuarios.afterWrite = [this](Dataset &) { ++written; };
        usuarios.section = S("gbxFaixas");
        usuarios.grid = S("grdFaixaUsuario");
        usuarios.beside = S("Q_Faixa");
        // Captions and values of the choice pair by position: "V" is drawn as "Visto". A column
        // given without a kind, such as USUARIO, is read only.
        usuarios.columns = {{S("USUARIO"), S("Usuário")},
                            {S("OPERACAO"),
                             S("Operação"),
                             ChildColumnKind::Choice,
                             {S("Aprovação"), S("Visto")},
                             {Variant("A"), Variant("V")}},
                            {S("ATIVO"), S("Ativo"), ChildColumnKind::Check}};
        usuarios.addButton = S("btnUsuario");
        usuarios.addCaption = S("Adiciona");
        // The company number takes the place of {empresa} here, whereas the user list of the other
        // tab has it appended at the end.
        usuarios.addSql = S("SELECT USERNAME FROM KARVO_GER.T_FUNC WHERE EMPRESA = {empresa}");
        usuarios.addDefaultField = 2;
        usuarios.addDefaultOperator = 3;
        usuarios.addDuplicate = S("Usuário já listado");
        usuarios.addReopens = false;
        usuarios.removeButton = S("btnTiraUsuario");
        usuarios.removeQuestion = S("Tirar o usuário?");
        usuarios.removeIcon = MessageKind::Confirmation;
        // A "No" then ends the removal quietly. The tiers keep the default, and there the same
        // answer throws Abort.
        usuarios.removeNoAborts = false;
        usuarios.buttons = {{S("btnConta"), S("Conta"), S("Conta os usuários"), [this] { ++counted; }}};
        usuarios.buttonsBelow = true;
        t.children = {faixas, usuarios};
        page = new QWidget(&form);
        engine->build(t, page);
        faixa = engine->child(S("Q_Faixa"));
        usuario = engine->child(S("Q_FaixaUsuario"));
        ASSERT_TRUE(faixa && usuario);
    }

    // The users the detail lists, read from a copy of its rows.
    QStringList usuariosDaFaixa(double id)
    {
        // The key is a double, but arg writes whole numbers without decimals, so 1 gives "1" in
        // the statement.
        return column(S("SELECT USUARIO FROM KARVO_GER.T_FAIXA_USU WHERE ID_FAIXA = %1 ORDER BY USUARIO").arg(id));
    }
    QStringList usuariosListados() const
    {
        QStringList out;
        for (int i = 0; i < usuario->recordCount(); ++i)
            out << w<GridView>("grdFaixaUsuario")->viewValue(i, S("USUARIO")).toString();
        return out;
    }

    QWidget *page = nullptr;
    Query *faixa = nullptr;
    Query *usuario = nullptr;
    int inserted = 0, written = 0, counted = 0;
};

TEST_F(ChildListKindsTest, TheDetailFollowsItsMasterRow)
{
    EXPECT_FALSE(usuario->active());
    // A detail is not read while its master is closed.
    engine->bindAndOpen(S("Q_FaixaUsuario"));
    EXPECT_FALSE(usuario->active());
    // Only the master is opened by name; the detail has to follow by itself.
    engine->bindAndOpen(S("Q_Faixa"));
    ASSERT_TRUE(usuario->active());
    struct Case {
        double faixa;
        QStringList usuarios;
    };
    // Goes back to tier 1 at the end, which would fail if the detail were read only on the first
    // visit to a row.
    for (const Case &c : {Case{1, {S("ANA"), S("BETO")}}, Case{2, {S("CARLA")}}, Case{1, {S("ANA"), S("BETO")}}}) {
        SCOPED_TRACE(c.faixa);
        ASSERT_TRUE(faixa->locate(S("ID_FAIXA"), Variant(c.faixa)));
        EXPECT_EQ(usuariosListados(), c.usuarios);
    }
    // The values show with the column's format.
    EXPECT_EQ((*faixa)[S("VALOR")].displayText(), S("100,00"));

    // A new user of a tier being inserted: the tier is posted (and written) first.
    engine->appendRow(S("Q_Faixa"));
    // The key is there straight after the append and before any post, which lets the detail take
    // it over below.
    EXPECT_EQ((*faixa)[S("ID_FAIXA")].asString(), S("700"));
    (*faixa)[S("VALOR")].setValue(Variant(5000));
    // A user row needs the key of a stored tier. Appending it must therefore post the new tier,
    // which the AfterPost mode also writes, so the table already shows 5000 while the user row is
    // still being filled in.
    usuario->append();
    EXPECT_EQ(faixa->state(), DatasetState::Browse);
    EXPECT_EQ(column(S("SELECT VALOR FROM KARVO_GER.T_FAIXA WHERE ID_FAIXA = 700")), QStringList{S("5000")});
    EXPECT_EQ((*usuario)[S("ID")].asString(), S("800"));
    EXPECT_EQ((*usuario)[S("ID_FAIXA")].asString(), S("700"));
    EXPECT_EQ((*usuario)[S("OPERACAO")].asString(), S("A"));
    EXPECT_EQ((*usuario)[S("ATIVO")].asString(), S("1"));
    EXPECT_EQ(inserted, 1);
    (*usuario)[S("USUARIO")].setValue(Variant("DORA"));
    usuario->post();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(column(S("SELECT USUARIO FROM KARVO_GER.T_FAIXA_USU WHERE ID_FAIXA = 700")), QStringList{S("DORA")});

    // Closing the master closes the detail.
    faixa->close();
    EXPECT_FALSE(usuario->active());
}

// The column kinds are checked on the grid's own settings and on the text it draws, as the stored
// value and the drawn one differ: the first user has "V" in the field and "Visto" on screen.
TEST_F(ChildListKindsTest, GridsShowTheirColumnsByKindSideBySideWithTheirButtons)
{
    engine->bindAndOpen(S("Q_Faixa"));
    auto *grdFaixa = w<GridView>("grdFaixa");
    auto *grdUsuario = w<GridView>("grdFaixaUsuario");
    ASSERT_TRUE(grdFaixa && grdUsuario);
    // Both grids stand in one row of the group.
    EXPECT_EQ(grdFaixa->parentWidget(), grdUsuario->parentWidget());
    EXPECT_EQ(w<QToolButton>("btnUsuario")->parentWidget(), grdUsuario->parentWidget());
    // The further button stands in a row of its own below.
    EXPECT_NE(w<QToolButton>("btnConta")->parentWidget(), grdUsuario->parentWidget());
    EXPECT_EQ(w<QToolButton>("btnConta")->toolTip(), S("Conta os usuários"));
    w<QToolButton>("btnConta")->click();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(w<QToolButton>("btnUsuario")->text(), S("Adiciona"));
    EXPECT_EQ(w<QToolButton>("btnTiraUsuario")->text(), S("-"));

    struct Case {
        const char *grid;
        const char *field;
        bool readOnly;
        bool checkBox;
        const char *shown; // the first row's cell as the grid draws it
    };
    const Case cases[] = {
        {"grdFaixa", "ID_FAIXA", true, false, "1"},         {"grdFaixa", "VALOR", false, false, "100,00"},
        {"grdFaixaUsuario", "USUARIO", true, false, "ANA"}, {"grdFaixaUsuario", "OPERACAO", false, false, "Visto"},
        {"grdFaixaUsuario", "ATIVO", false, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.grid) + "." + c.field);
        auto *grid = w<GridView>(c.grid);
        const int i = grid->columnOf(S(c.field));
        // Stops here if the column was not found, because the number is used as an index below.
        ASSERT_GE(i, 0);
        EXPECT_FALSE(grid->isReadOnly());
        EXPECT_EQ(grid->column(i).readOnly, c.readOnly);
        EXPECT_EQ(grid->column(i).checkBox, c.checkBox);
        if (c.shown) {
            const QModelIndex index = grid->model()->index(0, i);
            auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(index));
            ASSERT_NE(delegate, nullptr);
            // Asks the delegate for the text, since that is where a stored value turns into what
            // is painted; the data of the model alone would not show it.
            const QString drawn = delegate->displayText(index.data(), QLocale());
            EXPECT_EQ(drawn, S(c.shown));
        }
    }
    // A grid with no edited column is read only.
    EXPECT_TRUE(w<GridView>("grdPermissao")->isReadOnly());
}

TEST_F(ChildListKindsTest, TheMenuActsInItsGrid)
{
    engine->bindAndOpen(S("Q_Faixa"));
    auto *menu = form.findChild<PopupMenu *>(S("pmFaixa"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), w<GridView>("grdFaixa"));
    // With this context a key works only while the grid or a child of it has the focus. A shortcut
    // for the whole window would take Insert and Return away from the other controls.
    for (QAction *a : menu->actions())
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << a->objectName().toStdString();
    EXPECT_FALSE(menu->item(S("miOculto"))->isVisible());
    EXPECT_EQ(menu->item(S("miNova"))->shortcut(), QKeySequence(Qt::Key_Insert));

    // A refusal of the write permission is told and the list stays as it is.
    mayWrite = false;
    // The refusal throws Abort inside the action, and nothing here catches it. It must therefore
    // be handled before trigger returns, leaving just the message.
    menu->item(S("miNova"))->trigger();
    EXPECT_EQ(faixa->state(), DatasetState::Browse);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    mayWrite = true;
    menu->item(S("miAltera"))->trigger();
    EXPECT_EQ(faixa->state(), DatasetState::Edit);
    // Each step returns to browse first, so the next state can only come from the item triggered
    // next.
    faixa->cancel();
    menu->item(S("miNova"))->trigger();
    EXPECT_EQ(faixa->state(), DatasetState::Insert);
    faixa->cancel();

    // An item standing for a button clicks it only while it is enabled.
    answers = {Variant("BETO")};
    // A disabled button must stop its menu item too. The queued answer is then left unused and
    // serves the second trigger.
    w<QToolButton>("btnUsuario")->setEnabled(false);
    menu->item(S("miBotao"))->trigger();
    EXPECT_TRUE(searches.isEmpty());
    w<QToolButton>("btnUsuario")->setEnabled(true);
    // The new user goes under the current tier, so the expected rows depend on this position. BETO
    // is already listed in tier 1 and may still be added to tier 2.
    ASSERT_TRUE(faixa->locate(S("ID_FAIXA"), Variant(2)));
    menu->item(S("miBotao"))->trigger();
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.front(), S("SELECT USERNAME FROM KARVO_GER.T_FUNC WHERE EMPRESA = 12 | 123"));
    EXPECT_EQ(column(S("SELECT USUARIO FROM KARVO_GER.T_FAIXA_USU WHERE ID_FAIXA = 2 ORDER BY USUARIO")),
              (QStringList{S("BETO"), S("CARLA")}));
}

TEST_F(ChildListKindsTest, AddAndRemoveFollowTheirListsRules)
{
    engine->bindAndOpen(S("Q_Faixa"));
    ASSERT_TRUE(faixa->locate(S("ID_FAIXA"), Variant(1)));
    struct Case {
        const char *step;
        Variant chosen;
        std::vector<DialogResult> answers;
        QStringList inDb; // users of tier 1 afterwards
        const char *message;
        MessageKind kind;
    };
    // The second add picks ANA, whom tier 1 already lists, so a message appears and no row is
    // written. CARLA is accepted although tier 2 has her, as the duplicate rule looks at the
    // listed tier only. The removals then bring the list back to ANA and BETO.
    const Case cases[] = {
        {"add", Variant::null(), {}, {S("ANA"), S("BETO")}, "", MessageKind::Plain},
        {"add", Variant("ANA"), {}, {S("ANA"), S("BETO")}, "Usuário já listado", MessageKind::Plain},
        {"add", Variant("CARLA"), {}, {S("ANA"), S("BETO"), S("CARLA")}, "", MessageKind::Plain},
        {"remove",
         Variant::null(),
         {DialogResult::No},
         {S("ANA"), S("BETO"), S("CARLA")},
         "Tirar o usuário?",
         MessageKind::Confirmation},
        {"remove",
         Variant::null(),
         {DialogResult::Yes},
         {S("ANA"), S("BETO")},
         "Tirar o usuário?",
         MessageKind::Confirmation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.chosen.toString().toStdString());
        dialogs.clear();
        answers = {c.chosen};
        for (DialogResult r : c.answers)
            dialogs.answer(r);
        // Goes to the row by name, so the removal does not depend on where the add left the
        // current row.
        if (std::string(c.step) == "remove") {
            ASSERT_TRUE(usuario->locate(S("USUARIO"), Variant("CARLA")));
        }
        w<QToolButton>(std::string(c.step) == "add" ? "btnUsuario" : "btnTiraUsuario")->click();
        EXPECT_EQ(column(S("SELECT USUARIO FROM KARVO_GER.T_FAIXA_USU WHERE ID_FAIXA = 1 ORDER BY USUARIO")), c.inDb);
        const auto messages = dialogs.messages();
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, S(c.message));
        if (!messages.empty()) {
            EXPECT_EQ(messages.front().messageKind, c.kind);
        }
    }

    // The tiers' remove: "Não" stops the action; a tier being inserted is only dropped.
    dialogs.clear();
    dialogs.answer(DialogResult::No);
    // The tier list leaves removeNoAborts and the icon at their defaults, so here a "No" throws
    // and the question is a warning, unlike the user list above.
    EXPECT_THROW(engine->removeCurrent(S("Q_Faixa")), Abort);
    EXPECT_EQ(dialogs.messages().front().messageKind, MessageKind::Warning);
    engine->appendRow(S("Q_Faixa"));
    dialogs.answer(DialogResult::Yes);
    // Returns false because no stored row was deleted: the new tier was only dropped and the table
    // still counts two. The removal of tier 2 below returns true.
    EXPECT_FALSE(engine->removeCurrent(S("Q_Faixa")));
    EXPECT_EQ(faixa->state(), DatasetState::Browse);
    EXPECT_EQ(column(S("SELECT COUNT(*) FROM KARVO_GER.T_FAIXA")), QStringList{S("2")});
    ASSERT_TRUE(faixa->locate(S("ID_FAIXA"), Variant(2)));
    dialogs.answer(DialogResult::Yes);
    EXPECT_TRUE(engine->removeCurrent(S("Q_Faixa")));
    EXPECT_EQ(column(S("SELECT ID_FAIXA FROM KARVO_GER.T_FAIXA")), QStringList{S("1")});
    EXPECT_EQ(faixa->recordCount(), 1);
}

// Lists of rows every company shares: written by each post, or only read.
TEST_F(ChildListKindsTest, SharedListsWriteEachPostOrOnlyRead)
{
    // Builds two lists on the same statement that differ in write mode and in whether the grid
    // starts locked. No sequence is given, since noNewRows means no key is ever needed.
    const auto lista = [](const char *query, ChildWrite write) {
        ChildList c;
        c.query = S(query);
        c.sql = {S("SELECT ID_FAIXA, VALOR FROM KARVO_GER.T_FAIXA ORDER BY ID_FAIXA")};
        c.updateTable = S("KARVO_GER.T_FAIXA");
        c.keyField = S("ID_FAIXA");
        c.companyColumn.clear();
        c.binding = ChildBinding::None;
        c.write = write;
        c.changesNeedWrite = true;
        c.noNewRows = true;
        c.section = S("gbxShared");
        c.grid = S("grd") + S(query);
        // Only the grid is locked at the start; the query behind it can still be edited, which the
        // cases below do.
        c.gridReadOnly = write == ChildWrite::Direct;
        c.columns = {{S("ID_FAIXA"), S("ID")}, {S("VALOR"), S("Valor"), ChildColumnKind::Edited}};
        return c;
    };
    Tab t;
    t.name = S("tabShared");
    t.sections = {{S("gbxShared"), S(""), S(""), SectionKind::Group}};
    t.children = {lista("Q_Direta", ChildWrite::Direct), lista("Q_Lida", ChildWrite::ReadOnly)};
    engine->build(t, new QWidget(&form));
    Query *direta = engine->child(S("Q_Direta"));
    Query *lida = engine->child(S("Q_Lida"));
    ASSERT_TRUE(direta && lida);
    EXPECT_FALSE(direta->cachedUpdates());
    EXPECT_FALSE(lida->cachedUpdates());
    EXPECT_TRUE(lida->readOnly());
    // Typed columns of a grid that starts read only keep their kind for when it opens.
    auto *grid = w<GridView>("grdQ_Direta");
    EXPECT_TRUE(grid->isReadOnly());
    EXPECT_TRUE(grid->column(grid->columnOf(S("ID_FAIXA"))).readOnly);
    EXPECT_FALSE(grid->column(grid->columnOf(S("VALOR"))).readOnly);

    engine->bindAndOpen(S("Q_Direta"));
    engine->bindAndOpen(S("Q_Lida"));
    struct Case {
        const char *step;
        bool mayWrite;
        bool refused;
        const char *message;
    };
    // An edit without permission is refused with a message, but an append is refused silently even
    // with permission, as the list takes no new rows. The allowed edit has to stay last, because
    // the steps after the loop need the query in edit state.
    const Case cases[] = {
        {"edit", false, true, "Usuário sem permissão para alterar registros."},
        {"append", true, true, ""},
        {"edit", true, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.mayWrite ? " rw" : " ro"));
        dialogs.clear();
        mayWrite = c.mayWrite;
        bool refused = false;
        try {
            if (std::string(c.step) == "edit")
                direta->edit();
            else
                direta->append();
        } catch (const Abort &) {
            refused = true;
        }
        EXPECT_EQ(refused, c.refused);
        const auto messages = dialogs.messages();
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, S(c.message));
    }
    // The post writes the row at once; the record's save leaves such lists alone.
    (*direta)[S("VALOR")].setValue(Variant(150));
    engine->postOnSaveChildren();
    // The save must neither post nor cancel this row. The change to 150 is therefore still pending
    // and reaches the table only with the post below.
    EXPECT_EQ(direta->state(), DatasetState::Edit);
    direta->post();
    EXPECT_EQ(column(S("SELECT VALOR FROM KARVO_GER.T_FAIXA WHERE ID_FAIXA = 1")), QStringList{S("150")});
}
