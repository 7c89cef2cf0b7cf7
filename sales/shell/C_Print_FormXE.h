#pragma once
// Base of the report dialogs: the tool bar with guarded show and print
// buttons (a second click while the first one runs does nothing), the report
// preview, and the export of a dataset to a spreadsheet or of a report to PDF.
#include "sales/shell/C_Global_FormXE.h"

#include <functional>

class Relatorio;

namespace kv {
class Dataset;
class Query;
class SpeedButton;
} // namespace kv

class TF_Print_FormXE : public TCF_Global_FormXE {
    Q_OBJECT
public:
    explicit TF_Print_FormXE(QWidget *parent = nullptr);

    kv::SpeedButton *B_Visualiza = nullptr;
    kv::SpeedButton *B_Imprime = nullptr;
    kv::SpeedButton *B_Exportar = nullptr;
    kv::SpeedButton *B_Envia = nullptr;
    QFrame *ToolButton1 = nullptr;
    kv::SpeedButton *B_Sair = nullptr;

    // A guarded button is running.
    bool BotaoClicado = false;
    // The descendant's handlers of B_Visualiza and B_Imprime.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    kv::Query *MainTable = nullptr;
    Relatorio *ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    QString caminho;

    // Runs when the form is shown (the base's does nothing).
    std::function<void()> OnShow;

    void FormCreate();
    void FormShow() {}
    void B_SairClick();
    void ToolButton6Click();

    // Shows the report in the preview window (modal).
    void Preview(QObject *sender, Relatorio *relatorio);
    // The exports of sales/shell/ExportacaoRelatorio.h, for the descendants.
    void exportar_excel(kv::Dataset *dataset, const QString &path, int colunas);
    void exportar_excel2(kv::Dataset *dataset, const QString &path);
    void exportar_pdf(Relatorio *relatorio, const QString &path);
    // Asks for the format and the path of an export, then exports.
    void exportar_relatorio(kv::Dataset *dataset, Relatorio *relatorio, int colunas);
    // Opens a spreadsheet file in the user's spreadsheet program.
    void AbrePlanilha(const QString &arquivo);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void guarded(const std::function<void()> &handler);
};
