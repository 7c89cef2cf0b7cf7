// The SEFAZ check of the ticked pending orders: what each answer records on
// the order and the customer, the unticking of blocked orders, the orders
// passed over, and one query per customer.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/U_ConsultaClienteSefazMultiSelecao.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/U_SEFAZ.h"
#include "tests/routing/shell/SefazFixture.h"
#include "tests/support/ModalCloser.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/Progress.h"

using standin::peers::CadastroSefaz;

namespace {

// One test customer. The same cgc text goes into KARVO_FIN.CLIENTE and keys the fake's answer in
// SetUp, so taking both from one constant keeps the row and its answer in step.
struct Cliente {
    int codigo;
    const char *cgc;
    const char *tipoPessoa;
};

// Each constant leads to a different outcome: SetUp gives 201 an answer with cSit "1", 202 one
// with cSit "0" and 203 an HTTP 500. 204 and 205 get nothing registered.
const Cliente kHabilitado{201, "11.111.111/0001-11", "J"};
const Cliente kNaoHabilitado{202, "22.222.222/0001-22", "J"};
const Cliente kFalha{203, "33.333.333/0001-33", "J"};
// TIPO_PESSOA "F": the check settles this customer as enabled without sending a request, which is
// why the request counts below leave it out.
const Cliente kPessoaFisica{204, "444.444.444-44", "F"};
const Cliente kSemCadastro{205, "55.555.555/0001-55", "J"};

// Builds an answer in which only cSit varies between callers. The ie is the same "123" that SetUp
// stores as INSCRICAO_ESTADUAL.
CadastroSefaz registro(const char *cSit)
{
    CadastroSefaz c;
    c.ie = "123";
    c.cSit = cSit;
    c.xNome = "CLIENTE";
    c.xMun = "SAO PAULO";
    c.cep = "01310100";
    return c;
}

// Watches the check's window on every event turn: what it shows while the
// check runs, and what the operator does once it has ended.
class JanelaDaConsulta : public QObject {
public:
    JanelaDaConsulta()
    {
        // With interval 0 the timer fires whenever events are processed. executa() blocks the
        // test, so the callbacks run from inside the check's own event handling and are the test's
        // way to act meanwhile.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Read afresh on each tick, because the global is null until the check has made its
            // window and again once that window is freed.
            auto *f = F_ConsultaClienteSefazMultiSelecao.data();
            if (!f || !f->isVisible())
                return;
            // emConsulta() separates the two phases: true while orders are being checked, false
            // once the check has ended and the window only waits for the operator.
            if (f->emConsulta()) {
                if (duranteConsulta)
                    duranteConsulta(f);
            } else if (aoTerminar && QApplication::activeModalWidget() == f) {
                // Called again on every tick for as long as the finished window stays the active
                // modal one, so the callback has to close or hide it.
                aoTerminar(f);
            }
        });
        timer_.start();
    }
    // May run many times for one order; a test that wants to act once keeps its own flag. Left
    // empty, this phase goes unobserved.
    std::function<void(TF_ConsultaClienteSefazMultiSelecao *)> duranteConsulta;
    std::function<void(TF_ConsultaClienteSefazMultiSelecao *)> aoTerminar;

private:
    QTimer timer_;
};

// Every progress step is due: the window handles its events at every order.
struct SempreNoRitmo {
    // Each reading of the clock moves it on by 1000, giving 1000, 2000, 3000 and so on, so time
    // has passed between any two readings. The static counter keeps growing from one instance to
    // the next.
    SempreNoRitmo()
    {
        kv::ProgressPace::setClock([]() -> qint64 {
            static qint64 agora = 0;
            return agora += 1000;
        });
    }
    // The clock is shared by the whole process, so it has to be given back or the following tests
    // would run on this one.
    ~SempreNoRitmo() { kv::ProgressPace::setClock(nullptr); }
};

