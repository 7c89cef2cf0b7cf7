// The print base: spreadsheet and PDF export, the export dialog, the guarded
// buttons and the report preview.
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/C_Print_FormXE.h"
#include "sales/shell/NumEdit.h"
#include "sales/shell/Relatorio.h"
#include "sales/shell/U_PreviewXE.h"
#include "sales/shell/U_RelatorioExportarXE.h"
#include "tests/support/ModalCloser.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// What a cell of the first sheet holds: its type ("s" text, "" number) and value.
struct Celula {
    QString tipo;
    QString valor;
    // Comparing whole cells lets a test check a sheet against a map of expected cells in one step.
    bool operator==(const Celula &) const = default;
};

// Unzips one member to standard output, so nothing is written to disk. A name that is not in the
// archive gives empty bytes.
QByteArray membro(const QString &zip, const QString &nome)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nome});
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.readAllStandardOutput();
}

// The ampersand is decoded last. Done first, an escaped "&amp;lt;" would turn into "&lt;" and then
// wrongly into a less-than sign.
QString textoXml(QString t)
{
    return t.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The cells of the first sheet by reference ("A1"), and the sheet's name.
std::map<QString, Celula> celulas(const QString &arquivo, QString *nomeFolha = nullptr)
{
    // Text cells hold an index into this list, so every shared string is added in file order,
    // empty ones too; skipping one would shift all the later indexes.
    QStringList textos;
    const QString shared = QString::fromUtf8(membro(arquivo, QStringLiteral("xl/sharedStrings.xml")));
    static const QRegularExpression si(QStringLiteral("<si>(.*?)</si>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression t(QStringLiteral("<t[^>]*>(.*?)</t>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    for (auto it = si.globalMatch(shared); it.hasNext();) {
        QString texto;
        // One shared string can be split into several text runs, which are joined here into the
        // text the user sees.
        for (auto jt = t.globalMatch(it.next().captured(1)); jt.hasNext();)
            texto += textoXml(jt.next().captured(1));
        textos << texto;
    }
    // The name is looked up only when asked for, which saves another run of unzip.
    if (nomeFolha) {
        static const QRegularExpression sheet(QStringLiteral("<sheet name=\"([^\"]*)\""));
        *nomeFolha =
            textoXml(sheet.match(QString::fromUtf8(membro(arquivo, QStringLiteral("xl/workbook.xml")))).captured(1));
    }
    std::map<QString, Celula> out;
    const QString folha = QString::fromUtf8(membro(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Captures the reference, the other attributes and the content. The content is empty for a
    // self-closing cell, the form a cell without a value takes.
    static const QRegularExpression c(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(?:/>|>(.*?)</c>)"),
                                      QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tipo(QStringLiteral("t=\"([a-zA-Z]+)\""));
    static const QRegularExpression v(QStringLiteral("<v>(.*?)</v>"));
    for (auto it = c.globalMatch(folha); it.hasNext();) {
        const auto m = it.next();
        const QString ty = tipo.match(m.captured(2)).captured(1);
        QString valor = v.match(m.captured(3)).captured(1);
        // For type "s" the number in the cell is a position in the shared strings: with 0 the
        // value becomes the first text. Other types keep the number as written, and an index out
        // of range gives an empty text.
        if (ty == QLatin1String("s"))
            valor = textos.value(valor.toInt());
        // Cells without content are left out, so an empty cell and a missing one compare as equal.
        if (!m.captured(3).isEmpty())
            out[m.captured(1)] = {ty, valor};
    }
    return out;
}

// A list of orders: a code with leading zeros, a text of digits, an integer,
// a decimal number, a date and a Null.
std::unique_ptr<kv::Dataset> pedidos(int linhas = 2)
{
    // Built in memory with no query behind it. With cached updates on, the posts below stay in the
    // dataset and need no database.
    auto ds = std::make_unique<kv::Dataset>();
    ds->setCachedUpdates(true);
    ds->addField(QStringLiteral("CODIGO"), kv::FieldType::String, 10);
    ds->addField(QStringLiteral("NOTA"), kv::FieldType::String, 10);
    ds->addField(QStringLiteral("QUANTIDADE"), kv::FieldType::Integer);
    ds->addField(QStringLiteral("VALOR"), kv::FieldType::Float);
    ds->addField(QStringLiteral("EMISSAO"), kv::FieldType::DateTime);
    ds->open();
    // Only two fields get a label. The others keep their field name as the title, so the tests see
    // both kinds of header.
    ds->field(0)->setDisplayLabel(QStringLiteral("Código"));
    ds->field(3)->setDisplayLabel(QStringLiteral("Valor"));
    for (int i = 0; i < linhas; ++i) {
        ds->append();
        // Padded to three digits: the first row is "007", the second "008". Written as numbers
        // they would lose their zeros.
        ds->field(0)->setAsString(QStringLiteral("%1").arg(i + 7, 3, 10, QLatin1Char('0')));
        // Odd rows skip NOTA and leave it Null, which gives the second row its missing cell B3.
        if (i % 2 == 0)
            ds->field(1)->setAsString(QStringLiteral("12"));
        ds->field(2)->setAsInteger(5 + i);
        ds->field(3)->setAsFloat(1234.5);
        // Even rows are at midnight, a whole day number in a sheet; odd rows at 06:00 add a
        // quarter of a day.
        ds->field(4)->setAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(i % 2 ? 6 : 0, 0)));
        ds->post();
    }
    return ds;
}

bool temUnzip()
{
    return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
}

// A file that is missing or cannot be read gives empty bytes, so checks on how the content starts
// fail instead of crashing.
QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Receives the files the print base asks the desktop to open.
class Abertos : public QObject {
    Q_OBJECT
public:
    // Qt then hands file addresses to the slot, which it calls by name, and starts no program. The
    // name given here must match the slot below.
    Abertos() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    // The handler is registered for the whole process, so it has to be removed before this object
    // is gone.
    ~Abertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList arquivos;
public slots:
    void abre(const QUrl &url) { arquivos << url.toLocalFile(); }
};

// The order of the members matters: they are destroyed from last to first, so the form goes while
// the scripted dialogs are still in place, and the scope goes before the dialogs it refers to.
class Impressao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString caminho(const QString &nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope{dialogs};
    TF_Print_FormXE form;
};

} // namespace

// Two writers produce the same sheet from the same dataset, so one map of expected cells checks
// both, and a part of it checks the export limited to two columns.
TEST_F(Impressao, SpreadsheetsWriteEachValueByItsFieldTypeAndKeepCodesAsText)
{
    if (!temUnzip())
        GTEST_SKIP() << "unzip not installed";
    const auto ds = pedidos();
    // Created before the export, so that accepting the offer to open the file ends up in this
    // list.
    Abertos abertos;

    // The XLSX writer: every field, sheet "Relatório", then the offer to open it.
    const QString direto = caminho(QStringLiteral("direto.xlsx"));
    dialogs.answer(kv::DialogResult::Yes);
    form.exportar_excel2(ds.get(), direto);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(abertos.arquivos, QStringList{direto});

    // The second writer: the columns asked for, then its own message.
    const QString duasColunas = caminho(QStringLiteral("duas.xlsx"));
    const QString todas = caminho(QStringLiteral("todas.xlsx"));
    // The last argument is the number of columns to write, counted from the left; 0 writes them
    // all.
    form.exportar_excel(ds.get(), duasColunas, 2);
    form.exportar_excel(ds.get(), todas, 0);
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[1].text, QStringLiteral("Relatório exportado com sucesso"));

    // Dates are written as day numbers: 1 March 2024 is 45352, and 06:00 on that day adds 6/24,
    // giving 45352.25.
    const std::map<QString, Celula> esperado = {
        {QStringLiteral("A1"), {QStringLiteral("s"), QStringLiteral("Código")}},
        {QStringLiteral("B1"), {QStringLiteral("s"), QStringLiteral("NOTA")}},
        {QStringLiteral("C1"), {QStringLiteral("s"), QStringLiteral("QUANTIDADE")}},
        {QStringLiteral("D1"), {QStringLiteral("s"), QStringLiteral("Valor")}},
        {QStringLiteral("E1"), {QStringLiteral("s"), QStringLiteral("EMISSAO")}},
        {QStringLiteral("A2"), {QStringLiteral("s"), QStringLiteral("007")}}, // leading zeros kept
        {QStringLiteral("B2"), {QStringLiteral("s"), QStringLiteral("12")}},  // a text stays a text
        {QStringLiteral("C2"), {QString(), QStringLiteral("5")}},
        {QStringLiteral("D2"), {QString(), QStringLiteral("1234.5")}},
        {QStringLiteral("E2"), {QString(), QStringLiteral("45352")}},
        {QStringLiteral("A3"), {QStringLiteral("s"), QStringLiteral("008")}}, // B3 is Null: no cell
        {QStringLiteral("C3"), {QString(), QStringLiteral("6")}},
        {QStringLiteral("D3"), {QString(), QStringLiteral("1234.5")}},
        {QStringLiteral("E3"), {QString(), QStringLiteral("45352.25")}},
    };
    QString nome;
    EXPECT_EQ(celulas(direto, &nome), esperado);
    EXPECT_EQ(nome, QStringLiteral("Relatório"));
    EXPECT_EQ(celulas(todas), esperado);
    std::map<QString, Celula> duas;
    // Testing the first letter is enough to pick the first two columns, because the sheet ends at
    // E.
    for (const auto &[ref, c] : esperado)
        if (ref.startsWith(u'A') || ref.startsWith(u'B'))
            duas[ref] = c;
    EXPECT_EQ(celulas(duasColunas), duas);
}

// Each export runs twice over an existing file: answering No must leave the old bytes alone,
// answering Yes must replace them.
TEST_F(Impressao, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const auto ds = pedidos();
    Relatorio relatorio(ds.get(), QStringLiteral("Pedidos"));
    // Wraps the three exports in one signature so the loop can treat them alike. The lambdas hold
    // references to the dataset and the report, which outlive the loop.
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> exportacoes = {
        {"excel", [&](const QString &p) { form.exportar_excel(ds.get(), p, 0); }},
        {"excel2", [&](const QString &p) { form.exportar_excel2(ds.get(), p); }},
        {"pdf", [&](const QString &p) { form.exportar_pdf(&relatorio, p); }},
    };
    for (const auto &[nome, exporta] : exportacoes) {
        SCOPED_TRACE(nome);
        const QString arquivo = caminho(QString::fromLatin1(nome));
        grava(arquivo, "antigo");
        dialogs.clear();
        dialogs.answer(kv::DialogResult::No);
        exporta(arquivo);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Warning);
        EXPECT_EQ(dialogs.messages()[0].text,
                  QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
        EXPECT_EQ(conteudo(arquivo), QByteArray("antigo"));

        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
        // This export asks twice, first about overwriting and then about opening the result, so it
        // needs a second answer. The name is made a std::string to compare the text and not the
        // pointers.
        if (std::string(nome) == "excel2")
            dialogs.answer(kv::DialogResult::No); // the offer to open the file
        exporta(arquivo);
        EXPECT_NE(conteudo(arquivo), QByteArray("antigo"));
        // No answer may be left over, which proves that every expected question was really asked.
        EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    }
    // The first bytes tell the format: a PDF starts with "%PDF", and an XLSX file is a zip
    // archive, which starts with "PK".
    EXPECT_TRUE(conteudo(caminho(QStringLiteral("pdf"))).startsWith("%PDF"));
    EXPECT_TRUE(conteudo(caminho(QStringLiteral("excel2"))).startsWith("PK"));
}

TEST_F(Impressao, FailedExportsTellTheRealErrorAndLeaveNothing)
{
    const auto ds = pedidos();
    Relatorio relatorio(ds.get());
    // The folder "nao" does not exist, so the file cannot be created there.
    const QString semPasta = caminho(QStringLiteral("nao/existe.xlsx"));

    // The XLSX writer shows the error itself, with its cause.
    form.exportar_excel2(ds.get(), semPasta);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Information);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("Erro ao Gerar Arquivo!\n")));
    EXPECT_TRUE(dialogs.messages()[0].text.contains(semPasta)) << dialogs.messages()[0].text.toStdString();

    // The others pass the error on.
    EXPECT_THROW(form.exportar_excel(ds.get(), semPasta, 0), kv::Error);
    EXPECT_THROW(form.exportar_pdf(&relatorio, caminho(QStringLiteral("nao/existe.pdf"))), kv::Error);
    EXPECT_THROW(form.exportar_pdf(nullptr, caminho(QStringLiteral("x.pdf"))), kv::Error);
    // Still the one message from the first export: those that throw leave it to the caller to tell
    // the user.
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // Hidden entries are listed too, so a temporary file left behind by a failed export would also
    // be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

