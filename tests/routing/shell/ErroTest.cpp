// The exception dialog and the road of the online accounting errors.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/U_DataModule_Library.h"
#include "routing/shell/U_Erro.h"
#include "routing/shell/U_ProcessarContabilizacaoInconsistencia.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

#include <QLabel>
#include <QTest>

namespace {

// Throws database-like errors inside routing::guarded and checks which dialog reports them. An
// ordinary error goes to F_Erro with a translated or shortened text; one that contains CTB_ONLINE
// goes to the inconsistency window if rows are waiting, and sends a clean-up statement either way.
// ModalCloser notes each dialog as name and message and closes it, so it must be alive before an
// error is raised. The fixture's statement log shows afterwards whether the clean-up was sent.
void falha(const QString &texto)
{
    routing::guarded([&] { throw kv::Error(texto); });
}

} // namespace

class Erro : public ShellDb {
protected:
    // With n = 2 this writes the keys K0 and K1. A failed assertion leaves just this helper, and
    // the calling test goes on.
    void inconsistencias(int n)
    {
        QSqlQuery q(db);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP "
                                              "(CODIGO_EMPRESA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                                              "VALUES (1, 'K%1', 'NF', 'D%1', 'Conta não encontrada %1')")
                                   .arg(i)));
    }
    // Counts INCONSISTENCIA_CONTABILIZACAO, not the _TMP table that inconsistencias() fills.
    int registradas()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO")).toInt();
    }
    // Shows that the statement was sent, not what it did to the tables.
    bool limpezaEnviada()
    {
        return log()
            .join(QLatin1Char('\n'))
            .contains(QStringLiteral("KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"));
    }
};

TEST_F(Erro, TwoExceptionsInARowAndTheTechnicalCopy)
{
    ModalCloser closer;
    bool fechouComEnter = false;
    // The flag is written anew for each dialog, so after two errors it tells of the second.
    closer.onModal = [&](QWidget *w) {
        QTest::keyClick(w, Qt::Key_Return);
        fechouComEnter = !w->isVisible();
    };
    falha(QStringLiteral("ORA-00001: unique constraint violated"));
    // The user sees the text without its ORA-20001 prefix and without the ORA-06512 line; the
    // technical copy below keeps both.
    falha(QStringLiteral("ORA-20001: Pedido bloqueado\nORA-06512: at line 3"));
    EXPECT_EQ(closer.seen, (QStringList{QStringLiteral("F_Erro|Registro já cadastrado."),
                                        QStringLiteral("F_Erro|Pedido bloqueado")}));
    EXPECT_TRUE(fechouComEnter);
    // F_Erro can still be read after closing and holds the latest message.
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("Pedido bloqueado"));
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(dialogs.clipboardText(),
              QStringLiteral("****** Mensagem Exibida ******\nPedido bloqueado\n\n****** Mensagem Técnica ******\n"
                             "ORA-20001: Pedido bloqueado\nORA-06512: at line 3\n"));
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
}

TEST_F(Erro, SilentAbortAndAFailingTranslation)
{
    ModalCloser closer;
    routing::guarded([] { kv::abort(); });
    EXPECT_TRUE(closer.seen.isEmpty());
    // The translation cannot run: the original message is shown.
    DataModule_Library->Database1->detach();
    // The same text as in the test above, where it came out translated.
    falha(QStringLiteral("ORA-00001: unique constraint violated"));
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("F_Erro|ORA-00001: unique constraint violated")});
}

TEST_F(Erro, OnlineAccountingWithRecordedInconsistencies)
{
    inconsistencias(2);
    ModalCloser closer;
    QString rodape;
    // Starts at -1 so that a hook that did not run differs from an empty grid.
    int linhas = -1;
    bool pdf = false;
    closer.onModal = [&](QWidget *w) {
        // Other dialogs also pass through this hook; the cast leaves them alone.
        auto *d = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(w);
        if (!d)
            return;
        rodape = d->footerTotal->text();
        linhas = d->cxGrid1->viewRowCount();
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("r.pdf"));
        // The report is read back inside the hook because the temporary folder goes away with it.
        // The first five bytes mark a PDF.
        if (d->gravaRelatorioPdf(file)) {
            QFile f(file);
            pdf = f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
        }
    };
    falha(QStringLiteral("ORA-20000: CTB_ONLINE - lote recusado"));
    // Nothing follows the bar because this window has no message, and a single entry means that
    // F_Erro did not open as well.
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia|")});
    EXPECT_EQ(rodape, QStringLiteral("Total:2"));
    EXPECT_EQ(linhas, 2);
    EXPECT_TRUE(pdf);
    EXPECT_EQ(registradas(), 0);
    EXPECT_TRUE(limpezaEnviada());
}

TEST_F(Erro, OnlineAccountingWithNothingRecordedStillTellsTheUser)
{
    ModalCloser closer;
    falha(QStringLiteral("ORA-20000: CTB_ONLINE - lote recusado"));
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("F_Erro|CTB_ONLINE - lote recusado")});
    EXPECT_TRUE(limpezaEnviada());
    // Case-sensitive: "ctb_online" takes the ordinary road, without the clean-up.
    standin::erpdb::clearStatementLog(db);
    falha(QStringLiteral("ctb_online"));
    // The log was emptied after the first error, whose clean-up would otherwise be found here.
    EXPECT_FALSE(limpezaEnviada());
}

TEST_F(Erro, OnlineAccountingCleanUpRunsWhenTheDialogFails)
{
    // One waiting row is enough to choose the inconsistency window, whose creation then fails.
    inconsistencias(1);
    // The dialog's creation needs the company's name: without the table it fails.
    QSqlQuery(db).exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(3); END;"));
    standin::erpdb::runScript(db, QStringLiteral("DROP TABLE KARVO_FIS.EMPRESA"));
    ModalCloser closer;
    falha(QStringLiteral("ORA-20000: CTB_ONLINE - lote recusado"));
    EXPECT_TRUE(limpezaEnviada());
    EXPECT_EQ(registradas(), 0);
    // One dialog in all: the failed window leaves no entry, and F_Erro reports instead. Its
    // wording is left open.
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen.at(0).startsWith(QStringLiteral("F_Erro|"))) << closer.seen.at(0).toStdString();
}
