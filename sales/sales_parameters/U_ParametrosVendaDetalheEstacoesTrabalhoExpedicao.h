#pragma once
// The scale workstations allowed to ship boxed goods (v_caixaria = 1) or
// bone-in meat (0); each addition or removal is written at once.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public TCF_DetailGridXE {
    Q_OBJECT
    Q_PROPERTY(int v_caixaria MEMBER v_caixaria)
public:
    explicit TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(QWidget *parent = nullptr);

    // Set by the opener: 1 boxed goods, 0 bone-in meat.
    int v_caixaria = 0;
    // The company (the editor's row unless set before the show).
    qint64 empresa = 0;

    kv::Query *Q_ParametrosEstacao = nullptr;
    kv::GridView *cxGrid1 = nullptr;
    kv::SpeedButton *btnAdicionar = nullptr;
    kv::SpeedButton *btnExcluir = nullptr;

    void FormShow();
    void btnAdicionarClick();
    void btnExcluirClick();

private:
    void reabre();
};
