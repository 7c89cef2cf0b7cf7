// Start-up, hand-over of the host's session, the clock check and shut-down.
#include "routing/shell/Localizacao.h"
#include "routing/shell/U_DataModule_Library.h"
#include "routing/shell/U_Erro.h"
#include "routing/shell/C_PesquisaGlobal.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

#include <QFile>

using Row = std::tuple<QString, QString, int>;

TEST_F(ShellDb, HandOverRowsBecomeTheParameterList)
{
    struct Case {
        QList<Row> rows;
        QStringList params;
        int language;
    };
    // The first case is inserted out of order: sorted by the third value (1, 2, 3, 4) it gives A,
    // BX, C, LANGUAGE. A language that is not a number ("x"), or no rows at all, ends in language
    // 1. In the password only the first '=' separates name and value, so "se=gredo" stays whole.
    const Case cases[] = {
        // n_value order; every "*BDE*" removed; the foreign row is neither read nor deleted
        {{{"*BDE*C", "3", 3},
          {"*BDE*A", "1", 1},
          {"*BDE*B*BDE*X", "2", 2},
          {"OUTRO", "z", 0},
          {"*BDE*LANGUAGE", "2", 4}},
         {"A=1", "BX=2", "C=3", "LANGUAGE=2"},
         2},
        {{{"*BDE*LANGUAGE", "x", 1}, {"*BDE*PASSWORD", "se=gredo", 2}}, {"LANGUAGE=x", "PASSWORD=se=gredo"}, 1},
        {{}, {}, 1},
    };
    for (const auto &c : cases) {
        // The foreign row outlives the hand-over, so without this it would be counted again in the
        // next case.
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM KARVO.KARVO_SESSION"));
        handOver(c.rows);
        // The temporary byte array lives until the end of this statement, so the pointer is valid
        // during the call and no longer.
        routing::DBSync(name.toUtf8().constData());
        EXPECT_EQ(DataModule_Library->Database1->params(), c.params);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), c.language);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION WHERE NAME LIKE '*BDE*%'")).toInt(),
                  0);
        // Only the first case holds a foreign row and it is recognised by its first name. The
        // empty test comes first because at(0) on an empty list is out of range.
        const int foreign = c.rows.isEmpty() || std::get<0>(c.rows.at(0)) != QLatin1String("*BDE*C") ? 0 : 1;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")).toInt(), foreign);
        EXPECT_TRUE(DataModule_Library->Database1->connected());
    }
    EXPECT_EQ(dialogs.records().size(), 0u);
}

TEST_F(ShellDb, ClockCheckAtThreeHours)
{
    const QDateTime local(QDate(2024, 5, 10), QTime(10, 17, 23, 456));
    kv::Clock::workstation().set(local);
    struct Case {
        qint64 offsetSeconds;
        bool shown;
    };
    // Three hours are 10800 seconds: a difference of exactly that still lets the form through, in
    // both directions, and 10801 refuses it.
    const Case cases[] = {
        {0, true}, {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}};
    for (const auto &c : cases) {
        standin::erpdb::setServerTime(db, local.addSecs(c.offsetSeconds));
        dialogs.clear();
        // Has to exist before the call, since a modal form does not return until something closes
        // it. A new one for each case starts with an empty list.
        ModalCloser closer;
        // The dialog has no parent and is handed over to ExibeFormulario. The QPointer turns null
        // when it is deleted, which lets the test see the release without touching freed memory.
        QPointer<QDialog> form = new QDialog;
        form->setObjectName(QStringLiteral("Qualquer"));
        routing::ExibeFormulario(form, true);
        EXPECT_TRUE(form.isNull()) << c.offsetSeconds; // freed in both cases
        EXPECT_EQ(closer.seen, c.shown ? QStringList{QStringLiteral("Qualquer|")} : QStringList()) << c.offsetSeconds;
        if (c.shown) {
            EXPECT_TRUE(dialogs.messages().empty());
        } else {
            // Fatal, because the next lines index the first message.
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Warning);
            EXPECT_EQ(dialogs.messages()[0].text,
                      QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        }
    }
}

TEST_F(ShellDb, ModalFlagIsTheLowByte)
{
    kv::Clock::workstation().reset();
    ModalCloser closer;
    // 0x100 has a low byte of 0 and opens the form modeless, although the whole number is not
    // zero; 0x101 further down has a low byte of 1 and runs it modally.
    routing::Ex_F_IntegracaoPedidosRoteirizacao(0x100);
    QPointer<QDialog> form = routing::formularioIntegracao();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_TRUE(closer.seen.isEmpty());
    form->close(); // closing hides it; the library keeps it
    EXPECT_FALSE(form.isNull());

    routing::Ex_F_IntegracaoPedidosRoteirizacao(0x101);
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("F_IntegracaoPedidosRoteirizacao|")});
    // After the modal run the library holds no form, whereas the modeless run above left one to be
    // fetched here.
    EXPECT_EQ(routing::formularioIntegracao(), nullptr);

    routing::LibExit(); // frees the modeless form before the data module
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(DataModule_Library.isNull());
    EXPECT_TRUE(F_Erro.isNull());
    EXPECT_TRUE(F_PesquisaGlobal5Report.isNull());
    routing::LibExit(); // a second call frees nothing
}

