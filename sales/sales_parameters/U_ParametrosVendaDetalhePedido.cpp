// "Pedido": order settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab pedido(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet7");
    t.caption = QStringLiteral("Pedido");
    t.sections = {grupo("gbxTabelaPreco", "Tabela de Preço")};
    t.fields = {
        caixa("gbxTabelaPreco", "Filtrar Tabelas de Preço por Empresa", "TABELA_PRECO_DESCENTRALIZADA",
              "chkTabelaPrecoDescentralizada"),
    };
    return t;
}

} // namespace sales::abas
