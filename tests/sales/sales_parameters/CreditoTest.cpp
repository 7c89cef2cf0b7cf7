// "Crédito e Cobrança": the hours of the automatic processes, the blocking
// groups' switches, customer situations and the reminder's automatic text,
// the collection users written at once and the buttons of the largest
// accumulation and exposure.
#include "AbasFixture.h"

#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "platform/ui/GridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QRadioButton>

namespace {

// Each test runs against rows seeded in SetUp and opens the detail form through altera, whose
// lambda receives the form. The tests drive controls by name, answer dialogs and searches from
// prepared lists, then compare the row, the messages and the database tables. Most lambdas finish
// by cancelling the row, so what stays in the tables is what the form wrote by itself.
class CreditoTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        // The rows are chosen as opposites. Auto text 4 belongs to process 1 and 5 to process 7,
        // so one is accepted as a reminder and the other is not. BIA already collects for company
        // 13, CAIO for company 12, so CAIO can still be added to 13. DITO is locked and SYSMAN
        // sits in SYSAUX, which the user search must leave out.
        script(S(R"(
            INSERT INTO KARVO_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO)
                 VALUES (1, 'BLQ', 'Bloqueado');
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (4, 'Vence hoje', 1);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (5, 'Preço', 7);
            INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (301, 'BIA', 1);
            INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (302, 'CAIO', 1);
            INSERT INTO SYS.USER$ (USER#, NAME, TYPE#, ACCOUNT_STATUS) VALUES (303, 'DITO', 1, 'LOCKED');
            INSERT INTO SYS.USER$ (USER#, NAME, TYPE#, DEFAULT_TABLESPACE) VALUES (304, 'SYSMAN', 1, 'SYSAUX');
            INSERT INTO KARVO_VEN.PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO) VALUES (13, 'BIA');
            INSERT INTO KARVO_VEN.PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO) VALUES (12, 'CAIO');
        )"));
    }

    void TearDown() override
    {
        // The modal hook outlives a test, and the hook set by the dialogs test captures that
        // test's locals by reference. It is emptied before the base teardown so that no later
        // dialog calls into dead variables.
        sales::subdialogos::modal() = {};
        AbasFixture::TearDown();
    }

    // Types an hour into an edit and leaves it: false when the exit refused.
    static bool saiHora(TF_ParametrosVendaDetalhe &f, const char *edit, const char *typed)
    {
        auto *e = f.engine->find<kv::DbEdit>(S(edit));
        EXPECT_NE(e, nullptr) << edit;
        // A googletest ASSERT needs a void function, so a missing edit is reported by the EXPECT
        // above and the helper leaves by hand before using the pointer.
        if (!e)
            return false;
        e->setFocus();
        // Selecting and deleting first removes the hour already shown. With an empty typed text
        // the edit is therefore left blank, which is how the midnight case is made.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (*typed)
            QTest::keyClicks(e, S(typed));
        // The text must be taken over even for hours that are refused later, so a refusal can come
        // from the exit handler alone.
        EXPECT_TRUE(e->updateRecord());
        try {
            // The exit handler is called directly and signals a refusal with kv::Abort. Another
            // kind of exception is not caught and fails the test.
            e->link().onExit();
        } catch (const kv::Abort &) {
            return false;
        }
        return true;
    }
};

