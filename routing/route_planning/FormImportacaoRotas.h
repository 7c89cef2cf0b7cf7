#pragma once
// What the route importers' forms share: the list of the orders an import
// refused (grid "cxGridPendentes" over "qryInconsistencias"), its export to a
// spreadsheet, and the expense type of the tolls set by the caller.
#include "routing/shell/C_Form5.h"

#include <functional>

namespace kv {
class Dataset;
class GridView;
class ProgressPanel;
class SpeedButton;
} // namespace kv

namespace routing {
class ImportacaoRotas;
}

class FormImportacaoRotas : public TF_Single_Form5 {
    Q_OBJECT
public:
    FormImportacaoRotas(const QString &nome, const QString &titulo, QWidget *parent);
    ~FormImportacaoRotas() override;

    void btnExportarExcelClick();

    // Expense type of the tolls (0: no toll is posted).
    double idTipoDespesaPedagio = 0;

    kv::Dataset *qryInconsistencias;
    kv::GridView *cxGridPendentes;
    kv::SpeedButton *btnExportarExcel;

    // The route form's FRETE_PADRAO; "0" when it is empty and zeroQuandoVazio.
    static QString fretePadrao(bool zeroQuandoVazio);

protected:
    // The import's refused orders in the grid: the newest first, or by order.
    enum class Ordem { MaisRecentePrimeiro, PorPedido };
    void listaInconsistencias(const routing::ImportacaoRotas &importacao, Ordem ordem);

    // Reads a return file: its bytes (stored with the import) and its lines (CP-1252, without line ends);
    // false, with the error shown, when it cannot be read.
    static bool leArquivo(const QString &caminho, QByteArray &bytes, QStringList &linhas);

    // Imports a return file of `linhas` lines in one transaction: `le` reads them into the import, stepping
    // the route form's progress panel (null without the form) once per line. Ends as every file import does:
    // refused orders listed and nothing kept (0), an error undone and shown (-1), or the new return's id.
    double importaArquivo(routing::ImportacaoRotas &importacao, const QString &caminho, const QByteArray &bytes,
                          int linhas, const std::function<void(kv::ProgressPanel *progresso)> &le);
};
