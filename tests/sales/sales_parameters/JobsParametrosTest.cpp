// The server jobs of the automatic processes as the save of the parameter row
// keeps them: created, kept, moved for every company that shares them,
// dropped with the last company, undone with a refused save.
#include "tests/sales/shell/SalesFixture.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "sales/sales_parameters/JobsParametros.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/shell/RotinasXE.h"

#include <QLocale>
#include <QSqlQuery>

#include <memory>

namespace {

using kv::S;

using Valores = std::vector<std::pair<const char *, kv::Variant>>;

// One row of the server's job queue, with the members in the column order that jobs() selects,
// since it fills them by position.
struct Job {
    qint64 numero;
    QDateTime proxima;
    QString intervalo;
    QString corpo;
    // Compares all four members, so a test that expects an unchanged queue also catches a job made
    // again under another number, date or body.
    bool operator==(const Job &) const = default;
};

// Fixture with two companies that each have a parameter row, so a test can tell what one company's
// save does to a job the other one shares.
class JobsTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect(S("DEFAULT COMPANY=1"));
        // Both rows carry the cancellation write-off and instruction codes, because a save refuses
        // a row without them before a test gets to its own point.
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA UM');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'EMPRESA DOIS');
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO)
                 VALUES (1, 1, 1);
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO)
                 VALUES (2, 1, 1);
        )"));
        // The server clock stands still at 14 December 2026, 10:30. The next dates expected below
        // are counted from it, which puts them on 15 December.
        standin::erpdb::setServerTime(sales::dbxConnection().connection(),
                                      QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
        lista = std::make_unique<TF_ParametrosVenda>();
    }
    void TearDown() override
    {
        // The list was built after the base fixture's SetUp, so it goes before the base fixture's
        // TearDown.
        lista.reset();
        SalesFixture::TearDown();
    }

    // Saves the company's row with the values, as the editor's save does (one
    // transaction); false when a rule refused it.
    bool salva(int empresa, const Valores &valores, std::vector<kv::DialogResult> respostas = {})
    {
        // Messages of an earlier save are dropped, so a test may count the messages of its last
        // call alone. The answers are queued before the post because the question comes up while
        // it runs.
        dialogs.clear();
        for (kv::DialogResult r : respostas)
            dialogs.answer(r);
        // The list is read again for each save. An earlier save may have written the shared hour
        // and job number into this company's row too, and a stale row would hide that.
        lista->btnLocalizaClick();
        kv::Query &t = *lista->MainTable;
        EXPECT_TRUE(t.locate(S("CODIGO_EMPRESA"), kv::Variant(empresa)));
        t.edit();
        // Hours are given as text through the DESC_ columns, as a user types them. The tests then
        // read the stored fraction of a day from the base column.
        for (const auto &[coluna, valor] : valores)
            t[QString::fromLatin1(coluna)].setValue(valor);
        kv::Database &db = sales::dbxConnection();
        // The transaction is open before the post, since the job changes made by the save have to
        // be undone together with the row.
        db.startTransaction();
        try {
            t.post();
            db.commit();
            // The pending changes are marked as applied only after the database has committed. A
            // failed commit must not leave the dataset believing that its row is stored.
            t.commitUpdates();
            return true;
        } catch (const kv::Abort &) {
            // The rollback undoes the database side, while cancel and cancelUpdates bring the
            // dataset back out of the edit. Only an Abort counts as a refusal; another exception
            // leaves the helper and fails the test.
            db.rollback();
            t.cancel();
            t.cancelUpdates();
            return false;
        }
    }

    // The queue as the server holds it, sorted by number, so that two readings compare element by
    // element and back() is the job with the largest number.
    std::vector<Job> jobs()
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(S("SELECT JOB, NEXT_DATE, INTERVAL, WHAT FROM SYS.DBA_JOBS ORDER BY JOB")));
        std::vector<Job> out;
        while (q.next())
            out.push_back(
                {q.value(0).toLongLong(), q.value(1).toDateTime(), q.value(2).toString(), q.value(3).toString()});
        return out;
    }
    // Reads a stored value past the dataset. The column name goes into the text because a
    // placeholder can stand only for a value. A missing row fails the test, so it can't pass for a
    // null column.
    QVariant coluna(const char *nome, int empresa)
    {
        QSqlQuery q(admin);
        q.prepare(S("SELECT %1 FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E").arg(QString::fromLatin1(nome)));
        q.bindValue(S(":E"), empresa);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0);
    }

    std::unique_ptr<TF_ParametrosVenda> lista;
};