TEST_F(ShellDb, SearchAndErrorFormsAreMadeWhenFirstUsed)
{
    // Started and synchronised, the library has made none of them.
    EXPECT_TRUE(F_PesquisaGlobal.isNull());
    EXPECT_TRUE(F_PesquisaGlobal2.isNull());
    EXPECT_TRUE(F_PesquisaGlobal5.isNull());
    EXPECT_TRUE(F_PesquisaGlobal5Report.isNull());
    EXPECT_TRUE(F_Erro.isNull());

    // The first use makes the form, every later use finds the same one.
    QPointer<TF_PesquisaGlobal5> pesquisa = kv::makeOnce(F_PesquisaGlobal5);
    ASSERT_FALSE(pesquisa.isNull());
    EXPECT_EQ(pesquisa->objectName(), QStringLiteral("F_PesquisaGlobal5"));
    // With no parent, no other widget deletes the form; that is left to LibExit.
    EXPECT_EQ(pesquisa->parent(), nullptr);
    EXPECT_EQ(F_PesquisaGlobal5.data(), pesquisa.data());
    EXPECT_EQ(F_PesquisaGlobal5->Query, pesquisa->Query);
    EXPECT_TRUE(F_PesquisaGlobal2.isNull()) << "only the form used is made";

    // An error of an export shows the error form, made for it.
    ModalCloser closer;
    // The exception ends inside paraOHost, which reports it through the form and returns false to
    // the host. The closer notes the form's objectName and its text, joined by '|'.
    EXPECT_FALSE(routing::paraOHost([] { throw kv::Error(QStringLiteral("Pedido bloqueado")); }));
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("F_Erro|Pedido bloqueado")});
    QPointer<TF_Erro> erro = F_Erro.data();
    ASSERT_FALSE(erro.isNull());

    // Freed with the library; those never made are simply not there.
    routing::LibExit();
    EXPECT_TRUE(pesquisa.isNull());
    EXPECT_TRUE(erro.isNull());
    EXPECT_TRUE(F_PesquisaGlobal5.isNull());
    EXPECT_TRUE(F_PesquisaGlobal2.isNull());
    EXPECT_TRUE(F_PesquisaGlobal.isNull());
}

TEST_F(ShellDb, FailuresOfTheExportsStayInTheLibrary)
{
    // A host connection that does not exist: the error goes to the exception dialog.
    ModalCloser closer;
    EXPECT_FALSE(routing::paraOHost([] { routing::DBSync("NoSuchConnection"); }));
    // Fatal, since at(0) below needs an entry. The rest of the text is not compared in full, just
    // the form's name at the start and the connection's name somewhere in it.
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen.at(0).startsWith(QStringLiteral("F_Erro|"))) << closer.seen.at(0).toStdString();
    EXPECT_TRUE(closer.seen.at(0).contains(QStringLiteral("NoSuchConnection"))) << closer.seen.at(0).toStdString();
}

TEST(DataModule, GridTranslationFileBesideTheHost)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("traducaodevexpress.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[English]\nsGridNoData=<No data>\n[Portugues]\nsGridNoData=<Sem dados>\n");
    // Closing flushes the text to disk before the data module reads it.
    f.close();
    {
        // The file offers both languages and a new data module takes the [Portugues] text. The
        // inner block ends this instance before the file is removed, so the second one starts from
        // an empty directory.
        TDataModule_Library dm(nullptr, dir.path());
        EXPECT_TRUE(dm.cxLocalizer->active());
        EXPECT_EQ(dm.cxLocalizer->text(QStringLiteral("sGridNoData")), QStringLiteral("<Sem dados>"));
    }
    QFile::remove(f.fileName());
    TDataModule_Library dm(nullptr, dir.path());
    EXPECT_FALSE(dm.cxLocalizer->active());
}

// Boxes that name no title carry the route form's caption while it is open,
// else the library's title; never the host program's name.
TEST_F(ShellDb, UntitledBoxesCarryTheRouteFormsCaption)
{
    kv::dialogs().warning(QStringLiteral("Sem formulário"));
    routing::defineFabricaIntegracao([] {
        auto *form = new QDialog;
        form->setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
        form->setWindowTitle(QStringLiteral("Integração Pedidos Pathfind"));
        return form;
    });
    // The destructor also runs when a fatal assertion leaves the test early, so the factory set
    // above does not stay behind for later tests.
    struct Restore {
        ~Restore() { routing::defineFabricaIntegracao({}); }
    } restore;
    // Low byte 0, so the call returns with the form still open, and the two warnings after it are
    // raised while its caption can be used.
    routing::Ex_F_IntegracaoPedidosRoteirizacao(0x100);
    kv::dialogs().warning(QStringLiteral("Com o formulário"));
    kv::dialogs().warning(QStringLiteral("Titulada"), QStringLiteral("Atenção"));
    const auto m = dialogs.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].shownTitle, QStringLiteral("Integração Roteirização"));
    EXPECT_EQ(m[1].shownTitle, QStringLiteral("Integração Pedidos Pathfind"));
    EXPECT_EQ(m[2].shownTitle, QStringLiteral("Atenção"));
}