TEST_F(Impressao, ExportDialogAsksForThePathThenExportsInTheChosenFormat)
{
    const auto ds = pedidos();
    Relatorio relatorio(ds.get(), QStringLiteral("Pedidos"));
    {
        // Built directly and not through exportar_relatorio, so the global pointer stays null for
        // as long as this dialog lives.
        TF_RelatorioExportarXE dlg;
        // The exports are plain routines: no print form is made to call them.
        EXPECT_TRUE(dlg.findChildren<TF_Print_FormXE *>().isEmpty());
        dlg.Q_Registro = ds.get();
        dlg.ppRelatorio = &relatorio;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
        // isVisibleTo asks about the button's own setting relative to the dialog, so it tells a
        // deliberately hidden button from one whose window is not shown.
        EXPECT_FALSE(dlg.b_imprime->isVisibleTo(&dlg));

        // No path: the message, the focus back to the path, nothing written.
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        // The focus is moved away first; otherwise finding it on the path field later would prove
        // nothing.
        dlg.cxComboFormaExportar->setFocus();
        dlg.B_Localiza->click();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text,
                  QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        EXPECT_TRUE(dlg.caminho->hasFocus());

        // The save dialog fills the path, with the default extension.
        dialogs.answerFile(caminho(QStringLiteral("relatorio")));
        dlg.b_arquivo->click();
        ASSERT_FALSE(dialogs.records().empty());
        EXPECT_EQ(dialogs.records().back().file.defaultExt, QStringLiteral("xlsx"));
        EXPECT_EQ(dlg.caminho->text(), caminho(QStringLiteral("relatorio.xlsx")));

        // Answers the offer to open the spreadsheet, which follows a successful Excel export. The
        // PDF export below needs no answer.
        dialogs.answer(kv::DialogResult::No);
        dlg.B_Localiza->click();
        EXPECT_TRUE(conteudo(caminho(QStringLiteral("relatorio.xlsx"))).startsWith("PK"));

        dlg.cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
        // Typed without an extension; the file is looked for as "pedidos.pdf", so the export has
        // to add it.
        dlg.caminho->setText(caminho(QStringLiteral("pedidos")));
        dlg.B_Localiza->click();
        EXPECT_TRUE(conteudo(caminho(QStringLiteral("pedidos.pdf"))).startsWith("%PDF"));
        EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Relatório exportado com sucesso"));
        EXPECT_EQ(F_RelatorioExportarXE.data(), nullptr); // made by exportar_relatorio only
        dlg.close();
    }

    // exportar_relatorio: the dialog shown modally with what it was given.
    ModalCloser closer;
    bool visto = false;
    // Runs while exportar_relatorio is blocked in the modal dialog. Other modal windows are
    // ignored, because only this dialog has the members checked below.
    closer.onModal = [&](QWidget *w) {
        auto *dlg = qobject_cast<TF_RelatorioExportarXE *>(w);
        if (!dlg)
            return;
        visto = dlg == F_RelatorioExportarXE && dlg->Q_Registro == ds.get() && dlg->ppRelatorio == &relatorio
                && dlg->NumeroTotalColunas == 3;
        dlg->caminho->setText(caminho(QStringLiteral("modal.xlsx")));
        dialogs.answer(kv::DialogResult::No);
        dlg->B_Localiza->click();
    };
    form.exportar_relatorio(ds.get(), &relatorio, 3);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("modal.xlsx"))));
    // The dialog is freed and the global pointer cleared by the time the call returns, so no stale
    // data waits for the next export.
    EXPECT_EQ(F_RelatorioExportarXE.data(), nullptr);
}