// Gives each test five customers with prepared answers. A test adds orders with pedido(), lists
// and ticks them with listaEMarca(), runs the check, then reads three places: the window's result
// rows, the ticks in the route form's query and the tables in the database.
class ConsultaMultiSelecao : public SefazDb {
protected:
    void SetUp() override
    {
        // Comes first because db_ and fake_, used right below, belong to the base fixture.
        SefazDb::SetUp();
        standin::erpdb::Builder b(db_);
        for (const Cliente &c : {kHabilitado, kNaoHabilitado, kFalha, kPessoaFisica, kSemCadastro})
            b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", c.codigo},
                                                           {"RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(c.codigo)},
                                                           {"CGC", c.cgc},
                                                           {"INSCRICAO_ESTADUAL", "123"},
                                                           {"TIPO_PESSOA", c.tipoPessoa},
                                                           {"CIDADE", "SAO PAULO"},
                                                           {"UF", "SP"},
                                                           {"ID_ENTIDADE", 1},
                                                           {"SEQUENCIAL_REGIAO_VENDA", 1},
                                                           {"CODIGO_TIPO_CLIENTE", 1}});
        fake_.registro(kHabilitado.cgc, registro("1"));
        fake_.registro(kNaoHabilitado.cgc, registro("0"));
        // A failing answer that still reaches the server: the request is counted, unlike the case
        // where the server has been stopped.
        fake_.statusHttp(kFalha.cgc, 500, "erro");
        // kSemCadastro: the fake's standing answer, cStat 259.
    }

    void TearDown() override
    {
        // The form's queries work on the fixture's database, so the form goes before the base
        // fixture takes that down.
        form_.reset();
        SefazDb::TearDown();
    }

    // A closed pending order of company 3 for the customer (category 1 asks
    // for the check, 2 does not).
    void pedido(int numero, const Cliente &cliente, int categoria = 1)
    {
        standin::erpdb::Builder b(db_);
        // Two days before the fixture's today, at midnight; the issue, billing and delivery dates
        // share it.
        const QDateTime dia = kHojeSefaz.startOfDay().addDays(-2);
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                      {"NUMERO_PEDIDO", numero},
                                                      {"CODIGO_EMPRESA", kEmpresa},
                                                      {"CODIGO_CLIENTE", cliente.codigo},
                                                      {"CODIGO_REPRESENTANTE", 1},
                                                      {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria},
                                                      {"FECHADO", 1},
                                                      {"SITUACAO", standin::erpdb::demo::kSituacaoRoteirizar},
                                                      {"DATA_EMISSAO", dia},
                                                      {"DATA_FATURAMENTO", dia},
                                                      {"DATA_ENTREGA", dia}});
        // One item per order, under the same SEQUENCIAL_PEDIDO, with EXPEDIDO at 0.
        b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                           {"SEQUENCIAL_ITEM", 1},
                                                           {"CODIGO_PRODUTO", 1},
                                                           {"QUANTIDADE", 10},
                                                           {"EXPEDIDO", 0},
                                                           {"TIPO_UNIDADE_MEDIDA", "U"},
                                                           {"VALOR_UNITARIO", 12.5}});
    }

    // The route form with the pending orders listed and these ticked.
    kv::Query *listaEMarca(const std::vector<int> &marcados)
    {
        // Replaces the form of an earlier call, and that form's queries die with it. A query
        // returned here is therefore good only until the next listaEMarca() or TearDown().
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        // The search has to come before the ticks, since it is what opens Q_Pedidos and fills it
        // with the pending orders.
        form_->B_LocalizarClick();
        kv::Query *q = form_->Q_Pedidos;
        marca(q, marcados);
        return q;
    }

    // Ticks through the dataset, one edit and post per order, and leaves the cursor on the last
    // order ticked. An empty list changes nothing.
    static void marca(kv::Query *q, const std::vector<int> &marcados)
    {
        for (int numero : marcados) {
            // An order the search did not list is reported with its number.
            EXPECT_TRUE(q->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(numero))) << numero;
            q->edit();
            q->fieldByName(QStringLiteral("SELECIONADO"))->setAsInteger(1);
            q->post();
        }
    }

    // A click of the operator on the route form's "&Localizar", through its window.
    void clicaLocalizar()
    {
        QWidget *b = form_->B_Localizar;
        // Sent to the window at the button's position within the form, so that Qt can hold the
        // click back while another window is modal. The form must have been shown before, as
        // windowHandle() needs a native window.
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          b->mapTo(form_.get(), b->rect().center()));
    }

    // Reads by row number instead of moving the cursor, so a later q->eof() still tells where the
    // check left the query. Returns 1 or 0 for the tick and -1 when the order is not listed.
    static int selecionado(kv::Query *q, int numero)
    {
        const int p = q->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->index();
        const int s = q->fieldByName(QStringLiteral("SELECIONADO"))->index();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->valueAt(r, p).toInt() == numero)
                return q->valueAt(r, s).toInt();
        return -1;
    }

    QString situacaoSintegra(int numero)
    {
        // Read from the table, not from the form's list. A null column comes back as an empty
        // string, so isEmpty() in the tests means that the check recorded nothing on the order.
        return scalar(QStringLiteral("SELECT SITUACAO_SINTEGRA FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                          .arg(numero))
            .toString();
    }

    int contagem(const QString &tabela, int cliente)
    {
        // Works for a table with a CODIGO_CLIENTE column; the tests use it for the occurrences and
        // for the block history.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_CLIENTE = %2").arg(tabela).arg(cliente))
            .toInt();
    }

    // The result rows: order -> (situation, blocked, colour).
    static std::map<int, std::tuple<QString, QString, QString>> resultados(TF_ConsultaClienteSefazMultiSelecao &f)
    {
        std::map<int, std::tuple<QString, QString, QString>> m;
        kv::Dataset *d = f.memPedidos;
        // Walks the window's dataset from the first row and leaves it at its end. Should an order
        // have two rows, the later one would stay in the map.
        for (d->first(); !d->eof(); d->next())
            m[d->fieldByName(QStringLiteral("PEDIDO"))->asInteger()] = {
                d->fieldByName(QStringLiteral("SITUACAO"))->asString(),
                d->fieldByName(QStringLiteral("BLOQUEADO"))->asString(),
                d->fieldByName(QStringLiteral("COR"))->asString()};
        return m;
    }

    // Owns the route form and with it the queries the tests hold as plain pointers.
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

TEST_F(ConsultaMultiSelecao, EachAnswerRecordsItsOutcome)
{
    // One order for each kind of answer, so a single run shows the five outcomes next to each
    // other.
    pedido(7001, kHabilitado);
    pedido(7002, kNaoHabilitado);
    pedido(7003, kFalha);
    pedido(7004, kPessoaFisica);
    pedido(7005, kSemCadastro);
    kv::Query *q = listaEMarca({7001, 7002, 7003, 7004, 7005});

    // Made directly and not through executa(), so the check runs straight through without a modal
    // window to close.
    TF_ConsultaClienteSefazMultiSelecao f;
    f.limpaConsulta();
    f.consultarDadosSefaz();

    using R = std::tuple<QString, QString, QString>;
    const auto r = resultados(f);
    EXPECT_EQ(r.at(7001), R(QStringLiteral("HABILITADO"), QStringLiteral("NÃO"), QStringLiteral("Green")));
    EXPECT_EQ(r.at(7002), R(QStringLiteral("BLOQUEADO"), QStringLiteral("SIM"), QStringLiteral("Red")));
    // A failed query is not a block: the order is shown as not consulted, in black, and further
    // down it keeps its tick.
    EXPECT_EQ(r.at(7003), R(QStringLiteral("NAO CONSULTADO"), QStringLiteral("NÃO"), QStringLiteral("clBlack")));
    EXPECT_EQ(r.at(7004), R(QStringLiteral("HABILITADO"), QStringLiteral("NÃO"), QStringLiteral("Green")));
    // An answer with cStat 259 shows as ISENTO in the window, yet it is recorded on the order as
    // "H", the same as an enabled customer.
    EXPECT_EQ(r.at(7005), R(QStringLiteral("ISENTO"), QStringLiteral("NÃO"), QStringLiteral("Green")));

    EXPECT_EQ(situacaoSintegra(7001), QStringLiteral("H"));
    EXPECT_EQ(situacaoSintegra(7002), QStringLiteral("B"));
    EXPECT_EQ(situacaoSintegra(7003), QStringLiteral("N"));
    EXPECT_EQ(situacaoSintegra(7004), QStringLiteral("H"));
    EXPECT_EQ(situacaoSintegra(7005), QStringLiteral("H"));

    // Only the blocked customer's order loses its tick.
    EXPECT_EQ(selecionado(q, 7001), 1);
    EXPECT_EQ(selecionado(q, 7002), 0);
    EXPECT_EQ(selecionado(q, 7003), 1);
    EXPECT_EQ(selecionado(q, 7004), 1);
    EXPECT_EQ(selecionado(q, 7005), 1);
    // The check goes through the whole list and leaves the cursor past the last row; the
    // selecionado() calls above did not move it.
    EXPECT_TRUE(q->eof());

    // The person is not asked and gets no occurrence.
    EXPECT_EQ(fake_.requestCount(), 4u);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.OCORRENCIA_CLIENTE"), kPessoaFisica.codigo), 0);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), kNaoHabilitado.codigo), 1);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), kHabilitado.codigo), 0);
    // No WHERE is needed: customer 202 is the only one blocked in this run. The columns are joined
    // with '|' so that one comparison covers all four.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MOTIVO || '|' || TIPO || '|' || TIPO_MOTIVO || '|' || USUARIO"
                                    "  FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"))
                  .toString(),
              QStringLiteral("NEGATIVADO - INATIVO NA SEFAZ|B|7|KARVO"));

    // The occurrence of an answer carries it as a file; a failure's says why.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HISTORICO || '|' || TIPO_CONSULTA || '|' || TIPO_OCORRENCIA || '|' ||"
                                    "       NOME_ARQUIVO FROM KARVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 202"))
                  .toString(),
              QStringLiteral("Consulta Automática Sefaz|Z|0|22.222.222/0001-2215032024.xml"));
    const QString arquivo =
        scalar(QStringLiteral("SELECT ARQUIVO FROM KARVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 202"))
            .toString();
    // The stored file is the manager's answer itself, recognised here by the cSit that blocked the
    // customer.
    EXPECT_TRUE(arquivo.contains(QLatin1String("<cSit>0</cSit>")));
    EXPECT_TRUE(arquivo.endsWith(QLatin1String("\r\n")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT HISTORICO FROM KARVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 203"))
                  .toString(),
              QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com "
                             "conexão na Internet."));
    // The marker identifies the check's tagged statement in the log; the test asks for two or more
    // executions and does not fix the exact count.
    EXPECT_TRUE(standin::erpdb::statementLog(db_).filter(QStringLiteral("/*PRG #9001*/")).size() >= 2);
}

