#pragma once
// The products whose hook shipping needs no weight confirmation, per company;
// each addition or removal is written at once.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

class TF_ParametrosVendaDetalheExcecoes : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheExcecoes(QWidget *parent = nullptr);

    kv::Query *Q_ParametrosProdutoExpedicao = nullptr; // parameter CODIGO_EMPRESA
    kv::GridView *cxGrid1 = nullptr;
    kv::SpeedButton *btnAdicionarProduto = nullptr;
    kv::SpeedButton *btnExcluirProduto = nullptr;

    // Opens the company's list.
    void abre(qint64 codigoEmpresa);
    void btnAdicionarProdutoClick();
    void btnExcluirProdutoClick();

private:
    qint64 empresa_ = 0;
};
