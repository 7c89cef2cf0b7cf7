// Spreadsheets are read by others: both formats get the permissions of a file
// created normally (0666 less the umask) and leave no temporary file behind.
#include "platform/office/Spreadsheet.h"

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/PublishSeams.h"

#include <gtest/gtest.h>

TEST(SpreadsheetFiles, GetTheUsualPermissionsUnderTheUmask)
{
    const publish_seams::Umask022 mascara;
    QTemporaryDir dir;
    kv::Workbook book;
    book.sheets.push_back({});
    book.sheets[0].header = {"Pedido"};
    book.sheets[0].rows.push_back({kv::SheetCell::fromNumber(1)});
    for (const auto formato : {kv::SpreadsheetFormat::Xlsx, kv::SpreadsheetFormat::Xls}) {
        const QString path = dir.filePath(formato == kv::SpreadsheetFormat::Xls ? "p.xls" : "p.xlsx");
        kv::writeSpreadsheet(book, path, formato);
        EXPECT_EQ(publish_seams::modo(path), mode_t(0644)) << path.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"p.xls", "p.xlsx"}));
}
