// "Faturamento", the pages "Nota Fiscal Eletrônica", "Importação Nota Saída
// (Genérica)", "Dados Adicionais Danfe", "Volume por Produto", " Fundeinfra "
// and "Frete": rows added to the billing tab.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

void faturamentoNfe(TF_ParametrosVendaDetalhe &, Tab &) {}

} // namespace sales::abas
