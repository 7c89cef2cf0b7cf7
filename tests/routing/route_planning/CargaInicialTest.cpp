// "Carga Inicial" of the route form on the demo database: the product pairs
// sent, the customers of the period on screen, the files written through the
// buttons against the writers' own, the selection buttons and Ravex.
#include "platform/db/Database.h"
#include "tests/support/DemoErpFixture.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Rotinas.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "tests/support/ModalCloser.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace demo = standin::erpdb::demo;

namespace {

// The files written are named after this day, so the date and its text form must change together.
const QDate kHoje(2024, 3, 15);
const QString kData = QStringLiteral("15-03-2024");

// Opens the route form for a chosen company and presses its buttons. The buttons write to saida_,
// the writers called directly write to esperado_, and dialogs_ answers and records the message
// boxes.
class CargaInicial : public DemoErpFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(esperado_.isValid());
        DemoErpFixture::SetUp();
    }
    void liberaForms() override { form_.reset(); }

    // The company is set in the database session before the form is built, because the pages and
    // button captions depend on it. FormShow is called by hand, as the test does not put the form
    // on screen. A second call replaces form_, so a reference from an earlier call is then
    // dangling.
    TF_IntegracaoPedidosRoteirizacao &abreForm(int empresa)
    {
        standin::erpdb::Builder(db_).exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(empresa));
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        form_->pgPrincipal->setActivePage(form_->tbCargaInicial);
        return *form_;
    }

    // Ticks the rows of a list whose fields hold the values.
    static void marca(kv::GridView *view, const QString &campos, const QList<QList<int>> &valores)
    {
        // campos names the fields, separated by ";", and each inner list gives one number per
        // field in the same order. With "CODIGO_FAMILIA;CODIGO_GRUPO", {{1, 1}, {2, 2}} ticks
        // family 1 with group 1 and family 2 with group 2. An inner list shorter than the field
        // list would be read past its end. Rows that match nothing keep the tick they had.
        const QStringList nomes = campos.split(QLatin1Char(';'));
        for (int linha = 0; linha < view->viewRowCount(); ++linha)
            for (const QList<int> &v : valores) {
                bool igual = true;
                for (int i = 0; i < nomes.size(); ++i)
                    igual = igual && view->viewValue(linha, nomes[i]).toInt() == v[i];
                if (igual)
                    view->setViewValue(linha, QStringLiteral("SELECIONADO"), kv::Variant(1));
            }
    }

    // Gives the field of the ticked rows in the order of the view, so callers that compare lists
    // depend on that order too. Rows hidden by a filter are not visited.
    static QStringList marcados(kv::GridView *view, const QString &campo)
    {
        QStringList r;
        for (int linha = 0; linha < view->viewRowCount(); ++linha)
            if (view->viewValue(linha, QStringLiteral("SELECIONADO")).toInt() == 1)
                r << view->viewValue(linha, campo).toString();
        return r;
    }

    QStringList arquivos(const QTemporaryDir &dir) const
    {
        // Sorted by name, so two directories can be compared as lists. Hidden files are included,
        // so that one left behind by a writer would show up as a difference.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray le(const QTemporaryDir &dir, const QString &arquivo)
    {
        QFile f(QDir(dir.path()).filePath(arquivo));
        // The marker keeps a file that cannot be opened distinct from an empty one, and it reads
        // plainly in a failure message.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The first field of each line: the code after the record type of the
    // Pathfind files, before the first ";" of the Roadnet ones.
    static QStringList codigos(const QByteArray &arquivo, int inicio, int largura)
    {
        // A width above 0 cuts a fixed column: start 2 and width 15 take characters 2 to 16 of the
        // line. Width 0 cuts at the first ";" and ignores the start. Blank lines are skipped, such
        // as the empty piece that split gives after a final line break, and padding is trimmed so
        // that codes compare as plain numbers.
        QStringList r;
        for (const QByteArray &l : arquivo.split('\n'))
            if (!l.trimmed().isEmpty())
                r << QString::fromLatin1(largura > 0 ? l.mid(inicio, largura) : l.left(l.indexOf(';'))).trimmed();
        return r;
    }
    // The texts come in the order shown, so one comparison checks the whole conversation,
    // including that no further box appeared.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogs_.messages())
            t << m.text;
        return t;
    }

    // A customer billed on a day of its own, by an order of the company.
    void clienteFaturadoEm(int empresa, int cliente, int pedido, const QDate &dia)
    {
        // The customer goes in before the order that refers to it. pedido serves as both the
        // sequence and the number of the order, so it and the customer code must be free in the
        // demo data. Issue and billing both fall on midnight of the given day.
        standin::erpdb::Builder b(db_);
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", cliente},
                                                       {"RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(cliente)},
                                                       {"ENDERECO", "RUA A"},
                                                       {"NUMERO", "1"},
                                                       {"CIDADE", "CURITIBA"},
                                                       {"UF", "PR"}});
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", pedido},
                                                      {"NUMERO_PEDIDO", pedido},
                                                      {"CODIGO_EMPRESA", empresa},
                                                      {"CODIGO_CLIENTE", cliente},
                                                      {"SITUACAO", "F"},
                                                      {"DATA_EMISSAO", dia.startOfDay()},
                                                      {"DATA_FATURAMENTO", dia.startOfDay()}});
    }

    // Removed with its contents when the test ends. It is kept apart from saida_ so that both
    // sides can use the same file names.
    QTemporaryDir esperado_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

} // namespace

