// The small forms of the sales-parameter editor: the reprocessing of the
// customers' credit figures (proposed period, dates refused against the
// server's date), the suppliers by state, the DANFE text history, the
// credit-and-collection companies, the product and workstation lists, and
// how the editor makes them by name.
#include "../shell/SalesFixture.h"

#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridView.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheAgente.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoes.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheFornecedorUF.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"
#include "sales/shell/NumEdit.h"
#include "tests/sales/sales_parameters/EditorComAcao.h"

#include <QDateEdit>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <deque>
#include <memory>

namespace {

using kv::S;

// Fixture for the small forms. The search dialog is replaced by a hook that records each statement
// and answers from a queue, so a test decides beforehand what the user "chooses" and can
// afterwards run the recorded statement to see what was on offer.
class SubDialogosTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
        // The hook is global and captures this fixture, so TearDown has to clear it before the
        // object goes away.
        sales::abas::pesquisa() = [this](const QString &sql, int result, int, int) {
            pesquisas << sql;
            // An empty queue answers null, which is how a test plays a cancelled search: it simply
            // queues nothing. Each answer is used once, in the order queued.
            kv::Variant v = respostas.empty() ? kv::Variant::null() : respostas.front();
            if (!respostas.empty())
                respostas.pop_front();
            (void)result;
            return v;
        };
    }

    void TearDown() override
    {
        // Both hooks are cleared before the base TearDown. The modal one is set by a single test
        // with a lambda that refers to that test's locals, which no longer exist by now.
        sales::abas::pesquisa() = {};
        sales::subdialogos::modal() = {};
        SalesFixture::TearDown();
    }

    QSqlDatabase sessao() const { return Global_Library->DBXConnection->connection(); }

    // Sets the date on the application's own session, since the forms take "today" from the
    // server. The hour is past midnight, so a chosen day compared with the full timestamp would
    // behave differently from a day compared with a day.
    void servidorEm(const QDate &dia) { standin::erpdb::setServerTime(sessao(), QDateTime(dia, QTime(10, 30))); }

    // The rows of a statement, each as its columns joined by "|".
    QStringList linhas(const QString &sql)
    {
        QSqlQuery q(admin);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A
        // failing statement therefore returns an empty list, but the test is already marked as
        // failed.
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next()) {
            QStringList cols;
            // A null column becomes an empty string, so nulls show up as nothing between two bars:
            // "2|MEC|||06/03/2024" has two null dates.
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    // Returns the messages shown since the last call and forgets them. Each call therefore checks
    // just the step before it, and a message left unread would turn up in the next comparison.
    QStringList mensagens()
    {
        QStringList out;
        for (const auto &m : dialogs.messages())
            out << m.text;
        dialogs.clear();
        return out;
    }

    // Statements handed to the search hook, oldest first; a test reads the last one to learn what
    // the latest click offered.
    QStringList pesquisas;
    // Answers for the coming searches, taken from the front.
    std::deque<kv::Variant> respostas;
};

// --- reprocessing ---------------------------------------------------------------------