// The job body is compared to the letter, so the runs of blanks are part of the expected value.
const QString kCorpoCancelamento =
    S(" begin      KARVO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ");

TEST_F(JobsTest, NotificationAndCancellationJobsAreCreatedOnceAndKeptForTheSameHour)
{
    // The auto text goes with the notification flag: without it the save is refused, as the table
    // of refused cases below shows.
    const Valores liga = {{"NOTIFICAR_TITULO_VENCENDO", 1},
                          {"ID_AUTO_TEXTO", 4},
                          {"DESC_HORA_NOTIF_LEMBRETE_TIT", "06:00"},
                          {"CANCELAR_AUT_PEDIDOS", 1},
                          {"DESC_HR_EXECUCAO_CANCEL_PED", "07:30"}};
    // If a rule refuses the row, its message is printed with the failure.
    ASSERT_TRUE(salva(1, liga)) << (dialogs.last() ? dialogs.last()->text.toStdString() : "");
    const std::vector<Job> criados = jobs();
    ASSERT_EQ(criados.size(), 2u);
    const qint64 cancelamento = coluna("NUMERO_JOB_CANCEL_PEDIDO", 1).toLongLong();
    EXPECT_NE(cancelamento, 0);
    // The notification job has the fixed number 200001, while the other one's is assigned by the
    // save. The two are told apart by number, so their order in the queue doesn't matter.
    const Job &canc = criados[0].numero == 200001 ? criados[1] : criados[0];
    const Job &notif = criados[0].numero == 200001 ? criados[0] : criados[1];
    EXPECT_EQ(notif.numero, 200001);
    EXPECT_EQ(notif.proxima, QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    // 06:00 is 6/24 = 0.25 of a day. The interval counts from midnight of the following day, so a
    // late or long run doesn't shift the next one.
    EXPECT_EQ(notif.intervalo, S("trunc(SYSDATE) + 1 +  0.25"));
    EXPECT_EQ(notif.corpo, S(" begin      KARVO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end; "
                             "            "));
    EXPECT_EQ(canc.numero, cancelamento);
    EXPECT_EQ(canc.proxima, QDateTime(QDate(2026, 12, 15), QTime(7, 30)));
    EXPECT_EQ(canc.corpo, kCorpoCancelamento);
    // 07:30 is stored as 7.5/24 = 0.3125 of a day.
    EXPECT_DOUBLE_EQ(coluna("HR_EXECUCAO_JOB_CANCEL_PEDIDO", 1).toDouble(), 7.5 / 24);

    // With no values the row is still edited and posted, so this is a plain second save. The
    // comparison covers the numbers and dates as well.
    ASSERT_TRUE(salva(1, {}));
    EXPECT_EQ(jobs(), criados) << "the same hours leave the jobs as they are";
    EXPECT_EQ(coluna("NUMERO_JOB_CANCEL_PEDIDO", 1).toLongLong(), cancelamento);
}

TEST_F(JobsTest, ANewNotificationHourMovesTheOneJobForEveryCompanyThatNotifies)
{
    const auto liga = [](const char *hora) {
        return Valores{{"NOTIFICAR_TITULO_VENCENDO", 1}, {"ID_AUTO_TEXTO", 4}, {"DESC_HORA_NOTIF_LEMBRETE_TIT", hora}};
    };
    // Company 2 creates the job at 06:00, then company 1 saves 07:00. No answer is queued for the
    // second save: this job moves without the question that the cancellation job asks.
    ASSERT_TRUE(salva(2, liga("06:00")));
    ASSERT_TRUE(salva(1, liga("07:00")));
    std::vector<Job> depois = jobs();
    ASSERT_EQ(depois.size(), 1u);
    EXPECT_EQ(depois[0].numero, 200001);
    EXPECT_EQ(depois[0].proxima, QDateTime(QDate(2026, 12, 15), QTime(7, 0)));
    // Company 2 stored 6/24 itself; the save of company 1 alone has turned it into 7/24.
    EXPECT_DOUBLE_EQ(coluna("HORA_NOTIFICACAO_LEMBRETE_TIT", 2).toDouble(), 7.0 / 24) << "copied to company 2";

    // Switching off goes company by company. The job must outlive the first one, with the same
    // hour, and end with the second.
    ASSERT_TRUE(salva(1, {{"NOTIFICAR_TITULO_VENCENDO", 0}}));
    EXPECT_EQ(jobs(), depois) << "company 2 still notifies";
    ASSERT_TRUE(salva(2, {{"NOTIFICAR_TITULO_VENCENDO", 0}}));
    EXPECT_TRUE(jobs().empty());
}

TEST_F(JobsTest, ASecondCompanyWithAnotherHourIsAskedAndMovesTheSharedJobForBoth)
{
    ASSERT_TRUE(salva(1, {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}}));
    const std::vector<Job> antes = jobs();
    // The queue was empty, so this is number 1. The later move drops the only job and empties the
    // queue again, which is why the same number comes back.
    const qint64 primeiro = coluna("NUMERO_JOB_CANCEL_PEDIDO", 1).toLongLong();

    const Valores seisHoras = {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "06:00"}};
    // Answering No refuses the whole save: the queue keeps its 07:00 job and company 2 gets no job
    // number.
    EXPECT_FALSE(salva(2, seisHoras, {kv::DialogResult::No}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The question quotes the hour of the existing job, 07:00, and not the 06:00 being saved.
    EXPECT_EQ(dialogs.messages()[0].text,
              S("Atenção! Já existe um outro JOB cadastrado no horário: 07:00  , desejá realmente alterar o horário do "
                "JOB?"));
    EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Confirmation);
    EXPECT_EQ(jobs(), antes);
    EXPECT_TRUE(coluna("NUMERO_JOB_CANCEL_PEDIDO", 2).isNull());

    // The values are passed again because the refused save cancelled its edit.
    ASSERT_TRUE(salva(2, seisHoras, {kv::DialogResult::Yes}));
    const std::vector<Job> depois = jobs();
    ASSERT_EQ(depois.size(), 1u) << "one job for every company";
    // Dropped and made again under the next free number: one above the largest left in the queue.
    EXPECT_EQ(depois[0].numero, primeiro);
    EXPECT_EQ(depois[0].proxima, QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    // Both rows must point to the new job. A row left with an old number or hour would disagree
    // with the queue at its next save. 06:00 is 0.25.
    for (int empresa : {1, 2}) {
        EXPECT_EQ(coluna("NUMERO_JOB_CANCEL_PEDIDO", empresa).toLongLong(), depois[0].numero) << empresa;
        EXPECT_DOUBLE_EQ(coluna("HR_EXECUCAO_JOB_CANCEL_PEDIDO", empresa).toDouble(), 0.25) << empresa;
    }
}

TEST_F(JobsTest, TurningAProcessOffDropsItsJobOnlyWithTheLastCompany)
{
    const Valores liga = {{"ATIVA_POLITICA_PONTUALIDADE", 1}, {"DESC_HR_EXECUCAO_PONTUALIDADE", "05:00"}};
    ASSERT_TRUE(salva(1, liga));
    // The same hour as company 1, so the second company joins the job and no second one is made.
    ASSERT_TRUE(salva(2, liga));
    const std::vector<Job> compartilhado = jobs();
    ASSERT_EQ(compartilhado.size(), 1u);
    // The shared body names one company, the one that saved last. Company 1 created the job, yet
    // after the save of company 2 it carries Set_Empresa(2 ).
    EXPECT_TRUE(compartilhado[0].corpo.contains(S("karvo.pkg_karvo.Set_Empresa(2 )")));
    EXPECT_TRUE(compartilhado[0].corpo.contains(S("gerar_pontualidade_cliente")));

    // Only the number in company 1's own row is cleared; the job and the number in company 2's row
    // stay as they were.
    ASSERT_TRUE(salva(1, {{"ATIVA_POLITICA_PONTUALIDADE", 0}}));
    EXPECT_EQ(jobs(), compartilhado) << "company 2 still runs it";
    EXPECT_TRUE(coluna("NUMERO_JOB_PONTUALIDADE", 1).isNull());
    EXPECT_EQ(coluna("NUMERO_JOB_PONTUALIDADE", 2).toLongLong(), compartilhado[0].numero);

    ASSERT_TRUE(salva(2, {{"ATIVA_POLITICA_PONTUALIDADE", 0}}));
    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(coluna("NUMERO_JOB_PONTUALIDADE", 2).isNull());
}

TEST_F(JobsTest, TheExposureJobExistsOnlyWhileOnAndNamesNoUnboundArguments)
{
    ASSERT_TRUE(salva(1, {{"PROCESSA_MAIOR_EXPOSICAO", 1}, {"DESC_HR_EXECUCAO_MEC", "23:15"}}));
    std::vector<Job> criado = jobs();
    ASSERT_EQ(criado.size(), 1u);
    EXPECT_EQ(coluna("NUMERO_JOB_MAIOR_EXPOSICAO", 1).toLongLong(), criado[0].numero);
    // The server runs a job body without bind variables, so a name with a colon left in it would
    // make each run fail. The arguments must be written as literals, such as the 0 for p_cliente.
    EXPECT_FALSE(criado[0].corpo.contains(QLatin1Char(':'))) << criado[0].corpo.toStdString();
    EXPECT_TRUE(criado[0].corpo.contains(S("p_cliente => 0")));
    // At 10:30 on the 14th, 23:15 of the same day is still ahead, but the first run is set for the
    // following day.
    EXPECT_EQ(criado[0].proxima, QDateTime(QDate(2026, 12, 15), QTime(23, 15)));

    ASSERT_TRUE(salva(1, {}));
    EXPECT_EQ(jobs(), criado) << "rebuilt under its own number";

    ASSERT_TRUE(salva(1, {{"PROCESSA_MAIOR_EXPOSICAO", 0}}));
    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(coluna("NUMERO_JOB_MAIOR_EXPOSICAO", 1).isNull());
}

TEST_F(JobsTest, HoursAndTheArrearsRoutineAreCheckedBeforeAnyJob)
{
    // One refused save: the name for the trace, the values to set and the message that must
    // appear.
    struct Caso {
        const char *nome;
        Valores valores;
        const char *mensagem;
    };
    const char *semHoraInadimplencia =
        "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.";
    const char *rotinaRecusada =
        "A Rotina Bloqueio Inadimplência informada não é uma rotina do banco de dados. "
        "Informe o nome da rotina (esquema.pacote.rotina). Verifique a Bloqueio / Desbloqueio.";
    // An empty hour, letters and 25:00 all end in the same message as a missing hour. The two
    // routine cases give a valid 05:00, so the check gets as far as the routine. For the
    // cancellation, 00:00 is refused as well, being 0 of a day.
    const Caso casos[] = {
        {"empty hour", {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1}, {"DESC_HR_EXECUCAO_INADIMPLE", ""}}, semHoraInadimplencia},
        {"letters",
         {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1}, {"DESC_HR_EXECUCAO_INADIMPLE", "ab:cd"}},
         semHoraInadimplencia},
        {"hour past 23",
         {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1}, {"DESC_HR_EXECUCAO_INADIMPLE", "25:00"}},
         semHoraInadimplencia},
        {"statement after the routine",
         {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1},
          {"DESC_HR_EXECUCAO_INADIMPLE", "05:00"},
          {"ROTINA_BLOQUEIO_INADIMPLENCIA",
           "KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA; DELETE FROM KARVO_FIN.CLIENTE"}},
         rotinaRecusada},
        {"routine that does not exist",
         {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1},
          {"DESC_HR_EXECUCAO_INADIMPLE", "05:00"},
          {"ROTINA_BLOQUEIO_INADIMPLENCIA", "KARVO_FIN.PKG_CLIENTE.NAO_EXISTE"}},
         rotinaRecusada},
        {"cancellation at midnight",
         {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "00:00"}},
         "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."},
        {"notification without its auto text",
         {{"NOTIFICAR_TITULO_VENCENDO", 1}, {"DESC_HORA_NOTIF_LEMBRETE_TIT", "06:00"}},
         "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento."},
    };
    // A refused save is rolled back, so each case starts from the same stored row and an empty
    // queue.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(salva(1, c.valores));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, S(c.mensagem));
        EXPECT_TRUE(jobs().empty());
    }

    // A routine name in small letters with blanks around it is accepted, and the job body carries
    // it trimmed and in capitals.
    ASSERT_TRUE(salva(1, {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1},
                          {"DESC_HR_EXECUCAO_INADIMPLE", "05:00"},
                          {"ROTINA_BLOQUEIO_INADIMPLENCIA", " karvo_fin.pkg_cliente.bloqueio_inadimplencia "}}));
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs()[0].corpo,
              S(" begin      karvo.pkg_karvo.Set_Empresa(1 ) ;  KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;"
                "    COMMIT;        end;             "));
}

