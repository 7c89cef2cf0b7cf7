// "Faturamento": Billing: the general grid, invoice species and series, invoice
// cancellation, shipping file and invoice notes. The electronic-invoice pages,
// Fundeinfra and freight are added by faturamentoNfe (their own file).
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab faturamento(TF_ParametrosVendaDetalhe &f)
{
    Tab t;
    t.name = QStringLiteral("TabSheet5");
    t.caption = QStringLiteral("Faturamento");
    t.sections = {
        paginas("PageControl4"),
        pagina("tsEspecieSerie", "Espécie / Série Notas Fiscais", "PageControl4"),
        pagina("tsCancelamentoNota", "Cancelamento Nota", "PageControl4"),
        pagina("tsArquivoExpedicao", "Arquivo Expedição", "PageControl4"),
        pagina("tsNotaFiscalEletronica", "Nota Fiscal Eletrônica", "PageControl4"),
        pagina("tsFundeinfra", " Fundeinfra ", "PageControl4"),
        pagina("tsImportacaoNotaSaida", "Importação Nota Saída (Genérica)", "PageControl4"),
        pagina("tsDadosAdicionaisDanfe", "Dados Adicionais Danfe", "PageControl4"),
        pagina("tsVolumeProduto", "Volume por Produto", "PageControl4"),
        pagina("tsObservacoesNota", "Observações Nota", "PageControl4"),
        pagina("tsFrete", "Frete", "PageControl4"),
    };
    faturamentoNfe(f, t);
    return t;
}

} // namespace sales::abas
