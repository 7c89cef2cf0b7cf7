// "Crédito e Cobrança": customer blocking and unblocking, the automatic
// processes and their hours, collection follow-up, credit analysis.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab creditoCobranca(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet9");
    t.caption = QStringLiteral("Crédito e Cobrança");
    t.sections = {
        paginas("pgCreditoCobranca"),
        pagina("tsBloqueioDesbloqueio", "Bloqueio / Desbloqueio Cliente", "pgCreditoCobranca"),
        pagina("tsMaiorAcumulo", "Maior Acúmulo", "pgCreditoCobranca"),
    };
    t.fields = {
        caixa("tsBloqueioDesbloqueio", "Bloquear Cliente na Alteração", "BLOQUEIO_CLIENTE_ALTERA", "DBCheckBox4"),
        caixa("tsBloqueioDesbloqueio", "Ativar Bloqueio por Inadimplência", "", "chkAtivarBloqueioPorInadimplencia"),
        caixa("tsBloqueioDesbloqueio", "Ativar Bloqueio por Inatividade", "", "chkAtivarBloqueioInatividade"),
        caixa("tsMaiorAcumulo", "Ativar Processamento do Maior Acúmulo (CISP)", "", "chkAtivarAcumulo"),
        hora("tsMaiorAcumulo", "Horário Execução", "DESC_HR_EXECUCAO_MAC", "edtHrExec"),
    };
    return t;
}

} // namespace sales::abas