// One flag, BotaoClicado, guards both buttons: while either handler runs, clicks on both are
// ignored, and the flag must be cleared even when the handler throws.
TEST_F(Impressao, ASecondClickWhileTheFirstRunsDoesNothing)
{
    int visualiza = 0;
    int imprime = 0;
    form.EventoVisualizaFilho = [&] {
        ++visualiza;
        // Clicking from inside the handler stands for an impatient user. Without the guard this
        // would call the same handler again without end.
        form.B_Visualiza->click(); // the second click arrives while the first runs
        form.B_Imprime->click();
    };
    form.EventoImprimeFilho = [&] {
        ++imprime;
        throw kv::Error(QStringLiteral("falhou"));
    };
    form.B_Visualiza->click();
    EXPECT_EQ(visualiza, 1);
    EXPECT_EQ(imprime, 0);
    form.B_Imprime->click(); // an error does not leave the guard set
    form.B_Imprime->click();
    // The second click counts only because the flag was cleared after the first error; left set,
    // the count would stop at 1.
    EXPECT_EQ(imprime, 2);
    EXPECT_FALSE(form.BotaoClicado);
}

namespace {

// Shows a preview of a report long enough to turn pages, active and with its page count known. The
// pointers are declared dataset, report, preview, so they are destroyed in reverse and each
// outlives what uses it.
class Previa : public Impressao {
protected:
    void SetUp() override
    {
        Impressao::SetUp();
        // 400 rows make sure of at least three pages, which the tests need for a first, a middle
        // and a last one.
        ds = pedidos(400);
        relatorio = std::make_unique<Relatorio>(ds.get(), QStringLiteral("Pedidos"));
        preview = std::make_unique<TCF_PreviewXE>();
        preview->vincula(relatorio.get());
        // Binding the report must not produce its pages yet; that happens once the form is shown.
        EXPECT_FALSE(preview->Executed);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
        // The pages are counted again on a printer prepared by the report itself, so the preview's
        // total is checked against a separate count.
        QPrinter printer(QPrinter::HighResolution);
        relatorio->preparePrinter(&printer);
        paginas = relatorio->pageCount(&printer);
        ASSERT_GE(paginas, 3);
        ASSERT_EQ(preview->totalPaginas(), paginas);
    }

