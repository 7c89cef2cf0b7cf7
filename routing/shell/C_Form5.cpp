#include "routing/shell/C_Form5.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Progress.h"
#include "routing/shell/Aplicacao.h"
#include "platform/ui/FormKeys.h"

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    B_Sair->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    routing::liga(B_Sair, &QAbstractButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new kv::PopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape),
                                [this] { routing::guarded([this] { Sair1Click(); }); });
    PopupMenu3->attachTo(this);

    new kv::FormKeys(this);
    FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    kv::processMessages();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->click();
}