TEST_F(ConsultaMultiSelecao, FailedQueryWithoutAnswerWritesNullFile)
{
    // With the server stopped there is no reply of any kind, whereas kFalha gets an HTTP error
    // with a body. It must be stopped before the check starts.
    fake_.server().stop();
    pedido(7001, kHabilitado);
    listaEMarca({7001});
    TF_ConsultaClienteSefazMultiSelecao f;
    f.consultarDadosSefaz();
    EXPECT_EQ(std::get<0>(resultados(f).at(7001)), QStringLiteral("NAO CONSULTADO"));
    // NVL turns each null column into 'nulo', so "nulonulo" proves both are null. Without it a
    // null would vanish in the concatenation and could not be told from an empty text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(NOME_ARQUIVO, 'nulo') || NVL(ARQUIVO, 'nulo')"
                                    "  FROM KARVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 201"))
                  .toString(),
              QStringLiteral("nulonulo"));
    // The order is still marked "N", as after an HTTP error: a missing reply is recorded and not
    // left blank.
    EXPECT_EQ(situacaoSintegra(7001), QStringLiteral("N"));
}

TEST_F(ConsultaMultiSelecao, EveryOrderIsQueriedAndTheCacheDecidesWhetherTheManagerIsAsked)
{
    // An answer of more than 4,000 characters is never cached.
    const Cliente longo{206, "66.666.666/0001-66", "J"};
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", longo.codigo},
                                                                              {"RAZAO_SOCIAL", "CLIENTE LONGO"},
                                                                              {"CGC", longo.cgc},
                                                                              {"INSCRICAO_ESTADUAL", "123"},
                                                                              {"TIPO_PESSOA", "J"},
                                                                              {"UF", "SP"},
                                                                              {"ID_ENTIDADE", 1},
                                                                              {"SEQUENCIAL_REGIAO_VENDA", 1},
                                                                              {"CODIGO_TIPO_CLIENTE", 1}});
    CadastroSefaz grande = registro("0");
    // The name alone has 4500 characters, which puts the whole answer over the limit of 4,000.
    grande.xFant = std::string(4500, 'F');
    fake_.registro(longo.cgc, grande);

    // Two orders for each of three customers. Expected requests: one for 202, whose second order
    // is served by the cache, two for 203 and two for 206, which makes five.
    pedido(7001, kNaoHabilitado);
    pedido(7002, kNaoHabilitado);
    pedido(7003, kFalha);
    pedido(7004, kFalha);
    pedido(7005, longo);
    pedido(7006, longo);
    kv::Query *q = listaEMarca({7001, 7002, 7003, 7004, 7005, 7006});
    TF_ConsultaClienteSefazMultiSelecao f;
    f.consultarDadosSefaz();

    // The cached answer serves the second order; a failure and a long answer are asked again.
    EXPECT_EQ(fake_.requestCount(), 5u);
    // Both orders of a blocked customer are unticked and marked, whether the answer came from the
    // cache or from the manager.
    for (int numero : {7001, 7002, 7005, 7006}) {
        EXPECT_EQ(selecionado(q, numero), 0) << numero;
        EXPECT_EQ(situacaoSintegra(numero), QStringLiteral("B")) << numero;
    }
    for (int numero : {7003, 7004}) {
        EXPECT_EQ(selecionado(q, numero), 1) << numero;
        EXPECT_EQ(situacaoSintegra(numero), QStringLiteral("N")) << numero;
    }
    // Occurrences and blocks are written per order, not per request: customer 202 was asked about
    // once and still has two of each.
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.OCORRENCIA_CLIENTE"), kNaoHabilitado.codigo), 2);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), kNaoHabilitado.codigo), 2);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.OCORRENCIA_CLIENTE"), kFalha.codigo), 2);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), longo.codigo), 2);
}

