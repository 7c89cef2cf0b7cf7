// "Integração", the page "Integração Pré Cadastro Cliente": the defaults of a
// customer pre-registration (rows added to the integration tab).
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

void integracaoPreCadastro(TF_ParametrosVendaDetalhe &, Tab &) {}

} // namespace sales::abas
