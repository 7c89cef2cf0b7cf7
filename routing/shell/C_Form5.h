#pragma once
// Behaviour base of the library's working forms: "&Sair" in the tool bar,
// Escape anywhere clicks it, Enter moves on as Tab does.
#include "routing/shell/C_Global_Form5.h"

class QAction;

namespace kv {
class PopupMenu;
class SpeedButton;
} // namespace kv

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    kv::SpeedButton *B_Sair;
    kv::PopupMenu *PopupMenu3;
    QAction *Sair1;

    // Closes the form. Escape comes here too (through B_Sair), so a
    // descendant that replaces it also gets Escape.
    virtual void B_SairClick();
    void Sair1Click();

protected:
    // Lets the application handle its pending events once.
    void FormCreate();
};
