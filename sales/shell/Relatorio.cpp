/*
 * Prints a dataset's visible fields as a titled list, on paper or into a PDF. Each public
 * operation gets a fresh printer from gridPrinter, which first rebuilds the columns of the shared
 * model. The report keeps a plain pointer to the dataset, which must stay alive while the report
 * is in use.
 */
#include "sales/shell/Relatorio.h"

#include "platform/core/Error.h"
#include "platform/core/PublishedFile.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GridView.h"

#include <QFileInfo>
#include <QPrinter>

Relatorio::Relatorio(kv::Dataset *dataset, const QString &titulo, int colunas)
    : dataset_(dataset), colunas_(colunas), model_(std::make_unique<kv::DatasetModel>())
{
    setup_.title = titulo;
    model_->setDataset(dataset);
}

// Defined here because the header only declares kv::DatasetModel, and unique_ptr needs the full
// type to delete it.
Relatorio::~Relatorio() = default;

kv::GridPrinter Relatorio::gridPrinter() const
{
    // The fields of the dataset as it is now (it may have been opened again).
    std::vector<kv::GridColumn> colunas;
    std::vector<kv::PrintColumn> impressas;
    for (int i = 0; dataset_ && i < dataset_->fieldCount(); ++i) {
        const kv::Field *f = dataset_->field(i);
        if (!f->visible())
            continue;
        // Hidden fields do not use up the limit: with 2 asked and the second of four fields
        // hidden, the first and third are printed.
        if (colunas_ > 0 && int(colunas.size()) >= colunas_)
            break;
        kv::GridColumn c;
        c.name = f->name();
        c.fieldName = f->name();
        c.caption = f->displayLabel();
        // Takes the size before the column is added, which is its index in the model.
        impressas.push_back({int(colunas.size()), c.caption});
        colunas.push_back(std::move(c));
    }
    model_->setColumns(std::move(colunas));
    return kv::GridPrinter(model_.get(), std::move(impressas), setup_);
}

void Relatorio::preparePrinter(QPrinter *printer) const
{
    gridPrinter().preparePrinter(printer);
}

bool Relatorio::print(QPrinter *printer) const
{
    return gridPrinter().print(printer);
}

int Relatorio::pageCount(QPrinter *printer) const
{
    return gridPrinter().plan(printer).pageCount;
}

void Relatorio::writePdf(const QString &path) const
{
    const QFileInfo destino(path);
    kv::PublishedFile arquivo(destino.absolutePath(), destino.completeBaseName(), path);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Printing goes to a temporary file, so a failure throws before publishReplacing and leaves an
    // existing file at path as it was.
    printer.setOutputFileName(arquivo.tempPath());
    printer.setDocName(setup_.title);
    const kv::GridPrinter impressao = gridPrinter();
    impressao.preparePrinter(&printer);
    if (!impressao.print(&printer))
        throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path));
    arquivo.publishReplacing(path);
}