TEST_F(JobsTest, ARuleRefusedAfterTheJobsUndoesThemAndTheOtherCompaniesRows)
{
    ASSERT_TRUE(salva(2, {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}}));
    const std::vector<Job> antes = jobs();
    // Yes lets the job move to 06:00 and company 2's row follow. The charge-type flag then makes a
    // later rule refuse the row, when those changes are already in the transaction.
    EXPECT_FALSE(salva(
        1, {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "06:00"}, {"BUSCA_ESPECIE_COBRANCA_VENDA", 1}},
        {kv::DialogResult::Yes}));
    ASSERT_EQ(dialogs.messages().size(), 2u) << "the question, then the refusal after the jobs";
    EXPECT_EQ(jobs(), antes);
    // Back at 07:00, which shows that the hour copied into the other company's row was in the same
    // transaction as the refused row.
    EXPECT_DOUBLE_EQ(coluna("HR_EXECUCAO_JOB_CANCEL_PEDIDO", 2).toDouble(), 7.0 / 24);
    EXPECT_EQ(coluna("NUMERO_JOB_CANCEL_PEDIDO", 2).toLongLong(), antes[0].numero);
}

TEST_F(JobsTest, TheJobPackagesRefuseAnIntervalWithACommaATakenNumberAndAMissingJob)
{
    // Returns the result without asserting it, because several of the blocks below are expected to
    // fail.
    auto executa = [this](const QString &bloco) {
        QSqlQuery q(admin);
        return q.exec(bloco);
    };
    const QString cria = S("BEGIN KARVO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(5, SYSDATE, '%1', 'NULL;'); END;");
    // With a decimal comma the interval is no longer a single date expression, so the package
    // raises an error and no job is left behind.
    EXPECT_FALSE(executa(cria.arg(S("trunc(SYSDATE) + 1 +  0,25"))));
    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(executa(cria.arg(S("trunc(SYSDATE) + 1 +  0.25"))));
    EXPECT_FALSE(executa(cria.arg(S("trunc(SYSDATE) + 1 +  0.5")))) << "number 5 is taken";
    const QString apaga = S("BEGIN KARVO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(5); END;");
    // The first drop removes job 5; the second finds none and must fail.
    EXPECT_TRUE(executa(apaga));
    EXPECT_FALSE(executa(apaga));
    EXPECT_FALSE(executa(S("SELECT KARVO.PKG_NOTIFICACAO.PROXIMO_NUMERO_JOB FROM DUAL")))
        << "the packages have no numbering of their own: the save numbers its jobs";
}

