// Grid columns fit their caption and the rows shown when the list is filled,
// one long name cannot take the screen, and the user's own widths win.
#include "platform/db/Dataset.h"
#include "platform/ui/GridView.h"

#include <QHeaderView>

#include <gtest/gtest.h>

using namespace kv;

namespace {

void enche(Dataset &ds, const QList<QStringList> &linhas)
{
    ds.disableControls();
    for (const QStringList &l : linhas) {
        ds.append();
        ds[QStringLiteral("SEQUENCIAL_PEDIDO")].setAsInteger(l[0].toInt());
        ds[QStringLiteral("CIDADE")].setAsString(l[1]);
        ds[QStringLiteral("RAZAO_SOCIAL")].setAsString(l[2]);
        ds.post();
    }
    ds.enableControls(); // the list is filled
}

} // namespace

TEST(GridViewColumns, FitContentsWhenFilledCappedAndTheUsersWidthWins)
{
    Dataset ds;
    ds.addField(QStringLiteral("SEQUENCIAL_PEDIDO"), FieldType::Integer);
    ds.addField(QStringLiteral("CIDADE"), FieldType::String, 60);
    ds.addField(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, 300);
    ds.setCachedUpdates(true);
    ds.open();
    GridView g(nullptr, QStringLiteral("cxGridPendentesDBTV"));
    const int pedido = g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    const int cidade = g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    const int razao = g.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    g.setDataset(&ds);
    g.resize(900, 300);
    g.show();

    const QString longa = QStringLiteral("Frigorífico e Distribuidora ").repeated(8);
    enche(ds, {{"1", "Goiânia", "Açougue Bom Preço"}, {"2", "São José dos Campos", longa}});
    const QFontMetrics fm = g.fontMetrics();
    const int teto = fm.averageCharWidth() * GridView::kMaxFitChars;
    EXPECT_GE(g.columnWidth(cidade), fm.horizontalAdvance(QStringLiteral("São José dos Campos")));
    EXPECT_LT(g.columnWidth(cidade), teto);
    EXPECT_EQ(g.columnWidth(razao), teto) << "one long name cannot take the screen";
    EXPECT_GE(g.columnWidth(pedido), g.horizontalHeader()->sectionSizeHint(pedido)) << "the caption stays whole";
    EXPECT_FALSE(g.isColumnUserSized(cidade));

    // The user widens one column and narrows another; a new search keeps both.
    g.horizontalHeader()->resizeSection(cidade, 333);
    g.horizontalHeader()->resizeSection(razao, 90);
    enche(ds, {{"3", "Rio Verde", "Casa de Carnes"}});
    EXPECT_EQ(g.columnWidth(cidade), 333);
    EXPECT_EQ(g.columnWidth(razao), 90);
    EXPECT_GE(g.columnWidth(pedido), g.horizontalHeader()->sectionSizeHint(pedido));
}
