// The route form: start by company and layout, the three order lists and their
// rules, the item sums, the selection under a grid filter and the print of the
// blocked orders.
#include "platform/db/Database.h"
#include "tests/support/DemoErpFixture.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "tests/support/QtPrint.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace demo = standin::erpdb::demo;

namespace {

// The day handed to the fixture as today. Most dates in the tests are offsets from it, but the
// print test spells its period out: kHoje minus 30 days is 14/02/2024, since 15 days back reach 29
// February of a leap year and 15 more reach the 14th. Another date here means other strings there.
const QDate kHoje(2024, 3, 15);

// Tests set the session's company, build the form through abreForm, pick a tab and call the form's
// handlers directly, then read the result from its queries, its grids or the recorded dialogs. The
// form mostly stays hidden, so handlers run without a window on screen.
class RouteForm : public DemoErpFixture {
protected:
    RouteForm() : DemoErpFixture(kHoje, false) {}
    // Destroys the form that form_ owns. When no form was opened the reset does nothing.
    void liberaForms() override { form_.reset(); }

    // Sets the company inside the database session of db_, from which a new form takes the company
    // it starts on. It therefore has to run before the form is built.
    void empresaDaSessao(int empresa)
    {
        standin::erpdb::Builder(db_).exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(empresa));
    }

    // Opens a form as if the user of that company had started it. FormShow is called by hand
    // because the widget itself is not shown. The new form is built before the assignment destroys
    // the previous one, so two exist for a moment, and a reference from an earlier call dangles
    // afterwards.
    TF_IntegracaoPedidosRoteirizacao &abreForm(int empresa)
    {
        empresaDaSessao(empresa);
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        return *form_;
    }

    // Chooses a company in the combo as a user does.
    static void escolheEmpresa(TF_IntegracaoPedidosRoteirizacao &f, int empresa)
    {
        // The combo tells the key of its current row, so each row is made current in turn until
        // its key matches. Moving the index is just the search; choose(i) stands for the user's
        // pick.
        for (int i = 0; i < f.cmbEmpresa->count(); ++i) {
            f.cmbEmpresa->setCurrentIndex(i);
            if (f.cmbEmpresa->keyValue().toInt() == empresa) {
                f.cmbEmpresa->choose(i);
                return;
            }
        }
        // FAIL() returns from this helper alone. The calling test goes on with the old company, so
        // the checks that follow may fail as well; the first message is the one to read.
        FAIL() << "company " << empresa << " not in the list";
    }

    // Collects the order numbers by row index, which leaves the query's current row where it was.
    // A closed query gives an empty set just as an empty result does, so tests that care about the
    // difference also check active().
    static std::set<int> pedidos(kv::Query *q)
    {
        std::set<int> s;
        if (!q->active())
            return s;
        const int campo = q->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->index();
        for (int r = 0; r < q->recordCount(); ++r)
            s.insert(q->valueAt(r, campo).toInt());
        return s;
    }

    // Moves the query to the order and tells whether it was found. texto() reads the current row,
    // so callers assert this result first; otherwise they would compare fields of another order.
    static bool localiza(kv::Query *q, int pedido)
    {
        return q->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(pedido));
    }

    static QString texto(kv::Query *q, const char *campo)
    {
        return q->fieldByName(QString::fromLatin1(campo))->asString();
    }

    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

// What one company's layout must show. The flags are independent: Visilog has the return button
// but no initial load, while Pathfind and Roadnet have both.
struct LayoutEsperado {
    int empresa;
    const char *caption;
    const char *gerar;
    bool retorno;      // B_ProcessarRetorno and the tab "Roteirizados"
    bool cargaInicial; // the tab "Carga Inicial"
    // Also decides the text of btnCargaVeiculos: "Enviar" when true, "Gerar Carga" when false.
    bool ravex;        // product and customer loads hidden, "ID Ravex" shown
};

// One row per demo company. The company-change test picks rows by position (3, 0, 5), so a new row
// belongs at the end. The last row is the fallback look of a company without parameters.
const LayoutEsperado kLayouts[] = {
    {demo::kEmpresaRoteirizador, "Integração Pedidos Roteirizador", "&Gerar", false, false, false},
    {demo::kEmpresaVisilog, "Integração Pedidos - Visilog", "&Gerar", true, false, false},
    {demo::kEmpresaPathfind, "Integração Pedidos Pathfind", "&Gerar", true, true, false},
    {demo::kEmpresaRavex, "Integração Pedidos Ravex 2.0", "Enviar", true, true, true},
    {demo::kEmpresaRoadnet, "Integração Pedidos Roadnet", "&Gerar", true, true, false},
    {demo::kEmpresaSemParametros, "Integração Roteirização", "&Gerar", false, false, false},
};

// Compares the open form with one row of kLayouts. Captions go through fromUtf8 because they hold
// accented letters, and the trace adds the company to a failure, since the same checks run for
// several companies.
void confereLayout(TF_IntegracaoPedidosRoteirizacao &f, const LayoutEsperado &e)
{
    SCOPED_TRACE(e.empresa);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(e.caption));
    EXPECT_EQ(f.B_Gerar->text(), QString::fromUtf8(e.gerar));
    EXPECT_EQ(f.btnCargaVeiculos->text(), e.ravex ? QStringLiteral("Enviar") : QStringLiteral("Gerar Carga"));
    // isVisibleTo(&f) tells whether the button would show if the form did. isVisible() would be
    // false here for both layouts because the form is hidden.
    EXPECT_EQ(f.B_ProcessarRetorno->isVisibleTo(&f), e.retorno);
    EXPECT_EQ(f.pgPedidos->isPageVisible(f.tabPedidoRoteirizado), e.retorno);
    EXPECT_EQ(f.pgPrincipal->isPageVisible(f.tbCargaInicial), e.cargaInicial);
    // The flag is negated for these two pages: the Ravex layout hides them, and the column checked
    // below appears in that layout alone.
    EXPECT_EQ(f.pgCargaInicial->isPageVisible(f.tbProdutos), !e.ravex);
    EXPECT_EQ(f.pgCargaInicial->isPageVisible(f.tbCargaClientes), !e.ravex);
    EXPECT_EQ(
        f.cxGridCargaVeiculo->isColumnVisible(f.cxGridCargaVeiculo->columnOf(QStringLiteral("ID_INTEGRACAO_RAVEX"))),
        e.ravex);
}

} // namespace