TEST_F(ConsultaMultiSelecao, UntickedOrOutsideTheCategoryIsPassedOverAndNothingShown)
{
    pedido(7001, kNaoHabilitado, 2); // category without the check
    pedido(7002, kNaoHabilitado);    // not ticked
    // Only 7001 is ticked, and its category keeps it out; 7002 has the right category but no tick.
    // Neither condition is enough by itself.
    kv::Query *q = listaEMarca({7001});

    // Notes the modal windows that appear, so an empty seen list below shows that executa() opened
    // none.
    ModalCloser closer;
    TF_ConsultaClienteSefazMultiSelecao::executa(form_.get());
    EXPECT_TRUE(closer.seen.isEmpty());
    EXPECT_TRUE(F_ConsultaClienteSefazMultiSelecao.isNull());
    EXPECT_EQ(fake_.requestCount(), 0u);
    // An order the check passes over keeps its tick and will still go into the generation.
    EXPECT_EQ(selecionado(q, 7001), 1);
    EXPECT_TRUE(situacaoSintegra(7001).isEmpty());
    EXPECT_TRUE(situacaoSintegra(7002).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO_FIN.OCORRENCIA_CLIENTE")).toInt(), 0);
}

TEST_F(ConsultaMultiSelecao, ShownModallyWhileItChecksAndFreedAfterwards)
{
    pedido(7001, kNaoHabilitado);
    kv::Query *q = listaEMarca({7001});
    QStringList vistos;
    JanelaDaConsulta janela;
    // The values are copied out as text while the window exists, because executa() has freed it by
    // the time they are compared.
    janela.aoTerminar = [&vistos](TF_ConsultaClienteSefazMultiSelecao *f) {
        vistos << f->windowTitle();
        vistos << QString::number(f->memPedidos->recordCount());
        vistos << QString::number(f->barraProgressoConsulta->value()) + QLatin1Char('/')
                      + QString::number(f->barraProgressoConsulta->maximum());
        vistos << f->lblConsultandoPedido->text();
        // Ends the modal wait; until then executa() does not return.
        f->close();
    };
    // True because the check had run to its end before the window was closed; closing it during
    // the check gives false, as the cancel test shows.
    EXPECT_TRUE(TF_ConsultaClienteSefazMultiSelecao::executa(form_.get()));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Consulta Cliente Sefaz"), QStringLiteral("1"), QStringLiteral("1/1"),
                                   QStringLiteral("Consulta concluída: 1 de 1 pedidos consultados.")}));
    EXPECT_TRUE(F_ConsultaClienteSefazMultiSelecao.isNull());
    EXPECT_TRUE(F_SEFAZ.isNull());
    // The route form is the window's owner, so a window left behind would show up among its
    // children.
    EXPECT_TRUE(form_->findChildren<TF_ConsultaClienteSefazMultiSelecao *>().isEmpty());
    EXPECT_EQ(selecionado(q, 7001), 0);
}