TEST_F(SubDialogosTest, AccumulationProposesAPastDayByTheServersWeekday)
{
    // In these cases the proposal is the second weekday, Monday to Friday, before the server's
    // date. From Tuesday 5 March, Monday the 4th is one and Friday the 1st is two. The first two
    // cases also cross the end of a leap February.
    struct Caso {
        QDate servidor, proposto;
    } casos[] = {
        {QDate(2024, 3, 4), QDate(2024, 2, 29)}, // Monday: the Thursday before
        {QDate(2024, 3, 3), QDate(2024, 2, 29)}, // Sunday: Thursday too
        {QDate(2024, 3, 5), QDate(2024, 3, 1)},  // Tuesday: Friday
        {QDate(2024, 3, 6), QDate(2024, 3, 4)},  // Wednesday: Monday
        {QDate(2024, 3, 9), QDate(2024, 3, 7)},  // Saturday: Thursday
    };
    // The workstation's clock is elsewhere: only the server's date counts.
    kv::Clock::workstation().set(QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    for (const Caso &c : casos) {
        servidorEm(c.servidor);
        // Built after the server's date is set, and anew for each case, so that a period proposed
        // for one case cannot carry over into the next.
        TF_ParametrosVendaDetalheReprocessarMaiorAcumulo f;
        f.show();
        EXPECT_EQ(f.edtDataInicial->date(), c.proposto) << c.servidor.toString().toStdString();
        EXPECT_EQ(f.edtDataFinal->date(), c.proposto) << c.servidor.toString().toStdString();
        EXPECT_EQ(f.lblClienteMac->text(), S("<Todos>"));
    }
    // No message is expected; each one that did appear is reported with its text.
    for (const auto &m : mensagens())
        ADD_FAILURE() << m.toStdString();
}

// Runs both reprocessing forms against one result table. The refused periods come first, while the
// table is still empty, so that a row written in spite of the message would be noticed.
TEST_F(SubDialogosTest, ReprocessingRefusesTodayForTheAccumulationAndAcceptsItForTheExposure)
{
    script(S(R"(
        INSERT INTO KARVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES (1, 'Um Ltda', 'Mercado Um');
        INSERT INTO KARVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES (2, 'Dois Ltda', 'Dois');
    )"));
    const QDate hoje(2024, 3, 6);
    servidorEm(hoje);
    // Five days ahead of the server. A form that asked the workstation for the date would take 6
    // March as past and accept the periods that must be refused.
    kv::Clock::workstation().set(QDateTime(hoje.addDays(5), QTime(8, 0)));
    const QString hojeRecusado =
        S("Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período e "
          "repita a operação!");
    const QString sucesso = S("Reprocessamento concluído com sucesso!");
    const QString resultados = S("SELECT CODIGO_CLIENTE, TIPO, TO_CHAR(DATA_INICIO, 'DD/MM/YYYY'), "
                                 "TO_CHAR(DATA_FIM, 'DD/MM/YYYY'), TO_CHAR(DATA_BASE, 'DD/MM/YYYY') "
                                 "FROM KARVO_FIN.CLIENTE_ACUMULO_DEBITO ORDER BY TIPO, CODIGO_CLIENTE");

    TF_ParametrosVendaDetalheReprocessarMaiorAcumulo mac;
    mac.show();
    // The first period starts in the past but ends today, so the end date alone is enough to
    // refuse it. The last runs from 5 to 4 March: both days are past, which leaves the reversed
    // order as the sole reason for its message.
    struct Periodo {
        QDate inicio, fim;
        QString mensagem;
    } periodos[] = {
        {hoje.addDays(-1), hoje, hojeRecusado},
        {hoje, hoje, hojeRecusado},
        {hoje.addDays(-1), hoje.addDays(-2),
         S("A data inicial não pode ser maior que a data final. Por favor, informe outro período e repita a "
           "operação!")},
    };
    for (const Periodo &p : periodos) {
        mac.edtDataInicial->setDate(p.inicio);
        mac.edtDataFinal->setDate(p.fim);
        mac.B_OK->click();
        EXPECT_EQ(mensagens(), QStringList{p.mensagem});
    }
    EXPECT_TRUE(linhas(resultados).isEmpty());

    // Yesterday, every customer (code 0).
    mac.edtDataInicial->setDate(hoje.addDays(-2));
    mac.edtDataFinal->setDate(hoje.addDays(-1));
    mac.B_OK->click();
    EXPECT_EQ(mensagens(), QStringList{sucesso});
    // The panel must be hidden again once the run is over.
    EXPECT_FALSE(mac.pnlReprocesso->isVisible());
    // One row per customer for 4 to 5 March. The accumulation leaves DATA_BASE null, hence the bar
    // at the end of each line.
    EXPECT_EQ(linhas(resultados), (QStringList{S("1|MAC|04/03/2024|05/03/2024|"), S("2|MAC|04/03/2024|05/03/2024|")}));

    // The exposure: today runs, tomorrow does not; one customer from the search.
    TF_ParametrosVendaDetalheReprocessarMaiorExposicao mec;
    mec.show();
    // Unlike the accumulation, the exposure works on a single base date and proposes the server's
    // today.
    EXPECT_EQ(mec.edtDataBase->date(), hoje);
    respostas = {kv::Variant(2)};
    mec.btn_ClienteMac->click();
    // The label takes NOME_FANTAZIA; RAZAO_SOCIAL would have read "Dois Ltda".
    EXPECT_EQ(mec.lblClienteMac->text(), S("Dois"));
    mec.B_OK->click();
    EXPECT_EQ(mensagens(), QStringList{sucesso});
    mec.edtDataBase->setDate(hoje.addDays(1));
    mec.B_OK->click();
    EXPECT_EQ(mensagens(), QStringList{S("Atenção! Não é permitido reprocessar informando uma Data maior que a data "
                                         "do sistema.")});
    // The statement sorts by TIPO, so the two MAC rows come first and mid(2) skips them. The
    // single row left shows that customer 1 was not processed and that the refused run for 7 March
    // wrote nothing.
    EXPECT_EQ(linhas(resultados).mid(2), QStringList{S("2|MEC|||06/03/2024")});

    // Back to 0: all customers again.
    mec.edtClienteMac->setValue(0);
    // Setting the value from code does not move the focus, so the exit handler, which refreshes
    // the label, is called by hand.
    mec.edtClienteMacExit();
    EXPECT_EQ(mec.lblClienteMac->text(), S("<Todos>"));
}

// --- suppliers by state ---------------------------------------------------------------

class FornecedorUFTest : public SubDialogosTest {
protected:
    void SetUp() override
    {
        SubDialogosTest::SetUp();
        // The suppliers cover the cases the search must tell apart: two in the same state, one
        // alone in its state, one whose entity is inactive and one with no entity.
        // KARVO_VEN.PARAMETROS_FORNECEDOR_UF gets no row here.
        script(S(R"(
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'Ativa', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (2, 'Inativa', 0);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (10, 'Paulista', 'SP', 1);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (11, 'Outro Paulista', 'SP', 1);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (20, 'Mineiro', 'MG', 1);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (30, 'Goiano', 'GO', 2);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF) VALUES (40, 'Sem entidade', 'PR');
        )"));
        f = std::make_unique<TF_ParametrosVendaDetalheFornecedorUF>();
        f->abre(13);
    }
    void TearDown() override
    {
        // The form is destroyed first, before the hooks are cleared and the base classes tear down
        // what it was opened on.
        f.reset();
        SubDialogosTest::TearDown();
    }

    // The codes the last search offered.
    QStringList oferecidos() { return linhas(pesquisas.last().replace(S("\"Código\""), S("CODIGO"))); }

    // Rows come in order of their id, which is the order of insertion, whatever company they
    // belong to: "13|SP|10; 12|SP|11".
    QString lista()
    {
        return linhas(S("SELECT CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR FROM "
                        "KARVO_VEN.PARAMETROS_FORNECEDOR_UF ORDER BY ID_PARAMETROS_FORNECEDOR_UF"))
            .join(S("; "));
    }

    std::unique_ptr<TF_ParametrosVendaDetalheFornecedorUF> f;
};

TEST_F(FornecedorUFTest, OneSupplierPerStateFromTheSearch)
{
    respostas = {kv::Variant(10)};
    f->btnAdiciona->click();
    // The click alone writes the row; there is no separate save step.
    EXPECT_EQ(lista(), S("13|SP|10"));
    EXPECT_EQ(f->Q_parametros_uf->recordCount(), 1);
    // The supplier's name is not part of the row that was added, so the form's query has to bring
    // it in for display.
    EXPECT_EQ((*f->Q_parametros_uf)[S("RAZAO_SOCIAL")].asString(), S("Paulista"));

    // São Paulo has its supplier: neither of its suppliers is offered again;
    // the inactive entity's supplier is offered but refused, the one without an entity is not offered.
    respostas = {kv::Variant(30)};
    f->btnAdiciona->click();
    // The refused click added nothing, so running the search afterwards gives the same offer the
    // user saw.
    EXPECT_EQ(oferecidos(), (QStringList{S("20|MG|Mineiro"), S("30|GO|Goiano")}));
    EXPECT_EQ(mensagens(), QStringList{S("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                         "Cadastro de Entidades! ")});
    EXPECT_EQ(lista(), S("13|SP|10"));

    // Nothing chosen: nothing happens.
    f->btnAdiciona->click();
    EXPECT_EQ(lista(), S("13|SP|10"));
    EXPECT_TRUE(mensagens().isEmpty());

    // Another company has its own list.
    f->abre(12);
    // Supplier 11 is from São Paulo as well. That state is taken for company 13 but still free for
    // 12, so it is accepted.
    respostas = {kv::Variant(11)};
    f->btnAdiciona->click();
    EXPECT_EQ(lista(), S("13|SP|10; 12|SP|11"));

    // Removal asks first.
    f->abre(13);
    // The answer has to be queued before the click, since the question is asked during it. The
    // question also counts as a message, which is why two are expected below.
    dialogs.answer(kv::DialogResult::No);
    f->btnExcluir->click();
    EXPECT_EQ(lista(), S("13|SP|10; 12|SP|11"));
    dialogs.answer(kv::DialogResult::Yes);
    f->btnExcluir->click();
    EXPECT_EQ(mensagens(), (QStringList{S("Deseja Realmente excluir este fornecedor?"),
                                        S("Deseja Realmente excluir este fornecedor?")}));
    EXPECT_EQ(lista(), S("12|SP|11"));
    // The list on the form must be empty too, although company 12 still has a row in the table.
    EXPECT_TRUE(f->Q_parametros_uf->isEmpty());
}

// Writes to the query directly, without the search, which would not offer these pairs. This
// reaches the checks made when a row is posted.
TEST_F(FornecedorUFTest, ARowWithAStateTakenOrNotTheSuppliersOwnIsNotPosted)
{
    respostas = {kv::Variant(10)};
    f->btnAdiciona->click();
    ASSERT_EQ(lista(), S("13|SP|10"));
    kv::Query &q = *f->Q_parametros_uf;
    struct Caso {
        int fornecedor;
        const char *uf;
        QString mensagem;
    } casos[] = {
        {11, "SP", S("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!")},
        {20, "PR", S("UF escolhida PR é diferente da UF MG do Fornecedor! Por Favor Verifique!")},
    };
    for (const Caso &c : casos) {
        q.append();
        q[S("CODIGO_FORNECEDOR")].setAsInteger(c.fornecedor);
        q[S("UF")].setAsString(S(c.uf));
        EXPECT_ANY_THROW(q.post());
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(q.state(), kv::DatasetState::Insert) << "the row stays in insert";
        // The rejected row is still pending and has to be dropped before the next case appends its
        // own.
        q.cancel();
    }
    EXPECT_EQ(lista(), S("13|SP|10"));
    // The grid cannot edit the rows in place.
    const QModelIndex cell = f->cxGrid1DBTableView1->model()->index(0, 0);
    EXPECT_FALSE(f->cxGrid1DBTableView1->model()->flags(cell) & Qt::ItemIsEditable);
}

// --- DANFE history --------------------------------------------------------------------

class EditorTest : public SubDialogosTest {
protected:
    // Only company 13 gets a row in KARVO_VEN.PARAMETROS, and altera looks for that one. The
    // search button is clicked to fill the list before any test tries to locate a row in it.
    void SetUp() override
    {
        SubDialogosTest::SetUp();
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Frigorífico Doze');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (13, 'Frigorífico Treze');
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_ETQ_CLIENTE_EXPEDICAO, HR_EXECUCAO_MAIOR_ACUMULO,
                                              DADOS_ADICIONAIS_DANFE, CODIGO_BAIXA_CANCELAMENTO_NOTA,
                                              CODIGO_INSTRUCAO_CANCELAMENTO)
                 VALUES (13, 'N', 0.5, 'atual', 1, 1);
        )"));
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
        // The action is still empty at this point; altera fills it in just before it opens the
        // editor.
        TF_ParametrosVenda::criaDetalhe = editorComAcao(act);
    }
    void TearDown() override
    {
        TF_ParametrosVenda::criaDetalhe = {};
        delete lista;
        SubDialogosTest::TearDown();
    }
    // Opens the editor on company 13 and runs the steps inside it. An ASSERT that fails in here
    // leaves this function but not the test, so the caller goes on; tests should also check
    // something that the steps produce.
    void altera(std::function<void(TF_ParametrosVendaDetalhe &)> steps)
    {
        act = std::move(steps);
        ASSERT_TRUE(lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(13)));
        lista->btnAlteraClick();
        // The steps usually refer to the caller's locals, so they are not kept after the editor
        // has closed.
        act = {};
    }

    TF_ParametrosVenda *lista = nullptr;
    AcaoNoEditor act;
};

TEST_F(EditorTest, TheHistoryPutsTheWholeChosenVersionBack)
{
    // 7 + 300 + 4 = 311 characters, longer than the 255 the list shows, so putting back the
    // shortened text would be noticed at the end.
    const QString longo = QString(S("início ")) + QString(300, QLatin1Char('x')) + S(" fim");
    QSqlQuery q(admin);
    ASSERT_TRUE(q.prepare(S("INSERT INTO KARVO.PARAMETRO_LOG (ID_PARAMETRO_LOG, NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, "
                            "VALOR_ATUAL, USUARIO, DATA_ALTERACAO) VALUES (:ID, :T, 'DADOS_ADICIONAIS_DANFE', :C, :V, "
                            "'ANA', :D)")));
    // Logs 3 and 4 belong to another company and another table, and both are newer than the first
    // two. If either filter were missing, one of them would head the list and the count would not
    // be 2.
    struct Log {
        int id;
        const char *tabela, *chave;
        QString valor;
        QDateTime quando;
    } logs[] = {
        {1, "KARVO_VEN.PARAMETROS", "CODIGO_EMPRESA: 13", S("antigo"), QDateTime(QDate(2024, 1, 1), QTime(9, 0))},
        {2, "KARVO_VEN.PARAMETROS", "CODIGO_EMPRESA: 13", longo, QDateTime(QDate(2024, 2, 1), QTime(9, 0))},
        {3, "KARVO_VEN.PARAMETROS", "CODIGO_EMPRESA: 12", S("da doze"), QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
        {4, "KARVO_VEN.OUTRA", "CODIGO_EMPRESA: 13", S("outra"), QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
    };
    for (const Log &l : logs) {
        q.bindValue(S(":ID"), l.id);
        q.bindValue(S(":T"), S(l.tabela));
        q.bindValue(S(":C"), S(l.chave));
        q.bindValue(S(":V"), l.valor);
        q.bindValue(S(":D"), l.quando);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Filled inside the editor while its row is still open. If an ASSERT ends the steps early it
    // stays empty, and the comparison at the end fails.
    QString naLinha;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *h = qobject_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais *>(
            f.subDialog(S(sales::subdialogos::kHistoricoDadosAdicionais)));
        ASSERT_NE(h, nullptr);
        // The dialog has not been shown yet, so isVisible would be false for any of its buttons.
        // isVisibleTo tells whether this one would appear along with the dialog.
        EXPECT_FALSE(h->B_Novo->isVisibleTo(h));
        EXPECT_EQ(h->B_Grava->text(), S("&Retornar Observação para o Valor Selecionado"));
        h->abre(S("13"));
        ASSERT_EQ(h->Q_historico->recordCount(), 2);
        EXPECT_EQ((*h->Q_historico)[S("VERSAO")].asString(), longo) << "newest first";
        EXPECT_EQ((*h->Q_historico)[S("VALOR_ANTERIOR")].asString(), longo.left(255));
        h->show();
        // Acts on the current record, here the newest, log 2. It must write VERSAO, the whole
        // text, and not the 255 characters of VALOR_ANTERIOR.
        h->B_Grava->click();
        EXPECT_FALSE(h->isVisible());
        naLinha = f.text(S("DADOS_ADICIONAIS_DANFE"));
    });
    EXPECT_EQ(naLinha, longo);
}

TEST_F(EditorTest, TheEditorMakesItsSubDialogsByName)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        using namespace sales::subdialogos;
        // These dialogs are kept: the editor is their parent, and a second request returns the
        // same object, with or without the leading T.
        for (const char *nome : {kAgente, kCertificadoInspecao, kHistoricoDadosAdicionais, kFornecedorUF}) {
            QDialog *d = f.subDialog(S(nome));
            ASSERT_NE(d, nullptr) << nome;
            EXPECT_EQ(d->parent(), &f);
            EXPECT_EQ(f.subDialog(S("T") + S(nome)), d) << "the class name finds it too";
        }
        EXPECT_EQ(f.subDialog(S(kExcecoes)), nullptr) << "made for one use only";
        EXPECT_EQ(F_ParametrosVendaDetalheAgente, f.subDialog(S(kAgente)));
        for (const char *nome : {kExcecoesHorario, kExcecoes, kEstacoesTrabalhoExpedicao, kReprocessarMaiorAcumulo,
                                 kReprocessarMaiorExposicao, kParticipaCreditoCobranca}) {
            // novoSubDialog hands the dialog over to the caller, so the unique_ptr deletes it at
            // the end of each pass. The global checked after the loop depends on that.
            std::unique_ptr<QDialog> d(f.novoSubDialog(S("T") + S(nome)));
            ASSERT_NE(d, nullptr) << nome;
            EXPECT_EQ(d->objectName(), S(nome));
        }
        EXPECT_EQ(F_ParametrosVendaDetalheParticipaCreditoCobranca, nullptr) << "global cleared with its form";

        // A one-use dialog shown and released, also when it fails.
        QPointer<QDialog> usado;
        // Takes the place of showing the dialog modally. At this moment the preparation passed to
        // usaUmaVez must already have run, so v_caixaria has to be 1.
        sales::subdialogos::modal() = [&](QDialog &d) {
            usado = &d;
            auto &e = dynamic_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao &>(d);
            EXPECT_EQ(e.v_caixaria, 1);
            return 0;
        };
        sales::subdialogos::usaUmaVez(f, S(kEstacoesTrabalhoExpedicao),
                                      [](QDialog &d) { d.setProperty("v_caixaria", 1); });
        ASSERT_NE(usado, nullptr);
        // qWaitFor keeps the event loop running, so a deletion deferred to that loop is seen as
        // well as an immediate one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return usado.isNull(); }));
    });
    for (const auto &m : mensagens())
        ADD_FAILURE() << m.toStdString();
}

