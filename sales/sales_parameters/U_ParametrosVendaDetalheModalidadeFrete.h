#pragma once
// One freight modality of the NF-e (shared by every company): a row of the
// editor's Q_ModalidadeFrete, opened through the record-editor protocol.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class DbEdit;
class DbRadioGroup;
} // namespace kv

class TF_ParametrosVendaDetalheModalidadeFrete : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheModalidadeFrete(QWidget *parent = nullptr);

    kv::DbEdit *edtCodigo = nullptr;              // CODIGO_MODALIDADE_FRETE
    kv::DbEdit *edtDescricao = nullptr;           // DESCRICAO
    kv::DbRadioGroup *rgTipoTransporte = nullptr; // TIPO_TRANSPORTE: "P", "T", "X"

    void FormShow();
};
