#pragma once
// Shared pieces of the two spreadsheet writers.

#include "platform/core/Error.h"
#include "platform/core/PublishedFile.h"
#include "platform/office/Spreadsheet.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

namespace kv::detail {

// The display format a cell is written with.
inline QString effectiveFormat(const SheetCell &c)
{
    if (!c.format.isEmpty())
        return c.format;
    if (c.type == SheetCell::Type::Date) {
        const double frac = c.number - std::floor(c.number);
        return frac == 0 ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss");
    }
    return {};
}

// Text cut to what a cell holds, without splitting a surrogate pair.
inline QString cellText(const QString &t)
{
    if (t.size() <= kMaxCellText)
        return t;
    qsizetype n = kMaxCellText;
    if (t.at(n - 1).isHighSurrogate())
        --n;
    return t.left(n);
}

// A hidden temporary file beside the target, put in its place whole when the
// write succeeds (a reader never sees it half written); it gets the
// permissions of a file created normally.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString &path) : path_(path)
    {
        try {
            file_ = std::make_unique<PublishedFile>(QFileInfo(path).absolutePath(), QStringLiteral("export"), path);
        } catch (const Error &e) {
            throw SpreadsheetError(e.what());
        }
    }
    QString tempPath() const { return file_->tempPath(); }
    void write(const QByteArray &bytes)
    {
        try {
            file_->write(bytes);
        } catch (const Error &e) {
            throw SpreadsheetError(e.what());
        }
    }
    void commit()
    {
        try {
            file_->publishReplacing(path_);
        } catch (const Error &e) {
            throw SpreadsheetError(e.what());
        }
    }

private:
    QString path_;
    std::unique_ptr<PublishedFile> file_;
};

} // namespace kv::detail
