/*
 * Exercises the dialog layer from two sides: a scripted implementation that replies from queued
 * answers and records what it was asked, and the Qt one, whose real modal windows are read through
 * a ModalCloser while they are open. Tests that call dialogs() first install their script with a
 * DialogsScope, while others call the object directly. The message title is set through a free
 * function and so outlives a dialog object, which is why tests that change it reset it from a
 * local destructor.
 */
#include "platform/ui/Dialogs.h"
#include "platform/core/Error.h"
#include "platform/core/QtTranslation.h"
#include "platform/core/Secrets.h"
#include "platform/ui/UiErrors.h"
#include "tests/support/ModalCloser.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kv;

TEST(ScriptedDialogs, RecordsKindTitleTextAndAnswersFromTheScript)
{
    ScriptedDialogs d;
    DialogsScope scope(d);
    // Answers are taken in queue order and only by questions: No goes to yesNo, which turns it
    // into false, and Cancel goes to yesNoCancel. The warning, error and information boxes take
    // nothing from the queue and are recorded with Ok.
    d.answer(DialogResult::No);
    d.answer(DialogResult::Cancel);

    dialogs().warning(QStringLiteral("Tipo Cliente não Cadastrado!"));
    dialogs().error(QStringLiteral("Senha e usuário não combinam !"), QStringLiteral("Login"));
    const bool yes = dialogs().yesNo(QStringLiteral("Deseja excluir registro?"));
    const DialogResult r = dialogs().yesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    dialogs().information(QStringLiteral("Exportação do grid concluída."));

    EXPECT_FALSE(yes);
    EXPECT_EQ(r, DialogResult::Cancel);
    const auto m = d.messages();
    // Fatal on purpose: the loop below runs to m.size() and indexes expected with it, so a sixth
    // message would read past the array.
    ASSERT_EQ(m.size(), 5u);
    struct Row {
        MessageKind kind;
        MessageButtons buttons;
        const char *title;
        const char *text;
        DialogResult result;
    };
    const Row expected[] = {
        {MessageKind::Warning, MessageButtons::Ok, "", "Tipo Cliente não Cadastrado!", DialogResult::Ok},
        {MessageKind::Error, MessageButtons::Ok, "Login", "Senha e usuário não combinam !", DialogResult::Ok},
        {MessageKind::Confirmation, MessageButtons::YesNo, "", "Deseja excluir registro?", DialogResult::No},
        {MessageKind::Confirmation, MessageButtons::YesNoCancel, "", "Dados alterados. Deseja gravar o registro?",
         DialogResult::Cancel},
        {MessageKind::Information, MessageButtons::Ok, "", "Exportação do grid concluída.", DialogResult::Ok},
    };
    for (std::size_t i = 0; i < m.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].messageKind, expected[i].kind);
        EXPECT_EQ(m[i].buttons, expected[i].buttons);
        EXPECT_EQ(m[i].title, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(m[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(m[i].result, expected[i].result);
    }
    // Together these prove an exact match between script and questions: no question went without
    // an answer, and no answer was left over.
    EXPECT_EQ(d.unanswered(), 0);
    EXPECT_EQ(d.pendingAnswers(), 0u);
}

TEST(ScriptedDialogs, QuestionWithoutScriptGetsTheSafeAnswerAndIsCounted)
{
    ScriptedDialogs d;
    EXPECT_FALSE(d.yesNo(QStringLiteral("?")));
    EXPECT_EQ(d.yesNoCancel(QStringLiteral("?")), DialogResult::Cancel);
    // File and folder pickers draw on the script as well. With nothing queued they return an empty
    // path, as if cancelled, and count as unanswered, which makes four with the two questions
    // above.
    EXPECT_TRUE(d.openFile({}).isEmpty());
    EXPECT_TRUE(d.chooseFolder(QStringLiteral("Pasta"), {}).isEmpty());
    EXPECT_EQ(d.unanswered(), 4);
}

TEST(ScriptedDialogs, SaveDialogAddsExtensionAndAsksBeforeReplacing)
{
    // The patterns are in capitals while the expected names end in small letters, so the test
    // shows that the extension is lowered when it is taken from the filter.
    const QString filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    struct Case {
        const char *typed;
        // Counts from 1: index 1 is the .xlsx pair, 2 is the .xls pair, and 3 lies past the end,
        // so defaultExt is used as it stands.
        int filterIndex;
        QString defaultExt;
        bool exists;
        // None means that no answer is queued, for rows where no overwrite question may appear.
        DialogResult overwriteAnswer;
        const char *expected;
    } cases[] = {
        {"/tmp/a.xlsx", 1, "Null", false, DialogResult::None, "/tmp/a.xlsx"},
        {"/tmp/a", 1, "Null", false, DialogResult::None,
         "/tmp/a.xlsx"}, // extension of the chosen filter, in small letters
        {"/tmp/a", 2, "Null", false, DialogResult::None, "/tmp/a.xls"},
        {"/tmp/a", 3, "Null", false, DialogResult::None, "/tmp/a.Null"},       // no such filter: default extension
        {"/tmp/x.y/a", 3, "txt", false, DialogResult::None, "/tmp/x.y/a.txt"}, // dot in a folder name
        {"/tmp/a.xls", 2, "Null", true, DialogResult::Yes, "/tmp/a.xls"},
        {"/tmp/a.xls", 2, "Null", true, DialogResult::No, ""},
        {"", 1, "Null", false, DialogResult::None, ""}, // cancelled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogs d;
        // The file marked as existing is the final path. When the user refuses to overwrite,
        // expected is empty, so the typed path, which already has its extension, is used instead.
        if (c.exists)
            d.setExistingFiles({QString::fromUtf8(c.expected[0] ? c.expected : c.typed)});
        else
            d.setExistingFiles({});
        d.answerFile(QString::fromUtf8(c.typed), c.filterIndex);
        if (c.overwriteAnswer != DialogResult::None)
            d.answer(c.overwriteAnswer);
        FileRequest req;
        req.title = QStringLiteral("Exportar dados do grid");
        req.filter = filter;
        req.defaultExt = c.defaultExt;
        req.overwritePrompt = true;
        req.overwriteText = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
        EXPECT_EQ(d.saveFile(req), QString::fromUtf8(c.expected));
        ASSERT_GE(d.records().size(), 1u);
        // The save request is recorded first, ahead of any overwrite question it leads to.
        EXPECT_EQ(d.records()[0].kind, ScriptedDialogs::Kind::SaveFile);
        EXPECT_EQ(d.records()[0].title, req.title);
        EXPECT_EQ(d.records()[0].file.filter, filter);
        const auto m = d.messages();
        if (c.exists) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].text, req.overwriteText);
            EXPECT_EQ(m[0].buttons, MessageButtons::YesNo);
        } else {
            EXPECT_TRUE(m.empty());
        }
        // Holds for the cancelled row too: a queued empty path is an answer, not a missing one.
        EXPECT_EQ(d.unanswered(), 0);
    }
}

