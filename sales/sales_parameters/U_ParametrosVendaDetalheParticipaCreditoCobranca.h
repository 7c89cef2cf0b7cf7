#pragma once
#include <QPointer>
// Which head companies take part in credit and collection; each tick or
// untick is written to the company at once.
#include "sales/shell/C_Single_FormXE.h"

namespace kv {
class GridView;
class Query;
} // namespace kv

class TF_ParametrosVendaDetalheParticipaCreditoCobranca : public TCF_Single_FormXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheParticipaCreditoCobranca(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheParticipaCreditoCobranca() override;

    kv::Query *Q_EmpresaFilial = nullptr;
    kv::GridView *gridEmpresaFilial = nullptr;
    int columnIncluir = -1;

    // The box of the current row changed: 0 when the row's value was not 0, else 1.
    void columnIncluirPropertiesEditValueChanged();
};

extern QPointer<TF_ParametrosVendaDetalheParticipaCreditoCobranca> F_ParametrosVendaDetalheParticipaCreditoCobranca;
