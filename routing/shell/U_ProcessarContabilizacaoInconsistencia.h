#pragma once
// "Inconsistências Contábeis": the inconsistencies that a failed online
// accounting run recorded, with a printable report.
#include "routing/shell/C_Form5.h"

#include <QPointer>

class QLabel;

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    kv::Query *Q_Inconsistencia;
    kv::GridView *cxGrid1;
    QLabel *footerTotal; // row count under "Empresa"
    kv::SpeedButton *B_Imprime;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void B_ImprimeClick();
    // The report "Relação Inconsistências Contabilização" as a PDF file.
    bool gravaRelatorioPdf(const QString &fileName);

private:
    bool desenhaRelatorio(class QPagedPaintDevice &device, int resolucao);
    void FormCreate();
    void atualizaRodape();
};

extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;
