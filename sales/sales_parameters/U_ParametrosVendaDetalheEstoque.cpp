// "Estoque": the commercial stock quota. The per-product warehouse section
// (ten warehouses with their database links) is kept hidden and disabled by
// the editor and reached by no operation, so it is not built.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab estoque(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("tabEstoqueCentralizado");
    t.caption = QStringLiteral("Estoque");
    t.sections = {
        grupo("grpCotaEstoque", "Cota de Estoque Comercial"),
        grupo("gbxQtdeSobConsulta", "Quantidade Sob Consulta", "grpCotaEstoque"),
    };
    FieldRow deduzir = caixa("grpCotaEstoque", "Deduzir Pedidos em Carteia da cota do Dia",
                             "DEDUZIR_PED_CARTEIRA_COTA_DIA", "chkDeduzirPedCarteira");
    deduzir.hint = QStringLiteral("Deduzir dos pedidos em carteira");
    FieldRow campanhas = caixa("grpCotaEstoque", "Descontar da Cota quantidades reservadas em Campanhas",
                               "FIFO_DESCONTAR_QTD_RESERVADA", "chkDescontarQtdReservada");
    campanhas.hint = deduzir.hint;
    t.fields = {
        radio("grpCotaEstoque", "Segmentar Cota", "COTA_ESTOQUE_SEGMENTAR", "rdgSegmentarCota",
              {QStringLiteral("Produto"), QStringLiteral("Setor Venda"), QStringLiteral("Região de Venda")},
              {kv::Variant("P"), kv::Variant("S"), kv::Variant("R")}),
        deduzir,
        // The lower and upper bound of the on-request range: no action on exit or keys.
        edit("gbxQtdeSobConsulta", "", "QTDE_INICIAL_SOB_CONSULTA", "edtQtdeConsultaInicial"),
        edit("gbxQtdeSobConsulta", "a", "QTDE_FINAL_SOB_CONSULTA", "edtQtdeSobConsultaFinal"),
        campanhas,
    };
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