// Family 1 ticked with group 1 and family 2 with group 2: products of those
// pairs only, not of family 2 in group 1 (the hamburger).
TEST_F(CargaInicial, TickedPairsSendExactlyThosePairs)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgCargaInicial->setActivePage(f.tbProdutos);
    // The query must be open once the page is active, since the ticks below are set on its rows.
    ASSERT_TRUE(f.qryProdutos->active());
    EXPECT_EQ(f.cxGridCargaProduto->viewRowCount(), 3) << "the group out of use is not listed";
    marca(f.cxGridCargaProduto, QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {{1, 1}, {2, 2}});
    // Puts the current row at a known place, so that the check on recNo can tell whether the
    // sending put it back.
    f.qryProdutos->moveTo(1);

    // The question is asked inside click, so the answer has to be queued before it.
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnCargaProdutos->click();
    const QString arquivo = QStringLiteral("REMESSA_PRODUTO-") + kData + QStringLiteral(".txt");
    ASSERT_EQ(arquivos(saida_), QStringList{arquivo}) << textos().join(QLatin1Char('|')).toStdString();
    // The product code fills the first 15 characters of a line. Two ticked pairs give two
    // products, in the order of the file.
    EXPECT_EQ(codigos(le(saida_, arquivo), 0, 15), QStringList({"3", "1"})) << le(saida_, arquivo).toStdString();
    EXPECT_EQ(textos(),
              QStringList({"Deseja gerar a carga inicial dos produtos selecionados?", "Arquivo gerado com sucesso!"}));
    EXPECT_EQ(dialogs_.messages().front().title, f.windowTitle());
    EXPECT_EQ(f.qryProdutos->recNo(), 1) << "the current row comes back";
    // isVisibleTo asks whether the panel would show along with the form. isVisible would be false
    // for a form that is not on screen and so would prove nothing.
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
}

