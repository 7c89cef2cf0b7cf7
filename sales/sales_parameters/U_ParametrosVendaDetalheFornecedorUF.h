#pragma once
#include <QPointer>
// The supplier of each state for the company of the editor's row: one
// supplier per state, added from a search and removed after a question.
#include "sales/shell/C_Print_FormXE.h"

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

class TF_ParametrosVendaDetalheFornecedorUF : public TF_Print_FormXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheFornecedorUF(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheFornecedorUF() override;

    kv::Query *Q_UF = nullptr;
    kv::Query *Q_parametros_uf = nullptr;
    kv::GridView *cxGrid1DBTableView1 = nullptr;
    kv::SpeedButton *btnAdiciona = nullptr;
    kv::SpeedButton *btnExcluir = nullptr;

    // The company of the list (the editor's row when shown).
    qint64 empresa = 0;

    void FormShow();
    void btnAdicionaClick();
    void btnExcluirClick();
    void Q_parametros_ufAfterOpen();
    void Q_parametros_ufAfterInsert();
    void Q_parametros_ufBeforePost();

    // Reopens both lists for the company.
    void abre(qint64 codigoEmpresa);

private:
    void gravaLista();
};

extern QPointer<TF_ParametrosVendaDetalheFornecedorUF> F_ParametrosVendaDetalheFornecedorUF;
