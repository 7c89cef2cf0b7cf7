#pragma once
#include <QPointer>
// The earlier versions of the DANFE's additional data of a company; the one
// chosen goes back into the editor's memo.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class GridView;
class Query;
} // namespace kv

class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() override;

    kv::Query *Q_historico = nullptr; // parameter EMPRESA: the company code as text
    kv::GridView *cxGrid1 = nullptr;

    // Reopens the history of the company.
    void abre(const QString &empresa);
    // Puts the chosen version, whole, into the editor's DANFE memo and closes.
    void B_GravaClick();
};

extern QPointer<TF_ParametrosVendaDetalheHistoricoDadosAdicionais> F_ParametrosVendaDetalheHistoricoDadosAdicionais;