TEST_F(CreditoTest, HoursAreRangeCheckedAndStoredAsAFractionOfADayInTheirOwnColumn)
{
    struct Case {
        const char *edit;
        const char *column;
        const char *typed;
        const char *shown; // empty: refused
        double stored;
    };
    // The cases run in order and share one row. "213" lacks its last digit and is completed to
    // 21:30, stored as 21/24 + 30/1440 = 0.89583. The later "1275" and "8:00" on the same edit are
    // refused and must leave that 0.89583 in place. "2500" is refused too, and its column keeps
    // 0.5, a value that no case writes.
    const Case cases[] = {
        {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "213", "21:30", 21.0 / 24 + 30.0 / 1440},
        {"edtHoraPontualidade", "HR_EXECUCAO_JOB_PONTUALIDADE", "0745", "07:45", 7.0 / 24 + 45.0 / 1440},
        {"edtHoraInadimplencia", "HORA_BLOQUEIO_INADIMPLENCIA", "2359", "23:59", 23.0 / 24 + 59.0 / 1440},
        {"edtHrExecMEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "", "00:00", 0},
        {"edtHoraLembreteTitulo", "HORA_NOTIFICACAO_LEMBRETE_TIT", "0800", "08:00", 8.0 / 24},
        {"edtHrExec", "HR_EXECUCAO_MAIOR_ACUMULO", "2500", "", 0.5},
        {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "1275", "", 21.0 / 24 + 30.0 / 1440},
        // "8_:00": a blank inside the hour is no hour (not 80:00, not midnight).
        {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "8:00", "", 21.0 / 24 + 30.0 / 1440},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The hour edits are switched by their groups' boxes, and a disabled edit takes no
        // keyboard input, so the boxes are clicked before any typing.
        for (const char *box : {"chkAtivarControlePontualidade", "chkAtivarBloqueioPorInadimplencia",
                                "chkAtivarBloqueioInatividade", "chkAtivarAcumulo", "chkAtivarAcumuloMEC", "chkJob"})
            clica(f, box);
        poe(f, "HR_EXECUCAO_JOB_PONTUALIDADE", kv::Variant(0.25));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
            dialogs.clear();
            const bool aceito = saiHora(f, c.edit, c.typed);
            // The shown text also carries the expected outcome: an empty one means that the exit
            // must refuse, show the message and leave the column alone.
            EXPECT_EQ(aceito, *c.shown != 0);
            if (aceito) {
                EXPECT_EQ(f.engine->find<QLineEdit>(S(c.edit))->displayText(), S(c.shown));
                EXPECT_TRUE(mensagens().isEmpty());
            } else {
                EXPECT_EQ(mensagens(), QStringList{S("Atenção! Hora Inválida. Por favor verifique.")});
            }
            // The tolerance is far below one minute, which is 1/1440 or about 0.0007 of a day, so
            // an hour that is off by a minute fails.
            EXPECT_NEAR(f.row()[S(c.column)].asFloat(), c.stored, 1e-9);
        }
        // Each edit wrote only its own hour.
        EXPECT_NEAR(f.row()[S("HR_EXECUCAO_JOB_PONTUALIDADE")].asFloat(), 7.0 / 24 + 45.0 / 1440, 1e-9);
        // No accepted case wrote this column, so 0.5 here shows that five accepted hours in other
        // edits did not spill into it.
        EXPECT_NEAR(f.row()[S("HR_EXECUCAO_MAIOR_ACUMULO")].asFloat(), 0.5, 1e-9);
        f.row().cancel();
    });
}

TEST_F(CreditoTest, ArrearsBlockingFillsTheDefaultRoutineAndTheSituationWaitsForAlterarPara)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // These controls follow the blocking box alone. DBEdit3 and B_Situacao are left out
        // because they need a second box as well, and they are checked separately below.
        const char *grupo[] = {"dbChkBloqueioEmRede",
                               "edtMotivoBloqueio",
                               "edtDiasAtraso",
                               "edtHoraInadimplencia",
                               "chkAlterarSituacaoInadimplencia",
                               "chkExecutaBloqueioDiasUteis",
                               "edtRotinaInadimplencia"};
        for (const char *name : grupo)
            EXPECT_FALSE(habilitado(f, name)) << name;
        // The routine must start empty, otherwise the default found after the click would not
        // prove that the click filled it.
        EXPECT_TRUE(f.text(S("ROTINA_BLOQUEIO_INADIMPLENCIA")).isEmpty());

        clica(f, "chkAtivarBloqueioPorInadimplencia");
        EXPECT_EQ(f.text(S("PROCESSA_BLOQUEIO_AUTOMATICO")), S("1"));
        EXPECT_EQ(f.text(S("ROTINA_BLOQUEIO_INADIMPLENCIA")), S("KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
        for (const char *name : grupo)
            EXPECT_TRUE(habilitado(f, name)) << name;
        // With blocking on, the situation code and its search button still wait: both
        // chkAtivarBloqueioPorInadimplencia and chkAlterarSituacaoInadimplencia must be on.
        EXPECT_FALSE(habilitado(f, "DBEdit3"));
        EXPECT_FALSE(habilitado(f, "B_Situacao"));

        clica(f, "chkAlterarSituacaoInadimplencia");
        EXPECT_TRUE(habilitado(f, "DBEdit3"));
        EXPECT_TRUE(habilitado(f, "B_Situacao"));

        // A routine of the user's own is kept when the box goes off.
        poe(f, "ROTINA_BLOQUEIO_INADIMPLENCIA", kv::Variant(S("KARVO_FIN.PKG_CLIENTE.OUTRA")));
        // This second click switches the box off again. It disables the group but neither clears
        // the routine nor puts the default back over it.
        clica(f, "chkAtivarBloqueioPorInadimplencia");
        EXPECT_EQ(f.text(S("ROTINA_BLOQUEIO_INADIMPLENCIA")), S("KARVO_FIN.PKG_CLIENTE.OUTRA"));
        for (const char *name : grupo)
            EXPECT_FALSE(habilitado(f, name)) << name;
        f.row().cancel();
    });
}

