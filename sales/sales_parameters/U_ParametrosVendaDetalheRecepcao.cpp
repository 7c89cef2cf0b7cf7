// "Recepção de Produtos": Product reception settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab recepcao(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet15");
    t.caption = QStringLiteral("Recepção de Produtos");
    return t;
}

} // namespace sales::abas
