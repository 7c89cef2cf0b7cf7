/*
 * Builds the frame the working forms inherit: a white tool-bar panel of fixed height above a
 * client area that takes the remaining space. It connects no signals; descendants add their
 * buttons and handlers.
 */
#include "routing/shell/C_Global_Form5.h"

#include "platform/ui/Controls.h"

#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    // Only a default: TF_Single_Form5 sets its own flags and size grip after this constructor.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    // Child widgets inherit this font, so a button that sets only bold keeps its family and size.
    setFont(f);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new kv::Panel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setColor(Qt::white);
    Panel_ToolBar->setFixedHeight(37);
    auto *bar = new QVBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);

    Panel_TopToolBar = new kv::Panel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setColor(Qt::white);
    Panel_TopToolBar->setFixedHeight(5);
    bar->addWidget(Panel_TopToolBar);

    ToolBar1 = new kv::ToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->setButtonSize(QSize(70, 26));
    // Stretches over what the 5-pixel strip and the line below leave of the 37.
    bar->addWidget(ToolBar1, 1);
    Panel_Separator_1 = ToolBar1->addSeparator(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(Bevel_Panel);

    outer->addWidget(Panel_ToolBar);

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    // Descendants add to this layout; Qt refuses a second one on the same widget.
    clientLayout_ = new QVBoxLayout(clientArea_);
    outer->addWidget(clientArea_, 1);
}
