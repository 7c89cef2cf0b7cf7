#pragma once
// Shared pieces of the two spreadsheet writers.

#include "platform/office/Spreadsheet.h"

#include <QFile>
#include <QTemporaryFile>
#include <QFileInfo>
#include <QDir>

#include <cmath>

namespace kv::detail {

// The display format a cell is written with.
inline QString effectiveFormat(const SheetCell& c) {
    if (!c.format.isEmpty()) return c.format;
    if (c.type == SheetCell::Type::Date) {
        const double frac = c.number - std::floor(c.number);
        return frac == 0 ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss");
    }
    return {};
}

// Text cut to what a cell holds, without splitting a surrogate pair.
inline QString cellText(const QString& t) {
    if (t.size() <= kMaxCellText) return t;
    qsizetype n = kMaxCellText;
    if (t.at(n - 1).isHighSurrogate()) --n;
    return t.left(n);
}

// A temporary file beside the target; renamed over it when the write succeeds.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path) : path_(path) {
        QTemporaryFile tmp(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".export-XXXXXX")));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            throw SpreadsheetError("Não foi possível criar o arquivo: " + path.toStdString());
        tmpPath_ = tmp.fileName();
        tmp.close();
    }
    ~ReplacingFile() {
        if (!committed_) QFile::remove(tmpPath_);
    }
    QString tempPath() const { return tmpPath_; }
    void commit() {
        if (QFile::exists(path_) && !QFile::remove(path_))
            throw SpreadsheetError("Não foi possível substituir o arquivo: " + path_.toStdString());
        if (!QFile::rename(tmpPath_, path_))
            throw SpreadsheetError("Não foi possível gravar o arquivo: " + path_.toStdString());
        committed_ = true;
    }

private:
    QString path_;
    QString tmpPath_;
    bool committed_ = false;
};

}  // namespace kv::detail
