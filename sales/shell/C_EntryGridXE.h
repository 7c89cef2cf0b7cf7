#pragma once
// A list over a main dataset with the tool bar New / Alter / Delete / Locate /
// Filter / Print / Exit; the buttons follow the rows and the not* flags.
#include "sales/shell/C_Global_FormXE.h"

class QAction;
class QPushButton;
namespace kv {
class PopupMenu;
class Query;
class SpeedButton;
} // namespace kv

class TCF_EntryGridXE : public TCF_Global_FormXE {
    Q_OBJECT
public:
    explicit TCF_EntryGridXE(QWidget *parent = nullptr);

    kv::SpeedButton *btnNovo = nullptr;
    kv::SpeedButton *btnAltera = nullptr;
    kv::SpeedButton *btnExclui = nullptr;
    kv::SpeedButton *btnLocaliza = nullptr;
    kv::SpeedButton *btnPesquisa = nullptr;
    kv::SpeedButton *btnFiltro = nullptr;
    kv::SpeedButton *btnImprime = nullptr;
    kv::SpeedButton *btnSair = nullptr;
    QPushButton *cxButton1 = nullptr;

    // The descendant supplies the SQL.
    kv::Query *MainTable = nullptr;
    // The companies the user may work with (opened by descendants).
    kv::Query *qryEmpresa = nullptr;

    kv::PopupMenu *Main_PopupMenu = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Localizar = nullptr;
    QAction *LimparFiltro = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

    bool notInsert = false;
    bool notUpdate = false;
    bool notDelete = false;

    void HabilitaBotoes();
    void MainTableAfterOpen();
    void MainTableAfterPost();
    void MainTableAfterDelete();
    void FormCreate();
    void btnSairClick();
};
