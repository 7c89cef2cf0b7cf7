#pragma once
// A user who may enter orders outside the order-entry hours, with the hours
// allowed: one row of the editor's Q_ExcecoesUsuarioPedidos, opened through
// the record-editor protocol.
#include "sales/shell/C_DetailGridXE.h"

namespace kv {
class DbEdit;
class DbHourEdit;
class SpeedButton;
} // namespace kv

class TF_ParametrosVendaDetalheExcecoesHorario : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheExcecoesHorario(QWidget *parent = nullptr);

    kv::DbEdit *edtUsuario = nullptr;
    kv::SpeedButton *btnUsuario = nullptr;
    kv::DbHourEdit *edtHoraInicial = nullptr; // HORARIO_INICIAL
    kv::DbHourEdit *edtHoraFinal = nullptr;   // HORARIO_FINAL

    void FormShow();
    void btnUsuarioClick();
    // The typed user must be an employee's user name (raises Abort after the message).
    void edtUsuarioExit();
};
