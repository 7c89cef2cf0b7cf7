// The Oracle subset: statements in, results out; PL/SQL blocks; routines; unknown constructs.
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Routines.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <gtest/gtest.h>

using namespace standin::erpdb;

namespace {

// Fixture for the tests below. It takes the open connection db_ from MemoryDb and adds three ways
// to run SQL: value() reads a result, error() expects a possible failure and hands back its text,
// exec() is for set-up and blocks whose effect a later query checks.
class OracleSubset : public erpdb_test::MemoryDb {
protected:
    // Binds are keyed by placeholder name with the colon, as in ":empresa". An SQL NULL comes back
    // as a null QVariant, which the table-driven tests rely on to tell it from text.
    QVariant value(const QString &sql, const QVariantMap &binds = {})
    {
        return erpdb_test::firstValue(db_, sql, binds);
    }
    // An empty result means the statement succeeded. A check such as error(...).contains("ROWNUM")
    // therefore also fails when a statement that should be refused goes through.
    QString error(const QString &sql)
    {
        QSqlQuery q(db_);
        return q.exec(sql) ? QString() : q.lastError().text();
    }
    void exec(const QString &sql, const QVariantMap &binds = {}) { erpdb_test::execOk(db_, sql, binds); }
};

// One row of a table-driven test. The error-message test reuses it with a raw message in sql,
// which is bound as a value there instead of being run.
struct TextCase {
    const char *sql;
    const char *expected; // text of the first column; "<null>" for NULL
};

} // namespace

