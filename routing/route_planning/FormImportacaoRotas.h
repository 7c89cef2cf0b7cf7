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
class ArquivoRetorno;
class ImportacaoRotas;
} // namespace routing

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
    // A size that shows the refused orders: columns fitted to the rows, within the screen.
    void ajustaTamanho();

    // Imports a return file in one transaction: `le` reads its lines into the import (refusing the file by
    // its first lines with routing::ArquivoRecusado), moving the route form's progress panel (null without the
    // form). Ends as every file import does: refused orders listed and nothing kept (0), an error undone and
    // shown (-1), or the new return's id. A file that cannot be read, or is too big, is refused before the
    // import starts.
    double
    importaArquivo(routing::ImportacaoRotas &importacao, const QString &caminho,
                   const std::function<void(routing::ArquivoRetorno &arquivo, kv::ProgressPanel *progresso)> &le);
};