TEST_F(CreditoTest, AShownRowSetsEveryGroupFromItsBoxes)
{
    // The row is changed in the database before the form opens, so the states below come from
    // showing the row and not from a click handler.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET PROCESSA_BLOQUEIO_AUTOMATICO = 1, ALTERAR_SITUACAO_BLOQUEIO_AUT = 1,
               PROCESSA_BLOQUEIO_INATIVIDADE = 1, PROCESSA_AUTO_DESBLOQUEIO = 1, DESBLOQUEIO_REDE = 1,
               PROCESSA_MAIOR_EXPOSICAO = 1, NOTIFICAR_TITULO_VENCENDO = 1, BO_PERMITE_OUTROS_EXCLUIR = 1,
               ATIVA_POLITICA_PONTUALIDADE = 0
         WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        struct Estado {
            const char *control;
            bool enabled;
        };
        // The pairs show that groups are independent and nested. PROCESSA_BLOQUEIO_INATIVIDADE = 1
        // enables edtUltimaCompraRealizada, yet DBEdit56 stays off because the inactivity
        // situation box is not set. Likewise exposure is on and its hour enabled, while
        // accumulation is not set, so edtHrExec and btn_Empresas stay disabled.
        const Estado estados[] = {
            {"edtMotivoBloqueio", true},
            {"DBEdit3", true},
            {"B_Situacao", true},
            {"edtUltimaCompraRealizada", true},
            {"DBEdit56", false},
            {"btnSituacaoInativo", false},
            {"DBEdit7", true},
            {"DBEdit8", false},
            {"btn_Empresas", false},
            {"edtHrExec", false},
            {"btn_ReprocessarMEC", true},
            {"edtHrExecMEC", true},
            {"edtHoraLembreteTitulo", true},
            {"btnAutoTextoLembrete", true},
            {"btn_Add_Usuario", true},
            {"btn_Del_Usuario", true},
            {"edtHoraPontualidade", false},
        };
        for (const Estado &e : estados)
            EXPECT_EQ(habilitado(f, e.control), e.enabled) << e.control;
        EXPECT_TRUE(visivel(f, "DBChkValidarExistenciaTitulosVencidos"));
        EXPECT_TRUE(f.isChecked(S("chkAtivarBloqueioPorInadimplencia")));
        EXPECT_FALSE(f.isChecked(S("chkAtivarAcumulo")));
        // Showing fills no default into the row.
        EXPECT_TRUE(f.text(S("ROTINA_BLOQUEIO_INADIMPLENCIA")).isEmpty());
        // Unblocking in a network of shops shows the overdue-titles check.
        clica(f, "DBCheckBox10");
        // The check was visible when the row was shown, so one click on the box is enough to hide
        // it: visibility follows the box while editing, not just on opening.
        EXPECT_FALSE(visivel(f, "DBChkValidarExistenciaTitulosVencidos"));
        f.row().cancel();
    });
}