TEST_F(OracleSubset, FunctionsAndExpressionsGiveOracleResults)
{
    // Must run before the cases: the decimal comma, the dot between thousands and the day-first
    // default date are session formats. They apply where SQL turns a number into text, so 2 * 3 /
    // 4 inside || gives "1,5", while a bare 7 / 2 comes back as a number and QVariant prints it as
    // "3.5".
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    // Some results worth tracing: || and + share one precedence and run left to right, so '1' ||
    // '2' + 3 is '12' + 3 = 15. SUBSTR takes position 0 as 1, counts -2 from the end and gives
    // NULL past the end. MOD(10, 0) is 10, so the pair reads "1" then "10". The format '09' keeps
    // a place for the sign, hence " 05" against "-05", and 12345 in '999' overflows to four #
    // signs, three digits plus the sign. The SYSDATE rows need a clock fixed at 20/03/2024
    // 14:05:09.
    const TextCase cases[] = {
        {"SELECT NVL(NULL, 'a') FROM DUAL", "a"},
        {"SELECT NVL2(NULL, 'a', 'b') || NVL2(1, 'a', 'b') FROM DUAL", "ba"},
        {"SELECT DECODE(NULL, NULL, 'null matches', 'no') FROM DUAL", "null matches"},
        {"SELECT DECODE(2, 1, 'um', 2, 'dois', 'outro') FROM DUAL", "dois"},
        {"SELECT DECODE(3, 1, 'um', 'outro') FROM DUAL", "outro"},
        {"SELECT DECODE(3, 1, 'um') FROM DUAL", "<null>"},
        {"SELECT 'a' || NULL || 'b' || 1 FROM DUAL", "ab1"},
        {"SELECT 7 / 2 FROM DUAL", "3.5"},
        {"SELECT TRUNC(7 / 2) FROM DUAL", "3"},
        {"SELECT 12 / 2 / 3 || '|' || 2 * 3 / 4 || '|' || NVL(1 / NULL, -1) FROM DUAL", "2|1,5|-1"},
        {"SELECT -1 + 2 || 'x' FROM DUAL", "1x"},
        {"SELECT '1' || '2' + 3 FROM DUAL", "15"},
        {"SELECT TRUNC(-7.5) FROM DUAL", "-7"},
        {"SELECT ROUND(2.5) || '/' || ROUND(-2.5) || '/' || ROUND(1.235, 2) FROM DUAL", "3/-3/1,24"},
        {"SELECT TO_CHAR(5, '09') FROM DUAL", " 05"},
        {"SELECT TO_CHAR(-5, '09') FROM DUAL", "-05"},
        {"SELECT TO_CHAR(123, '00000000') FROM DUAL", " 00000123"},
        {"SELECT TO_CHAR(1234.5, 'FM999990D00') FROM DUAL", "1234,50"},
        {"SELECT TO_CHAR(0.5, 'FM999990D00') FROM DUAL", "0,50"},
        {"SELECT TO_CHAR(1234567.891, 'FM999G999G990D00') FROM DUAL", "1.234.567,89"},
        {"SELECT TO_CHAR(12345, '999') FROM DUAL", "####"},
        {"SELECT TO_CHAR(0.5) FROM DUAL", ",5"},
        {"SELECT TO_CHAR(SYSDATE, 'HH24:MI') FROM DUAL", "14:05"},
        {"SELECT TO_CHAR(SYSDATE, 'dd/mm/yyyy hh24:mi:ss') FROM DUAL", "20/03/2024 14:05:09"},
        {"SELECT TO_CHAR(TRUNC(SYSDATE, 'MM'), 'DD/MM/YYYY HH24:MI') FROM DUAL", "01/03/2024 00:00"},
        {"SELECT TO_CHAR(SYSDATE) FROM DUAL", "20/03/2024"},
        {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL", "29/02/2024"},
        {"SELECT TO_CHAR(LAST_DAY(SYSDATE), 'DD') FROM DUAL", "31"},
        {"SELECT TO_NUMBER('1234,5') * 2 FROM DUAL", "2469"},
        {"SELECT SUBSTR('ABCDEF', 0, 2) || SUBSTR('ABCDEF', -2) || NVL(SUBSTR('ABC', 5), 'n') FROM DUAL", "ABEFn"},
        {"SELECT INSTR('A-B-C', '-') || INSTR('A-B-C', '-', 1, 2) || INSTR('A-B-C', 'x') FROM DUAL", "240"},
        {"SELECT LPAD('7', 3, '0') || '|' || RPAD('ab', 4) || '|' || LPAD('abcdef', 3) FROM DUAL", "007|ab  |abc"},
        {"SELECT REPLACE('a.b.c', '.') || REPLACE('a.b', '.', ',') FROM DUAL", "abca,b"},
        {"SELECT TRANSLATE('(11) 2345-6789', '0123456789() -', '0123456789') FROM DUAL", "1123456789"},
        {"SELECT UPPER('ação') || LOWER('ÁGUA') FROM DUAL", "AÇÃOágua"},
        {"SELECT NVL(TRIM('   '), 'vazio') || '|' || TRIM('  x  ') FROM DUAL", "vazio|x"},
        {"SELECT GREATEST(1, 5, 3) || LEAST('b', 'a') FROM DUAL", "5a"},
        {"SELECT NVL(GREATEST(1, NULL), -1) FROM DUAL", "-1"},
        {"SELECT SYS_CONTEXT('USERENV', 'SESSION_USER') FROM DUAL", "KARVO"},
        {"SELECT MOD(10, 3) || MOD(10, 0) FROM DUAL", "110"},
        {"SELECT CASE WHEN 'abc' LIKE 'A%' THEN 'ci' ELSE 'cs' END FROM DUAL", "cs"},
        {"SELECT KARVO.SO_NUMERO('12.345.678/0001-90') FROM DUAL", "12345678000190"},
        {"select karvo.pkg_karvo.get_no_insert from dual", "0"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.sql);
        // The cases hold accented literals such as 'ação', so the narrow strings are decoded
        // explicitly as UTF-8.
        const QVariant v = value(QString::fromUtf8(c.sql));
        // toString() on a null QVariant would give an empty string, so NULL is mapped to a marker
        // of its own before comparing.
        EXPECT_EQ(v.isNull() ? QStringLiteral("<null>") : v.toString(), QString::fromUtf8(c.expected));
    }
}

TEST_F(OracleSubset, NamesOrderingAndRownum)
{
    // The rows go in as 2, 1, 3 and BETA gets no UF. The order expected further down, 3, 1, 2,
    // matches neither the insertion order nor the codes, so it can come only from the sort.
    Builder b(db_);
    b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "BETA"}})
        .insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "ALFA"}, {"UF", "SP"}})
        .insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "GAMA"}, {"UF", "MG"}});
    QSqlQuery q(db_);
    // Mixes letter case in the schema, table and column names, gives an alias without AS and
    // quotes one column, so the headings below show how each form is named.
    ASSERT_TRUE(q.exec("select codigo_empresa, to_char(codigo_empresa, '09') || ' - ' || razao_social descricao, "
                       "nvl(uf, '-'), \"UF\" from Karvo_Fis.Empresa order by uf"));
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.fieldName(0), "CODIGO_EMPRESA");
    EXPECT_EQ(r.fieldName(1), "DESCRICAO");
    // An expression without an alias is headed by its own text, upper-cased and with the blanks
    // removed: nvl(uf, '-') becomes NVL(UF,'-').
    EXPECT_EQ(r.fieldName(2), "NVL(UF,'-')");
    EXPECT_EQ(r.fieldName(3), "UF");
    // NULL sorts last in ascending order, as in Oracle.
    QStringList order;
    while (q.next())
        order << q.value(1).toString();
    // MG comes before SP and the missing UF goes last. The leading blank in each text is the sign
    // position of the '09' format.
    EXPECT_EQ(order, QStringList({" 03 - GAMA", " 01 - ALFA", " 02 - BETA"}));
    // Descending order turns the NULL rule round, so BETA, which has no UF, is now the first row.
    // The trailing 1 is a position in the select list, not a constant.
    EXPECT_EQ(value("SELECT RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA ORDER BY UF DESC, 1").toString(), "BETA");
    // ROWNUM of a query becomes a LIMIT (of a subquery too); where a LIMIT would answer otherwise it is refused.
    QSqlQuery top(db_);
    ASSERT_TRUE(top.exec("SELECT RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA WHERE ROWNUM <= 2 AND CODIGO_EMPRESA > 0"));
    // QSqlQuery::size() returns -1 when a driver cannot tell the number of rows, so this also
    // requires the driver to report it.
    EXPECT_EQ(top.size(), 2);
    // ROWNUM counts the rows that pass the other conditions. GAMA was inserted last, yet it is row
    // 1 once UF = 'MG' has filtered the rest.
    EXPECT_EQ(value("SELECT CODIGO_EMPRESA FROM KARVO_FIS.EMPRESA WHERE UF = 'MG' AND ROWNUM = 1").toInt(), 3);
    // The limit has to act inside the subquery, before the count: two of the three companies are
    // counted.
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT 1 FROM KARVO_FIS.EMPRESA WHERE ROWNUM <= 2)").toInt(), 2);
    // A LIMIT would apply after the aggregate: COUNT(*) would see all three rows and answer 3
    // where Oracle answers 2.
    EXPECT_TRUE(error("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA WHERE ROWNUM <= 2").contains("ROWNUM"));
}

