// "Devolução Nota de Saída": Sales-return settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab devolucao(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet24");
    t.caption = QStringLiteral("Devolução Nota de Saída");
    return t;
}

} // namespace sales::abas