TEST_F(CreditoTest, SituationsAndTheReminderTextAreLookedUp)
{
    struct Case {
        const char *edit;
        const char *column;
        const char *code;
        const char *description; // column the lookup fills
        const char *expected;
        const char *message; // empty: none, the exit passes
    };
    // The two kinds of lookup treat an unknown code differently. Situation "XYZ" passes the exit
    // silently with an empty description, while auto text 5, which exists but for process 7, is
    // refused with a message. For an auto text, 0 counts as not given: the description is emptied
    // and no message appears.
    const Case cases[] = {
        {"DBEdit3", "CODIGO_SITUACAO", "BLQ", "DESCRICAO_SITUACAO", "Bloqueado", ""},
        {"DBEdit8", "CODIGO_SITUACAO_DESBLOQUEIO", "XYZ", "DESCRICAO_SITUACAO_DESBLOQUEIO", "", ""},
        {"DBEdit56", "CODIGO_SITUACAO_INATIVO", "", "DESCRICAO_SITUACAO_INATIVO", "", ""},
        {"DBEdit83", "COD_SIT_CLI_PRECAD", "BLQ", "DESC_SIT_CLI_PRECAD", "Bloqueado", ""},
        {"edtAutoTextoLembrete", "ID_AUTO_TEXTO", "4", "DESC_AUTO_TEXTO_TITULO", "Vence hoje", ""},
        {"edtAutoTextoLembrete", "ID_AUTO_TEXTO", "0", "DESC_AUTO_TEXTO_TITULO", "", ""},
        // Another process's text is not a reminder's.
        {"edtAutoTextoLembrete", "ID_AUTO_TEXTO", "5", "DESC_AUTO_TEXTO_TITULO", "",
         "ATENÇÃO! Auto Texto não localizado. Por favor verifique."},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.code);
            dialogs.clear();
            // A stale description is planted first. Without it an empty result could simply mean
            // that the lookup never ran, and a found one could be left over from an earlier case.
            poe(f, c.description, kv::Variant(S("antes")));
            // An empty code is written as null and not as an empty text, since that is how a
            // cleared column looks to the lookup.
            poe(f, c.column, *c.code ? kv::Variant(S(c.code)) : kv::Variant::null());
            EXPECT_EQ(sai(f, c.edit), *c.message == 0);
            EXPECT_EQ(f.text(S(c.description)), S(c.expected));
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList());
            // The code stays, found or not.
            EXPECT_EQ(f.text(S(c.column)), S(c.code));
        }
        // The search writes the chosen code and looks it up.
        answers = {kv::Variant(S("BLQ"))};
        // Both boxes are needed before the search button is enabled: one for the inactivity group,
        // one for changing the situation within it.
        clica(f, "chkAtivarBloqueioInatividade");
        clica(f, "chkAlterarSituacaoInatividade");
        clica(f, "btnSituacaoInativo");
        EXPECT_EQ(f.text(S("DESCRICAO_SITUACAO_INATIVO")), S("Bloqueado"));
        // A single recorded search shows that the lookups on exit in the loop above opened none.
        ASSERT_EQ(pesquisas.size(), 1);
        EXPECT_TRUE(pesquisas.front().contains(S("karvo_fin.situacao_cliente")));
        f.row().cancel();
    });
}

TEST_F(CreditoTest, CollectionUsersComeFromTheDatabaseUsersNotListedAndAreWrittenAtOnce)
{
    // The names are ordered so that the joined text can be compared directly, and the filter keeps
    // company 12's CAIO out of it.
    const QString usuarios =
        S("SELECT USUARIO FROM KARVO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 13 ORDER BY USUARIO");
    // The buttons that add and remove users depend on this switch, so it is set before the form
    // opens.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET BO_PERMITE_OUTROS_EXCLUIR = 1 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("QParametroUsuarioCobranca"));
        ASSERT_NE(q, nullptr);
        // One record is BIA. Two would mean that the dataset also read CAIO, who is listed for
        // company 12.
        EXPECT_EQ(q->recordCount(), 1);

        answers = {kv::Variant(S("CAIO"))};
        clica(f, "btn_Add_Usuario");
        ASSERT_EQ(pesquisas.size(), 1);
        // What the search offers: the users of the database not yet listed for this company.
        QSqlQuery oferta(admin);
        // The recorded search text is really executed, so its SQL is checked along with its
        // filter. By now CAIO has been added to company 13, which is why BIA, listed from the
        // start, stands for the users already taken.
        ASSERT_TRUE(oferta.exec(pesquisas.front())) << pesquisas.front().toStdString();
        QStringList oferecidos;
        while (oferta.next())
            oferecidos << oferta.value(0).toString();
        EXPECT_TRUE(oferecidos.contains(S("KARVO")));
        EXPECT_FALSE(oferecidos.contains(S("BIA")));
        EXPECT_FALSE(oferecidos.contains(S("KARVO_USER"))); // a role
        EXPECT_FALSE(oferecidos.contains(S("DITO")));       // a locked account
        EXPECT_FALSE(oferecidos.contains(S("SYSMAN")));     // a system account
        EXPECT_EQ(linhas(usuarios), S("BIA,CAIO"));
        // The open dataset must show the new user as well as the table, without the form being
        // reopened.
        EXPECT_EQ(q->recordCount(), 2);

        // Removing asks first; No keeps the user.
        dialogs.answer(kv::DialogResult::No);
        clica(f, "btn_Del_Usuario");
        EXPECT_EQ(linhas(usuarios), S("BIA,CAIO"));
        // Two rounds remove the two users. Messages are cleared in each round so that exactly one
        // question per removal is expected.
        for (int i = 0; i < 2; ++i) {
            dialogs.clear();
            dialogs.answer(kv::DialogResult::Yes);
            clica(f, "btn_Del_Usuario");
            EXPECT_EQ(mensagens(), QStringList{S("Você tem certeza que deseja excluir o registro?")});
        }
        EXPECT_EQ(linhas(usuarios), S(""));
        // Removing the last user must leave the dataset open and empty, not closed, so the grid
        // can take a new user afterwards.
        EXPECT_TRUE(q->active());
        EXPECT_EQ(q->recordCount(), 0);
        // The other company's user is untouched.
        EXPECT_EQ(valor(S("SELECT USUARIO FROM KARVO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 12")),
                  S("CAIO"));
        f.row().cancel();
    });
    // Written at once: closing without saving keeps them as they are.
    EXPECT_EQ(linhas(usuarios), S(""));
}