// The customer file takes the customers billed in the period on screen when
// the button is pressed, whatever the last search left in the grid; the grid
// is then searched again for that period.
TEST_F(CargaInicial, CustomersComeFromThePeriodNotFromTheGrid)
{
    // 200 days before 15-03-2024 is 28-08-2023. The first search, from 18-08 to 07-09-2023, holds
    // this customer alone; the second period, from 14-02-2024 on, leaves it out.
    clienteFaturadoEm(demo::kEmpresaPathfind, 9001, 99001, kHoje.addDays(-200));
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgCargaInicial->setActivePage(f.tbCargaClientes);
    f.cxDtInicialCargaDados->setDate(kHoje.addDays(-210));
    f.cxDtFinalCargaDados->setDate(kHoje.addDays(-190));
    f.B_LocalizarClick();
    ASSERT_EQ(f.cxGridCargaCliente->viewRowCount(), 1);
    EXPECT_EQ(f.cxGridCargaCliente->viewValue(0, QStringLiteral("CODIGO_CLIENTE")).toInt(), 9001);

    // The dates change with no new search, so the grid still lists only 9001 when the button is
    // pressed. A file made from the grid would hold that customer and fail the checks below.
    f.cxDtInicialCargaDados->setDate(kHoje.addDays(-30));
    f.cxDtFinalCargaDados->setDate(kHoje);
    f.SpeedButton2->click();
    EXPECT_TRUE(textos().isEmpty()) << "the Pathfind customer file says nothing";

    const QString arquivo = QStringLiteral("REMESSA_CLIENTE-") + kData + QStringLiteral(".txt");
    // In this file two characters come before the code, hence the start at 2.
    const QStringList clientes = codigos(le(saida_, arquivo), 2, 15);
    EXPECT_TRUE(clientes.contains(QString::number(demo::kClienteAtacado))) << clientes.join(',').toStdString();
    EXPECT_FALSE(clientes.contains(QStringLiteral("9001")));
    EXPECT_FALSE(f.Q_CargaIinicialCliente->locate(QStringLiteral("CODIGO_CLIENTE"), kv::Variant(9001)))
        << "the grid follows the period of the file";
    // One line per customer: the grid, searched again, must have as many rows as the file has
    // codes.
    EXPECT_EQ(f.cxGridCargaCliente->viewRowCount(), clientes.size());
}

// Each button writes the file of the company's planner, the same the writer
// gives for the same choice.
TEST_F(CargaInicial, ButtonsWriteTheFilesOfTheLayout)
{
    // The flag chooses the writers, the way codes are cut from the file and whether vehicles are
    // sent at all.
    const struct {
        int empresa;
        bool roadnet;
    } casos[] = {{demo::kEmpresaPathfind, false}, {demo::kEmpresaRoadnet, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.roadnet ? "Roadnet" : "Pathfind");
        // Both directories are emptied for each layout, otherwise the files of the first would be
        // counted with those of the second. Pointers are used because a QTemporaryDir cannot be
        // copied.
        for (const QTemporaryDir *d : {&saida_, &esperado_})
            for (const QString &a : arquivos(*d))
                QFile::remove(QDir(d->path()).filePath(a));
        dialogs_.clear();
        auto &f = abreForm(c.empresa);
        EXPECT_EQ(f.pgCargaInicial->isPageVisible(f.tbVeiculos), !c.roadnet);

        f.pgCargaInicial->setActivePage(f.tbProdutos);
        // One product row is ticked, family 2 with group 1, and the direct call below has to
        // repeat exactly this choice.
        marca(f.cxGridCargaProduto, QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {{2, 1}});
        dialogs_.answer(kv::DialogResult::Yes);
        f.btnCargaProdutos->click();
        // The period is left as the form opened it, and no answer is queued for this button.
        f.SpeedButton2->click();
        if (!c.roadnet) {
            f.pgCargaInicial->setActivePage(f.tbVeiculos);
            marca(f.cxGridCargaVeiculo, QStringLiteral("CODIGO"), {{2}});
            dialogs_.answer(kv::DialogResult::Yes);
            f.btnCargaVeiculos->click();
        }

        // The same choice straight to the writers.
        LimpaClausulaIn(2);
        LimpaClausulaIn(3);
        LimpaClausulaIn(4);
        // These numbered lists are reached through free functions and outlive a call, so what the
        // buttons put there is cleared first. The values repeat the ticks: list 3 takes 2 and the
        // pair "2;1", list 4 takes 1, as in family 2 and group 1, and list 2 takes 2, the code of
        // the ticked vehicle. They have to be filled before the writers run.
        GravaClausulaIn(3, kv::Variant(2.0));
        GravaClausulaIn(4, kv::Variant(1.0));
        GravaClausulaIn(3, kv::Variant(QStringLiteral("2;1")));
        GravaClausulaIn(2, kv::Variant(2.0));
        // No parent is given, so the unique_ptr is the sole owner of the query.
        std::unique_ptr<kv::Query> produtos(
            routing::criaConsulta(routing::ConsultaRemessa::CargaInicialProduto, nullptr));
        std::unique_ptr<kv::Query> clientes(
            routing::criaConsulta(routing::ConsultaRemessa::CargaInicialCliente, nullptr));
        // The period runs from 21-03-2023 to 15-03-2024. It has to select the same customers as
        // the dates the form starts with, since the test does not set those.
        clientes->paramByName(QStringLiteral("DATA_FATURAMENTO_INICIAL"))
            .setAsDateTime(kHoje.addDays(-360).startOfDay());
        clientes->paramByName(QStringLiteral("DATA_FATURAMENTO_FINAL")).setAsDateTime(kHoje.startOfDay());
        QString nome;
        if (c.roadnet) {
            GeraRemessaProdutosRoadnet(esperado_.path(), c.empresa, 1, *produtos);
            GeraRemessaClientesRoadnet(esperado_.path(), c.empresa, *clientes, nome);
        } else {
            GeraRemessaProdutosPathFind(esperado_.path(), c.empresa, 1, *produtos);
            GeraRemessaClientesPathFind(esperado_.path(), c.empresa, *clientes, nome);
            std::unique_ptr<kv::Query> veiculos(
                routing::criaConsulta(routing::ConsultaRemessa::RemessaVeiculo, nullptr));
            GeraRemessaVeiculosPathFind(esperado_.path(), *veiculos);
        }
        const QStringList esperados = arquivos(esperado_);
        // Names are compared first and stop the test if they differ, so the loop reads only files
        // that exist on both sides.
        ASSERT_EQ(arquivos(saida_), esperados) << textos().join(QLatin1Char('|')).toStdString();
        // Two empty directories would also be equal; the count rules that out. The third Pathfind
        // file is the vehicle one.
        ASSERT_EQ(esperados.size(), c.roadnet ? 2 : 3);
        for (const QString &a : esperados) {
            EXPECT_EQ(le(saida_, a).toStdString(), le(esperado_, a).toStdString()) << a.toStdString();
            EXPECT_FALSE(le(saida_, a).isEmpty()) << a.toStdString();
        }
        // Both sides could agree on the wrong product, so the code is also checked by itself.
        // Width 0 cuts the Roadnet line at ";", 15 cuts the fixed Pathfind column.
        EXPECT_EQ(codigos(le(saida_, QStringLiteral("REMESSA_PRODUTO-") + kData + QStringLiteral(".txt")), 0,
                          c.roadnet ? 0 : 15),
                  QStringList{QStringLiteral("2")});
    }
}