TEST(ScriptedDialogs, OverwriteQuestionUsesTheRealFileSystemByDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    QFile f(path);
    // Opening for writing creates the empty file on disk. No list of existing files is given to
    // the script here, so the overwrite check has to find this one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ScriptedDialogs d;
    d.answerFile(path);
    d.answer(DialogResult::Yes);
    FileRequest req;
    req.overwritePrompt = true;
    EXPECT_EQ(d.saveFile(req), path);
    // The returned path alone would prove nothing, since it is the same when no question is asked;
    // the message count shows that it was.
    ASSERT_EQ(d.messages().size(), 1u);
}

TEST(FileFilter, PipeFormIsParsedAndTurnedIntoQtForm)
{
    // The text is read in pairs of description and patterns split at the bars, and a semicolon
    // separates patterns within a pair.
    const auto f = parseFileFilter(QStringLiteral("Texto (*.txt)|*.txt;*.csv|Todos|*.*"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, QStringLiteral("Texto (*.txt)"));
    EXPECT_EQ(f[0].patterns, (QStringList{QStringLiteral("*.txt"), QStringLiteral("*.csv")}));
    // A pattern with letters is followed by its capital form, while *.* has none and appears once.
    // The description keeps its own parentheses, hence the two groups for the first filter.
    EXPECT_EQ(toQtFilter(f), QStringLiteral("Texto (*.txt) (*.txt *.TXT *.csv *.CSV);;Todos (*.*)"));
}

TEST(ScriptedDialogs, ClipboardAndNestedWaitCursor)
{
    ScriptedDialogs d;
    DialogsScope scope(d);
    {
        // WaitCursor takes no dialog object, so it reaches d through the scope above. Depth goes
        // 1, 2, 1, 0 as the guards open and close.
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(d.waitDepth(), 2);
        }
        EXPECT_EQ(d.waitDepth(), 1);
    }
    EXPECT_EQ(d.waitDepth(), 0);
    dialogs().setClipboardText(QStringLiteral("12345"));
    EXPECT_EQ(dialogs().clipboardText(), QStringLiteral("12345"));
}

