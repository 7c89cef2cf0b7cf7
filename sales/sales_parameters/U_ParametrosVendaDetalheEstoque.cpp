// "Estoque": Commercial stock quota and the per-product warehouses.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab estoque(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("tabEstoqueCentralizado");
    t.caption = QStringLiteral("Estoque");
    return t;
}

} // namespace sales::abas