TEST_F(RouteForm, StartsOnTheSessionsCompanyWithItsPeriodsAndEmptyLists)
{
    auto &f = abreForm(demo::kEmpresaPathfind);

    EXPECT_EQ(f.cmbEmpresa->keyValue().toInt(), demo::kEmpresaPathfind);
    EXPECT_EQ(f.Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger(), demo::kEmpresaPathfind);
    // The list text pads the company code to two digits and starts with a blank, so the comparison
    // includes that leading space.
    EXPECT_EQ(f.cmbEmpresa->currentText(), QStringLiteral(" 03 - FRIGORIFICO PATHFIND LTDA"));
    EXPECT_EQ(f.Q_Empresa->recordCount(), 6);
    EXPECT_TRUE(f.Q_Empresa->sqlText().startsWith(QStringLiteral("/*PRG #9009*/")));

    // Two periods with different reach: the orders go back 30 days and the initial load 360, both
    // ending today.
    EXPECT_EQ(f.edtDataInicial->date(), kHoje.addDays(-30));
    EXPECT_EQ(f.edtDataFinal->date(), kHoje);
    EXPECT_EQ(f.cxDtInicialCargaDados->date(), kHoje.addDays(-360));
    EXPECT_EQ(f.cxDtFinalCargaDados->date(), kHoje);

    EXPECT_EQ(f.pgPrincipal->activePage(), f.tabPedidos);
    EXPECT_EQ(f.pgPedidos->activePage(), f.tabPedidoPendente);
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
    // Opening the form runs no search. The three lists stay closed until B_LocalizarClick, which
    // later tests use to tell "not searched" from "found nothing".
    EXPECT_FALSE(f.Q_Pedidos->active());
    EXPECT_FALSE(f.Q_PedidosInconsistente->active());
    EXPECT_FALSE(f.Q_PedidosEnviados->active());
    // The form's global pointer refers to this instance even though the test built it directly
    // with make_unique.
    EXPECT_EQ(F_IntegracaoPedidosRoteirizacao.data(), &f);
}

TEST_F(RouteForm, LayoutDecidesCaptionButtonsAndTabsAlsoAfterACompanyChange)
{
    // First pass: a fresh form for each company, so each layout is applied from the initial state.
    for (const LayoutEsperado &e : kLayouts) {
        auto &f = abreForm(e.empresa);
        confereLayout(f, e);
    }

    // Changes of company re-apply the layout: "&Gerar" follows the chosen company.
    auto &f = abreForm(demo::kEmpresaPathfind);
    // Second pass: a single form goes through Ravex, Roteirizador, the company without parameters
    // and Ravex again. The pages, button and column that differ are thus switched on, off and on
    // again, which catches a layout that sets a control but does not put it back.
    for (int i : {3, 0, 5, 3}) {
        escolheEmpresa(f, kLayouts[i].empresa);
        // Q_Parametros has to follow the combo. For the company without parameters the expected
        // code is 0 instead of its own.
        EXPECT_EQ(f.Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger(),
                  kLayouts[i].empresa == demo::kEmpresaSemParametros ? 0 : kLayouts[i].empresa);
        confereLayout(f, kLayouts[i]);
    }
}

TEST_F(RouteForm, CompanyWithoutParametersListsNothing)
{
    auto &f = abreForm(demo::kEmpresaSemParametros);
    standin::erpdb::Builder b(db_);
    // An open order with ordinary values: closed flag 1, situation "A", all three dates two days
    // ago and one unlabelled item. Its dates lie well inside the 30-day period.
    b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", 9901},
                                                  {"CODIGO_EMPRESA", 9},
                                                  {"CODIGO_CLIENTE", demo::kClienteAtacado},
                                                  {"CODIGO_REPRESENTANTE", 1},
                                                  {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                                                  {"FECHADO", 1},
                                                  {"SITUACAO", "A"},
                                                  {"DATA_EMISSAO", kHoje.addDays(-2)},
                                                  {"DATA_FATURAMENTO", kHoje.addDays(-2)},
                                                  {"DATA_ENTREGA", kHoje.addDays(-2)}});
    b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"),
             {{"SEQUENCIAL_PEDIDO", 9901}, {"SEQUENCIAL_ITEM", 1}, {"CODIGO_PRODUTO", 1}, {"QUANTIDADE", 1}});
    for (QWidget *aba : {f.tabPedidoPendente, f.tabPedidosInconsistente, f.tabPedidoEnviado}) {
        f.pgPedidos->setActivePage(aba);
        f.B_LocalizarClick();
    }
    // Being active shows that the search did run, so the empty result comes from the rules and not
    // from a list left closed.
    EXPECT_TRUE(f.Q_Pedidos->active());
    EXPECT_TRUE(f.Q_Pedidos->isEmpty());
    EXPECT_TRUE(f.Q_PedidosInconsistente->isEmpty());
    EXPECT_TRUE(f.Q_PedidosEnviados->isEmpty());
}

// One company whose orders each break one rule of the lists.
class RouteFormRules : public RouteForm {
protected:
    static constexpr int kEmpresa = 20;
    static constexpr int kOutraEmpresa = 21;
    // The customers 201 and 202 are each broken in one respect: the first has state "ZZ", the
    // second customer type 99. The expected sets below show that either keeps an order out of the
    // pending list.
    static constexpr int kClienteSemUf = 201;
    static constexpr int kClienteSemTipo = 202;

