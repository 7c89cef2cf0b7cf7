// "Faturamento": Billing: invoice species and series, electronic invoice, Fundeinfra and freight.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab faturamento(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet5");
    t.caption = QStringLiteral("Faturamento");
    return t;
}

} // namespace sales::abas