TEST_F(OracleSubset, CaseExpressionTakesItsAliasWithOrWithoutAs)
{
    // Covers a searched and a simple CASE, a nested one, one inside a concatenation and one in a
    // subquery. A CASE with no matching branch and no ELSE is NULL, so 'x' || CASE ... END gives
    // just "x". The unaliased column shows that the generated heading keeps the case of a string
    // literal: 'b' stays lower case.
    struct Case {
        const char *sql;
        const char *headings; // "|"-separated
        const char *values;   // "|"-separated texts of the first row
    } cases[] = {
        {"SELECT CASE WHEN 1 = 1 THEN 'sim' ELSE 'nao' END SITUACAO FROM DUAL", "SITUACAO", "sim"},
        {"select case when 1 = 0 then 'sim' else 'nao' end situacao, 2 n from dual", "SITUACAO|N", "nao|2"},
        {"SELECT CASE 2 WHEN 2 THEN 'dois' END \"Situação x\" FROM DUAL", "Situação x", "dois"},
        {"SELECT CASE WHEN 1 = 1 THEN CASE 3 WHEN 3 THEN 'tres' ELSE 'outro' END ELSE 'nao' END TIPO, 'x' || "
         "CASE WHEN 1 = 0 THEN 'a' END FIM FROM DUAL",
         "TIPO|FIM", "tres|x"},
        {"SELECT 1 UM, CASE WHEN 1 = 1 THEN 'a' END AS COM_AS, CASE WHEN 1 = 1 THEN 'b' END FROM DUAL",
         "UM|COM_AS|CASEWHEN1=1THEN'b'END", "1|a|b"},
        {"SELECT X.SITUACAO FROM (SELECT CASE WHEN 1 = 1 THEN 'sub' END SITUACAO FROM DUAL) X", "SITUACAO", "sub"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        QSqlQuery q(db_);
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql))) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        QStringList headings, values;
        // Walks the columns the query really returned, so an alias wrongly read as a further
        // column changes the joined text and fails the comparison.
        for (int k = 0; k < q.record().count(); ++k) {
            headings << q.record().fieldName(k);
            values << q.value(k).toString();
        }
        EXPECT_EQ(headings.join(QLatin1Char('|')), QString::fromUtf8(c.headings));
        EXPECT_EQ(values.join(QLatin1Char('|')), QString::fromUtf8(c.values));
    }
    // A date chosen by a CASE with an alias still reads back as a date.
    const QVariant d = value("SELECT CASE WHEN 1 = 1 THEN SYSDATE END QUANDO FROM DUAL");
    // The type is checked apart from the value because toDateTime() would also convert a suitable
    // ISO text, hiding a date that came back as a string.
    EXPECT_EQ(d.metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(d.toDateTime(), QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9)));
}