    void SetUp() override
    {
        // The base set-up comes first, because the inserts below use db_ and refer to demo
        // customers.
        RouteForm::SetUp();
        standin::erpdb::Builder b(db_);
        // Both companies get the same parameters, so order 102 is left out because of its company
        // and not because its company lacks a setting.
        for (int e : {kEmpresa, kOutraEmpresa}) {
            b.insert(QStringLiteral("KARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", e}, {"RAZAO_SOCIAL", "REGRAS"}});
            b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", e},
                                                              {"LAYOUT_EXPORTACAO_DADOS", 3},
                                                              {"ROTEIRIZAR_PEDIDOS", "A"},
                                                              {"ROTEIRIZAR_PEDIDOS_FILTRO", "F"}});
        }
        b.insert(
            QStringLiteral("KARVO_FIN.CLIENTE"),
            {{"CODIGO_CLIENTE", kClienteSemUf}, {"RAZAO_SOCIAL", "SEM UF"}, {"UF", "ZZ"}, {"CODIGO_TIPO_CLIENTE", 1}});
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", kClienteSemTipo},
                                                       {"RAZAO_SOCIAL", "SEM TIPO"},
                                                       {"UF", "SP"},
                                                       {"CODIGO_TIPO_CLIENTE", 99}});

        const QDateTime dia = kHoje.startOfDay();
        struct Caso {
            int pedido;
            QVariantMap diferenca;
            const char *integracao; // situation of an integration record, or none
            bool rotulado;
        };
        // Order 101 fits the pending list as it is. The others state just their departure from it,
        // so an order missing from a list points at the rule it breaks. Some combine departures on
        // purpose: 110 and 111 share the customer without type, but 111 is also blocked with "B"
        // and does appear, in the blocked list.
        const Caso casos[] = {
            {101, {}, nullptr, false},
            {102, {{"CODIGO_EMPRESA", kOutraEmpresa}}, nullptr, false},
            {103, {{"FECHADO", 0}}, nullptr, false},
            {104, {{"SITUACAO", "X"}}, nullptr, false},
            {105, {{"SITUACAO", "C"}}, nullptr, false},
            {106, {}, "P", false},
            {107, {}, "E", false},
            {108, {{"SITUACAO_SINTEGRA", "B"}}, nullptr, false},
            {109, {{"CODIGO_CLIENTE", kClienteSemUf}}, nullptr, false},
            {110, {{"CODIGO_CLIENTE", kClienteSemTipo}}, nullptr, false},
            {111, {{"CODIGO_CLIENTE", kClienteSemTipo}, {"SITUACAO_SINTEGRA", "B"}}, nullptr, false},
            {112, {{"CODIGO_REPRESENTANTE", 99}}, nullptr, false},
            {113, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 99}}, nullptr, false},
            {114, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 99}, {"SITUACAO_SINTEGRA", "B"}}, nullptr, false},
            {115, {}, nullptr, true},
            {116, {{"DATA_FATURAMENTO", dia.addDays(-40)}}, nullptr, false},
            {117, {{"DATA_EMISSAO", QVariant()}}, nullptr, false},
            {118, {{"DATA_ENTREGA", dia.addSecs(10 * 3600)}}, nullptr, false},
            {119, {{"DATA_ENTREGA", dia}, {"DATA_EMISSAO", dia.addDays(-30)}}, nullptr, false},
            {120, {{"SITUACAO", "R"}}, "E", false},
            {121, {{"SITUACAO", "C"}}, "E", false},
            {122, {{"FECHADO", 0}, {"SITUACAO", "X"}, {"SITUACAO_SINTEGRA", "B"}}, "E", false},
            {123,
             {{"CODIGO_CLIENTE", kClienteSemTipo}, {"CODIGO_CLIENTE_REMESSA", demo::kClienteAtacado}},
             nullptr,
             false},
            {124, {{"CODIGO_REPRESENTANTE", 99}}, "E", false},
        };
        // Numbers the integration records, which only orders with a situation receive: 106 gets 1,
        // 107 gets 2, 120 gets 3.
        int id = 0;
        for (const Caso &c : casos) {
            QVariantMap p{{"SEQUENCIAL_PEDIDO", c.pedido},
                          {"CODIGO_EMPRESA", kEmpresa},
                          {"CODIGO_CLIENTE", demo::kClienteVarejo},
                          {"CODIGO_REPRESENTANTE", 1},
                          {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                          {"FECHADO", 1},
                          {"SITUACAO", "A"},
                          {"DATA_EMISSAO", dia.addDays(-5)},
                          {"DATA_FATURAMENTO", dia.addDays(-4)},
                          {"DATA_ENTREGA", dia.addDays(-3)}};
            // The differences are laid over the defaults, replacing a value or adding a field such
            // as CODIGO_CLIENTE_REMESSA. An empty QVariant replaces the date of 117 with null.
            for (auto it = c.diferenca.begin(); it != c.diferenca.end(); ++it)
                p[it.key()] = it.value();
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), p);
            // Item 2 has a label in each order and item 1 only when rotulado is set. Order 101
            // therefore has one labelled and one unlabelled item and is still pending, while 115,
            // with both labelled, is not.
            for (int item = 1; item <= 2; ++item)
                b.insert(
                    QStringLiteral("KARVO_VEN.ITEM_PEDIDO"),
                    {{"SEQUENCIAL_PEDIDO", c.pedido},
                     {"SEQUENCIAL_ITEM", item},
                     {"CODIGO_PRODUTO", 1},
                     {"QUANTIDADE", 1},
                     {"TIPO_UNIDADE_MEDIDA", "U"},
                     {"VALOR_UNITARIO", 1},
                     {"ROTULO", c.rotulado || item == 2 ? QVariant(QStringLiteral("R%1").arg(item)) : QVariant()}});
            if (c.integracao)
                b.insert(QStringLiteral("KARVO_VEN.PEDIDO_INTEGRACAO"),
                         {{"ID_PEDIDO_INTEGRACAO", ++id},
                          {"SEQUENCIAL_PEDIDO", c.pedido},
                          {"SITUACAO_INTEGRACAO", c.integracao},
                          {"NOME_ARQUIVO", QStringLiteral("P%1.txt").arg(c.pedido)}});
        }
    }

    // Changes the letter that picks the date the pending list is filtered by, for kEmpresa only.
    // The new letter is seen by the next search, also in a form already open.
    void filtro(const char *letra)
    {
        standin::erpdb::Builder(db_).exec(
            QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ROTEIRIZAR_PEDIDOS_FILTRO = :F WHERE CODIGO_EMPRESA = :E"),
            {{QStringLiteral("F"), QString::fromLatin1(letra)}, {QStringLiteral("E"), kEmpresa}});
    }

    void buscaTodas(TF_IntegracaoPedidosRoteirizacao &f)
    {
        // B_LocalizarClick searches the list of the active tab, so each tab is brought forward
        // before its search. The sent tab is the one left active.
        for (QWidget *aba : {f.tabPedidoPendente, f.tabPedidosInconsistente, f.tabPedidoEnviado}) {
            f.pgPedidos->setActivePage(aba);
            f.B_LocalizarClick();
        }
    }
};