    // Sends the key straight to the page field, whichever widget has the focus.
    void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(preview->NumEdit1, Qt::Key(key), mods);
    }

    std::unique_ptr<kv::Dataset> ds;
    std::unique_ptr<Relatorio> relatorio;
    std::unique_ptr<TCF_PreviewXE> preview;
    int paginas = 0;
};

} // namespace

TEST_F(Previa, OpensAtPageWidthOnTheFirstPageAndProducesThePagesOnce)
{
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(preview->AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
    EXPECT_EQ(preview->ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(preview->paginaAtual(), 1);
    // The page field takes the focus first, and the pages are produced then.
    EXPECT_TRUE(preview->NumEdit1->hasFocus());
    EXPECT_TRUE(preview->Executed);
    EXPECT_EQ(preview->NumEdit1->Value(), 1);

    // The four buttons are tried in an order that makes each one move: to the last page, one back,
    // to the first, one forward.
    preview->SpeedButton6->click();
    EXPECT_EQ(preview->paginaAtual(), paginas);
    EXPECT_EQ(preview->NumEdit1->Value(), paginas);
    // arg() fills every "%1" at once, so with 9 pages the text reads "Página 9 de 9".
    EXPECT_EQ(preview->L_Status->text(), QStringLiteral("Página %1 de %1").arg(paginas));
    preview->SpeedButton4->click();
    EXPECT_EQ(preview->paginaAtual(), paginas - 1);
    preview->SpeedButton3->click();
    EXPECT_EQ(preview->paginaAtual(), 1);
    preview->SpeedButton5->click();
    EXPECT_EQ(preview->paginaAtual(), 2);
    EXPECT_EQ(preview->L_Status->text(), QStringLiteral("Página 2 de %1").arg(paginas));

    // The page field: Enter goes to its page; beyond the last, to the last.
    preview->NumEdit1->setValue(3);
    tecla(Qt::Key_Return);
    EXPECT_EQ(preview->paginaAtual(), 3);
    preview->NumEdit1->setValue(999);
    tecla(Qt::Key_Return);
    EXPECT_EQ(preview->paginaAtual(), paginas);
}

// The page field passes its navigation keys on to the viewer: alone they work within the current
// page, with Ctrl over the whole report. Both the page number and the scroll bar are checked,
// since either can move without the other.
TEST_F(Previa, KeysOfThePageFieldScrollAndTurnPages)
{
    QScrollBar *barra = preview->barraVertical();
    ASSERT_NE(barra, nullptr);
    preview->NumEdit1->setFocus();

    // Within a page Page Down scrolls; at its end it turns to the next page's top.
    const int antes = barra->value();
    tecla(Qt::Key_PageDown);
    EXPECT_GT(barra->value(), antes);
    EXPECT_EQ(preview->paginaAtual(), 1);
    tecla(Qt::Key_End);
    EXPECT_EQ(preview->paginaAtual(), 1);
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(preview->paginaAtual(), 2);
    // The scroll position of the top of page 2 serves as the reference: Down must go below it,
    // Home return to it, and Page Up from there land above it on page 1.
    const int topo2 = barra->value();
    tecla(Qt::Key_Down);
    EXPECT_GT(barra->value(), topo2);
    tecla(Qt::Key_Home);
    EXPECT_EQ(barra->value(), topo2);
    // At the top Page Up goes back to the end of the page before.
    tecla(Qt::Key_PageUp);
    EXPECT_EQ(preview->paginaAtual(), 1);
    EXPECT_LT(barra->value(), topo2);

    tecla(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview->paginaAtual(), paginas);
    EXPECT_EQ(preview->NumEdit1->Value(), paginas);
    tecla(Qt::Key_End);
    tecla(Qt::Key_PageDown); // the end of the last page stays there
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(preview->paginaAtual(), paginas);
    // On the last page End followed by two Page Downs must neither turn the page nor go past the
    // end of the bar.
    EXPECT_EQ(barra->value(), barra->maximum());
    tecla(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview->paginaAtual(), 1);
    EXPECT_EQ(barra->value(), barra->minimum());
}

TEST_F(Previa, ZoomListAndPrint)
{
    struct Caso {
        const char *zoom;
        QPrintPreviewWidget::ZoomMode modo;
        // The fitting modes take their factor from the window size, so only the fixed zooms are
        // compared.
        double fator; // 0: not checked
    };
    const Caso casos[] = {
        {"Página Inteira", QPrintPreviewWidget::FitInView, 0},
        {"Tamanho Normal", QPrintPreviewWidget::CustomZoom, 1.0},
        {"50%", QPrintPreviewWidget::CustomZoom, 0.5},
        {"150%", QPrintPreviewWidget::CustomZoom, 1.5},
        {"Largura da Página", QPrintPreviewWidget::FitToWidth, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.zoom);
        // The focus starts on the list, so finding it on the page field afterwards shows that the
        // zoom change moved it there.
        preview->AdrockComboBox1->setFocus();
        preview->AdrockComboBox1->setCurrentText(QString::fromUtf8(c.zoom));
        // Called directly, so the check does not depend on whether a text set by code triggers the
        // handler.
        preview->AdrockComboBox1Change();
        EXPECT_EQ(preview->ppViewer1->zoomMode(), c.modo);
        if (c.fator > 0) {
            EXPECT_NEAR(preview->ppViewer1->zoomFactor(), c.fator, 1e-9);
        }
        EXPECT_TRUE(preview->NumEdit1->hasFocus());
    }

    // "&Imprime": the printer chosen gets every page; a cancelled choice prints nothing.
    const QString pdf = caminho(QStringLiteral("impresso.pdf"));
    int perguntas = 0;
    // Takes the place of the printer dialog. It sets the output file on both calls but accepts
    // only the second, since perguntas is 1 and then 2. A missing file after the first call
    // therefore means nothing was printed.
    preview->escolheImpressora = [&](QPrinter *printer) {
        ++perguntas;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return perguntas > 1;
    };
    preview->B_Imprime->click();
    EXPECT_FALSE(QFile::exists(pdf));
    // The shortcut has to take the same path as the button, and so asks for the printer a second
    // time.
    QTest::keyClick(preview.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(conteudo(pdf).startsWith("%PDF"));
}

TEST_F(Impressao, PreviewOfThePrintBaseIsModalAndFreedAfterwards)
{
    // Three rows fit on one page, so the total is known to be 1; the start value -1 would remain
    // if the preview never appeared.
    const auto ds = pedidos(3);
    Relatorio relatorio(ds.get(), QStringLiteral("Pedidos"));
    ModalCloser closer;
    int paginas = -1;
    closer.onModal = [&](QWidget *w) {
        // Besides the type, the window must be the one in the global pointer, which shows that
        // Preview() publishes the form it opens.
        if (auto *p = qobject_cast<TCF_PreviewXE *>(w); p && p == CF_PreviewXE)
            paginas = p->totalPaginas();
    };
    form.Preview(&form, &relatorio);
    EXPECT_EQ(paginas, 1);
    // The pointer is null again once Preview() returns, so the form does not outlive the report it
    // was bound to.
    EXPECT_EQ(CF_PreviewXE.data(), nullptr);
}

#include "ImpressaoTest.moc"
