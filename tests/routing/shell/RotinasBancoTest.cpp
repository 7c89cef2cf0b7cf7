// The shared database routines against the ERP database stand-in.
#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "routing/shell/U_DataModule_Library.h"

#include <QSqlRecord>
#include "routing/shell/Rotinas.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

namespace {

// Checks the shared database routines by their results and by the traces they leave: rows read
// back afterwards, the session's company and the log of statements sent. Tests that count or
// search statements clear that log first where earlier ones would get in the way. For calls that
// may be refused, mensagemDe turns a thrown kv::Error into its message and a normal return into a
// fixed text, so both outcomes compare as strings; exceptions of other types pass through it.
QString mensagemDe(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const kv::Error &e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

} // namespace

TEST_F(ShellDb, GravaClausulaInByType)
{
    const QDateTime dia(QDate(2024, 2, 29), QTime(0, 0));
    // One key to store, the column it must land in and the value expected there. The other two
    // value columns must stay null.
    struct Case {
        kv::Variant key;
        const char *column; // nullptr: refused
        QVariant stored;
    };
    // The type of the variant picks the column, not what its value looks like: the text "1,5"
    // stays text. Whole numbers are not all accepted either, since a SmallInt is stored while a
    // qint64 or a Word is refused.
    const Case cases[] = {
        {kv::Variant::fromSmallInt(7), "NUMERO", 7},
        {kv::Variant(12345), "NUMERO", 12345},
        {kv::Variant::fromSingle(1.5f), "NUMERO", 1.5},
        {kv::Variant(2.25), "NUMERO", 2.25},
        {kv::Variant::fromCurrency(10.1234), "NUMERO", 10.1234},
        {kv::Variant::fromByte(200), "NUMERO", 200},
        {kv::Variant::fromDateTime(dia), "DATA", dia},
        {kv::Variant::fromAnsiString(QStringLiteral("abc")), "CARACTER", QStringLiteral("abc")},
        {kv::Variant(QStringLiteral("1,5")), "CARACTER", QStringLiteral("1,5")},
        {kv::Variant(), nullptr, {}},
        {kv::Variant::null(), nullptr, {}},
        {kv::Variant(true), nullptr, {}},
        {kv::Variant(qint64(5)), nullptr, {}},
        {kv::Variant::fromWord(5), nullptr, {}},
    };
    for (const auto &c : cases) {
        // Removes the row of the previous case, so that the count of 0 and the single row checked
        // below belong to this key.
        LimpaClausulaIn(1);
        const QString msg = mensagemDe([&] { GravaClausulaIn(1, c.key); });
        const QString what = kv::Variant::typeName(c.key.type());
        if (!c.column) {
            EXPECT_EQ(msg, QStringLiteral("Tipo de dado inválido!")) << what.toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN")).toInt(), 0);
            continue;
        }
        EXPECT_EQ(msg, QStringLiteral("<no exception>")) << what.toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT CHAVE, NUMERO, DATA, CARACTER FROM KARVO.CLAUSULA_IN")));
        ASSERT_TRUE(q.next()) << what.toStdString();
        EXPECT_EQ(q.value(0).toInt(), 1);
        // Starts at 1 to skip CHAVE, which was checked just above.
        for (int col = 1; col <= 3; ++col) {
            const QString colName = q.record().fieldName(col);
            if (colName == QLatin1String(c.column)) {
                // The expected value's type chooses the comparison. Numbers get a tolerance,
                // because a value such as 10.1234 has no exact binary form.
                if (c.stored.typeId() == QMetaType::QDateTime)
                    EXPECT_EQ(q.value(col).toDateTime(), c.stored.toDateTime()) << what.toStdString();
                else if (c.stored.typeId() == QMetaType::QString)
                    EXPECT_EQ(q.value(col).toString(), c.stored.toString()) << what.toStdString();
                else
                    EXPECT_NEAR(q.value(col).toDouble(), c.stored.toDouble(), 1e-6) << what.toStdString();
            } else {
                EXPECT_TRUE(q.value(col).isNull()) << what.toStdString() << " " << colName.toStdString();
            }
        }
        // One call stores one row.
        EXPECT_FALSE(q.next());
    }
}

TEST_F(ShellDb, BuscaValor)
{
    QSqlQuery(db).exec(
        QStringLiteral("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Frigo''s')"));
    // Drops the insert from the log, so the four calls below account for exactly four entries.
    standin::erpdb::clearStatementLog(db);
    EXPECT_EQ(BuscaValor("KARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", kv::Variant(7)),
              kv::Variant(QStringLiteral("Frigo's")));
    // The extra condition narrows the search by key: company 7 passes "> 5" here and fails "> 9"
    // in the next call, which gives null just as an unknown key does.
    EXPECT_EQ(BuscaValor("KARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA > 5", kv::Variant(7)),
              kv::Variant(QStringLiteral("Frigo's")));
    EXPECT_TRUE(BuscaValor("KARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA > 9", kv::Variant(7))
                    .isNull());
    EXPECT_TRUE(BuscaValor("KARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", kv::Variant(8)).isNull());
    const QStringList sent = log();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_TRUE(
        sent[0].contains(QStringLiteral("SELECT RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1")))
        << sent[0].toStdString();
    EXPECT_FALSE(sent[0].contains(QStringLiteral("AND (")));
    // The brackets keep the extra condition together. Without them an OR inside it would let rows
    // with another key through.
    EXPECT_TRUE(sent[1].contains(QStringLiteral("CODIGO_EMPRESA = :1\nAND (CODIGO_EMPRESA > 5)")))
        << sent[1].toStdString();
    // Names that are not plain identifiers never reach the database.
    EXPECT_NE(
        mensagemDe([] { BuscaValor("KARVO_FIS.EMPRESA", "1 FROM DUAL --", "CODIGO_EMPRESA", "", kv::Variant(7)); }),
        QStringLiteral("<no exception>"));
    // Still four entries: the bad column name was refused before anything was sent.
    EXPECT_EQ(log().size(), 4);
}

TEST_F(ShellDb, SmallLookups)
{
    QSqlQuery(db).exec(
        QStringLiteral("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Empresa Três')"));
    standin::erpdb::clearStatementLog(db);
    // Zero and negative codes stand for all companies and are answered without the database.
    EXPECT_EQ(RazaoSocialEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(RazaoSocialEmpresa(-2), QStringLiteral("<Todas>"));
    EXPECT_TRUE(log().isEmpty()); // no query for those
    EXPECT_EQ(RazaoSocialEmpresa(3), QStringLiteral("Empresa Três"));
    // An unknown company gives an empty text, not an exception.
    EXPECT_EQ(RazaoSocialEmpresa(4), QString());
    EXPECT_EQ(GetDbUser(), QStringLiteral("KARVO"));
    // Sets the company in the session, which is where RetornaEmpresa gets its answer.
    QSqlQuery(db).exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(3); END;"));
    EXPECT_EQ(RetornaEmpresa(), kv::Variant(3));
    EXPECT_EQ(RetornaConfig(QStringLiteral("NOME_SISTEMA")), kv::Variant(QStringLiteral("KARVO")));
    // With the configuration row gone, the lookup has to give null and not fail.
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM KARVO.CONFIG_KARVO"));
    EXPECT_TRUE(RetornaConfig(QStringLiteral("NOME_SISTEMA")).isNull());
    const QDateTime servidor(QDate(2024, 1, 2), QTime(3, 4, 5));
    // A fixed server time makes the comparison exact and shows that the answer does not come from
    // the local clock.
    standin::erpdb::setServerTime(db, servidor);
    EXPECT_EQ(DataHoraServidor(), servidor);
}

TEST_F(ShellDb, ProximoSequencial)
{
    // The blanks around the name are trimmed before it goes into the statement, so this call and
    // the next use the same sequence and get consecutive values.
    const double primeiro = ProximoSequencial(QStringLiteral("  KARVO_VEN.SQ_PEDIDO_INTEGRACAO  "));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_PEDIDO_INTEGRACAO")), primeiro + 1);
    EXPECT_TRUE(
        log().at(0).contains(QStringLiteral("SELECT KARVO_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL SEQUENCIAL FROM DUAL")))
        << log().at(0).toStdString();
    // A sequence that does not exist and a name carrying a second statement end in the same error,
    // which quotes the name without its outer blanks.
    for (const char *nome : {"  KARVO.SQ_NAO_HA ", "X; DELETE KARVO.CONFIG_KARVO"}) {
        try {
            ProximoSequencial(QString::fromLatin1(nome));
            // Reached only when nothing was thrown, which is a failure for both names.
            ADD_FAILURE() << nome;
        } catch (const routing::ErroComDetalhe &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Sequence ") + QString::fromLatin1(nome).trimmed()
                                       + QStringLiteral(" não existe!"));
            EXPECT_FALSE(e.detalhe().isEmpty());
        }
    }
    // The row is still there, so the DELETE inside the second name was never executed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CONFIG_KARVO")).toInt(), 1);
}

TEST_F(ShellDb, SessionPreparedThroughOwnParameters)
{
    // The data module's own connect: role, national settings, company.
    kv::Settings::instance().set(QString::fromLatin1(kv::setting::RolePassword), standin::erpdb::rolePassword());
    DataModule_Library->Database1->params() = QStringList{QStringLiteral("DEFAULT COMPANY=12")};
    standin::erpdb::clearStatementLog(db);
    // The handler is called directly, which lets one connection be prepared twice with different
    // parameters.
    DataModule_Library->Database1AfterConnect();
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 12);
    const QString all = log().join(QLatin1Char('\n'));
    // Preparing the session needs the role password, but it must not show up in the statement log.
    EXPECT_FALSE(all.contains(standin::erpdb::rolePassword())) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("KARVO.SET_NLS_PARAMETERS"))) << all.toStdString();

    // A company that is not a number falls back to company 1.
    DataModule_Library->Database1->params() = QStringList{QStringLiteral("DEFAULT COMPANY=abc")};
    DataModule_Library->Database1AfterConnect();
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 1);
    DataModule_Library->SetEmpresa(5);
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 5);
}
