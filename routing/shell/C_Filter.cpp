/*
 * Builds a fixed-size dialog with a white button strip on top and an empty client area that
 * descendants fill. Both buttons end in close(), and their clicks run through liga(), so an
 * escaping exception goes to the application's handler.
 */
#include "routing/shell/C_Filter.h"

#include "platform/ui/Controls.h"
#include "routing/shell/Aplicacao.h"
#include "platform/ui/FormKeys.h"

#include <QVBoxLayout>

TFilter::TFilter(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(QStringLiteral("Filter"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel_ToolBar = new kv::Panel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setColor(Qt::white);
    Panel_ToolBar->setFixedHeight(37);
    auto *bar = new QVBoxLayout(Panel_ToolBar);
    // The 5 pixels on top leave the tool bar 32 of the panel's 37.
    bar->setContentsMargins(0, 5, 0, 0);
    ToolBar1 = new kv::ToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    bar->addWidget(ToolBar1);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    outer->addWidget(Panel_ToolBar);
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    outer->addWidget(clientArea_, 1);

    // The handlers are virtual, so a descendant's override is reached through these same
    // connections.
    routing::liga(B_OK, &QAbstractButton::clicked, this, &TFilter::B_OKClick);
    routing::liga(B_Cancela, &QAbstractButton::clicked, this, &TFilter::B_CancelaClick);
    new kv::FormKeys(this);
}

void TFilter::B_OKClick()
{
    // QDialog treats close() as a rejection, so exec() returns the same for both buttons.
    close();
}

void TFilter::B_CancelaClick()
{
    close();
}
