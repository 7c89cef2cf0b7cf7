// Export of a grid to a spreadsheet file.
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Rotinas.h"
#include "tests/support/QtPrint.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    const Case cases[] = {
        {"a.xlsx", 1, "a.xlsx", QByteArray("PK\x03\x04", 4)},
        {"b", 1, "b.XLSX", QByteArray("PK\x03\x04", 4)}, // typed without extension: the filter's
        {"c", 2, "c.XLS", QByteArray::fromHex("d0cf11e0a1b11ae1")},
        {"d.Xls", 1, "d.Xls", QByteArray::fromHex("d0cf11e0a1b11ae1")},
        {"e.csv", 1, "", {}},
    };
    for (const auto &c : cases) {
        kv::ScriptedDialogs dialogs;
        kv::DialogsScope scope(dialogs);
        dialogs.answerFile(dir.filePath(c.typed), c.filter);
        QString erro;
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
    f.close();

    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    dialogs.answerFile(QString());
    ExportaGridExcel(&g.grid);
    dialogs.answerFile(existing, 1);
    dialogs.answer(kv::DialogResult::No);
    ExportaGridExcel(&g.grid);
    EXPECT_EQ(inicio(existing, 10), QByteArray("old"));
    const auto msgs = dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    EXPECT_EQ(msgs[0].buttons, kv::MessageButtons::YesNo);

    dialogs.answerFile(existing, 1);
    dialogs.answer(kv::DialogResult::Yes);
    ExportaGridExcel(&g.grid);
    EXPECT_EQ(inicio(existing, 2), QByteArray("PK"));
}