TEST_F(RouteFormRules, EachListKeepsExactlyTheOrdersItsRulesAllow)
{
    struct Esperado {
        const char *filtro;
        std::set<int> pendentes, bloqueados, enviados;
    };
    // Blocked orders need "B" but, unlike pending ones, neither a known customer type (111) nor a
    // known category (114). Order 122 has "B" too, yet it is unclosed, has situation "X" and was
    // already sent, and stays out.
    const std::set<int> bloqueados{108, 111, 114};
    // The sent list goes by the integration record "E" and ignores the order's own state: 120 to
    // 122 are in it with situations R, C and X. Order 106 has "P" and is in none of the lists; 124
    // has "E" but representative 99 and is missing as well.
    const std::set<int> enviados{107, 120, 121, 122};
    // Each letter drops the order whose own date fails. F goes by DATA_FATURAMENTO and drops 116,
    // 40 days back. E goes by DATA_EMISSAO and drops 117, which has none. T goes by DATA_ENTREGA
    // and drops 118, today at 10:00, while 119, today at midnight, stays: the period ends at the
    // start of its last day. Under E, 119 also shows that the first day counts.
    const Esperado tabela[] = {
        {"F", {101, 117, 118, 119, 123}, bloqueados, enviados},
        {"E", {101, 116, 118, 119, 123}, bloqueados, enviados},
        {"T", {101, 116, 117, 119, 123}, bloqueados, enviados},
        {"X", {}, {}, {}},
    };
    for (const Esperado &e : tabela) {
        SCOPED_TRACE(e.filtro);
        filtro(e.filtro);
        auto &f = abreForm(kEmpresa);
        buscaTodas(f);
        EXPECT_EQ(pedidos(f.Q_Pedidos), e.pendentes);
        EXPECT_EQ(pedidos(f.Q_PedidosInconsistente), e.bloqueados);
        EXPECT_EQ(pedidos(f.Q_PedidosEnviados), e.enviados);
    }

    // What the lists show of the orders that passed.
    auto &f = *form_;
    // The form is still the one opened under "X", whose lists were empty. Finding rows now shows
    // that the search reads the parameter again.
    filtro("F");
    buscaTodas(f);
    ASSERT_TRUE(localiza(f.Q_PedidosEnviados, 121));
    EXPECT_EQ(texto(f.Q_PedidosEnviados, "PEDIDO_INATIVO"), QStringLiteral("S"));
    EXPECT_EQ(texto(f.Q_PedidosEnviados, "NOME_ARQUIVO"), QStringLiteral("P121.txt"));
    ASSERT_TRUE(localiza(f.Q_PedidosEnviados, 107));
    EXPECT_TRUE(f.Q_PedidosEnviados->fieldByName(QStringLiteral("PEDIDO_INATIVO"))->isNull());
    ASSERT_TRUE(localiza(f.Q_PedidosInconsistente, 108));
    EXPECT_EQ(texto(f.Q_PedidosInconsistente, "SITUACAO_SINTEGRA"), QStringLiteral("Bloqueado na SEFAZ"));
    // Order 123 has a customer without type, but its remittance customer is complete. The list
    // takes the latter, which is why the order passes and why its code is the one shown.
    ASSERT_TRUE(localiza(f.Q_Pedidos, 123));
    EXPECT_EQ(f.Q_Pedidos->fieldByName(QStringLiteral("CODIGO_CLIENTE"))->asInteger(), demo::kClienteAtacado);
    EXPECT_TRUE(f.Q_Pedidos->fieldByName(QStringLiteral("PEDIDO_INATIVO"))->isNull());
}

TEST_F(RouteForm, SentGridDrawsCancelledAndRoutedOrdersInRed)
{
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    f.B_LocalizarClick();
    const std::set<int> esperado{demo::pedido(1, demo::Caso::Enviado), demo::pedido(1, demo::Caso::EnviadoCancelado),
                                 demo::pedido(1, demo::Caso::EnviadoRoteirizado)};
    ASSERT_EQ(pedidos(f.Q_PedidosEnviados), esperado);
    const struct {
        demo::Caso caso;
        QColor cor;
    } cores[] = {{demo::Caso::Enviado, Qt::black},
                 {demo::Caso::EnviadoCancelado, Qt::red},
                 {demo::Caso::EnviadoRoteirizado, Qt::red}};
    for (const auto &c : cores) {
        // The draw handler is called directly with a hand-made cell, so no painting is needed. The
        // query is placed on the order first because recNo() supplies the cell's row.
        ASSERT_TRUE(localiza(f.Q_PedidosEnviados, demo::pedido(1, c.caso)));
        kv::CellInfo cell;
        cell.row = f.Q_PedidosEnviados->recNo();
        cell.column = 1;
        kv::CellStyle style;
        f.cxGridEnviadosDBTV->onCustomDrawCell(cell, style);
        EXPECT_EQ(style.text, c.cor) << int(c.caso);
        // A selected cell keeps the grid's own selection colours: the handler must leave the text
        // colour unset. A fresh style is used so that the colour from the first call cannot
        // linger.
        cell.selected = true;
        kv::CellStyle selecionada;
        f.cxGridEnviadosDBTV->onCustomDrawCell(cell, selecionada);
        EXPECT_FALSE(selecionada.text.isValid());
    }
}