TEST_F(CreditoTest, EmpresasAndReprocessarOpenTheirDialogs)
{
    // The buttons of accumulation and exposure are disabled while their group is off, so both
    // groups are switched on in advance.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1 "
             "WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        struct Case {
            const char *button;
            const char *title;
            bool companies; // the dialog lists the companies, open when shown
        };
        const Case cases[] = {
            {"btn_Empresas", "Participa Crédito e Cobrança", true},
            {"btn_EmpresasMEC", "Participa Crédito e Cobrança", true},
            {"btn_Reprocessar", "Reprocessar Maior Acúmulo", false},
            {"btn_ReprocessarMEC", "Reprocessar Maior Exposição Cliente", false},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.button);
            // A QPointer turns null when its object is destroyed, which lets the test see the
            // dialog's release without touching a dead pointer.
            QPointer<QDialog> shown;
            QString titulo;
            bool listaAberta = false;
            // The hook takes the place of running the dialog and returns 0 at once, so nothing
            // waits for input. Title and dataset are read inside it because the dialog is gone
            // later.
            sales::subdialogos::modal() = [&](QDialog &d) {
                shown = &d;
                titulo = d.windowTitle();
                const auto *lista = d.findChild<kv::Query *>(S("Q_EmpresaFilial"));
                listaAberta = lista && lista->active();
                return 0;
            };
            clica(f, c.button);
            // The dialog must still exist right after the click. It is released later through the
            // event loop, which the wait at the end of the case keeps turning.
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(titulo, S(c.title));
            EXPECT_EQ(listaAberta, c.companies);
            // Released after use.
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }));
        }
    });
}

// Credit analysis: the tiers, their users and the limit users.
class AnaliseCreditoTest : public CreditoTest {
protected:
    void SetUp() override
    {
        CreditoTest::SetUp();
        // The flags switch on credit analysis and the use of tiers. The two tiers, 100 to 200 and
        // 1000 to 2000, leave room below, between and above them, so that new ranges can be
        // accepted as well as refused.
        script(S(R"(
            UPDATE KARVO_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1
             WHERE CODIGO_EMPRESA = 13;
            INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (300, 'ANA', 1);
            INSERT INTO KARVO_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL)
                 VALUES (901, 100, 200);
            INSERT INTO KARVO_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL)
                 VALUES (902, 1000, 2000);
        )"));
    }

    // Shows "Análise Crédito" (its tiers are read then).
    static void mostraAnalise(TF_ParametrosVendaDetalhe &f)
    {
        // The tier datasets are not open before this page is shown, so a test calls this before it
        // uses them.
        f.mostraPagina(S("pgCreditoCobranca"), S("Análise Crédito"));
    }

    static kv::Query *alcadas(TF_ParametrosVendaDetalhe &f)
    {
        return f.findChild<kv::Query *>(S("Qr_Alcada_Limite_Credito"));
    }
    static kv::Query *usuariosAlcada(TF_ParametrosVendaDetalhe &f)
    {
        return f.findChild<kv::Query *>(S("Qr_Alcada_Limite_Credito_Usuario"));
    }
    static void menu(TF_ParametrosVendaDetalhe &f, const char *item)
    {
        QAction *a = f.findChild<QAction *>(S(item));
        // The ASSERT leaves just this helper: a missing item is reported and the calling test goes
        // on.
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }
    // Posts a dataset as a grid's move does: false when its check refused.
    static bool posta(kv::Dataset &ds)
    {
        try {
            ds.post();
        } catch (const kv::Abort &) {
            // After a refusal the dataset is still inserting or editing, so the caller must cancel
            // before it moves or appends again.
            return false;
        }
        return true;
    }
};

