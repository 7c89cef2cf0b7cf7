// "ICMS": ICMS settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab icms(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet8");
    t.caption = QStringLiteral("ICMS");
    return t;
}

} // namespace sales::abas