TEST_F(ConsultaMultiSelecao, TheWindowShowsFirstWithEachOrderAndTheRouteFormTakesNoInput)
{
    SempreNoRitmo ritmo;
    pedido(7001, kHabilitado);
    pedido(7002, kNaoHabilitado);
    pedido(7003, kPessoaFisica);
    pedido(7004, kHabilitado, 2); // ticked, no check: keeps its tick unless a search runs
    kv::Query *q = listaEMarca({});
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    // A click on "&Localizar" reaches the route form while nothing is modal.
    q->close();
    // With the query closed just before, the reopened query is the proof that clicks sent this way
    // do reach the button. Without this control, the clicks during the check would prove nothing.
    clicaLocalizar();
    ASSERT_TRUE(q->active());
    // Ticked after that search, since a search reloads the list and drops the ticks.
    marca(q, {7001, 7002, 7003, 7004});

    JanelaDaConsulta janela;
    QStringList rotulos;
    bool sempreVisivelEModal = true;
    janela.duranteConsulta = [&](TF_ConsultaClienteSefazMultiSelecao *f) {
        // Once false it stays false, so a single tick with the window hidden or not modal fails
        // the test.
        sempreVisivelEModal = sempreVisivelEModal && f->isVisible() && QApplication::activeModalWidget() == f;
        // The callback runs several times per order; only a changed label is kept.
        if (rotulos.isEmpty() || rotulos.last() != f->lblConsultandoPedido->text())
            rotulos << f->lblConsultandoPedido->text();
        // Tries a search on every tick. One that got through would reload the list and drop the
        // tick of 7004, which the check itself leaves alone.
        clicaLocalizar();
    };
    janela.aoTerminar = [](TF_ConsultaClienteSefazMultiSelecao *f) { f->close(); };
    EXPECT_TRUE(TF_ConsultaClienteSefazMultiSelecao::executa(form_.get()));

    EXPECT_TRUE(sempreVisivelEModal);
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Consultando o Pedido... 7001 (1 de 3) - Cliente 201 CLIENTE 201")))
        << rotulos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Consultando o Pedido... 7002 (2 de 3) - Cliente 202 CLIENTE 202")));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Consultando o Pedido... 7003 (3 de 3) - Cliente 204 CLIENTE 204")));
    // No search ran meanwhile: the ticks are those the check left.
    EXPECT_EQ(selecionado(q, 7001), 1);
    EXPECT_EQ(selecionado(q, 7002), 0);
    EXPECT_EQ(selecionado(q, 7004), 1);
    // Requests for 7001 and 7002 only: 7003 belongs to a person and 7004 is outside the category.
    // For the same reason the labels count to 3 and not to 4.
    EXPECT_EQ(fake_.requestCount(), 2u);
}