// Nothing ticked: the error box, no file.
TEST_F(CargaInicial, NothingTickedWritesNothing)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgCargaInicial->setActivePage(f.tbProdutos);
    // The question comes before the check on the ticks, so a Yes is needed to reach the error box.
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnCargaProdutos->click();
    f.pgCargaInicial->setActivePage(f.tbVeiculos);
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnCargaVeiculos->click();
    // A "No" to the question does nothing at all.
    marca(f.cxGridCargaVeiculo, QStringLiteral("CODIGO"), {{1}});
    // A vehicle is ticked this time, so it is the No that stops the sending and not an empty
    // selection.
    dialogs_.answer(kv::DialogResult::No);
    f.btnCargaVeiculos->click();
    EXPECT_TRUE(arquivos(saida_).isEmpty());
    // Each Yes leads to two boxes, the question and the error, and the No to the question alone:
    // five in all.
    EXPECT_EQ(textos(),
              QStringList({"Deseja gerar a carga inicial dos produtos selecionados?",
                           "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.",
                           "Deseja gerar a carga inicial dos veículos selecionados?",
                           "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.",
                           "Deseja gerar a carga inicial dos veículos selecionados?"}));
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
}

// Select all, clear and invert work on the rows the grid shows; rows hidden
// by the grid's filter keep their tick.
TEST_F(CargaInicial, SelectionButtonsWorkOnTheShownRows)
{
    auto &f = abreForm(demo::kEmpresaPathfind);
    f.pgCargaInicial->setActivePage(f.tbProdutos);
    kv::GridView *v = f.cxGridCargaProduto;
    ASSERT_EQ(v->viewRowCount(), 3);
    f.btnSelecionarTodosProdutos->click();
    EXPECT_EQ(marcados(v, QStringLiteral("GRUPO")).size(), 3);
    f.btnDesmarcarTodosProdutos->click();
    EXPECT_TRUE(marcados(v, QStringLiteral("GRUPO")).isEmpty());
    // Ticked now are 2/1 and 1/1, but not 2/2. The filter leaves only family 2 on view, so the
    // inversion clears 2/1 and ticks 2/2, while 1/1 is untouched. The result is 1/1 and 2/2.
    marca(v, QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {{2, 1}, {1, 1}});
    // Family 1 hidden: its group keeps its tick through the inversion.
    v->filterProxy()->setColumnFilter(v->columnOf(QStringLiteral("FAMILIA")), QStringList{QStringLiteral("BOVINOS")});
    ASSERT_EQ(v->viewRowCount(), 2);
    f.btnInverterSelecaoProdutos->click();
    // The filter has to go before the ticks are read, as marcados looks only at the rows on view.
    v->filterProxy()->clearFilter();
    EXPECT_EQ(marcados(v, QStringLiteral("GRUPO")), QStringList({"LINGUICAS", "CORTES"}));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));

    f.pgCargaInicial->setActivePage(f.tbVeiculos);
    f.btnSelecionarTodosVeiculos->click();
    // All ticked and then inverted gives none; inverted once more gives both vehicles again.
    f.btnInverterSelecaoVeiculos->click();
    EXPECT_TRUE(marcados(f.cxGridCargaVeiculo, QStringLiteral("CODIGO")).isEmpty());
    f.btnInverterSelecaoVeiculos->click();
    EXPECT_EQ(marcados(f.cxGridCargaVeiculo, QStringLiteral("CODIGO")), QStringList({"1", "2"}));
}

