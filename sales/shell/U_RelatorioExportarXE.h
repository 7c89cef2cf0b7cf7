#pragma once
// The export dialog: the format ("Excel" or "PDF") and the path of an export
// of a dataset or a report.
#include "sales/shell/C_Single_FormXE.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class Relatorio;

namespace kv {
class Dataset;
class SpeedButton;
} // namespace kv

class TF_RelatorioExportarXE : public TCF_Consult_FormXE {
    Q_OBJECT
public:
    explicit TF_RelatorioExportarXE(QWidget *parent = nullptr);
    ~TF_RelatorioExportarXE() override;

    QComboBox *cxComboFormaExportar = nullptr;
    QLineEdit *caminho = nullptr;
    QPushButton *b_arquivo = nullptr;
    kv::SpeedButton *B_Localiza = nullptr; // "&Salvar"

    // Set by the caller.
    kv::Dataset *Q_Registro = nullptr;
    Relatorio *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow();
    // The file chosen in the save dialog goes to the path.
    void b_arquivoClick();
    // Exports in the chosen format.
    void B_LocalizaClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern QPointer<TF_RelatorioExportarXE> F_RelatorioExportarXE;