TEST_F(AnaliseCreditoTest, TierOverlapTable)
{
    struct Case {
        const char *inicial; // empty: not given
        const char *final_;
        const char *message; // empty: accepted
    };
    const char *sobreposta = "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!";
    // The refused ranges meet a tier in each way: touching an end (200 to 300), lying inside (120
    // to 150), enclosing it (50 to 250) and reaching across both (150 to 1500). 201 to 300 and
    // 2000.01 to 5000 pass because they begin just beyond a bound. 300 to 250 lies in the free
    // gap, so the order of its values alone refuses it.
    const Case cases[] = {
        {"200", "300", sobreposta}, // bounds included
        {"50", "100", sobreposta},
        {"120", "150", sobreposta},
        {"50", "250", sobreposta},
        {"150", "1500", sobreposta},
        {"201", "300", ""},
        {"10", "99.99", ""},
        {"2000.01", "5000", ""},
        {"300", "250", "Atenção! O Valor Final [ 250 ] não pode ser Menor que Valor Inicial [ 300 ]."},
        {"", "10", "Atenção! É obrigatório informar o Valor Inicial da Alçada."},
        {"10", "", "Atenção! É obrigatório informar o Valor Final da Alçada."},
    };
    // The seeded tiers are left out of the count, so it is 1 after an accepted case and 0 after a
    // refused one.
    const QString outras =
        S("SELECT COUNT(*) FROM KARVO_VEN.ALCADA_LIMITE_CREDITO WHERE ID_ALCADA_LIMITE_CREDITO NOT IN (901, 902)");
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraAnalise(f);
        kv::Query *q = alcadas(f);
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->active());
        EXPECT_EQ(q->recordCount(), 2);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.inicial) + " - " + c.final_);
            dialogs.clear();
            menu(f, "MenuItem4");
            ASSERT_EQ(q->state(), kv::DatasetState::Insert);
            // A value that is not given is left unset. Writing 0 instead would give the field a
            // value and miss the check for a required one.
            if (*c.inicial)
                (*q)[S("VALOR_INICIAL")].setValue(kv::Variant(QString::fromLatin1(c.inicial).toDouble()));
            if (*c.final_)
                (*q)[S("VALOR_FINAL")].setValue(kv::Variant(QString::fromLatin1(c.final_).toDouble()));
            const bool aceita = posta(*q);
            EXPECT_EQ(aceita, *c.message == 0);
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList());
            // An accepted tier is in the table at once; a refused one nowhere.
            EXPECT_EQ(valor(outras), aceita ? S("1") : S("0"));
            if (aceita) {
                // The accepted tier is deleted behind the dataset's back, then the dataset is
                // reopened to forget it. If 201 to 300 stayed, the next accepted case, 10 to
                // 99.99, would count 2 instead of 1.
                script(
                    S("DELETE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO WHERE ID_ALCADA_LIMITE_CREDITO NOT IN (901, 902)"));
                q->close();
                q->open();
            } else {
                q->cancel();
            }
        }
        // A tier's own bounds do not overlap it.
        ASSERT_TRUE(q->locate(S("ID_ALCADA_LIMITE_CREDITO"), kv::Variant(901)));
        // Tier 901 is stored as 100 to 200 and becomes 100 to 250. The new range overlaps its own
        // stored one, so the overlap check has to leave out the tier being edited.
        menu(f, "MenuItem5");
        (*q)[S("VALOR_FINAL")].setValue(kv::Variant(250.0));
        EXPECT_TRUE(posta(*q));
        EXPECT_EQ(
            valor(S("SELECT VALOR_FINAL FROM KARVO_VEN.ALCADA_LIMITE_CREDITO WHERE ID_ALCADA_LIMITE_CREDITO = 901")),
            S("250"));
        f.row().cancel();
    });
}

