#include "sales/shell/C_Single_FormXE.h"

#include "platform/ui/Controls.h"

TCF_Single_FormXE::TCF_Single_FormXE(QWidget *parent) : TCF_Global_FormXE(parent)
{
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    connect(B_Sair, &QAbstractButton::clicked, this, &TCF_Single_FormXE::B_SairClick);
    Main_PopupMenu = new kv::PopupMenu(this, QStringLiteral("Main_PopupMenu"));
    Localizar = Main_PopupMenu->addItem(QStringLiteral("Localizar"), QStringLiteral("Localizar"), Qt::Key_F9);
    LimparFiltro =
        Main_PopupMenu->addItem(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), Qt::Key_F10);
    N2 = Main_PopupMenu->addSeparatorItem(QStringLiteral("N2"));
    Sair1 = Main_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                    QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { Sair1Click(); });
    Main_PopupMenu->attachTo(this);
    FormCreate();
}

void TCF_Single_FormXE::FormCreate()
{
    // They would act on a filter component of the form; these forms own none.
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
}

void TCF_Single_FormXE::B_SairClick()
{
    close();
}

void TCF_Single_FormXE::Sair1Click()
{
    B_Sair->click();
}

TCF_Consult_FormXE::TCF_Consult_FormXE(QWidget *parent) : TCF_Single_FormXE(parent)
{
    setWindowTitle(QStringLiteral("CF_Consult_FormXE"));
    Divider = ToolBar1->addSeparator();
    b_imprime = ToolBar1->addButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir os dados da consulta"));
}
