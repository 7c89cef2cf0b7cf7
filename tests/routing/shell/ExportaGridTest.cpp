// Export of a grid to a spreadsheet file.
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Rotinas.h"
#include "tests/support/QtPrint.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Exports small in-memory grids with ExportaGridExcel and checks the file written and the dialogs
// shown. Each test fills a dataset, binds a grid to it and queues the file name and the button
// answers in ScriptedDialogs, which DialogsScope puts in place of real dialogs. The answers must
// be queued before the export, because it asks for them while it runs. In this struct the dataset
// is declared before the grid, so the grid is destroyed first and does not outlive its rows.
struct Grade {
    kv::Dataset ds;
    kv::GridView grid{nullptr, QStringLiteral("cxGrid1")};
    Grade()
    {
        ds.addField(QStringLiteral("NOME"), kv::FieldType::String, 40);
        ds.addField(QStringLiteral("PESO"), kv::FieldType::Float);
        ds.addField(QStringLiteral("DATA"), kv::FieldType::DateTime);
        ds.setCachedUpdates(true); // rows held in memory only
        ds.open();
        for (int i = 0; i < 3; ++i) {
            ds.append();
            // The accents and the characters &, < and > need encoding and escaping in the XML
            // inside an xlsx file.
            ds.fieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Açúcar & <%1>").arg(i));
            ds.fieldByName(QStringLiteral("PESO"))->setAsFloat(1.5 * i);
            ds.fieldByName(QStringLiteral("DATA"))->setAsDateTime(QDateTime(QDate(2024, 3, 1 + i), QTime(0, 0)));
            ds.post();
        }
        grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        grid.addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"));
        grid.addColumn(QStringLiteral("DATA"), QStringLiteral("Data"));
        grid.setDataset(&ds);
    }
};

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// with a signature.
QByteArray inicio(const QString &file, int n)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

TEST(ExportaGridExcel, FormatFollowsTheExtension)
{
    QTemporaryDir dir;
    Grade g;
    struct Case {
        QString typed;
        int filter;
        QString written; // empty: refused
        QByteArray signature;
    };
    // The filter counts from 1: XLSX, then XLS. It matters just for names without an extension:
    // "c" with filter 2 becomes c.xls, while "d.Xls" with filter 1 is still written as XLS and
    // keeps its spelling. The bytes PK open a ZIP archive, which is what an xlsx file is.
    const Case cases[] = {
        {"a.xlsx", 1, "a.xlsx", QByteArray("PK\x03\x04", 4)},
        {"b", 1, "b.xlsx", QByteArray("PK\x03\x04", 4)}, // typed without extension: the filter's, in small letters
        {"c", 2, "c.xls", QByteArray::fromHex("d0cf11e0a1b11ae1")},
        {"d.Xls", 1, "d.Xls", QByteArray::fromHex("d0cf11e0a1b11ae1")},
        {"e.csv", 1, "", {}},
    };
    for (const auto &c : cases) {
        // A new set of scripted dialogs for each case, so that record 0 is the file dialog of this
        // export.
        kv::ScriptedDialogs dialogs;
        kv::DialogsScope scope(dialogs);
        dialogs.answerFile(dir.filePath(c.typed), c.filter);
        QString erro;
        // The error is caught here so that the refused case can be checked with the others; erro
        // stays empty when the export succeeds.
        try {
            ExportaGridExcel(&g.grid);
        } catch (const kv::Error &e) {
            erro = e.message();
        }
        ASSERT_FALSE(dialogs.records().empty());
        EXPECT_EQ(dialogs.records()[0].file.title, QStringLiteral("Exportar dados do grid"));
        EXPECT_EQ(dialogs.records()[0].file.filter,
                  QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
        if (c.written.isEmpty()) {
            EXPECT_EQ(erro, QStringLiteral("Extensão de arquivo não suportada!"));
            EXPECT_FALSE(QFile::exists(dir.filePath(c.typed)));
            // A refused export must not announce that it is complete.
            EXPECT_TRUE(dialogs.messages().empty());
            continue;
        }
        EXPECT_EQ(erro, QString()) << c.typed.toStdString();
        EXPECT_EQ(inicio(dir.filePath(c.written), c.signature.size()), c.signature) << c.typed.toStdString();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Information);
        EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Exportação do grid concluída."));
    }
}

