// The keys the ERP finds rows by are indexed here as in the ERP: a route-return
// import and the renumbering of a load's orders read only the rows of that
// load or order, however large the tables grow.
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Statement.h"
#include "tests/standin/erpdb/SqlHelpers.h"

#include <QStringList>

namespace {

class IndexesTest : public erpdb_test::MemoryDb {
protected:
    // SQLite's plan of a statement on the database's own tables, its steps joined.
    QString plan(const QString &sql)
    {
        standin::erpdb::Statement st(standin::erpdb::connectionOf(db_)->handle(),
                                     QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QStringList steps;
        while (st.step())
            steps << st.text(3);
        return steps.join(QStringLiteral(" | "));
    }
};

} // namespace

TEST_F(IndexesTest, RowsOfALoadOrAnOrderAreFoundByAnIndex)
{
    struct Case {
        const char *table;
        const char *column;
    };
    const Case cases[] = {
        {"KARVO_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO"},
        {"KARVO_FRO.LANCAMENTO_DESPESA", "SEQUENCIAL_ROMANEIO"},
        {"KARVO_FRO.ITEM_LANCAMENTO_DESPESA", "SEQUENCIAL_CONTROLE"},
        {"KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "SEQUENCIAL_PEDIDO"},
        {"KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "ID_RETORNO_ROTEIRIZADOR"},
        {"KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS", "SEQUENCIAL_PEDIDO"},
    };
    for (const Case &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // The table's schema file is read on its first use.
        EXPECT_EQ(erpdb_test::firstValue(db_, QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0) << c.table;
        const QString steps =
            plan(QStringLiteral("SELECT * FROM \"%1\" WHERE %2 = 1").arg(table, QLatin1String(c.column)));
        EXPECT_TRUE(steps.contains(QLatin1String("USING INDEX"))
                    || steps.contains(QLatin1String("USING COVERING INDEX")))
            << c.table << "." << c.column << ": " << steps.toStdString();
    }
}