// Ravex takes vehicles only, through the trip-monitoring form; until that
// form is part of the system the button says so and sends nothing.
TEST_F(CargaInicial, RavexVehiclesGoOneByOneThroughTheMonitoringForm)
{
    // Adds a third active vehicle to the two of the demo, so the sending has several rows to go
    // through. It is inserted before the form opens, to be there when the list is read.
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
        {{"CODIGO_EQUIPAMENTO", 4}, {"NUMERO_PLACA", "RVX 4A44"}, {"ATIVO_INATIVO", "A"}});
    auto &f = abreForm(demo::kEmpresaRavex);
    EXPECT_FALSE(f.pgCargaInicial->isPageVisible(f.tbProdutos));
    EXPECT_FALSE(f.pgCargaInicial->isPageVisible(f.tbCargaClientes));
    EXPECT_EQ(f.btnCargaVeiculos->text(), QStringLiteral("Enviar"));
    f.pgCargaInicial->setActivePage(f.tbVeiculos);
    ASSERT_TRUE(f.qryVeiculos->active());
    f.btnSelecionarTodosVeiculos->click();
    // The count is fixed here because the log is later expected to hold one line of refusal for
    // each of these vehicles.
    ASSERT_EQ(marcados(f.cxGridCargaVeiculo, QStringLiteral("CODIGO")).size(), 3);

    // The demo's Ravex company has no Ravex monitoring: each vehicle's action
    // says so in the one log shown at the end.
    ModalCloser fecha;
    QString log;
    // The hook has to be set before the click, since the window opens inside it. The text is
    // copied out while the window is at hand; the test does not keep the memo itself.
    fecha.onModal = [&](QWidget *w) {
        if (auto *memo = w->findChild<QTextEdit *>(QStringLiteral("memoRetorno")))
            log = memo->toPlainText();
    };
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnCargaVeiculos->click();
    // One entry for three vehicles: they share a single window, and the count in the log shows
    // that each was still handled.
    EXPECT_EQ(fecha.seen, QStringList{QStringLiteral("F_IntegracaoMonitoramentoViagens|")});
    EXPECT_EQ(log.count(QStringLiteral("não é Ravex")), 3) << log.toStdString();
    // The refusals go to the log and not to message boxes, so the question stands alone.
    EXPECT_EQ(textos().size(), 1) << "only the question";
    EXPECT_TRUE(arquivos(saida_).isEmpty());
    // The ticks were set on the rows in memory, so loading the list again drops them.
    EXPECT_TRUE(marcados(f.cxGridCargaVeiculo, QStringLiteral("CODIGO")).isEmpty()) << "the list is loaded again";
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
}
