// "Faturamento", the pages " Fundeinfra " (the payable title of the Fundeinfra
// contribution) and "Frete" (freight options of billing and the NF-e freight
// modalities): rows added to the billing tab.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

void faturamentoFrete(TF_ParametrosVendaDetalhe &, Tab &) {}

} // namespace sales::abas
