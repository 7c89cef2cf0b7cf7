#pragma once
// The report of the print base: the rows of a dataset as a list under a
// title. It is printed, previewed and written as PDF; a list wider than the
// page is scaled to it as the list print does.
#include "platform/ui/GridPrint.h"

#include <QString>

#include <memory>

class QPrinter;

namespace kv {
class Dataset;
class DatasetModel;
} // namespace kv

class Relatorio {
public:
    // The columns are the dataset's visible fields under their display names:
    // the first `colunas` of them, all when 0.
    explicit Relatorio(kv::Dataset *dataset, const QString &titulo = {}, int colunas = 0);
    ~Relatorio();
    Relatorio(const Relatorio &) = delete;
    Relatorio &operator=(const Relatorio &) = delete;

    kv::Dataset *dataset() const { return dataset_; }
    const QString &titulo() const { return setup_.title; }
    kv::PrintSetup &setup() { return setup_; }

    // Page size, orientation and full-page mode of the report.
    void preparePrinter(QPrinter *printer) const;
    // Paints every page on a prepared printer; false when it cannot be opened.
    bool print(QPrinter *printer) const;
    // Pages the report takes on the printer.
    int pageCount(QPrinter *printer) const;
    // Writes the pages as a PDF file, replacing one of that name only when the
    // new file is complete. Throws kv::Error.
    void writePdf(const QString &path) const;

private:
    kv::GridPrinter gridPrinter() const;

    kv::Dataset *dataset_;
    int colunas_;
    kv::PrintSetup setup_;
    std::unique_ptr<kv::DatasetModel> model_;
};