TEST_F(OracleSubset, UnknownOrOracleOnlyConstructsFailWithTheirName)
{
    // The expected fragment is either an Oracle error code or the name of the refused construct.
    // ROWNUM with ORDER BY in one query is refused because Oracle numbers the rows before sorting
    // them, while a LIMIT would cut after the sort. 1 / (2 - 2) must raise an error, unlike 1 /
    // NULL in the first test, which is NULL.
    struct Case {
        const char *sql;
        const char *mentions;
    } cases[] = {
        {"SELECT E.CODIGO_EMPRESA FROM KARVO_FIS.EMPRESA E, KARVO_NFE.PARAMETROS P WHERE E.CODIGO_EMPRESA = "
         "P.CODIGO_EMPRESA(+)",
         "(+)"},
        {"SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3", "CONNECT"},
        {"SELECT * FROM KARVO_FIS.EMPRESA FOR UPDATE", "FOR UPDATE"},
        {"SELECT RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA WHERE ROWNUM = 1 ORDER BY 1", "ROWNUM"},
        {"SELECT KARVO_VEN.SQ_NADA.NEXTVAL FROM DUAL", "ORA-02289"},
        {"SELECT NADA FROM KARVO_FIS.EMPRESA", "ORA-00904"},
        {"SELECT 1 FROM KARVO.NAO_EXISTE", "ORA-00942"},
        {"SELECT TO_CHAR(SYSDATE, 'DD/XX') FROM DUAL", "ORA-01821"},
        {"SELECT TO_CHAR(5, 'XX') FROM DUAL", "ORA-01481"},
        {"SELECT TO_NUMBER('abc') FROM DUAL", "ORA-01722"},
        {"SELECT 1 / (2 - 2) FROM DUAL", "ORA-01476"},
        {"BEGIN KARVO.PKG_NADA.FAZ; END;", "KARVO.PKG_NADA.FAZ"},
        {"BEGIN LOOP NULL; END LOOP; END;", "LOOP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        // The statement is run again for the message only if the check fails.
        EXPECT_TRUE(error(QString::fromUtf8(c.sql)).contains(QString::fromUtf8(c.mentions)))
            << error(QString::fromUtf8(c.sql)).toStdString();
    }
    // A missing table in a DELETE without FROM is reported as such, not as a syntax error.
    EXPECT_TRUE(error("DELETE KARVO.NAO_EXISTE WHERE 1 = 1").contains("ORA-00942"));
}

// An ERP table function is read as Oracle reads it, TABLE(package.function)
// in the FROM list; one the stand-in does not carry fails naming it.
TEST_F(OracleSubset, TableFunctionsAreReadInTheFromList)
{
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec("SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\" "
                       "FROM TABLE(KARVO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T ORDER BY 1"))
        << q.lastError().text().toStdString();
    // A quoted alias keeps its letter case; unquoted ones come back in upper case, as the other
    // tests expect.
    EXPECT_EQ(q.record().fieldName(0), QStringLiteral("Campo"));
    QStringList campos;
    while (q.next()) {
        campos << q.value(0).toString();
        EXPECT_FALSE(q.value(1).toString().isEmpty()) << q.value(0).toString().toStdString();
    }
    // A lower bound, so the function may return more variables without breaking the test.
    EXPECT_GE(campos.size(), 3);
    // This must stay the one CAMPO that begins with "<trecho": the next query counts exactly one,
    // and DUAL's single row does not multiply it.
    EXPECT_TRUE(campos.contains(QStringLiteral("<trecho_observacoes_consumidor_final>")));
    // Beside a table, with the empty argument list.
    EXPECT_EQ(value("SELECT COUNT(*) FROM DUAL D, TABLE(karvo_nfe.pkg_nota_fiscal.ppl_variaveis_dados_infcpl()) T "
                    "WHERE T.CAMPO LIKE '<trecho%'")
                  .toInt(),
              1);
    // The package exists but the function does not, so the error has to give the full name, not
    // just the package.
    EXPECT_TRUE(error("SELECT * FROM TABLE(KARVO_NFE.PKG_NOTA_FISCAL.NAO_EXISTE) T")
                    .contains("KARVO_NFE.PKG_NOTA_FISCAL.NAO_EXISTE"));
    // Empty parentheses are accepted above, but an actual argument is refused, with a message that
    // speaks of the TABLE(...) form.
    EXPECT_TRUE(
        error("SELECT * FROM TABLE(KARVO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL(1)) T").contains("TABLE(...)"));
}

