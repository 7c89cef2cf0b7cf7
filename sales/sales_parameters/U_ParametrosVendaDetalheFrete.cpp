// "Frete": Freight settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab frete(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet6");
    t.caption = QStringLiteral("Frete");
    return t;
}

} // namespace sales::abas
