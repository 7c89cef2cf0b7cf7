// A new company's parameter row made in the editor on the demo's database, as
// a new administrator does it: "&Novo", the company, the codes every new row
// needs (from the searches over the demo's master data) and "&Grava"; a
// company that already has its row is refused by name before the insert.
#include "../shell/SalesFixture.h"

#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "standin/erpdb/demo/DemoData.h"
#include "tests/sales/sales_parameters/EditorComAcao.h"

#include <QAbstractButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace {

namespace demo = standin::erpdb::demo;

using kv::S;

// Fixture over the demo data with two replaced hooks: the editor runs the test's act when it is
// opened, and the searches answer by themselves. A whole "&Novo" can so run without a user.
class NovaLinhaTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        demo::build(admin, QDate::currentDate());
        connect(S("DEFAULT COMPANY=%1").arg(demo::kEmpresaRoteirizador));
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
        // The action is still empty here. Each test assigns act before it clicks "&Novo".
        TF_ParametrosVenda::criaDetalhe = editorComAcao(act);
        // The search answers the first row it lists, as a user picking the first line.
        sales::abas::pesquisa() = [this](const QString &sql, int, int, int) {
            // The search's own SQL is run as given, so a statement the database refuses fails the
            // test.
            QSqlQuery q(admin);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            if (!q.next()) {
                // A search without rows is noted with its SQL, so that a failed save can be traced
                // to missing demo data.
                vazias << sql;
                return kv::Variant::null();
            }
            return kv::Variant(q.value(0).toString());
        };
    }

    void TearDown() override
    {
        // Both hooks are static and would outlive the test, and the search refers to this fixture.
        // They are cleared before the fixture goes.
        sales::abas::pesquisa() = {};
        TF_ParametrosVenda::criaDetalhe = {};
        delete lista;
        SalesFixture::TearDown();
    }

    // Picks a company as a user would. The loop moves the selection only to read each entry's key;
    // choose() is called for the match alone.
    static void escolheEmpresa(TF_ParametrosVendaDetalhe &f, int empresa)
    {
        kv::DbLookupCombo *picker = f.DBLookupComboBox1;
        // A fatal failure here leaves only this helper, and the calling action goes on.
        ASSERT_TRUE(picker->isEnabled());
        for (int i = 0; i < picker->count(); ++i) {
            picker->setCurrentIndex(i);
            if (picker->keyValue().toDouble() == empresa) {
                picker->choose(i);
                return;
            }
        }
        ADD_FAILURE() << "company " << empresa << " is not offered";
    }

    // The codes every new row must carry, each chosen in its search.
    void escolheCodigos(TF_ParametrosVendaDetalhe &f)
    {
        // Each click goes through the replaced search and takes its first row. The buttons are
        // checked for being enabled because a click on a disabled one does nothing.
        for (const char *botao : {"SpeedButton22", "SpeedButton25"}) {
            auto *b = f.engine->find<QAbstractButton>(S(botao));
            ASSERT_NE(b, nullptr) << botao;
            EXPECT_TRUE(b->isEnabled()) << botao;
            b->click();
        }
    }

    QString valor(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : S("<none>");
    }

    QStringList textos()
    {
        QStringList t;
        for (const auto &m : dialogs.messages())
            t << m.text;
        return t;
    }

    TF_ParametrosVenda *lista = nullptr;
    AcaoNoEditor act;
    QStringList vazias;
};

TEST_F(NovaLinhaTest, ANewRowOfACompanyWithoutOneIsSavedWithTheDemosMasterData)
{
    // Starts as false, so the test also fails if the editor never opens.
    bool fechou = false;
    act = [&](TF_ParametrosVendaDetalhe &f) {
        // The session's company has its row already: nothing is preset.
        EXPECT_EQ(f.text(S("CODIGO_EMPRESA")), S(""));
        escolheEmpresa(f, demo::kEmpresaSemParametros);
        escolheCodigos(f);
        f.B_Grava->click();
        // Read inside the action, while the editor still exists. A successful save closes it by
        // itself.
        fechou = !f.isVisible();
    };
    lista->btnNovoClick();
    // Checked first: an empty search leaves a code unset, and the save would then be refused for
    // that reason.
    EXPECT_TRUE(vazias.isEmpty()) << vazias.join(S("\n")).toStdString();
    EXPECT_EQ(textos(), QStringList{});
    EXPECT_TRUE(fechou);
    EXPECT_EQ(
        valor(
            S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(demo::kEmpresaSemParametros)),
        S("1"));
}

TEST_F(NovaLinhaTest, ACompanyThatHasItsRowIsRefusedByNameBeforeTheInsert)
{
    bool aberto = false;
    act = [&](TF_ParametrosVendaDetalhe &f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // This company already has its row in the demo data; the other codes are chosen too, so
        // nothing else can refuse the save.
        escolheEmpresa(f, demo::kEmpresaVisilog);
        escolheCodigos(f);
        f.B_Grava->click();
        aberto = f.isVisible();
        // The user is taken back to the field that has to change.
        EXPECT_EQ(f.focusWidget(), f.DBLookupComboBox1);
        // Drops the refused new row, so that no insert is pending when the action ends.
        f.row().cancel();
    };
    lista->btnNovoClick();
    EXPECT_EQ(textos(), QStringList{S("A empresa 2 - FRIGORIFICO VISILOG LTDA já tem Parâmetros de Vendas cadastrados. "
                                      "Escolha outra empresa ou altere os parâmetros dela na lista.")});
    EXPECT_TRUE(aberto) << "the editor stays open for another company";
    // Still the one row from the demo data.
    EXPECT_EQ(
        valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(demo::kEmpresaVisilog)),
        S("1"));
}

TEST_F(NovaLinhaTest, TheAccumulationHourIsAskedOnlyWhileItsProcessIsOnAndTheUserIsTakenToIt)
{
    QString pagina, subPagina, foco;
    act = [&](TF_ParametrosVendaDetalhe &f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        escolheEmpresa(f, demo::kEmpresaSemParametros);
        escolheCodigos(f);
        auto *acumulo = f.engine->find<QAbstractButton>(S("chkAtivarAcumulo"));
        ASSERT_NE(acumulo, nullptr);
        // The process is switched on from its own page, then another page is opened. If the save
        // leaves TabSheet9 active, it was the save that went there.
        f.PageControl1->setActivePage(f.TabSheet9);
        acumulo->click();
        f.PageControl1->setActivePage(f.TabSheet2);
        f.B_Grava->click();
        // Page, inner page and focus are copied out while the editor is alive and asserted after
        // the click returns.
        pagina = f.PageControl1->activePage()->objectName();
        if (auto *sub = f.engine->find<QTabWidget>(S("pgCreditoCobranca")))
            subPagina = sub->tabText(sub->currentIndex());
        foco = f.focusWidget() ? f.focusWidget()->objectName() : QString();
        f.row().cancel();
    };
    lista->btnNovoClick();
    EXPECT_EQ(textos(), QStringList{S("Informe uma hora no campo \"Horário Execução\" do Maior Acúmulo (CISP), aba "
                                      "\"Crédito e Cobrança\" / \"Maior Acúmulo (CISP) / Maior Exposição Cliente\".")});
    EXPECT_EQ(pagina, S("TabSheet9"));
    EXPECT_EQ(subPagina, S("Maior Acúmulo (CISP) / Maior Exposição Cliente"));
    EXPECT_EQ(foco, S("edtHrExec"));
    // The refusal came before the insert, so the company still has no row.
    EXPECT_EQ(
        valor(
            S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(demo::kEmpresaSemParametros)),
        S("0"));
}

} // namespace