TEST_F(RouteForm, PendingRowCarriesCustomerAddressAndSums)
{
    auto &f = abreForm(demo::kEmpresaRoadnet);
    f.B_LocalizarClick();
    const std::set<int> esperado{demo::pedido(5, demo::Caso::Pendente), demo::pedido(5, demo::Caso::PendenteRemessa),
                                 demo::pedido(5, demo::Caso::PendenteItensMistos)};
    ASSERT_EQ(pedidos(f.Q_Pedidos), esperado);

    // Items of every rule: units 3+5+1.2+1+1+2+1+10+1, weight 7.2+10+12+3+5+4+10+0,
    // value 72+16.67+24+3+0+20+6+19+5.
    ASSERT_TRUE(localiza(f.Q_Pedidos, demo::pedido(5, demo::Caso::PendenteItensMistos)));
    // The sums are compared with a tolerance because values such as 1.2 and 7.2 have no exact
    // binary form.
    EXPECT_NEAR(f.Q_Pedidos->fieldByName(QStringLiteral("TOTAL_QTDE"))->asFloat(), 25.2, 1e-9);
    EXPECT_NEAR(f.Q_Pedidos->fieldByName(QStringLiteral("TOTAL_PESO"))->asFloat(), 51.2, 1e-9);
    EXPECT_NEAR(f.Q_Pedidos->fieldByName(QStringLiteral("VALOR_TOTAL"))->asFloat(), 165.67, 1e-9);
    // The display format is separate from the value: 51.2 shows two decimals with a comma, and
    // 25.2 shows as "25" although the field still holds 25.2.
    EXPECT_EQ(f.Q_Pedidos->fieldByName(QStringLiteral("TOTAL_PESO"))->displayText(), QStringLiteral("51,20"));
    EXPECT_EQ(f.Q_Pedidos->fieldByName(QStringLiteral("TOTAL_QTDE"))->displayText(), QStringLiteral("25"));

    // Remittance customer delivered at its delivery place.
    ASSERT_TRUE(localiza(f.Q_Pedidos, demo::pedido(5, demo::Caso::PendenteRemessa)));
    // Fields are compared as text, hence the decimal comma in "1,5". NUMERO is "0" although the
    // road address contains digits, whereas the customer's own address below, "AV. DAS NACOES,
    // 1500", gives "1500" and keeps the number in ENDERECO too.
    const struct {
        const char *campo;
        const char *valor;
    } remessa[] = {
        {"CODIGO_CLIENTE", "103"},
        {"RAZAO_SOCIAL", "REDE COMPRE BEM S.A."},
        {"ENDERECO", "RODOVIA BR-116 KM 98"},
        {"NUMERO", "0"},
        {"BAIRRO", "DISTRITO INDUSTRIAL"},
        {"CIDADE", "SAO JOSE DOS PINHAIS"},
        {"UF", "PR"},
        {"ESTADO", "PARANA"},
        {"CEP", "83005000"},
        {"TELEFONE", "4130304040"},
        {"FAX", "4130304040"},
        {"OBSERVACAO_PEDIDO", "ENTREGAR NA DOCA 3 A"},
        {"TEMPO_SERVICO", "1,5"},
        {"ID_ENTRADA", "A"},
        {"DESCRICAO_TIPO_CLIENTE", "ATACADO"},
        {"NOME", "CAPITAL"},
        {"SELECIONADO", "0"},
    };
    for (const auto &c : remessa)
        EXPECT_EQ(texto(f.Q_Pedidos, c.campo), QString::fromUtf8(c.valor)) << c.campo;

    // Customer's own address; no note and no start hour.
    ASSERT_TRUE(localiza(f.Q_Pedidos, demo::pedido(5, demo::Caso::Pendente)));
    const struct {
        const char *campo;
        const char *valor;
    } proprio[] = {
        {"CODIGO_CLIENTE", "101"}, {"ENDERECO", "AV. DAS NACOES, 1500"},
        {"NUMERO", "1500"},        {"OBSERVACAO_PEDIDO", "BOM PRECO"},
        {"TEMPO_SERVICO", "20"},   {"REPRESENTANTE", "MARIA REPRESENTACOES"},
        {"CONSULTA_SEFAZ", "0"},   {"CODIGO_EMPRESA", "5"},
    };
    for (const auto &c : proprio)
        EXPECT_EQ(texto(f.Q_Pedidos, c.campo), QString::fromUtf8(c.valor)) << c.campo;
}