TEST_F(JobsTest, ANewJobTakesTheNumberAboveTheLargestInTheQueue)
{
    ASSERT_TRUE(salva(1, {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "07:30"}}));
    EXPECT_EQ(coluna("NUMERO_JOB_CANCEL_PEDIDO", 1).toLongLong(), 1) << "an empty queue starts at 1";

    // Job 41 is put into the queue directly, past the save, to leave a gap above the cancellation
    // job's number 1.
    QSqlQuery q(admin);
    ASSERT_TRUE(q.exec(S("BEGIN KARVO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(41, SYSDATE, 'SYSDATE + 1', 'NULL;'); "
                         "END;")));
    ASSERT_TRUE(salva(1, {{"ATIVA_POLITICA_PONTUALIDADE", 1}, {"DESC_HR_EXECUCAO_PONTUALIDADE", "05:00"}}));
    // 41 + 1 = 42: the free numbers 2 to 40 are not filled.
    EXPECT_EQ(coluna("NUMERO_JOB_PONTUALIDADE", 1).toLongLong(), 42);
    EXPECT_EQ(jobs().back().numero, 42);
}

TEST(JobsTexto, IntervalIsWrittenWithAPointWhateverTheLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back before the
    // test ends. Otherwise later tests would format numbers the Brazilian way.
    const QLocale antes;
    // This locale writes 0.25 as 0,25, the form that the job package refuses.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(sales::parametros::textoIntervalo(0.25), S("trunc(SYSDATE) + 1 +  0.25"));
    EXPECT_EQ(sales::parametros::textoIntervalo(0), S("trunc(SYSDATE) + 1 +  0"));
    QLocale::setDefault(antes);
    // The time of day of the start is dropped: 14 December 17:05 goes back to midnight, plus one
    // day, plus 0.25, which gives 15 December 06:00.
    EXPECT_EQ(sales::parametros::proximaExecucao(QDateTime(QDate(2026, 12, 14), QTime(17, 5)), 0.25),
              QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    // A start at exactly midnight still moves to the next day, here across the year. 23.5/24 has
    // no exact binary form, yet the result must be 23:30 to the second.
    EXPECT_EQ(sales::parametros::proximaExecucao(QDateTime(QDate(2026, 12, 31), QTime(0, 0)), 23.5 / 24),
              QDateTime(QDate(2027, 1, 1), QTime(23, 30)));
}

} // namespace