TEST_F(ConsultaMultiSelecao, ACancelOrACloseStopsAtAnOrderBoundaryAndGeneratesNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(TF_ConsultaClienteSefazMultiSelecao *)> cancela;
    };
    // The order matters: the first three go through executa() directly, while the fourth, Escape,
    // is run through "&Gerar" below.
    const Caso casos[] = {
        {"Cancelar", [](TF_ConsultaClienteSefazMultiSelecao *f) { f->btnCancelar->click(); }},
        {"Sair", [](TF_ConsultaClienteSefazMultiSelecao *f) { f->B_Sair->click(); }},
        {"close", [](TF_ConsultaClienteSefazMultiSelecao *f) { f->close(); }},
        {"Escape", [](TF_ConsultaClienteSefazMultiSelecao *f) { f->reject(); }},
    };
    SempreNoRitmo ritmo;
    pedido(7001, kHabilitado);
    pedido(7002, kNaoHabilitado);
    pedido(7003, kSemCadastro);
    int caso = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes what the round before recorded on order 7001, so each round can expect exactly
        // one occurrence and blank situations on the others.
        exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SITUACAO_SINTEGRA = NULL"));
        exec(QStringLiteral("DELETE FROM KARVO_FIN.OCORRENCIA_CLIENTE"));
        kv::Query *q = listaEMarca({7001, 7002, 7003});
        JanelaDaConsulta janela;
        bool pediu = false;
        janela.duranteConsulta = [&](TF_ConsultaClienteSefazMultiSelecao *f) {
            // Acts once, when the label names the second order: the first is finished by then and
            // the second has not been queried.
            if (!pediu && f->lblConsultandoPedido->text().contains(QLatin1String("(2 de 3)"))) {
                pediu = true;
                c.cancela(f);
                // The request only takes effect at the next order boundary, so the window is still
                // up right after it, even after close().
                EXPECT_TRUE(f->isVisible());
            }
        };
        janela.aoTerminar = [](TF_ConsultaClienteSefazMultiSelecao *f) {
            // After a cancel the window has to go by itself. If it waits for the operator the test
            // fails, and hiding it lets the run go on instead of hanging.
            ADD_FAILURE() << "a cancelled check kept its window up";
            f->hide();
        };
        ++caso;
        if (caso < 4) {
            EXPECT_FALSE(TF_ConsultaClienteSefazMultiSelecao::executa(form_.get()));
        } else {
            // Through "&Gerar": no question, no file, no record.
            dialogs_.clear();
            form_->B_GerarClick();
            EXPECT_TRUE(dialogs_.messages().empty());
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO "
                                            "IN (7001, 7002, 7003)"))
                          .toInt(),
                      0);
            // isVisibleTo() tells whether the panel would show within the form, which works
            // although the form itself was never shown.
            EXPECT_FALSE(form_->pnlProgressBar->isVisibleTo(form_.get()));
        }
        // Without this, a check that never reached the second order would pass for a cancelled
        // one.
        EXPECT_TRUE(pediu);
        EXPECT_TRUE(F_ConsultaClienteSefazMultiSelecao.isNull());
        // The first order whole, the others untouched.
        EXPECT_EQ(situacaoSintegra(7001), QStringLiteral("H"));
        EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.OCORRENCIA_CLIENTE"), kHabilitado.codigo), 1);
        EXPECT_TRUE(situacaoSintegra(7002).isEmpty());
        EXPECT_TRUE(situacaoSintegra(7003).isEmpty());
        EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.OCORRENCIA_CLIENTE"), kNaoHabilitado.codigo), 0);
        // A blocked customer's order that was not reached keeps its tick, because unticking is
        // part of processing the order.
        EXPECT_EQ(selecionado(q, 7002), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace

namespace {

TEST_F(ConsultaMultiSelecao, ProgressIsPaintedByThePaceAndAtTheEnd)
{
    // A clock that never moves: no interval ever passes during the run.
    kv::ProgressPace::setClock([]() -> qint64 { return 1000; });
    // The destructor puts the clock back however the test ends.
    struct Volta {
        ~Volta() { kv::ProgressPace::setClock(nullptr); }
    } volta;
    pedido(7001, kHabilitado);
    pedido(7002, kNaoHabilitado);
    pedido(7003, kSemCadastro);
    kv::Query *q = listaEMarca({7001, 7002, 7003});
    TF_ConsultaClienteSefazMultiSelecao f;
    QStringList pintados;
    // QProgressBar emits valueChanged only when the value differs, so the list holds the distinct
    // values that were painted.
    QObject::connect(f.barraProgressoConsulta, &QProgressBar::valueChanged,
                     [&pintados](int v) { pintados << QString::number(v); });
    f.consultarDadosSefaz();
    // The first order and the end.
    EXPECT_EQ(pintados, (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
    // The pace holds back the painting, not the work: values 1 and 2 are never shown, yet the
    // three orders are checked and get their rows.
    EXPECT_EQ(f.barraProgressoConsulta->maximum(), 3);
    EXPECT_EQ(f.memPedidos->recordCount(), 3);
    EXPECT_TRUE(q->eof());
}

} // namespace
