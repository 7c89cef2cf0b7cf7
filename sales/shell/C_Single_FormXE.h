#pragma once
// A plain dialog of the sales editor (reprocessing, credit) and the
// consultation dialog built on it.
#include "sales/shell/C_Global_FormXE.h"

class QAction;
namespace kv {
class PopupMenu;
class SpeedButton;
} // namespace kv

class TCF_Single_FormXE : public TCF_Global_FormXE {
    Q_OBJECT
public:
    explicit TCF_Single_FormXE(QWidget *parent = nullptr);

    kv::SpeedButton *B_Sair = nullptr;
    kv::PopupMenu *Main_PopupMenu = nullptr;
    QAction *Localizar = nullptr;
    QAction *LimparFiltro = nullptr;
    QAction *N2 = nullptr;
    QAction *Sair1 = nullptr;

    void FormCreate();
    void B_SairClick();
    void Sair1Click();
};

class TCF_Consult_FormXE : public TCF_Single_FormXE {
    Q_OBJECT
public:
    explicit TCF_Consult_FormXE(QWidget *parent = nullptr);

    QFrame *Divider = nullptr;
    kv::SpeedButton *b_imprime = nullptr;
};
