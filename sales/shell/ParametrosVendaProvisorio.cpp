/*
 * Builds a dialog whose only content is a label repeating its window title; it has no input fields
 * and no buttons.
 */
#include "sales/shell/ParametrosVendaProvisorio.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sales {

ParametrosVendaProvisorio::ParametrosVendaProvisorio(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVenda"));
    setWindowTitle(QStringLiteral("Parâmetros de Vendas"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Parâmetros de Vendas"), this));
}

} // namespace sales