TEST(ExportaGridExcel, CancelAndNoToReplaceWriteNothing)
{
    QTemporaryDir dir;
    Grade g;
    const QString existing = dir.filePath(QStringLiteral("x.xlsx"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    // Closed before the export, so that the old text is on disk and the file is free to be
    // replaced.
    f.close();

    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    // An empty file name stands for a cancelled dialog.
    dialogs.answerFile(QString());
    ExportaGridExcel(&g.grid);
    dialogs.answerFile(existing, 1);
    dialogs.answer(kv::DialogResult::No);
    ExportaGridExcel(&g.grid);
    // Asks for ten bytes although the old text has three, so that something appended would show
    // too.
    EXPECT_EQ(inicio(existing, 10), QByteArray("old"));
    const auto msgs = dialogs.messages();
    // One message for both exports: the cancelled one says nothing, and the refused one asks its
    // question without a closing notice.
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    EXPECT_EQ(msgs[0].buttons, kv::MessageButtons::YesNo);

    dialogs.answerFile(existing, 1);
    dialogs.answer(kv::DialogResult::Yes);
    ExportaGridExcel(&g.grid);
    EXPECT_EQ(inicio(existing, 2), QByteArray("PK"));
}

// The sheet carries the caption of the tab that shows the list, and the tick
// column (the operator's choice of rows) is not exported.
TEST(ExportaGridExcel, SheetNamedAfterTheTabWithoutTheTickColumn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip not installed";
    QTemporaryDir dir;
    // Declared before the tab widget, so that the widgets are destroyed while the dataset still
    // exists.
    kv::Dataset ds;
    ds.addField(QStringLiteral("SELECIONADO"), kv::FieldType::Integer);
    ds.addField(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::FieldType::Float);
    ds.setCachedUpdates(true);
    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("SELECIONADO"))->setAsInteger(0);
    ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->setAsFloat(2001);
    ds.post();
    QTabWidget abas;
    auto *pagina = new QWidget;
    // The first page added stays the current one, so the grid sits on a tab that is not selected.
    // The sheet must take its name from the grid's own tab and not from the selected one.
    abas.addTab(new QWidget, QStringLiteral("Pendentes"));
    abas.addTab(pagina, QStringLiteral("Enviados"));
    auto *grid = new kv::GridView(pagina, QStringLiteral("cxGridEnviadosDBTV"));
    grid->setDataset(&ds);
    // The tick column comes first in the grid; if it were exported, it would take column A and
    // push the order number to B.
    grid->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    grid->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));

    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    dialogs.answerFile(dir.filePath(QStringLiteral("enviados_pathfind")), 1);
    ExportaGridExcel(grid);
    const QString arquivo = dir.filePath(QStringLiteral("enviados_pathfind.xlsx"));
    ASSERT_TRUE(QFile::exists(arquivo));
    // Reads one member of the xlsx archive: unzip -p writes it to standard output, with no file
    // unpacked. If unzip does not finish within 30 seconds, the check fails.
    const auto membro = [&arquivo](const char *nome) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QString::fromLatin1(nome)});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString livro = membro("xl/workbook.xml");
    EXPECT_TRUE(livro.contains(QStringLiteral("name=\"Enviados\""))) << livro.toStdString();
    const QString folha = membro("xl/worksheets/sheet1.xml");
    // One column: the order's heading and its number, nothing in a column B.
    EXPECT_TRUE(folha.contains(QStringLiteral("r=\"A2\""))) << folha.toStdString();
    // B1 would be a second heading and B2 a second value; with one exported column neither cell
    // exists.
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"B1\""))) << folha.toStdString();
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"B2\""))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("2001"))) << folha.toStdString();
}
