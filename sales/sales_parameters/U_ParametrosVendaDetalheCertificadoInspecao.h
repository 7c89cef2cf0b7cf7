#pragma once
#include <QPointer>
// The observations printed on the sanitary inspection certificate: one row of
// the editor's Q_Certificado_Inspecao, opened through the record-editor protocol.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class DbEdit;
class DbMemo;
} // namespace kv

class TF_ParametrosVendaDetalheCertificadoInspecao : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheCertificadoInspecao(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheCertificadoInspecao() override;

    kv::DbEdit *DBEdit1 = nullptr; // "Código", read-only
    kv::DbMemo *DBMemo1 = nullptr; // "Observação Geral"
    kv::DbMemo *DBMemo2 = nullptr; // "Observação Corpo"

    void FormShow();
};

extern QPointer<TF_ParametrosVendaDetalheCertificadoInspecao> F_ParametrosVendaDetalheCertificadoInspecao;
