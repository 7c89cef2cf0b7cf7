// "Expedição": the shipping settings grid.
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

namespace sales::abas {

Tab expedicao(TF_ParametrosVendaDetalhe &f)
{
    f.novaLista("Q_LayoutEtiqueta", {QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO FROM KARVO_VEN.LAYOUT_EXP"),
                                     QStringLiteral("WHERE ATIVO = 1 ORDER BY DESCRICAO")});
    f.novaLista("Q_Camaras", {QStringLiteral("SELECT ID_CAMARA, DESCRICAO FROM KARVO_MAT.CAMARA ORDER BY DESCRICAO")});
    Tab t;
    t.name = QStringLiteral("TabSheetExp");
    t.caption = QStringLiteral("Expedição");
    t.sections = {
        grade("cxDBVerticalGrid1"),
        categoria("cxDBVerticalGrid1CategoryTipo", "Tipo Expedição", "cxDBVerticalGrid1"),
        categoria("cxDBVerticalGrid1CategoryEtiquetaCliente",
                  "Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", "cxDBVerticalGrid1"),
        categoria("cxDBVerticalGrid1CategorySeparacao", "Separação", "cxDBVerticalGrid1"),
    };
    t.fields = {
        radio("cxDBVerticalGrid1CategoryTipo", "Tipo Expedição", "TIPO_EXPEDICAO", "cxDBVerticalGrid1TIPO_EXPEDICAO",
              {QStringLiteral("Leitor"), QStringLiteral("Balança")}, {kv::Variant("L"), kv::Variant("B")}),
        caixa("cxDBVerticalGrid1CategoryTipo", "Utiliza Etiqueta Rastreabilidade", "UTILIZA_ETIQUETA_RAST",
              "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"),
        radio("cxDBVerticalGrid1CategoryEtiquetaCliente", "Forma de Impressão", "IMPRIME_ETQ_CLIENTE_EXPEDICAO",
              "cxDBVerticalGrid1IMPRIME_ETQ_CLIENTE_EXPEDICAO",
              {QStringLiteral("Não Imprime"), QStringLiteral("Conforme Cadastro do Produto"),
               QStringLiteral("Conforme Opção do Usuário (Manual)")},
              {kv::Variant("N"), kv::Variant("P"), kv::Variant("U")}),
        lista("cxDBVerticalGrid1CategoryEtiquetaCliente", "Layout Etiqueta", "LAYOUT_ETQ_CLIENTE_EXPEDICAO",
              "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO", "Q_LayoutEtiqueta", "ID_LAYOUT_EXP", "DESCRICAO"),
        caixa("cxDBVerticalGrid1CategorySeparacao", "Utiliza Área de Separação", "UTILIZA_AREA_SEPARACAO",
              "cxDBVerticalGrid1UTILIZA_AREA_SEPARACAO"),
        lista("cxDBVerticalGrid1CategorySeparacao", "Câmara", "ID_CAMARA_SEPARACAO",
              "cxDBVerticalGrid1ID_CAMARA_SEPARACAO", "Q_Camaras", "ID_CAMARA", "DESCRICAO"),
    };
    return t;
}

} // namespace sales::abas