TEST_F(RouteForm, SelectionWalksOnlyTheRowsTheFilterShows)
{
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    f.B_LocalizarClick();
    const int remessa = demo::pedido(1, demo::Caso::PendenteRemessa);
    ASSERT_EQ(pedidos(f.Q_Pedidos).size(), 3u);

    kv::GridView *v = f.cxGridPendentesDBTV;
    const int cidade = v->columnOf(QStringLiteral("CIDADE"));
    // Two of the three pending orders are in SAO PAULO. The remittance order is hidden by the
    // filter but remains in the query.
    v->filterProxy()->setColumnFilter(cidade, QStringList{QStringLiteral("SAO PAULO")});
    ASSERT_EQ(v->viewRowCount(), 2);

    // Reads the flags from the query and not from the view, so hidden rows are included. That is
    // how the test sees that a click left the filtered order alone.
    const auto flags = [&] {
        std::map<int, int> m;
        const int sel = f.Q_Pedidos->fieldByName(QStringLiteral("SELECIONADO"))->index();
        const int ped = f.Q_Pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->index();
        for (int r = 0; r < f.Q_Pedidos->recordCount(); ++r)
            m[f.Q_Pedidos->valueAt(r, ped).toInt()] = f.Q_Pedidos->valueAt(r, sel).toInt();
        return m;
    };

    f.b_SelecionarTodos->click();
    auto m = flags();
    EXPECT_EQ(m[remessa], 0);
    EXPECT_EQ(m[demo::pedido(1, demo::Caso::Pendente)], 1);
    EXPECT_EQ(m[demo::pedido(1, demo::Caso::PendenteItensMistos)], 1);

    v->filterProxy()->clearFilter();
    EXPECT_EQ(v->viewRowCount(), 3);
    // With the filter gone, inverting covers all three rows: the order skipped before goes from 0
    // to 1 and the two ticked ones return to 0.
    f.b_InverterSelecao->click();
    m = flags();
    EXPECT_EQ(m[remessa], 1);
    EXPECT_EQ(m[demo::pedido(1, demo::Caso::Pendente)], 0);
    EXPECT_EQ(m[demo::pedido(1, demo::Caso::PendenteItensMistos)], 0);

    f.b_DesmarcarTodos->click();
    for (const auto &[pedido, flag] : flags())
        EXPECT_EQ(flag, 0) << pedido;

    // A new search starts with every flag at 0.
    f.b_SelecionarTodos->click();
    f.B_LocalizarClick();
    for (const auto &[pedido, flag] : flags())
        EXPECT_EQ(flag, 0) << pedido;
}

// Ticking, inverting and clearing the list tell its grid once each, not once
// per row: the work is a flag per row. The focused order stays focused.
TEST_F(RouteForm, SelectionTellsTheGridOncePerClick)
{
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    f.B_LocalizarClick();
    kv::GridView *v = f.cxGridPendentesDBTV;
    ASSERT_EQ(v->viewRowCount(), 3);
    // Focuses the middle of three rows. A walk over the query that ended on the first or last row
    // would show as a changed recNo() at the end.
    v->focusViewRow(1);
    const int focado = f.Q_Pedidos->recNo();
    int avisos = 0;
    // Both signals count, because a full reset is also a notice to the grid. The expected total
    // after the four clicks is 1, 2, 2, 3.
    QObject::connect(v->datasetModel(), &QAbstractItemModel::dataChanged, [&] { ++avisos; });
    QObject::connect(v->datasetModel(), &QAbstractItemModel::modelReset, [&] { ++avisos; });
    const int sel = f.Q_Pedidos->fieldByName(QStringLiteral("SELECIONADO"))->index();
    const auto marcados = [&] {
        int n = 0;
        for (int r = 0; r < f.Q_Pedidos->recordCount(); ++r)
            n += f.Q_Pedidos->valueAt(r, sel).toInt();
        return n;
    };

    f.b_SelecionarTodos->click();
    EXPECT_EQ(marcados(), 3);
    EXPECT_EQ(avisos, 1);
    f.b_InverterSelecao->click();
    EXPECT_EQ(marcados(), 0);
    EXPECT_EQ(avisos, 2);
    f.b_DesmarcarTodos->click(); // every flag already 0: nothing to tell
    EXPECT_EQ(avisos, 2);
    f.b_InverterSelecao->click();
    EXPECT_EQ(marcados(), 3);
    EXPECT_EQ(avisos, 3);
    EXPECT_EQ(f.Q_Pedidos->recNo(), focado);
}

TEST_F(RouteForm, SearchOnRoutedTabOpensNoOrderListAndShowingOrdersReturnsToPending)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgPedidos->setActivePage(f.tabPedidoRoteirizado);
    f.B_LocalizarClick();
    EXPECT_FALSE(f.Q_Pedidos->active());
    EXPECT_FALSE(f.Q_PedidosInconsistente->active());
    EXPECT_FALSE(f.Q_PedidosEnviados->active());

    // Leaving the orders page and coming back must not keep the routed tab chosen before.
    f.pgPrincipal->setActivePage(f.tbCargaInicial);
    f.pgPrincipal->setActivePage(f.tabPedidos);
    EXPECT_EQ(f.pgPedidos->activePage(), f.tabPedidoPendente);
}