TEST_F(OracleSubset, SessionRoutinesCompanyRightsPermissionAndErrors)
{
    // The company is bound as a double, and has to read back as 3 both through the SQL getter and
    // through currentCompany() on the same connection.
    exec("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;", {{":empresa", 3.0}});
    EXPECT_EQ(value("select KARVO.PKG_KARVO.Get_Empresa EMPRESA from dual").toInt(), 3);
    EXPECT_EQ(currentCompany(db_).toInt(), 3);

    Builder b(db_);
    // The get_NO_ functions reflect the row of the session user, KARVO, so changing the flag there
    // shows in the next query without a new session.
    b.exec("UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO'");
    QSqlQuery q(db_);
    ASSERT_TRUE(
        q.exec("SELECT NVL(karvo.pkg_karvo.get_NO_INSERT,0) NO_INSERT, NVL(karvo.pkg_karvo.get_NO_UPDATE,0) NO_UPDATE, "
               "NVL(karvo.pkg_karvo.get_NO_DELETE,0) NO_DELETE from DUAL"));
    ASSERT_TRUE(q.next());
    // Only NO_UPDATE was set, so NO_INSERT has to stay 0; a getter reading the wrong column would
    // show here.
    EXPECT_EQ(q.value("NO_INSERT").toInt(), 0);
    EXPECT_EQ(q.value("NO_UPDATE").toInt(), 1);

    b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "UM"}})
        .insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "DOIS"}});
    // Kept in a variable because the same count is taken before and after the user gets a row in
    // USUARIO_EMPRESA.
    const QString permitted =
        "SELECT COUNT(*) FROM KARVO_FIS.EMPRESA WHERE KARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";
    EXPECT_EQ(value(permitted).toInt(), 2) << "a user without rows may see every company";
    // The first row for a user switches the rule from every company to the listed ones, so the
    // count drops from 2 to 1.
    b.insert("KARVO.USUARIO_EMPRESA", {{"USUARIO", "KARVO"}, {"CODIGO_EMPRESA", 2}});
    EXPECT_EQ(value(permitted).toInt(), 1);
    EXPECT_EQ(value("SELECT MAX(X.CODIGO_EMPRESA) FROM KARVO.EMPRESAS_PERMITIDAS X").toInt(), 2)
        << "the view lists only the user's companies";

    // Three paths: a unique violation is replaced by a fixed sentence, an ORA-20001 error keeps
    // its raised text but loses the code and the ORA-06512 line after it, and a text without a
    // code passes unchanged.
    const TextCase messages[] = {
        {"ORA-00001: unique constraint (KARVO.PK) violated", "Registro já cadastrado."},
        {"ORA-20001: Pedido já integrado.\nORA-06512: at line 3", "Pedido já integrado."},
        {"Erro sem código", "Erro sem código"},
    };
    for (const TextCase &m : messages)
        EXPECT_EQ(
            value("select karvo.pkg_erro.mensagem_erro(:1) mensagem from dual", {{":1", QString::fromUtf8(m.sql)}})
                .toString(),
            QString::fromUtf8(m.expected));
}