// --- credit and collection ------------------------------------------------------------

TEST_F(SubDialogosTest, ParticipationTogglesWriteOneThenZeroAtOnce)
{
    // Company 14 is a branch of 12, and 15 is not among the user's companies, so neither may be
    // listed. Of the two left, 12 starts with a null flag and 13 with 0, the two values that must
    // both look unticked.
    script(S(R"(
        INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (12, 'Doze', '12');
        INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, PARTICIPA_CREDITO_COBRANCA) VALUES (13, 'Treze', '13', 0);
        INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (14, 'Filial', '14');
        INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (15, 'Proibida', '15');
        INSERT INTO KARVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (12, 14);
        INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KARVO', 12);
        INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KARVO', 13);
        INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KARVO', 14);
    )"));
    // Null is written out as "nulo" so that it cannot be mistaken for 0; the companies that are
    // not listed have to stay that way throughout.
    auto participa = [this] {
        return linhas(
                   S("SELECT CODIGO_EMPRESA, NVL(TO_CHAR(PARTICIPA_CREDITO_COBRANCA), 'nulo') FROM KARVO_FIS.EMPRESA "
                     "ORDER BY CODIGO_EMPRESA"))
            .join(S("; "));
    };
    TF_ParametrosVendaDetalheParticipaCreditoCobranca f;
    f.Q_EmpresaFilial->open();
    f.show();
    // The clicks below aim at positions in the grid, which can be relied on only once the window
    // is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    kv::GridView &grid = *f.gridEmpresaFilial;
    // Head companies the user may work for: no branch, no forbidden company.
    ASSERT_EQ(grid.viewRowCount(), 2);
    EXPECT_EQ(grid.viewValue(0, S("Codigo")).toString(), S("12"));
    EXPECT_EQ(grid.viewValue(1, S("Codigo")).toString(), S("13"));

    // Clicks the middle of the row's tick box with the mouse, as a user would. The row is focused
    // first, so it is already the current one when the click arrives.
    auto clica = [&grid, &f](int linha) {
        const QModelIndex cell = grid.model()->index(linha, f.columnIncluir);
        grid.focusViewRow(linha);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    };
    clica(0); // Null shown clear: ticked
    EXPECT_EQ(participa(), S("12|1; 13|0; 14|nulo; 15|nulo"));
    clica(0);
    // Unticking writes 0; the flag does not return to null.
    EXPECT_EQ(participa(), S("12|0; 13|0; 14|nulo; 15|nulo"));
    clica(1);
    EXPECT_EQ(participa(), S("12|0; 13|1; 14|nulo; 15|nulo"));
    EXPECT_EQ(grid.model()->index(1, f.columnIncluir).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_TRUE(mensagens().isEmpty());

    // Without the update right nothing is written.
    script(S("UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO'"));
    clica(1);
    EXPECT_EQ(mensagens(), QStringList{S("Usuário sem permissão para alterar registros.")});
    EXPECT_EQ(participa(), S("12|0; 13|1; 14|nulo; 15|nulo"));
}

// --- product and workstation lists, users -----------------------------------------------

TEST_F(SubDialogosTest, ExceptedProductsAreWrittenAtOnceAndACancelledSearchLeavesNoRow)
{
    // The product's code and its sequential differ on purpose: the search returns code 100, but
    // the row written must hold sequential 7. Product 200 has another classification and must not
    // be offered.
    script(S(R"(
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO) VALUES (100, 7, 'Carcaça', 'CCO');
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO) VALUES (200, 8, 'Caixa', 'CXA');
    )"));
    const QString tabela = S("SELECT CODIGO_EMPRESA, SEQUENCIAL_PRODUTO FROM KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL");
    TF_ParametrosVendaDetalheExcecoes f;
    EXPECT_FALSE(f.B_Novo->isVisibleTo(&f));
    EXPECT_FALSE(f.B_Grava->isVisibleTo(&f));
    f.abre(13);
    f.btnAdicionarProduto->click(); // cancelled
    EXPECT_TRUE(f.Q_ParametrosProdutoExpedicao->isEmpty());
    // The cancelled search must not leave the query in insert, or a blank row could be posted
    // later.
    EXPECT_FALSE(f.Q_ParametrosProdutoExpedicao->isEditing());
    EXPECT_EQ(linhas(pesquisas.last().replace(S("\"Código\""), S("C")).replace(S("\"Descrição\""), S("D"))),
              QStringList{S("100|Carcaça")});
    respostas = {kv::Variant(100)};
    f.btnAdicionarProduto->click();
    EXPECT_EQ(linhas(tabela), QStringList{S("13|7")});
    ASSERT_EQ(f.Q_ParametrosProdutoExpedicao->recordCount(), 1);
    EXPECT_EQ((*f.Q_ParametrosProdutoExpedicao)[S("DESCRICAO")].asString(), S("Carcaça"));
    f.btnAdicionarProduto->click();
    // Product 100 is already in the list and 200 does not qualify, so nothing is left to offer.
    EXPECT_TRUE(
        linhas(pesquisas.last().replace(S("\"Código\""), S("C")).replace(S("\"Descrição\""), S("D"))).isEmpty());
    f.btnExcluirProduto->click();
    EXPECT_TRUE(linhas(tabela).isEmpty());
    for (const auto &m : mensagens())
        ADD_FAILURE() << m.toStdString();
}