// With no handler of the application, a control's failure is shown without
// the secrets it carries.
TEST(UiErrors, TheDefaultReportShowsNoSecret)
{
    ScriptedDialogs d;
    DialogsScope scope(d);
    // An empty handler selects the default report, whatever was installed before.
    setUiExceptionHandler({});
    registerSecret(QStringLiteral("Ui-Segredo-3"));
    EXPECT_FALSE(runGuarded([] { throw kv::Error(QStringLiteral("falha Ui-Segredo-3 https://u:pw9@h/")); }));
    ASSERT_EQ(d.messages().size(), 1u);
    // Two kinds of masking meet here: the registered word is replaced, and so is the password
    // inside the URL, which was not registered. The user name and host stay readable.
    EXPECT_EQ(d.messages()[0].text, QStringLiteral("falha **** https://u:****@h/"));
}

// The real message box never shows a registered secret, whoever asks for it.
TEST(QtDialogs, MessageBoxesShowNoSecret)
{
    QtDialogs real;
    registerSecret(QStringLiteral("Caixa-Segredo-4"));
    // Must exist before the call below, because a modal box blocks until something closes it.
    ModalCloser closer;
    real.error(QStringLiteral("falha Caixa-Segredo-4"), QStringLiteral("Teste"));
    EXPECT_EQ(closer.seen, QStringList{QStringLiteral("|falha ****")});
}

// A box that names no title carries the plug-in's, never the program's name;
// one that names its own keeps it.
TEST(QtDialogs, UntitledBoxesCarryThePlugInTitle)
{
    struct Restore {
        // Runs even when a fatal assertion leaves the test early, so the title does not leak into
        // later tests.
        ~Restore() { setMessageTitle(QString()); }
    } restore;
    QtDialogs real;
    ModalCloser closer;
    QStringList titles;
    // The title is copied while the box is open, since the window is not available once the call
    // returns.
    closer.onModal = [&](QWidget *w) { titles << w->windowTitle(); };

    setMessageTitle(QStringLiteral("Parâmetros de Teste"));
    real.warning(QStringLiteral("Sem título"));
    real.information(QStringLiteral("Com título"), QStringLiteral("Consulta"));
    QString form = QStringLiteral("Integração Pedidos Pathfind");
    // The title can also be a callable, which is asked again for later boxes: clearing form
    // changes the next title without another call to setMessageTitle.
    setMessageTitle([&form] { return form; });
    real.yesNo(QStringLiteral("Deseja continuar?"));
    form.clear(); // no form open: the program's name is the last resort
    real.error(QStringLiteral("Falha"));

    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Parâmetros de Teste"), QStringLiteral("Consulta"),
                           QStringLiteral("Integração Pedidos Pathfind"), QGuiApplication::applicationDisplayName()}));
}

