#pragma once
// Base of the report dialogs: the tool bar with guarded show and print
// buttons (a second click while the first one runs does nothing).
#include "sales/shell/C_Global_FormXE.h"

#include <functional>

namespace kv {
class Query;
class SpeedButton;
} // namespace kv

class TF_Print_FormXE : public TCF_Global_FormXE {
    Q_OBJECT
public:
    explicit TF_Print_FormXE(QWidget *parent = nullptr);

    kv::SpeedButton *B_Visualiza = nullptr;
    kv::SpeedButton *B_Imprime = nullptr;
    kv::SpeedButton *B_Exportar = nullptr;
    kv::SpeedButton *B_Envia = nullptr;
    QFrame *ToolButton1 = nullptr;
    kv::SpeedButton *B_Sair = nullptr;

    // A guarded button is running.
    bool BotaoClicado = false;
    // The descendant's handlers of B_Visualiza and B_Imprime.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    kv::Query *MainTable = nullptr;

    // Runs when the form is shown (the base's does nothing).
    std::function<void()> OnShow;

    void FormCreate();
    void FormShow() {}
    void B_SairClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void guarded(const std::function<void()> &handler);
};
