#pragma once
// The agent types a user may work with: one row of the editor's
// Q_Permissao_Agente, opened through the record-editor protocol.
#include "sales/shell/C_DetailGridXE.h"

#include <QPointer>
#include <vector>

class QGroupBox;
namespace kv {
class DbCheckBox;
class DbEdit;
class SpeedButton;
} // namespace kv

class TF_ParametrosVendaDetalheAgente : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheAgente(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheAgente() override;

    kv::DbEdit *DBEdit1 = nullptr; // "Usuário"
    kv::SpeedButton *b_usuario = nullptr;
    QGroupBox *GroupBox1 = nullptr; // "Tipos Permitidos"
    std::vector<kv::DbCheckBox *> tipos;

    // The users that hold the application's role, through the role view of the dictionary.
    static QString sqlUsuarios();

    void FormShow();
    void b_usuarioClick();

private:
    void vincula();
};

extern QPointer<TF_ParametrosVendaDetalheAgente> F_ParametrosVendaDetalheAgente;