TEST_F(AnaliseCreditoTest, TierUsersAreEmployeesOncePerTierAndKeepTheirTier)
{
    const QString usuarios = S("SELECT ID_ALCADA_LIMITE_CREDITO || ':' || USUARIO || ':' || OPERACAO "
                               "FROM KARVO_VEN.ALCADA_LIMITE_CREDITO_USUARIO ORDER BY 1");
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraAnalise(f);
        kv::Query *tiers = alcadas(f), *q = usuariosAlcada(f);
        // The tier must be current before a user is added, because the new user takes the tier
        // from it.
        ASSERT_TRUE(tiers->locate(S("ID_ALCADA_LIMITE_CREDITO"), kv::Variant(901)));
        ASSERT_TRUE(q->active());

        // Chosen in the search: employees that are database users, not yet in the tier.
        answers = {kv::Variant(S("ANA"))};
        menu(f, "MenuItem7");
        ASSERT_EQ(pesquisas.size(), 1);
        EXPECT_TRUE(pesquisas.front().contains(S("ALL_USERS")));
        EXPECT_EQ(linhas(usuarios), S("901:ANA:A"));

        struct Case {
            double tier;
            const char *typed;
            const char *message; // empty: accepted
        };
        // The typed name is put in upper case before it is checked and stored: "ana" is refused in
        // tier 901 as ANA, and in tier 902 it is written as 902:ANA:A.
        const Case cases[] = {
            {901, "ana", "Usuário ANA já cadastrado para a faixa 100 a 200!"},
            {901, "BIA", "Usuário não cadastrado!"}, // a database user who is no employee
            {901, "", "Atenção! É obrigatório informar o Usuário."},
            {902, "ana", ""}, // the same user in another tier
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            dialogs.clear();
            // Moving to the case's tier comes before the append, so that the same user can be
            // tried against 901 and then 902.
            ASSERT_TRUE(tiers->locate(S("ID_ALCADA_LIMITE_CREDITO"), kv::Variant(c.tier)));
            q->append();
            EXPECT_EQ((*q)[S("OPERACAO")].asString(), S("A"));
            if (*c.typed)
                (*q)[S("USUARIO")].setValue(kv::Variant(S(c.typed)));
            const bool aceito = posta(*q);
            EXPECT_EQ(aceito, *c.message == 0);
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList());
            if (!aceito)
                q->cancel();
        }
        EXPECT_EQ(linhas(usuarios), S("901:ANA:A,902:ANA:A"));

        // A tier with users stays; a user goes after the question.
        dialogs.clear();
        // The last case left tier 902 current, with ANA in it, so deleting the tier is refused.
        // The steps that follow remove that user and then the tier, which leaves 901 alone.
        menu(f, "MenuItem6");
        EXPECT_EQ(mensagens(), QStringList{S("Existe Usuários Autorizados Cadastrado para essa faixa.")});
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
        menu(f, "MenuItem9");
        EXPECT_EQ(mensagens(), QStringList{S("Deseja excluir registro?")});
        EXPECT_EQ(linhas(usuarios), S("901:ANA:A"));
        dialogs.answer(kv::DialogResult::Yes);
        menu(f, "MenuItem6");
        EXPECT_EQ(linhas(S("SELECT ID_ALCADA_LIMITE_CREDITO FROM KARVO_VEN.ALCADA_LIMITE_CREDITO ORDER BY 1")),
                  S("901"));
        f.row().cancel();
    });
    // Without any tier a user cannot be added.
    script(S("DELETE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO_USUARIO; DELETE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO;"));
    // The form is opened afresh after the tables were emptied, so that its datasets read no tier.
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraAnalise(f);
        dialogs.clear();
        menu(f, "MenuItem7");
        EXPECT_EQ(mensagens(), QStringList{S("Atenção! Não existe faixa de Alçada Cadastrado.")});
        f.row().cancel();
    });
}

TEST_F(AnaliseCreditoTest, NaoUtilizaHidesTheTiersAndShowsAprovarOfTheLimitUsers)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraAnalise(f);
        auto *grid = f.engine->find<kv::GridView>(S("gridAnaliseCredito"));
        ASSERT_NE(grid, nullptr);
        const int aprovar = grid->columnOf(S("APROVAR_CREDITO"));
        EXPECT_TRUE(visivel(f, "Pn_AlcadaParaAprovacao"));
        EXPECT_FALSE(grid->isColumnVisible(aprovar));
        EXPECT_TRUE(habilitado(f, "Grid_Alcadas"));
        auto *rg = f.engine->find<kv::DbRadioGroup>(S("RG_AlcadaParaAprovacao"));
        ASSERT_NE(rg, nullptr);
        const auto itens = rg->findChildren<QRadioButton *>();
        ASSERT_EQ(itens.size(), 2);
        // The second radio item writes 0 to ALCADA_APROVAR_AVFINANCEIRA, which the setup had at 1.
        // Tiers and the approval column exclude each other: the panel disappears, the column
        // appears and the tier dataset is closed.
        itens.at(1)->click();
        EXPECT_EQ(f.text(S("ALCADA_APROVAR_AVFINANCEIRA")), S("0"));
        EXPECT_FALSE(visivel(f, "Pn_AlcadaParaAprovacao"));
        EXPECT_TRUE(grid->isColumnVisible(aprovar));
        EXPECT_FALSE(alcadas(f)->active());
        // The activation box switches the whole page.
        clica(f, "chkAtivarControleAnaliseCredito");
        // The setup had activated the control, so the click above turns it off, and controls from
        // different parts of the page must follow.
        for (const char *name : {"btnAdicionaAnaliseCredito", "gridAnaliseCredito", "RG_DesbloqueioManualInativos",
                                 "Grid_UsuarioAutorizados", "SpB_CopiarRegrasAnaliseCredito"})
            EXPECT_FALSE(habilitado(f, name)) << name;
        f.row().cancel();
    });
}

