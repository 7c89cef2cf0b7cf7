#include "routing/shell/C_PesquisaGlobal.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "routing/shell/Aplicacao.h"

#include <QTableView>
#include <QVBoxLayout>

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

PesquisaBase::PesquisaBase(const QString &name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa "));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new kv::Panel(this, QStringLiteral("Panel_ToolBar"));
    panel->setColor(Qt::white);
    auto *barLayout = new QVBoxLayout(panel);
    barLayout->setContentsMargins(0, 5, 0, 0);
    ToolBar1 = new kv::ToolBar(panel, QStringLiteral("ToolBar1"));
    barLayout->addWidget(ToolBar1);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    layout->addWidget(panel);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);
    Query = new kv::Query(QStringLiteral("Data_Base"), this);
    Query->setObjectName(QStringLiteral("Query"));

    connect(B_OK, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QAbstractButton::clicked, this, &QDialog::reject);
    routing::liga(DBGrid1, &QAbstractItemView::doubleClicked, this, &PesquisaBase::DBGrid3D1DblClick);
}

void PesquisaBase::DBGrid3D1DblClick()
{
    B_OK->click();
}