// A short question still leaves its title bar room for the whole title beside
// the window's icon and buttons.
TEST(QtDialogs, AShortBoxIsAsWideAsItsWholeTitle)
{
    struct Restore {
        ~Restore() { setMessageTitle(QString()); }
    } restore;
    QtDialogs real;
    ModalCloser closer;
    int largura = 0;
    closer.onModal = [&](QWidget *w) { largura = w->width(); };
    const QString titulo = QStringLiteral("Parâmetros Módulo de Vendas");
    setMessageTitle(titulo);
    real.yesNo(QStringLiteral("Deseja excluir registro?"));
    const int texto = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(titulo);
    // With a title 200 pixels wide, the box must be at least 320 wide, although its question is
    // short.
    EXPECT_GE(largura, texto + 120);
}

TEST(ScriptedDialogs, RecordsTheTitleTheBoxWouldShow)
{
    struct Restore {
        ~Restore() { setMessageTitle(QString()); }
    } restore;
    ScriptedDialogs d;
    DialogsScope scope(d);
    setMessageTitle(QStringLiteral("Roteirização"));
    dialogs().warning(QStringLiteral("a"));
    dialogs().warning(QStringLiteral("b"), QStringLiteral("Atenção"));
    ASSERT_EQ(d.messages().size(), 2u);
    // The record keeps both values: title is what the caller passed, here empty, and shownTitle is
    // the result after falling back to the message title.
    EXPECT_EQ(d.messages()[0].title, QString());
    EXPECT_EQ(d.messages()[0].shownTitle, QStringLiteral("Roteirização"));
    EXPECT_EQ(d.messages()[1].shownTitle, QStringLiteral("Atenção"));
}

// Qt's own dialogs speak the users' language: the file list names a folder
// "Pasta" and writes its dates as pt_BR does, whatever the system's locale.
TEST(QtDialogs, FileListInPortugueseWithPtBrDates)
{
    // Has to come before the dialog is built, so that its texts and dates pick up the translation
    // and the default locale.
    ASSERT_TRUE(loadQtTranslation());
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Remessas")));
    const QDateTime quando = QFileInfo(dir.filePath(QStringLiteral("Remessas"))).lastModified();

    QtDialogs real;
    ModalCloser closer;
    QString tipo;
    QString data;
    closer.onModal = [&](QWidget *w) {
        // This is the object name of the detail list inside Qt's own file dialog, so the lookup
        // depends on that dialog being used rather than a native one.
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
        // A failure here leaves only the lambda; tipo and data then stay empty and the checks
        // after openFile fail as well.
        ASSERT_NE(lista, nullptr);
        QAbstractItemModel *m = lista->model();
        // The file model fills in the background, so events are processed until the folder
        // appears, for at most ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m->rowCount(lista->rootIndex()) > 0; }, 10000));
        const QModelIndex pasta = m->index(0, 0, lista->rootIndex());
        // Columns follow Qt's file system model: 0 is the name, 2 the type and 3 the modification
        // date.
        tipo = m->index(0, 2, lista->rootIndex()).data().toString();
        data = m->index(0, 3, lista->rootIndex()).data().toString();
        EXPECT_EQ(pasta.data().toString(), QStringLiteral("Remessas"));
    };
    FileRequest req;
    req.title = QStringLiteral("Abrir");
    req.initialDir = dir.path();
    // The dialog is closed without a choice, which yields an empty path.
    EXPECT_EQ(real.openFile(req), QString());
    EXPECT_EQ(tipo, QStringLiteral("Pasta"));
    EXPECT_EQ(data, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quando, QLocale::ShortFormat));
    // Pins the day-first order and four-digit year independently of the locale data: 5 March 2024
    // must begin with 05/03/2024.
    EXPECT_TRUE(data.startsWith(quando.toString(QStringLiteral("dd/MM/yyyy")))) << data.toStdString();
}