TEST_F(AnaliseCreditoTest, LimitUsersAreWrittenAtOnceAndTheRulesCopiedToTheBranches)
{
    // Company 14 is tied to 13 as its branch. It has its own limit user, VELHO, so the copy must
    // show that it replaces the branch's list and does not merely add to it.
    script(S(R"(
        INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (14, 'Filial Catorze');
        INSERT INTO KARVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (14, 13);
        INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_ETQ_CLIENTE_EXPEDICAO) VALUES (14, 'N');
        INSERT INTO KARVO_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO)
             VALUES (900, 14, 'VELHO');
    )"));
    // The last two digits are the request and approval flags side by side: "13:ANA:10" is ANA of
    // company 13 who may request but not approve.
    const QString limites = S("SELECT CODIGO_EMPRESA || ':' || USUARIO || ':' || SOLICITAR_CREDITO || "
                              "APROVAR_CREDITO FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO ORDER BY 1");
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraAnalise(f);
        // Nothing to copy yet.
        script(S("DELETE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO"));
        // The tiers were deleted by script, so the dataset is reopened to see that none are left.
        // With no limit user for company 13 either, the copy has nothing to work on.
        alcadas(f)->close();
        alcadas(f)->open();
        clica(f, "SpB_CopiarRegrasAnaliseCredito");
        EXPECT_EQ(mensagens(), QStringList{S("Não existe parametrização para ser copiada.")});

        dialogs.clear();
        // Two answers are queued because the button is clicked twice. The second click chooses ANA
        // again to reach the message about a user already listed.
        answers = {kv::Variant(S("ANA")), kv::Variant(S("ANA"))};
        clica(f, "btnAdicionaAnaliseCredito");
        ASSERT_EQ(pesquisas.size(), 1);
        EXPECT_TRUE(pesquisas.front().contains(S("ALL_USERS")));
        EXPECT_EQ(linhas(limites), S("13:ANA:00,14:VELHO:00"));
        // Already listed.
        clica(f, "btnAdicionaAnaliseCredito");
        EXPECT_EQ(mensagens(), QStringList{S("Usuário Já Selecionado, Selecione Outro!")});

        // The request box is written with the user.
        kv::Query *q = f.engine->child(S("Q_AnaliseCredito"));
        q->edit();
        (*q)[S("SOLICITAR_CREDITO")].setValue(kv::Variant(1));
        // Posting the dataset writes the flag to the table straight away, without the form's save
        // button.
        q->post();
        EXPECT_EQ(linhas(limites), S("13:ANA:10,14:VELHO:00"));

        // The row's approval settings, saved first, travel to the branch.
        poe(f, "APROVAR_DESBLOQ_INADIMPLENTE", kv::Variant(2));
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
        // The 2 is still a pending edit of the row at this point. The copy has to save it first,
        // which is why company 13's own table row is checked for it further down.
        clica(f, "SpB_CopiarRegrasAnaliseCredito");
        EXPECT_EQ(mensagens(), (QStringList{S("Deseja copiar essas regras para todas as filiais relacionadas a essa "
                                              "empresa?"),
                                            S("Copia realizada com sucesso")}));
        // VELHO is gone from the branch and ANA arrives with her flags, so the branch ends with
        // the same list as company 13.
        EXPECT_EQ(linhas(limites), S("13:ANA:10,14:ANA:10"));
        EXPECT_EQ(valor(S("SELECT APROVAR_DESBLOQ_INADIMPLENTE || '/' || ATIVAR_CONTROLE_ANALI_CREDITO FROM "
                          "KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 14")),
                  S("2/1"));
        EXPECT_EQ(valor(S("SELECT APROVAR_DESBLOQ_INADIMPLENTE FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S("2"));

        // Deleting a limit user asks and writes at once.
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "btnExcluiAnaliseCredito");
        EXPECT_EQ(mensagens(), QStringList{S("Deseja excluir registro?")});
        // The copied row of company 14 survives: a deletion in company 13 does not reach the
        // branches.
        EXPECT_EQ(linhas(limites), S("14:ANA:10"));
        // The editor's row is still the one it edits.
        EXPECT_EQ(f.MainTable, lista->MainTable);
        f.row().cancel();
    });
}

} // namespace