TEST_F(OracleSubset, AccountingInconsistenciesAreRecordedAndCleared)
{
    Builder b(db_);
    // The entry goes into the _TMP table; the routine called next has to make it appear in
    // INCONSISTENCIA_CONTABILIZACAO, where it is read back.
    b.insert("KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP",
             {{"CODIGO_EMPRESA", 1}, {"ESPECIE", "NF"}, {"DESCRICAO_ERRO", "Conta inexistente"}});
    exec("BEGIN\n  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;\nEND;");
    EXPECT_EQ(value("SELECT SUBSTR(DESCRICAO_ERRO, 1, 250) DESCRICAO FROM KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO")
                  .toString(),
              "Conta inexistente");
    // A routine call and a DELETE without FROM share one block, and the count below is the state
    // after both.
    exec("BEGIN\n  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;\n  DELETE "
         "KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO;\nEND;");
    EXPECT_EQ(value("SELECT COUNT(*) FROM KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 0);
}

TEST_F(OracleSubset, PlSqlBlocks)
{
    // The table is shared by the steps below, which keep apart by ID: 0 holds the loop's total, 5
    // the upsert, 99 is never inserted and 7 is rolled back.
    exec("CREATE TABLE KARVO.T_PLS (ID NUMBER, VALOR NUMBER, NOTA VARCHAR2(100))");
    // A routine called for every key of a list, with positional and named arguments.
    QVariantList seen;
    // The lambda holds seen by reference, so the routine must not be called once this test has
    // returned.
    registerRoutine("KARVO.PKG_TESTE.REGISTRA", [&seen](RoutineContext &, const RoutineArgs &a) {
        // Each argument is fetched by position or by name. The block passes the first by position
        // and the second as p_nota, which has to be found as P_NOTA. Each call adds two entries to
        // seen.
        seen << a.at(0, "P_ID") << a.at(1, "P_NOTA");
        return QVariant();
    });
    exec("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)");
    exec("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 20)");
    // The cursor loop visits 10 and then 20 because of its ORDER BY, so v_total goes 0, 10, 30.
    // The bind :chave sits in the query of the loop, and r.NUMERO and r.numero are the same field.
    exec("DECLARE\n  v_total NUMBER := 0;\nBEGIN\n"
         "  FOR r IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO) LOOP\n"
         "    KARVO.PKG_TESTE.REGISTRA(r.NUMERO, p_nota => 'n' || r.numero);\n"
         "    v_total := v_total + r.NUMERO;\n"
         "  END LOOP;\n"
         "  INSERT INTO KARVO.T_PLS (ID, VALOR) VALUES (0, v_total);\n"
         "END;",
         {{":chave", 1}});
    EXPECT_EQ(seen, QVariantList({10, "n10", 20, "n20"}));
    EXPECT_EQ(value("SELECT VALOR FROM KARVO.T_PLS WHERE ID = 0").toInt(), 30);

    // Update, then insert when no row was updated.
    const QString upsert = "BEGIN\n"
                           "  UPDATE KARVO.T_PLS SET VALOR = :valor WHERE ID = :id;\n"
                           "  IF SQL%ROWCOUNT = 0 THEN\n"
                           "    INSERT INTO KARVO.T_PLS (ID, VALOR) VALUES (:id, :valor);\n"
                           "  ELSIF :valor > 100 THEN\n"
                           "    UPDATE KARVO.T_PLS SET NOTA = 'grande' WHERE ID = :id;\n"
                           "  ELSE\n"
                           "    NULL;\n"
                           "  END IF;\n"
                           "END;";
    // No row has ID 5 yet, so the UPDATE touches none, SQL%ROWCOUNT is 0 and the block inserts 50.
    // Each bind is given once though the block uses it several times.
    exec(upsert, {{":id", 5}, {":valor", 50}});
    // Now the UPDATE finds the row, so the first branch is skipped, and 500 > 100 takes the ELSIF
    // branch, which sets NOTA.
    exec(upsert, {{":id", 5}, {":valor", 500}});
    // A second row here would mean that SQL%ROWCOUNT did not reflect the UPDATE just before it.
    EXPECT_EQ(value("SELECT COUNT(*) FROM KARVO.T_PLS WHERE ID = 5").toInt(), 1);
    EXPECT_EQ(value("SELECT NOTA || '/' || VALOR FROM KARVO.T_PLS WHERE ID = 5").toString(), "grande/500");

    // SELECT INTO, exception handlers, OUT binds and RAISE_APPLICATION_ERROR.
    QSqlQuery q(db_);
    // No row has ID 99, so SELECT INTO raises NO_DATA_FOUND and control passes to the handler,
    // which writes the bind.
    ASSERT_TRUE(q.prepare("DECLARE v NUMBER; BEGIN SELECT VALOR INTO v FROM KARVO.T_PLS WHERE ID = 99; "
                          "EXCEPTION WHEN NO_DATA_FOUND THEN :saida := 'sem linha'; END;"));
    // Bound as Out so that the value assigned in the block can be read with boundValue() after
    // exec().
    q.bindValue(":saida", QString(), QSql::Out);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.boundValue(":saida").toString(), "sem linha");
    // The message argument is an expression and has to be evaluated before the error is raised.
    // Only the start of the text is compared, which leaves room for anything added after it.
    const QString err = error("BEGIN RAISE_APPLICATION_ERROR(-20001, 'Falhou ' || 'aqui'); END;");
    EXPECT_TRUE(err.startsWith("ORA-20001: Falhou aqui")) << err.toStdString();
    // A failing statement inside a block leaves the earlier statements' effects to the caller's transaction.
    ASSERT_TRUE(db_.transaction());
    // The first INSERT is valid and the second names a missing table, so the block fails halfway.
    // The transaction was opened outside it, and the caller's rollback has to remove row 7.
    EXPECT_FALSE(error("BEGIN INSERT INTO KARVO.T_PLS (ID) VALUES (7); INSERT INTO KARVO.NAO_EXISTE VALUES (1); END;")
                     .isEmpty());
    ASSERT_TRUE(db_.rollback());
    EXPECT_EQ(value("SELECT COUNT(*) FROM KARVO.T_PLS WHERE ID = 7").toInt(), 0);
}

TEST_F(OracleSubset, DataDictionaryAndHandOverTable)
{
    EXPECT_EQ(value("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = USER").toInt(), 100);
    // The $ and # signs have to be read as parts of the names, in tables and columns alike. The
    // join expects exactly one grant for KARVO.
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM sys.user$ u JOIN sys.sysauth$ a ON a.grantee# = u.user# WHERE u.name = 'KARVO'")
            .toInt(),
        1);
    Builder b(db_);
    // Written with the SYS schema and read back below without one, so both names have to reach the
    // same data.
    b.insert("SYS.DBA_JOBS", {{"JOB", 1},
                              {"WHAT", "KARVO_VEN.PKG_X.PROCESSA(1);"},
                              {"INTERVAL", "SYSDATE + 1"},
                              {"NEXT_DATE", QDateTime(QDate(2024, 3, 21), QTime(2, 0))}});
    EXPECT_EQ(value("SELECT NEXT_DATE FROM DBA_JOBS WHERE JOB = 1").toDateTime(),
              QDateTime(QDate(2024, 3, 21), QTime(2, 0)));

    // The N_VALUE numbers run against the insertion order, so sorting has to put USER NAME first.
    // In LIKE the asterisks are plain characters and only % is a wildcard, which leaves OUTRO out.
    b.insert("KARVO.KARVO_SESSION", {{"NAME", "*BDE*LANGUAGE"}, {"C_VALUE", "2"}, {"N_VALUE", 2}})
        .insert("KARVO.KARVO_SESSION", {{"NAME", "*BDE*USER NAME"}, {"C_VALUE", "KARVO"}, {"N_VALUE", 1}})
        .insert("KARVO.KARVO_SESSION", {{"NAME", "OUTRO"}, {"C_VALUE", "x"}, {"N_VALUE", 0}});
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec("select * from karvo.karvo_session where name like '*BDE*%' order by n_value"));
    QStringList names;
    while (q.next())
        names << q.value("NAME").toString();
    EXPECT_EQ(names, QStringList({"*BDE*USER NAME", "*BDE*LANGUAGE"}));
    ASSERT_TRUE(q.exec("delete karvo.karvo_session where name like '*BDE*%'"));
    // DELETE without FROM has to report its row count too: the two *BDE* rows go and OUTRO stays.
    EXPECT_EQ(q.numRowsAffected(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM KARVO.KARVO_SESSION").toInt(), 1);
}

TEST_F(OracleSubset, ListaggJoinsAGroupsValuesInTheOrderAsked)
{
    exec("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
    exec("CREATE TABLE KARVO.T_LISTAGG (GRUPO NUMBER, NOME VARCHAR2(100), ORDEM NUMBER)");
    // Group 1 carries the hard cases: a comma inside a value, a NULL sort key, a NULL name, and
    // the keys 2 and 10, which would change places if compared as text. Group 3 has nothing but a
    // NULL name.
    const char *const rows[] = {
        "INSERT INTO KARVO.T_LISTAGG VALUES (1, 'Caixa, com vírgula', 2)",
        "INSERT INTO KARVO.T_LISTAGG VALUES (1, 'Alfa', 10)",
        "INSERT INTO KARVO.T_LISTAGG VALUES (1, 'Beta', NULL)",
        "INSERT INTO KARVO.T_LISTAGG VALUES (1, NULL, 1)",
        "INSERT INTO KARVO.T_LISTAGG VALUES (2, 'Só', 1)",
        "INSERT INTO KARVO.T_LISTAGG VALUES (3, NULL, 1)",
    };
    for (const char *r : rows)
        exec(QString::fromUtf8(r));
    // In group 1 the keys sort as 2, 10, NULL, giving Caixa, Alfa, Beta; the NULL name with key 1
    // is dropped. GRUPO || '-' || NOME is never NULL, so there the nameless rows stay as "1-" and
    // "3-". They sort after "2-Só" because their NOME is NULL, and as they tie, they are expected
    // in insertion order.
    const TextCase cases[] = {
        // Values kept whole (commas too), NULL values left out, numbers compared as numbers.
        {"SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY ORDEM) FROM KARVO.T_LISTAGG WHERE GRUPO = 1",
         "Caixa, com vírgula;Alfa;Beta"},
        {"SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY ORDEM DESC) FROM KARVO.T_LISTAGG WHERE GRUPO = 1",
         "Beta;Alfa;Caixa, com vírgula"},
        {"SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY ORDEM NULLS FIRST) FROM KARVO.T_LISTAGG WHERE GRUPO = 1",
         "Beta;Caixa, com vírgula;Alfa"},
        {"SELECT LISTAGG(NOME, ' / ') WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG WHERE GRUPO = 1",
         "Alfa / Beta / Caixa, com vírgula"},
        {"SELECT LISTAGG(GRUPO || '-' || NOME, ',') WITHIN GROUP (ORDER BY ORDEM, NOME) FROM KARVO.T_LISTAGG "
         "WHERE ORDEM = 1",
         "2-Só,1-,3-"},
        {"SELECT LISTAGG(NOME) WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG WHERE GRUPO = 2", "Só"},
        // A group without values and no rows at all give NULL.
        {"SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG WHERE GRUPO = 3", "<null>"},
        {"SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG WHERE GRUPO = 9", "<null>"},
        {"SELECT NVL(MAX(T.L), 'vazio') FROM (SELECT GRUPO, LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) L "
         "FROM KARVO.T_LISTAGG GROUP BY GRUPO) T WHERE T.GRUPO = 2",
         "Só"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant v = value(QString::fromUtf8(c.sql));
        EXPECT_EQ(v.isNull() ? QStringLiteral("<null>") : v.toString(), QString::fromUtf8(c.expected));
    }
    QSqlQuery grupos(db_);
    ASSERT_TRUE(grupos.exec("SELECT GRUPO, LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) NOMES FROM KARVO.T_LISTAGG "
                            "GROUP BY GRUPO ORDER BY GRUPO"))
        << grupos.lastError().text().toStdString();
    EXPECT_EQ(grupos.record().fieldName(1), "NOMES");
    QStringList todos;
    while (grupos.next())
        todos << grupos.value(1).toString();
    // Group 3 is NULL, as in the cases above, but toString() turns it into an empty string here.
    // Group 4 must not exist yet, or it would add a fourth entry.
    EXPECT_EQ(todos, QStringList({"Alfa;Beta;Caixa, com vírgula", "Só", ""}));
    // Longer than a VARCHAR2 in SQL, and the forms it does not take.
    for (int i = 0; i < 50; ++i)
        exec("INSERT INTO KARVO.T_LISTAGG VALUES (4, RPAD('x', 100, 'x'), 1)");
    // 50 values of 100 characters and 49 separators make 5049 characters, over the 4000 bytes of a
    // VARCHAR2 in SQL.
    EXPECT_TRUE(error("SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG WHERE GRUPO = 4")
                    .contains("ORA-01489"));
    // There is no WHERE here, so the overlong group 4 is included; the error still has to name
    // DISTINCT, not the length.
    EXPECT_TRUE(error("SELECT LISTAGG(DISTINCT NOME, ';') WITHIN GROUP (ORDER BY NOME) FROM KARVO.T_LISTAGG")
                    .contains("DISTINCT"));
    EXPECT_TRUE(error("SELECT LISTAGG(NOME, ';') WITHIN GROUP (ORDER BY NOME) OVER (PARTITION BY GRUPO) "
                      "FROM KARVO.T_LISTAGG")
                    .contains("OVER"));
}