TEST_F(SubDialogosTest, WorkstationsOfEachModeAreWrittenAtOnce)
{
    script(S(R"(
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (1, 'PC-01', 13, 'Doca 1');
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (2, 'PC-02', 13, 'Doca 2');
    )"));
    const QString tabela = S("SELECT ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CAIXARIA, PERMITE_CARNE_COM_OSSO "
                             "FROM KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO ORDER BY ID_PARAMETRO_ESTACAO_EXPEDICAO");
    {
        // The block destroys the first form before the other mode is tried, so what the second
        // form shows comes from the table.
        TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao caixaria;
        // The mode and the company are set before show, since the title and the list depend on
        // them. The second form below leaves the mode at its default, which gives "Carne com
        // Osso".
        caixaria.v_caixaria = 1;
        caixaria.empresa = 13;
        caixaria.show();
        EXPECT_EQ(caixaria.windowTitle(), S("Estações de Trabalho Permitidas - Caixaria"));
        respostas = {kv::Variant(2)};
        caixaria.btnAdicionar->click();
        EXPECT_EQ(linhas(tabela), QStringList{S("2|13|1|0")});
        ASSERT_EQ(caixaria.Q_ParametrosEstacao->recordCount(), 1);
        EXPECT_EQ((*caixaria.Q_ParametrosEstacao)[S("NOME_ALIAS")].asString(), S("Doca 2"));
    }
    TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao osso;
    osso.empresa = 13;
    osso.show();
    EXPECT_EQ(osso.windowTitle(), S("Estações de Trabalho Permitidas - Carne com Osso"));
    EXPECT_TRUE(osso.Q_ParametrosEstacao->isEmpty()) << "the boxed-goods row is not listed";
    respostas = {kv::Variant(2)};
    osso.btnAdicionar->click();
    // Workstation 2 may be used in both modes. Each mode has its own row, with its own flag at 1
    // and the other at 0.
    EXPECT_EQ(linhas(tabela), (QStringList{S("2|13|1|0"), S("2|13|0|1")}));
    osso.btnExcluir->click();
    // Removing it in one mode must leave the other mode's row for the same workstation.
    EXPECT_EQ(linhas(tabela), QStringList{S("2|13|1|0")});
    for (const auto &m : mensagens())
        ADD_FAILURE() << m.toStdString();
}

TEST_F(SubDialogosTest, UsersOfTheRoleAndHourExceptionUsers)
{
    // ANA is granted the role and is also an employee's user name; SEM_PAPEL exists as a user but
    // holds no grant.
    script(S(R"(
        INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (101, 'ANA', 1);
        INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (102, 'SEM_PAPEL', 1);
        INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#, SEQUENCE#, OPTION$) VALUES (101, 200, 2, 0);
        INSERT INTO KARVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (1, 'Ana', 'ANA', 13);
    )"));
    // The role view lists the holders of the application's role, never the others.
    QSqlQuery q(sessao());
    // The ordering is appended to the form's own statement, so sqlUsuarios must not end in an
    // ORDER BY of its own. KARVO is expected too, though this script does not add it.
    ASSERT_TRUE(q.exec(TF_ParametrosVendaDetalheAgente::sqlUsuarios() + S(" ORDER BY 1")))
        << q.lastError().text().toStdString();
    QStringList usuarios;
    while (q.next())
        usuarios << q.value(0).toString() + S("|") + q.value(1).toString();
    EXPECT_EQ(usuarios, (QStringList{S("ANA|101"), S("KARVO|100")}));

    // Hour exceptions: the typed user must be an employee's.
    kv::Query excecao;
    excecao.setDatabase(Global_Library->DBXConnection);
    excecao.setSql(S("SELECT USERNAME USUARIO, CODIGO_EMPRESA, 0.25 HORARIO_INICIAL, 0.5 HORARIO_FINAL "
                     "FROM KARVO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 1"));
    // The row comes from a statement with computed columns. With cached updates the edits stay in
    // memory and the employee table is not touched.
    excecao.setCachedUpdates(true);
    excecao.open();
    TF_ParametrosVendaDetalheExcecoesHorario f;
    // The form works on a dataset that it is given, so this is set, and the row put into edit,
    // before FormShow.
    f.MainTable = &excecao;
    excecao.edit();
    f.FormShow();
    struct Caso {
        const char *digitado;
        QString gravado;
        QStringList mensagens;
    } casos[] = {
        {"  ANA ", S("ANA"), {}},
        {"NINGUEM", S("NINGUEM"), {S("Usuário náo encontrado, por favor verifique")}},
    };
    // Spaces around a known name are accepted. An unknown name gives the message and then Abort,
    // which stops whatever would have followed, and the typed text stays in the field for the user
    // to correct.
    for (const Caso &c : casos) {
        excecao[S("USUARIO")].setAsString(S(c.digitado));
        if (c.mensagens.isEmpty())
            f.edtUsuarioExit();
        else
            EXPECT_THROW(f.edtUsuarioExit(), kv::Abort);
        EXPECT_EQ(excecao[S("USUARIO")].asString().trimmed(), c.gravado);
        EXPECT_EQ(mensagens(), c.mensagens);
    }
}

} // namespace