// Each order page is made when it first shows or when one of its controls is
// first asked for; a list searched before its page was made shows its rows
// (and its hidden columns) once the page is made.
TEST_F(RouteForm, EachOrderPageIsMadeWhenFirstShownOrAskedFor)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    // Looks a grid up by object name, which does not create it; reading a member such as
    // f.cxGridEnviadosDBTV would make the page and spoil the check. The name must match the
    // object's exact spelling, because a wrong one also yields false and the EXPECT_FALSE checks
    // would pass regardless.
    const auto feita = [](QWidget *pagina, const char *grid) {
        return pagina->findChild<kv::GridView *>(QString::fromLatin1(grid)) != nullptr;
    };
    EXPECT_FALSE(feita(f.tabPedidoPendente, "cxGridPendentesDBTV"));
    EXPECT_FALSE(feita(f.tabPedidosInconsistente, "cxGridInsocnsistentesDBTV"));
    EXPECT_FALSE(feita(f.tabPedidoEnviado, "cxGridEnviadosDBTV"));
    EXPECT_FALSE(feita(f.tabPedidoRoteirizado, "cxGridRotaDBTableView1"));

    // A control asked for makes its page, and only that one.
    EXPECT_EQ(f.SpeedButton3->parentWidget(), f.tabPedidosInconsistente);
    EXPECT_TRUE(feita(f.tabPedidosInconsistente, "cxGridInsocnsistentesDBTV"));
    EXPECT_FALSE(feita(f.tabPedidoEnviado, "cxGridEnviadosDBTV"));

    // Searched before its page is made: the page shows the rows.
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    f.B_LocalizarClick();
    ASSERT_GT(f.Q_PedidosEnviados->recordCount(), 0);
    EXPECT_FALSE(feita(f.tabPedidoEnviado, "cxGridEnviadosDBTV"));
    EXPECT_EQ(f.cxGridEnviadosDBTV->viewRowCount(), f.Q_PedidosEnviados->recordCount());
    EXPECT_FALSE(f.cxGridEnviadosDBTV->viewValue(0, QStringLiteral("SITUACAO")).isNullOrEmpty());

    // Shown: the page on screen is made with its controls visible.
    f.pgPedidos->setActivePage(f.tabPedidoPendente);
    f.show();
    // Lets the pending show events run before the page is looked up.
    kv::processMessages();
    ASSERT_TRUE(feita(f.tabPedidoPendente, "cxGridPendentesDBTV"));
    EXPECT_TRUE(f.tabPedidoPendente->findChild<kv::GridView *>(QStringLiteral("cxGridPendentesDBTV"))->isVisible());
    EXPECT_TRUE(f.b_SelecionarTodos->isVisible());
    EXPECT_FALSE(feita(f.tabPedidoRoteirizado, "cxGridRotaDBTableView1"));
    // With the form on screen, activating a tab makes its page at once, in contrast to the hidden
    // form above.
    f.pgPedidos->setActivePage(f.tabPedidoRoteirizado);
    ASSERT_TRUE(feita(f.tabPedidoRoteirizado, "cxGridRotaDBTableView1"));
    auto *rotas = f.tabPedidoRoteirizado->findChild<kv::GridView *>(QStringLiteral("cxGridRotaDBTableView1"));
    EXPECT_TRUE(rotas->isVisible());
    EXPECT_TRUE(f.btnDetalhesRota->isVisible());
    EXPECT_FALSE(f.btnVisualizarArq->isEnabled());
    f.B_LocalizarClick();
    // On this tab the search fills qryRetorno, and the grid found earlier must show as many rows
    // as it has.
    EXPECT_EQ(rotas->viewRowCount(), f.qryRetorno->recordCount());
    f.hide();
}

TEST_F(RouteForm, PrintPreviewsTheBlockedOrdersOrSaysThereAreNone)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgPedidos->setActivePage(f.tabPedidosInconsistente);

    // Nothing searched yet.
    f.SpeedButton3->click();
    ASSERT_EQ(dialogs_.messages().size(), 1u);

    f.B_LocalizarClick();
    ASSERT_EQ(pedidos(f.Q_PedidosInconsistente), std::set<int>{demo::pedido(3, demo::Caso::Bloqueado)});
    // The recorded messages add up over the test, so a count still at 1 means this click gave no
    // message. The preview is modeless: click() returns with it open as a child of the form.
    f.SpeedButton3->click();
    EXPECT_EQ(dialogs_.messages().size(), 1u);
    const auto previews = f.findChildren<QPrintPreviewDialog *>();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_FALSE(previews.front()->isModal());
    // Removed by hand so that the last check counts only previews opened by the final click.
    delete previews.front();

    // A search that finds nothing.
    standin::erpdb::Builder(db_).exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO WHERE SITUACAO_SINTEGRA = 'B'"));
    f.B_LocalizarClick();
    ASSERT_TRUE(f.Q_PedidosInconsistente->active());
    f.SpeedButton3->click();
    const auto msgs = dialogs_.messages();
    ASSERT_EQ(msgs.size(), 2u);
    for (const auto &m : msgs)
        EXPECT_EQ(m.text, QStringLiteral("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
    EXPECT_EQ(f.findChildren<QPrintPreviewDialog *>().size(), 0);
}

TEST_F(RouteForm, SpreadsheetCopyOnlyOfAListWithRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto &f = abreForm(demo::kEmpresaRoteirizador);

    // Nothing searched yet, then an empty sent list: no dialog at all.
    f.btnExportaExcel->click();
    f.SpeedButton1->click();
    standin::erpdb::Builder(db_).exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    f.B_LocalizarClick();
    ASSERT_TRUE(f.Q_PedidosEnviados->isEmpty());
    f.SpeedButton1->click();
    EXPECT_TRUE(dialogs_.records().empty());

    f.pgPedidos->setActivePage(f.tabPedidoPendente);
    f.B_LocalizarClick();
    const QString arquivo = dir.filePath(QStringLiteral("pendentes.xlsx"));
    // The answer to the file dialog has to be queued before the click that asks for it.
    dialogs_.answerFile(arquivo, 1);
    f.btnExportaExcel->click();
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    ASSERT_FALSE(dialogs_.messages().empty());
    EXPECT_EQ(dialogs_.messages().back().text, QStringLiteral("Exportação do grid concluída."));
}

TEST_F(RouteForm, SearchOnTheInitialLoadListsTheCustomersInstead)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    // These queries are looked up by object name among the form's children, so the strings must
    // keep the exact spelling, "Q_CargaIinicialCliente" included.
    for (const char *nome :
         {"qryRemessaCliente", "qryRemessaPedido", "qryRemessaProduto", "qryRemessaItensPedido", "qryRemessaVeiculo",
          "qryCargaInicialProduto", "Q_CargaIinicialCliente", "qryProdutos", "qryVeiculos", "qryRetorno"})
        EXPECT_NE(f.findChild<kv::Query *>(QString::fromLatin1(nome)), nullptr) << nome;

    // The outer page decides what the same search button does: here it opens the customer query
    // for the form's company and leaves the order list closed.
    f.pgPrincipal->setActivePage(f.tbCargaInicial);
    f.B_LocalizarClick();
    EXPECT_FALSE(f.Q_Pedidos->active());
    ASSERT_TRUE(f.Q_CargaIinicialCliente->active());
    EXPECT_EQ(f.Q_CargaIinicialCliente->paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toInt(),
              demo::kEmpresaPathfind);
    EXPECT_TRUE(f.Q_CargaIinicialCliente->locate(QStringLiteral("CODIGO_CLIENTE"), kv::Variant(demo::kClienteAtacado)));
}

