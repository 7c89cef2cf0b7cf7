// The editor's tabs are built when first needed: a name asked for builds the
// one tab that declares it, whatever made the control (its tables or its
// hand-written code), and a name no tab declares builds none.
#include "tests/sales/sales_parameters/AbasFixture.h"

#include "platform/ui/VerticalGrid.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

// The pages of the tabs built so far, in the page control's order.
QStringList construidas(TF_ParametrosVendaDetalhe &f)
{
    QStringList out;
    for (int i = 0; i < f.PageControl1->count(); ++i)
        if (f.engine->isBuilt(f.PageControl1->widget(i)))
            out << f.PageControl1->widget(i)->objectName();
    return out;
}

// Names the engine and Qt give to the parts of what a tab declares: its
// scrolling area, the editors of a vertical grid's rows, a tab bar's buttons.
bool parteDeOutro(const QWidget *page, const QWidget *w)
{
    const QString name = w->objectName();
    if (name.startsWith(S("qt_")) || name == page->objectName() + S("_scroll")
        || name == page->objectName() + S("_contents"))
        return true;
    for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<const kv::VerticalGrid *>(p) || qobject_cast<const QTabBar *>(p))
            return true;
    return false;
}

} // namespace

using AbasSobDemanda = AbasFixture;

// One control of each tab, made by its tables or by its hand-written code.
TEST_F(AbasSobDemanda, AskingForAControlBuildsItsOwnTabOnly)
{
    const std::pair<const char *, const char *> casos[] = {
        {"TabSheet8", "b_configurarUF"},                    // hand-made
        {"TabSheet15", "Memo_ObservacaoBloqueioEtiquetas"}, // hand-made
        {"TabSheet10", "b_AdicionaObs"},                    // hand-made
        {"TabSheet9", "btn_Empresas"},                      // hand-made
        {"TabSheet24", "Label_TipoBaixaDevolucao"},         // a caption named by hand
        {"TabSheet6", "desc_DESC_FORNECEDOR_FRETE"},        // a code row's description
        {"tabRoteirizacao", "tsPreCadastroCliente"},
    };
    for (const auto &[aba, controle] : casos) {
        altera([&, aba = aba, controle = controle](TF_ParametrosVendaDetalhe &f) {
            const QStringList antes = construidas(f);
            ASSERT_FALSE(antes.contains(S(aba))) << aba;
            EXPECT_NE(f.engine->widget(S(controle)), nullptr) << controle;
            QStringList novas = construidas(f);
            for (const QString &page : antes)
                novas.removeOne(page);
            EXPECT_EQ(novas.join(S(",")).toStdString(), aba) << controle;
            f.row().cancel();
        });
    }
}

TEST_F(AbasSobDemanda, ANameNoTabDeclaresBuildsNone)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        const QStringList antes = construidas(f);
        EXPECT_LT(antes.size(), f.PageControl1->count());
        EXPECT_EQ(f.engine->widget(S("NenhumControleTemEsteNome")), nullptr);
        EXPECT_EQ(construidas(f), antes);
        f.row().cancel();
    });
}

// Every named control of every tab, hand-made ones included, is known to be
// that tab's before the tab is built: none is found only by building them all.
TEST_F(AbasSobDemanda, EveryNamedControlOfATabIsDeclaredByIt)
{
    QStringList semDono;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.engine->buildAll();
        for (int i = 0; i < f.PageControl1->count(); ++i) {
            QWidget *page = f.PageControl1->widget(i);
            for (QWidget *w : page->findChildren<QWidget *>()) {
                const QString name = w->objectName();
                if (name.isEmpty() || parteDeOutro(page, w))
                    continue;
                if (f.engine->pageOf(name) != page)
                    semDono << page->objectName() + S(": ") + name + S(" (") + S(w->metaObject()->className()) + S(")");
            }
        }
        f.row().cancel();
    });
    EXPECT_TRUE(semDono.isEmpty()) << semDono.join(S("\n")).toStdString();
}