// A period that is not one says so and searches nothing, on the order tabs and
// on the customer load alike; the period fields show whole dates at any size.
TEST_F(RouteForm, AnInvalidPeriodSaysSoAndSearchesNothing)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    // The cases cover text that is no complete date, a day missing from the calendar and an end
    // before its start, spread over different lists so that each search path is tried.
    const struct {
        const char *caso;
        kv::DbDateEdit *de;
        kv::DbDateEdit *ate;
        const char *textoDe;
        const char *textoAte;
        QWidget *aba;
        kv::Query *consulta;
    } casos[] = {
        {"incomplete start", f.edtDataInicial, f.edtDataFinal, "12/03/", "15/03/2024", f.tabPedidoPendente,
         f.Q_Pedidos},
        {"no such day", f.edtDataInicial, f.edtDataFinal, "01/03/2024", "31/02/2024", f.tabPedidoEnviado,
         f.Q_PedidosEnviados},
        {"end before start", f.edtDataInicial, f.edtDataFinal, "15/03/2024", "14/03/2024", f.tabPedidosInconsistente,
         f.Q_PedidosInconsistente},
        {"customer load, end before start", f.cxDtInicialCargaDados, f.cxDtFinalCargaDados, "15/03/2024", "01/03/2024",
         f.tbCargaClientes, f.Q_CargaIinicialCliente},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        dialogs_.clear();
        // The query is closed first, so the check for inactive refers to this search and not to an
        // earlier one.
        c.consulta->close();
        const bool carga = c.aba == f.tbCargaClientes;
        // For the customer load only the outer page is set; aba then serves to tell that case
        // apart, and the inner page is left as the form opens it.
        f.pgPrincipal->setActivePage(carga ? f.tbCargaInicial : f.tabPedidos);
        if (!carga)
            f.pgPedidos->setActivePage(c.aba);
        c.de->setText(QLatin1String(c.textoDe));
        c.ate->setText(QLatin1String(c.textoAte));
        f.B_LocalizarClick();
        ASSERT_EQ(dialogs_.messages().size(), 1u);
        EXPECT_EQ(dialogs_.messages()[0].messageKind, kv::MessageKind::Warning);
        EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Período inválido."));
        EXPECT_FALSE(c.consulta->active());

        // The same list with a one-day period is searched.
        dialogs_.clear();
        // Uses the start text for both ends when it is a full date of 10 characters, as
        // "01/03/2024" is. "12/03/" has 6, so that case takes 12/03/2024. Equal start and end must
        // be accepted.
        c.ate->setText(QLatin1String(c.textoDe).size() == 10 ? QLatin1String(c.textoDe) : QLatin1String("12/03/2024"));
        c.de->setText(c.ate->text());
        f.B_LocalizarClick();
        EXPECT_TRUE(dialogs_.messages().empty());
        EXPECT_TRUE(c.consulta->active());
    }

    f.show();
    // showNormal() leaves a maximised state, in which the resize might not take effect. The window
    // is then made far too small on purpose, and the fields must still be as wide as a full date
    // in their own font.
    f.showNormal();
    f.resize(120, 120);
    kv::processMessages();
    const int data = f.edtDataInicial->fontMetrics().horizontalAdvance(QStringLiteral("15/03/2024"));
    for (kv::DbDateEdit *e : {f.edtDataInicial, f.edtDataFinal})
        EXPECT_GE(e->width(), data) << e->objectName().toStdString();
}

// "Arquivo" of the sent list shows the file's name; the name as recorded,
// folder and all, is the cell's tool tip.
TEST_F(RouteForm, SentListShowsTheFileNameWithItsFolderAsToolTip)
{
    // Runs before the search so that the list loads the changed names. Each doubled backslash is a
    // single one in the statement.
    standin::erpdb::Builder(db_).exec(QStringLiteral(
        "UPDATE KARVO_VEN.PEDIDO_INTEGRACAO SET NOME_ARQUIVO = 'C:\\Roteirizador\\Saida\\' || NOME_ARQUIVO"));
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    f.B_LocalizarClick();
    ASSERT_GT(f.cxGridEnviadosDBTV->viewRowCount(), 0);
    const int coluna = f.cxGridEnviadosDBTV->columnOf(QStringLiteral("NOME_ARQUIVO"));
    for (int linha = 0; linha < f.cxGridEnviadosDBTV->viewRowCount(); ++linha) {
        const QModelIndex i = f.cxGridEnviadosDBTV->model()->index(linha, coluna);
        const QString gravado = f.cxGridEnviadosDBTV->viewValue(linha, QStringLiteral("NOME_ARQUIVO")).toString();
        EXPECT_TRUE(gravado.startsWith(QStringLiteral("C:\\Roteirizador\\Saida\\PED"))) << gravado.toStdString();
        EXPECT_EQ(i.data(Qt::DisplayRole).toString(), gravado.mid(22));
        EXPECT_EQ(i.data(Qt::ToolTipRole).toString(), gravado);
    }
}

// The printed list of blocked orders says what it is: its title, the
// company and the period on screen head every page.
TEST_F(RouteForm, PrintOfTheBlockedOrdersIsHeadedWithTitleCompanyAndPeriod)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    // Returns the print settings without opening a preview, so title and heading can be checked
    // directly. No search is needed beforehand.
    const kv::PrintSetup s = f.PrintGridInconsistentes();
    // The second half of the title is the window caption of the company's layout, so it changes
    // with the company.
    EXPECT_EQ(s.title, QStringLiteral("Pedidos Inconsistentes - Integração Pedidos Pathfind"));
    ASSERT_EQ(s.heading.size(), 2);
    EXPECT_TRUE(
        s.heading[0].startsWith(QStringLiteral("Empresa: %1 - ").arg(demo::kEmpresaPathfind, 2, 10, QLatin1Char('0'))))
        << s.heading[0].toStdString();
    EXPECT_EQ(s.heading[1], QStringLiteral("Período: 14/02/2024 a 15/03/2024"));
}
