/*
 * Shows the companies' sales parameters in a read-only grid and opens a detail editor to add,
 * change or delete a row. Opening the form loads MainTable, and each button builds an editor,
 * passes it MainTable and releases it afterwards. While the editor works, detalhe_ points to it,
 * so the table's events can read text and settings that live in the editor and not in the row. A
 * save passes through MainTableBeforePost for the rules and job steps, then MainTableAfterPost,
 * which writes the DANFE text and applies the cached row. Button actions run inside executa, which
 * turns exceptions into a message.
 */
#include "sales/sales_parameters/U_ParametrosVenda.h"

#include "platform/core/Cleanup.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "sales/sales_parameters/JobsParametros.h"
#include "sales/sales_parameters/ParametrosSql.h"
#include "sales/sales_parameters/RegrasParametros.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_DetailGridXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

// The constructor sets this, so a second list form would take the place of the first here. Being a
// QPointer it becomes null by itself when the form is destroyed, so test it before use.
QPointer<TF_ParametrosVenda> F_ParametrosVenda;
// Starts empty, and novoDetalhe then builds a TF_ParametrosVendaDetalhe itself. When set, it must
// return a new object that liberaDetalhe may delete.
std::function<TCF_DetailGridXE *(QWidget *owner)> TF_ParametrosVenda::criaDetalhe;

namespace {

// One column and its starting value in a new row. The table built from it holds plain defaults and
// also explicit nulls, such as the two rural-producer series, for columns the user has to fill in.
struct Padrao {
    // Points at a string literal, which lives as long as the program, so nothing is copied or
    // freed. MainTableAfterInsert decodes it as Latin-1, so keep the names in plain ASCII.
    const char *coluna;
    kv::Variant valor;
};

// The values of a new company's row.
const Padrao kPadroes[] = {
    {"BLOQUEIO_CLIENTE_NOVO", kv::Variant(0)},
    {"PROCESSA_BLOQUEIO_AUTOMATICO", kv::Variant(0)},
    {"PERCENTUAL_LIMITE_TROCA", kv::Variant(0)},
    {"PROCESSA_AUTO_DESBLOQUEIO", kv::Variant(0)},
    {"VISUALIZAR_TIPO_AGENTE", kv::Variant(0)},
    {"DIAS_MAXIMO_ENTREGA", kv::Variant(0)},
    {"BLOQUEIO_CLIENTE_ALTERA", kv::Variant(0)},
    {"PEDIDO_TROCA_ROMANEIO", kv::Variant(0)},
    {"VERIFICA_ESTOQUE", kv::Variant(0)},
    {"UTILIZA_PESO_MINIMO", kv::Variant(0)},
    {"IMPRIME_TIPO_NOTA", kv::Variant(0)},
    {"IMPORTA_PESOS_PEDIDO", kv::Variant(0)},
    {"DESBLOQUEIO_REDE", kv::Variant(0)},
    {"BLOQUEIO_REDE", kv::Variant(0)},
    {"IMPRIME_IPI_NOTA", kv::Variant(0)},
    {"UTILIZA_CUSTO_TABELA", kv::Variant(0)},
    {"CONSULTA_SINTEGRA", kv::Variant(0)},
    {"ALTERA_COMISSAO_ITEM_PEDIDO", kv::Variant(0)},
    {"DESCONTO_FRETE_ITEM", kv::Variant(0)},
    {"IMPRIME_PESO_BRUTO_ROMANEIO", kv::Variant(0)},
    {"PERCENTUAL_FRETE_PEDIDO", kv::Variant(0)},
    {"EXIBIR_PEDIDO_NOTA_AVULSA", kv::Variant(0)},
    {"ABATIMENTO_TITULO_DEVOLUCAO", kv::Variant(0)},
    {"UTILIZA_FRETE_PEDIDO", kv::Variant(0)},
    {"IMPRESSAO_ETIQUETA_AUTOMATICO", kv::Variant(0)},
    {"ATUALIZA_TOTAIS_NOTA_FISCAL", kv::Variant(0)},
    {"EXIBE_OBS_DO_CLIENTE_PEDIDO", kv::Variant(0)},
    {"FRETE_RPA", kv::Variant(0)},
    {"CONSULTA_SINTEGRA_MARCHANT", kv::Variant(0)},
    {"CONTROLA_NUMERACAO_NOTA", kv::Variant(0)},
    {"VALOR_PAUTA_FIS", kv::Variant(0)},
    {"TRAVA_DATA_VALIDADE_EXPEDICAO", kv::Variant(0)},
    {"LIMITE_DIAS_ENTREGA", kv::Variant(0)},
    {"HABILITA_CRITERIO_FATURAMENTO", kv::Variant(0)},
    {"UTILIZA_PESO_BRUTO", kv::Variant(0)},
    {"OBRIGATORIO_ORDEM_COMPRA", kv::Variant(0)},
    {"OBRIGATORIO_DOCUMENTO", kv::Variant(0)},
    {"DESCONTO_ABATIMENTO_BOLETO", kv::Variant(0)},
    {"EXPEDE_PRODUTO_TERCEIRO", kv::Variant(0)},
    {"ATUALIZA_PRECO_MARGEM_COMISSAO", kv::Variant(0)},
    {"FECHAMENTO_FRETE_FATURAMENTO", kv::Variant(0)},
    {"BLOQUEIO_TABELA_PRECO", kv::Variant(0)},
    {"UTILIZA_ETIQUETA_RAST", kv::Variant(0)},
    {"TRAVAR_FAT_VALOR_DIVERGENTE", kv::Variant(0)},
    {"ATUALIZA_CUSTO_PEDIDO_FATURADO", kv::Variant(0)},
    {"INCLUIR_NOTA_DEV_REG_ENTRADA", kv::Variant(0)},
    {"UTILIZA_CONTROLE_CSN", kv::Variant(0)},
    {"INFORMAR_NUMERO_SIF", kv::Variant(0)},
    {"PESO_BRUTO_NOTA_FRETE", kv::Variant(0)},
    {"UTILIZA_LIMITE_CREDITO_RPL", kv::Variant(0)},
    {"VALIDAR_TIPO_FRETE_ROMANEIO", kv::Variant(0)},
    {"CALCULA_FRETE_AUTOMATICO", kv::Variant(0)},
    {"PALLETIZA_AUTOMATICO_RECEPCAO", kv::Variant(0)},
    {"IMP_DT_PROD_VAL_TP_CONSERVACAO", kv::Variant(0)},
    {"IMPRIME_ICMS_FRETE_NOTA", kv::Variant(0)},
    {"VALIDAR_EXISTENCIA_TITULOS_VEN", kv::Variant(0)},
    {"IMPRIME_NOTA_AVULSA_PAPEL", kv::Variant(0)},
    {"IMPRIME_DACTE_CONFERENCIA", kv::Variant(0)},
    {"UTILIZA_CTE", kv::Variant(0)},
    {"DIAS_ALERTA_PEPS", kv::Variant(0)},
    {"DIAS_BLOQUEIO_PEPS", kv::Variant(0)},
    {"SERIE_CTE", kv::Variant(0)},
    {"GRAVA_PRECO_LIBERADO_TABELA", kv::Variant(0)},
    {"VALIDAR_SEXO_PRODUTO_EXPEDICAO", kv::Variant(0)},
    {"DESAB_ESTABILIZACAO_PESAGEM", kv::Variant(0)},
    {"UTILIZA_DATA_ABATE_RECEPCAO", kv::Variant(0)},
    {"UTILIZA_REMESSA_ARMAZENAGEM", kv::Variant(0)},
    {"UTILIZA_PAUTA_TRANSFERENCIA", kv::Variant(0)},
    {"GERA_ESTOQUE_IMPORTACAO_NOTA", kv::Variant(0)},
    {"IMPRIMIR_DATA_ABATE_ETIQUETA", kv::Variant(0)},
    {"VALIDA_CANHOTO_FRETE", kv::Variant(0)},
    {"VALIDA_CLIENTE_DEV_ROMANEIO", kv::Variant(0)},
    {"GERAR_TITULO_RECEBER_SEPARADO", kv::Variant(0)},
    {"UTILIZA_FATURAMENTO_COTA", kv::Variant(0)},
    {"VENCIMENTO_TITULO_DATA_ENTREGA", kv::Variant(0)},
    {"SOLICITA_DATA_ABATE", kv::Variant(0)},
    {"INSERE_PRODUTO_BASE", kv::Variant(0)},
    {"EXCLUI_PRODUTO_BASE", kv::Variant(0)},
    {"CORTE_AUTOMATICO_PEDIDO", kv::Variant(0)},
    {"UTILIZA_DATA_VALIDADE_RECEPCAO", kv::Variant(0)},
    {"PESO_MINIMO_BALANCAO", kv::Variant(0)},
    {"PESO_MAXIMO_BALANCAO", kv::Variant(0)},
    {"TARA_MINIMA_BALANCAO", kv::Variant(0)},
    {"TARA_MAXIMA_BALANCAO", kv::Variant(0)},
    {"PESO_MEDIO_GANCHO", kv::Variant(0)},
    {"PESO_MEDIO_PALLET", kv::Variant(0)},
    {"UTILIZA_NUMERO_LOTE_RECEPCAO", kv::Variant(0)},
    {"OBRIGA_NUMERO_LOTE_RECEPCAO", kv::Variant(0)},
    {"OBRIGA_DATA_VALIDADE_RECEPCAO", kv::Variant(0)},
    {"SOLICITA_SIF_COMPRA_PRODUTOS", kv::Variant(0)},
    {"OBRIGA_SIF_COMPRA_PRODUTOS", kv::Variant(0)},
    {"IMP_RASTREAB_COMPROV_ENTREGA", kv::Variant(0)},
    {"UTILIZA_LEITURA_ETQ_FORNECEDOR", kv::Variant(0)},
    {"RELACIONAR_ESTOQUE_TABELA", kv::Variant(0)},
    {"FORMA_DEVOLUCAO_PALLET", kv::Variant(0)},
    {"MONTAR_PALLET_DEVOLUCAO", kv::Variant(0)},
    {"UTILIZA_SELO_FISCAL", kv::Variant(0)},
    {"UTILIZA_CALCULO_ICMS_FRETE", kv::Variant(0)},
    {"OBRIGATORIO_MOTORISTA_CTE", kv::Variant(0)},
    {"OBRIGATORIO_VEICULO_CTE", kv::Variant(0)},
    {"SOLICITA_PECUARISTA_RECEPCAO", kv::Variant(0)},
    {"NFE_TARJA_CANCELADA", kv::Variant(0)},
    {"CONFIRMAR_PESO_TRANSFERENCIA", kv::Variant(0)},
    {"CONFIRMA_PESO_EXPEDICAO_TENDAL", kv::Variant(0)},
    {"GERAR_RECEBER_FRETE_TERCEIRO", kv::Variant(0)},
    {"IMPRIME_CANHOTO_PENDENTE_FAT", kv::Variant(0)},
    {"CANHOTO_PENDENTE_DIAS", kv::Variant(0)},
    {"OBRIG_INF_ADIC_PRE_CADASTRO", kv::Variant(0)},
    {"ICMS_PAGO_TOMADOR", kv::Variant(0)},
    {"IMPRIME_DOCUMENTO_PDF", kv::Variant(0)},
    {"INCLUIR_LINHA_DIGITAVEL_DANFE", kv::Variant(0)},
    {"OBRIG_INF_TRANSP_RECEPCAO", kv::Variant(0)},
    {"UTILIZA_ALMOX_PADRAO_RECEPCAO", kv::Variant(0)},
    {"VALIDA_DOC_REC_TRANSF_PRODUTO", kv::Variant(0)},
    {"UTILIZA_TRANSF_PROD_RASTREADO", kv::Variant(0)},
    {"LIBERAR_PRECO_ACORDO_QTDE_NEG", kv::Variant(0)},
    {"RASTREABILIDADE_REFATURAMENTO", kv::Variant(0)},
    {"PERMITE_NFE_NAO_AUTORIZADA_DEV", kv::Variant(0)},
    {"EXIBE_PROD_EXPEDICAO", kv::Variant(0)},
    {"PERMITE_DESCONTO", kv::Variant(0)},
    {"VENDA_LIBERADA", kv::Variant(0)},
    {"PERMITE_ALTERAR_PRECO_VENDA", kv::Variant(0)},
    {"SOBCONSULTA", kv::Variant(0)},
    {"FORMA_APURACAO_VOLUME_VENDIDO", kv::Variant(0)},
    {"OCULTA_VALOR_FATURAMENTO_WEB", kv::Variant(0)},
    {"VISUALIZA_POPUP_ITENS", kv::Variant(0)},
    {"PERMITE_PESAGEM_MULT_ROMANEIO", kv::Variant(0)},
    {"BLOQ_ALTERACAO_UND_PEDIDOWEB", kv::Variant(0)},
    {"DEDUZIR_PED_CARTEIRA_COTA_DIA", kv::Variant(0)},
    {"RETENCAO_ICMS_FRETE", kv::Variant(0)},
    {"UTILIZA_MONITORAMENTO_VIAGEM", kv::Variant(0)},
    {"ATUALIZAR_COORDENADAS_CLIENTE", kv::Variant(0)},
    {"NOTIFICAR_TITULO_VENCENDO", kv::Variant(0)},
    {"INF_NUMERO_LOTE_PRODUTO", kv::Variant(0)},
    {"CANCELAR_AUT_PEDIDOS", kv::Variant(0)},
    {"DIAS_CANCELAMENTO_PEDIDO", kv::Variant(0)},
    {"EMITIR_ALERTA_PEDIDO_PENDENTE", kv::Variant(0)},
    {"PED_EXIBIR_OBS_CORPO", kv::Variant(0)},
    {"EMITIR_ALERT_PEDIDO_DT_FUTURA", kv::Variant(0)},
    {"VALIDAR_DATA_ENTREGA_PEDIDO", kv::Variant(0)},
    {"QTDE_INICIAL_SOB_CONSULTA", kv::Variant(0)},
    {"INTEGRA_SAFE_TRACE", kv::Variant(0)},
    {"ATRIBUIR_MOD_FRETE", kv::Variant(0)},
    {"QTDE_FINAL_SOB_CONSULTA", kv::Variant(0)},
    {"EXIBE_PROD_PAI_COMPOSICAO", kv::Variant(0)},
    {"NAO_ENVIAR_TRANSP_OP_INTERMUN", kv::Variant(0)},
    {"NAO_IMPRIMIR_INF_COMP_IMPOSTOS", kv::Variant(0)},
    {"VALIDA_LINHA_PROD_PEDIDO_WEB", kv::Variant(0)},
    {"NAO_UTILIZA_CONTA_ESPECPADRAO", kv::Variant(0)},
    {"GERA_DESC_TIT_ACORDO_COMERCIAL", kv::Variant(0)},
    {"PROCESSA_BLOQUEIO_INATIVIDADE", kv::Variant(0)},
    {"ALTERAR_SITUACAO_BLOQUEIO_AUT", kv::Variant(0)},
    {"ALTERAR_SITUACAO_BLOQUEIO_INA", kv::Variant(0)},
    {"ALTERAR_SITUACAO_DESBLOQUEIO", kv::Variant(0)},
    {"ATIVAR_CONTROLE_ANALI_CREDITO", kv::Variant(0)},
    {"BUSCA_ESPECIE_COBRANCA_VENDA", kv::Variant(0)},
    {"PROCESSA_MAIOR_ACUMULO", kv::Variant(0)},
    {"TAXA_ENTREGA_SETOR", kv::Variant(0)},
    {"EXPEDIR_COM_UMA_DEV_PENDENTE", kv::Variant(0)},
    {"ATUALIZA_STATUS_PEDIDO_JCOM", kv::Variant(0)},
    {"UTILIZA_CONTA_CORRENTE_ACORDO", kv::Variant(0)},
    {"OBRIGA_EMAIL_PRECADASTRO", kv::Variant(0)},
    {"COTA_FATURAMENTO_ATE", kv::Variant(0)},
    {"UTILIZA_WORKFLOW_TABELA_PRECO", kv::Variant(0)},
    {"INTEGRACAO_CLIENTE_JCOM", kv::Variant(0)},
    {"ATIVA_HORARIO_PEDIDOS", kv::Variant(0)},
    {"ITEM_PEDIDO_ABAIXO_TABELA", kv::Variant(0)},
    {"UTILIZA_NOTIFICACAO_LIB_PRECO", kv::Variant(0)},
    {"LIMITE_QUEBRA_PESO", kv::Variant(0)},
    {"REALIZA_RECEPCAO_AUTO", kv::Variant(0)},
    {"OBRIGA_INF_HORARIO_RECEBIMENTO", kv::Variant(0)},
    {"OBRIGA_DATA_ABATE_RECEPCAO", kv::Variant(0)},
    {"OBRIGA_DATA_PRODUCAO_RECEPCAO", kv::Variant(0)},
    {"OBRIGA_QTDE_PECAS_RECEPCAO", kv::Variant(0)},
    {"UTILIZA_QTDE_PECAS_RECEPCAO", kv::Variant(0)},
    {"UTILIZA_DATA_PRODUCAO_RECEPCAO", kv::Variant(0)},
    {"UTILIZA_CONTROLE_VIDA_RECEP", kv::Variant(0)},
    {"LIMITA_DATA_ROMANEIO", kv::Variant(0)},
    {"ATIVA_CONTROLE_LOG_ETIQUETA", kv::Variant(0)},
    {"UTILIZA_AREA_SEPARACAO", kv::Variant(0)},
    {"DIVIDIR_PROCESSO_SEPARACAO", kv::Variant(0)},
    {"UTILIZA_ETIQUETA_VEICULO", kv::Variant(0)},
    {"TIPO_TAMANHO_CARRINHO", kv::Variant(0)},
    {"TIPO_TAMANHO_ETIQUETA_LOTE", kv::Variant(0)},
    {"FORMA_CONFERENCIA_EMBARQUE", kv::Variant(0)},
    {"PERMITE_REC_PROD_PESO_PADRAO", kv::Variant(0)},
    {"PERMIT_LIBERAR_OR_SEM_CHAVE_NF", kv::Variant(0)},
    {"ATIVAR_CONTROLE_DT_FATURAMENTO", kv::Variant(0)},
    {"ALCADA_APROVAR_AVFINANCEIRA", kv::Variant(0)},
    {"HORA_SAIDA_FATURAMENTO", kv::Variant(0)},
    {"APROVAR_DESBLOQ_INADIMPLENTE", kv::Variant(0)},
    {"APROVAR_DESBLOQUEIO_INATIVOS", kv::Variant(0)},
    {"FIFO_DESCONTAR_QTD_RESERVADA", kv::Variant(0)},
    {"ATIVA_BLOQUEIO_DEVOLUCAO", kv::Variant(0)},
    {"SEPARACAO_PRODUTOS_POR_LOTE", kv::Variant(0)},
    {"CONTA_CORRENTE_FLEX_UTILIZA", kv::Variant(0)},
    {"DIVIDIR_SEPARACAO_POR_GRUPO", kv::Variant(0)},
    {"PREENCHER_CEP_AUTOMATICAMENTE", kv::Variant(0)},
    {"CONSISTE_EXPED_PESO_LIQUIDO", kv::Variant(0)},
    {"ATIVAR_INTEGRACAO_MULTI_CTE", kv::Variant(0)},
    {"ADD_BO_INFORM_ADICIONAIS_NFE", kv::Variant(0)},
    {"GERAR_CONTRIBUICAO_FUNDEINFRA", kv::Variant(0)},
    {"DESCONSIDERA_FRETE_BASE_IPI", kv::Variant(0)},
    {"PROCESSA_MAIOR_EXPOSICAO", kv::Variant(0)},
    {"DISTRIBUICAO_MARCHANT", kv::Variant(QStringLiteral("D"))},
    {"CONDICAO_DESCONTO", kv::Variant(QStringLiteral("D"))},
    {"DEVOLUCAO_MERCADORIA", kv::Variant(QStringLiteral("P"))},
    {"ESPECIE_NOTA_FRETE", kv::Variant(QStringLiteral("CTRC"))},
    {"SERIE_NOTA_FRETE", kv::Variant(QStringLiteral("U"))},
    {"TIPO_VALIDACAO_COTA", kv::Variant(QStringLiteral("U"))},
    {"TIPO_BALANCA_EXPEDICAO", kv::Variant(QStringLiteral("T"))},
    {"FECHAMENTO_EXPEDICAO", kv::Variant(QStringLiteral("E"))},
    {"EXIBE_OPCAO_NAO_ACEITA_ENCERRA", kv::Variant(1)},
    {"SOLICITA_PLACA_EXPEDICAO", kv::Variant(1)},
    {"CREDITA_ICMS_FRETE", kv::Variant(1)},
    {"SCANNER_RECEPCAO", kv::Variant(1)},
    {"SOLICITA_PLACA_RECEPCAO", kv::Variant(1)},
    {"VALIDAR_GRUPO_ICMS_PEDIDO", kv::Variant(1)},
    {"TABELA_PRECO_DESCENTRALIZADA", kv::Variant(1)},
    {"VALIDAR_PRODUCAO_EXPEDICAO", kv::Variant(1)},
    {"INCLUIR_FRETES", kv::Variant(1)},
    {"ARREDONDA_PESO_GANCHEIRA", kv::Variant(1)},
    {"IDENTIFICACAO_AMBIENTE_NFE", kv::Variant(1)},
    {"FORMATO_IMPRESSAO_DANFE", kv::Variant(1)},
    {"UTILIZA_NFE", kv::Variant(1)},
    {"IMPRIME_DANFE_CONFERENCIA", kv::Variant(1)},
    {"TIPO_EMISSOR", kv::Variant(1)},
    {"CONTROLA_CTRC_EMPRESA", kv::Variant(1)},
    {"INCLUIR_DEVOLUCAO_PEPS", kv::Variant(1)},
    {"EXIBIR_ICMS_ANTECIPADO_DANFE", kv::Variant(1)},
    {"INCLUI_ICMS_ANTECIPADO_RECEBER", kv::Variant(1)},
    {"PESQUISA_AUTOMATICA_ROMANEIO", kv::Variant(1)},
    {"LAYOUT_EXPORTACAO_DADOS", kv::Variant(1)},
    {"CLIENTES_BLOQUEADOS_PEDIDOWEB", kv::Variant(1)},
    {"IMPRIME_RECIBO_PGTO_ENTREGA", kv::Variant(1)},
    {"REVALIDAR_VALOR_PEDIDO_MIN_EXP", kv::Variant(1)},
    {"AGRUPA_PEDIDOS", kv::Variant(1)},
    {"BLOQUEIA_FORMA_EXPEDICAO", kv::Variant(1)},
    {"PERMITE_CONTIGENCIA_FSDA", kv::Variant(1)},
    {"ESPECIE", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_MATERIA_PRIMA", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_DEVOLUCAO_ENTRADA", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_DEVOLUCAO_SAIDA", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_DEV_MATERIA_PRIMA", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_NFE_ENT_PRODUTOR_RURAL", kv::Variant(QStringLiteral("NF"))},
    {"ESPECIE_NFE_SAI_PRODUTOR_RURAL", kv::Variant(QStringLiteral("NF"))},
    {"SERIE_MATERIA_PRIMA", kv::Variant(QStringLiteral("1"))},
    {"SERIE_DEVOLUCAO_ENTRADA", kv::Variant(QStringLiteral("1"))},
    {"SERIE_DEVOLUCAO_SAIDA", kv::Variant(QStringLiteral("1"))},
    {"SERIE_DEV_MATERIA_PRIMA", kv::Variant(QStringLiteral("1"))},
    {"SERIE", kv::Variant(QStringLiteral("1"))},
    {"SERIE_NFE_ENT_PRODUTOR_RURAL", kv::Variant::null()}, // series 920 to 969 only: none until the user picks one
    {"SERIE_NFE_SAI_PRODUTOR_RURAL", kv::Variant::null()}, // series 920 to 969 only: none until the user picks one
    {"TIPO_EXPEDICAO", kv::Variant(QStringLiteral("L"))},
    {"PESO_MINIMO_EXPEDICAO", kv::Variant(60)},
    {"PESO_MAXIMO_EXPEDICAO", kv::Variant(40)},
    {"PESO_LIMITE_EXPEDICAO", kv::Variant(100)},
    {"TARA_RECEPCAO", kv::Variant(QStringLiteral("B"))},
    {"FILTRO_DIGITACAO_PEDIDO", kv::Variant(QStringLiteral("R"))},
    {"COTA_ESTOQUE_SEGMENTAR", kv::Variant(QStringLiteral("R"))},
    {"LAYOUT_INTEGRACAO", kv::Variant(QStringLiteral("R"))},
    {"TIPO_VALIDACAO_DATA_ENTREGA", kv::Variant(QStringLiteral("R"))},
    {"FILTRO_CATEGORIA_PEDIDO", kv::Variant(2)},
    {"IDENTIFICACAO_AMBIENTE_CTE", kv::Variant(2)},
    {"CASA_DECIMAL_PESO_NFE", kv::Variant(2)},
    {"FRETE_PADRAO", kv::Variant(QStringLiteral("C"))},
    {"TIPO_DIAS_MAXIMO_ENTREGA", kv::Variant(QStringLiteral("C"))},
    {"IMPRIME_ETQ_CLIENTE_EXPEDICAO", kv::Variant(QStringLiteral("N"))},
    {"ROTEIRIZAR_PEDIDOS", kv::Variant(QStringLiteral("F"))},
    {"ROTEIRIZAR_PEDIDOS_FILTRO", kv::Variant(QStringLiteral("F"))},
    {"DATA_EMISSAO_IMPOSTOS", kv::Variant(QStringLiteral("F"))},
    {"TIPO_NOME_CLIENTE", kv::Variant(QStringLiteral("F"))},
    {"RETENCAO_ICMS_FRETE_ALIQUOTA", kv::Variant::null()},
    {"RETENCAO_ICMS_FRETE_CFOP", kv::Variant::null()},
    {"TIPO_MONITORAMENTO", kv::Variant(QStringLiteral("DRI"))},
    {"HORA_NOTIFICACAO_LEMBRETE_TIT", kv::Variant(0.25)},
    {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", kv::Variant(0.25)},
    {"RECOLHIMENTO_FUNDEINFRA", kv::Variant(QStringLiteral("A"))},
    // The order print model "Pedido" starts on.
    {"MODELO_IMPRESSAO_PEDIDO", kv::Variant(QStringLiteral("A"))},
};

// Columns that hold passwords: registered for redaction when read.
const char *const kSenhas[] = {"SENHA_SAFE_TRACE", "SENHA_WS_VISILOG", "WEB_SERVICE_SENHA"};

} // namespace

// Sets up the form once: main query and its events, auxiliary queries, grid, then button
// connections. No data is read here; the first load waits for the form to be shown. The order
// matters in two places: dsMainTable must be assigned before the grid takes it, and the auxiliary
// queries must exist before they get their SQL.
TF_ParametrosVenda::TF_ParametrosVenda(QWidget *parent) : TCF_EntryGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVenda"));
    setWindowTitle(QStringLiteral("Parâmetros Módulo de Vendas"));
    F_ParametrosVenda = this;

    const QString db = QString::fromLatin1(TGlobal_Library::DatabaseName);
    MainTable->setSql(sales::parametros::sqlLista());
    // Posted changes wait in the cache until MainTableAfterPost calls applyUpdates. This gives
    // that handler room to run its own UPDATE before the row itself is sent.
    MainTable->setCachedUpdates(true);
    // The list's SQL returns display columns besides those of the base table, so the table to
    // write and the key that finds a row are named explicitly.
    MainTable->setUpdateTable(QStringLiteral("karvo_ven.parametros"));
    MainTable->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
    MainTable->setCheckRequired(false);
    // The events are forwarded to named methods that take no argument and work on MainTable
    // directly. The lambdas capture this, so they are valid only while the form lives.
    MainTable->afterInsert = [this](kv::Dataset &) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](kv::Dataset &) { MainTableBeforePost(); };
    MainTable->afterOpen = [this](kv::Dataset &) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](kv::Dataset &) { MainTableAfterPost(); };
    // An alias, not a second query: both pointers reach the same rows and the same current record.
    dsMainTable = MainTable;

    // A separate query over the same PARAMETROS row, limited to the columns of the return-blocking
    // observation. It takes its company from MainTable each time it opens, through the beforeOpen
    // hook below.
    Q_ObservacaoBloqueioDevolucao = new kv::Query(db, this);
    Q_ObservacaoBloqueioDevolucao->setObjectName(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
    Q_ObservacaoBloqueioDevolucao->sql() << QStringLiteral(
        "SELECT CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, OBSERVACAO")
                                         << QStringLiteral("  FROM KARVO_VEN.PARAMETROS")
                                         << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_ObservacaoBloqueioDevolucao->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETROS"));
    Q_ObservacaoBloqueioDevolucao->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
    Q_ObservacaoBloqueioDevolucao->beforeOpen = [this](kv::Dataset &) { Q_ObservacaoBloqueioDevolucaoBeforeOpen(); };
    DS_ObservacaoBloqueioDevolucao = Q_ObservacaoBloqueioDevolucao;

    // The array holds the addresses of the member pointers, so the loop can create each query and
    // store it in its member. Until the loop has run, these members are null. The object name
    // repeats the member name, so a new entry needs both to match.
    const std::pair<kv::Query **, const char *> queries[] = {
        {&Q_ValidaJob, "Q_ValidaJob"},
        {&Q_AtualizaParametrosNotificacao, "Q_AtualizaParametrosNotificacao"},
        {&Q_AtualizaParametrosCancelamento, "Q_AtualizaParametrosCancelamento"},
        {&Q_AtualizaParametroPontualidade, "Q_AtualizaParametroPontualidade"},
        {&Q_AtualizaParametroInatividade, "Q_AtualizaParametroInatividade"},
        {&Q_AtualizaParametroInadimplencia, "Q_AtualizaParametroInadimplencia"},
        {&Q_AtualizaParametroMaiorAcumulo, "Q_AtualizaParametroMaiorAcumulo"},
    };
    for (const auto &[query, name] : queries) {
        *query = new kv::Query(db, this);
        (*query)->setObjectName(QString::fromLatin1(name));
    }
    Q_ValidaJob->setSql(sales::parametros::sqlValidaJob());
    // Pairs each copy query with the process number from which sqlCopiaJob builds its SQL; for
    // example, Q_AtualizaParametroInatividade gets the SQL of process 4. Swapping two numbers
    // would still compile but would copy the hours of the wrong process.
    const std::pair<kv::Query *, int> copias[] = {
        {Q_AtualizaParametrosNotificacao, 1},  {Q_AtualizaParametrosCancelamento, 2},
        {Q_AtualizaParametroPontualidade, 3},  {Q_AtualizaParametroInatividade, 4},
        {Q_AtualizaParametroInadimplencia, 5}, {Q_AtualizaParametroMaiorAcumulo, 6},
    };
    for (const auto &[query, processo] : copias)
        query->setSql(sales::parametros::sqlCopiaJob(processo));

    cxGridParametros = new QFrame(this);
    cxGridParametros->setObjectName(QStringLiteral("cxGridParametros"));
    auto *gridLayout = new QVBoxLayout(cxGridParametros);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    cxGridParametrosDBTV = new kv::GridView(cxGridParametros, QStringLiteral("cxGridParametrosDBTV"));
    cxGridParametrosDBTV->setDataset(dsMainTable);
    // Rows are changed in the detail editor, where the save rules have the editor's context, so
    // the grid itself accepts no typing.
    cxGridParametrosDBTV->setReadOnly(true);
    cxGridParametrosDBTV->setUserFiltering(false);
    // addColumn returns the column's index, which is kept to set the width below. The widths add
    // up to 103 + 747 = 850 in a form 870 wide, and the last section stretches over whatever
    // remains when the form is resized.
    const int empresa = cxGridParametrosDBTV->addColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"));
    const int razao = cxGridParametrosDBTV->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    cxGridParametrosDBTV->column(empresa).width = 103;
    cxGridParametrosDBTV->column(razao).width = 747;
    cxGridParametrosDBTV->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGridParametrosDBTV->horizontalHeader()->setStretchLastSection(true);
    gridLayout->addWidget(cxGridParametrosDBTV);
    body()->addWidget(cxGridParametros);
    resize(870, 480);

    btnFiltro->setVisible(false);
    btnImprime->setVisible(false);
    // Every connected action goes through executa because Qt does not support exceptions that
    // leave a slot and cross its event loop. A new button should be wired the same way.
    connect(btnNovo, &QAbstractButton::clicked, this, [this] { executa([this] { btnNovoClick(); }); });
    connect(btnAltera, &QAbstractButton::clicked, this, [this] { executa([this] { btnAlteraClick(); }); });
    connect(btnExclui, &QAbstractButton::clicked, this, [this] { executa([this] { btnExcluiClick(); }); });
    connect(btnLocaliza, &QAbstractButton::clicked, this, [this] { executa([this] { btnLocalizaClick(); }); });
    // The clicked index is dropped: the editor receives MainTable itself, not a row number from
    // the grid.
    connect(cxGridParametrosDBTV, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &) { executa([this] { cxGridParametrosDBTVDblClick(); }); });
}

// Nothing is deleted by hand, since the queries and the grid frame were created with this form as
// parent and Qt destroys them with it. An editor opened for an alteration has no parent, so its
// release depends on liberaDetalhe.
TF_ParametrosVenda::~TF_ParametrosVenda() = default;

const QStringList &TF_ParametrosVenda::colunasExibicao()
{
    return sales::parametros::colunasExibicao();
}

// Loads the list when the program shows the form. Spontaneous show events come from the window
// system, for example when a minimized window is restored, and are skipped so that they do not
// requery and disturb the current record. Hiding the form and showing it again from code does
// reload.
void TF_ParametrosVenda::showEvent(QShowEvent *event)
{
    TCF_EntryGridXE::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TF_ParametrosVenda::FormShow()
{
    // Wrapped in executa because this runs inside an event handler: if the query fails, the user
    // gets a message and the form still appears, with no rows loaded.
    executa([this] { btnLocalizaClick(); });
}

// Closing first forces a new fetch, so changes saved by other sessions show up. Opening fires
// MainTableAfterOpen, which sets the field flags, display formats and secret registrations again
// for the new result.
void TF_ParametrosVenda::btnLocalizaClick()
{
    MainTable->close();
    MainTable->open();
}

// Creates the editor and records it in detalhe_ before the caller starts a protocol call on it, so
// table events fired during that call can find it. Pair each call with liberaDetalhe: the pointer
// is overwritten here without deleting what it held. With a null owner, no parent will delete the
// editor either.
TCF_DetailGridXE *TF_ParametrosVenda::novoDetalhe(QWidget *owner)
{
    detalhe_ = criaDetalhe ? criaDetalhe(owner) : new TF_ParametrosVendaDetalhe(owner);
    return detalhe_;
}

void TF_ParametrosVenda::liberaDetalhe()
{
    // The member is cleared before the delete, so code that runs while the editor is being
    // destroyed sees no editor instead of a half-destroyed one. If the editor is already gone, the
    // QPointer holds null and deleting null does nothing, so calling this twice does no harm.
    TCF_DetailGridXE *detalhe = detalhe_;
    detalhe_ = nullptr;
    delete detalhe;
}

// The common error boundary of the user actions. kv::Abort ends the action without a message, for
// cases where there is nothing more to tell the user. The other two handlers show the text after
// redactSecrets has removed the values registered in MainTableAfterOpen. Handlers are tried from
// top to bottom, so keep Abort first.
void TF_ParametrosVenda::executa(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const kv::Abort &) {
    } catch (const kv::Error &e) {
        kv::dialogs().error(kv::redactSecrets(e.message()));
    } catch (const std::exception &e) {
        // what() returns bytes with no stated encoding; they are read in the system's local
        // encoding, so accented text from the system's libraries stays readable.
        kv::dialogs().error(kv::redactSecrets(QString::fromLocal8Bit(e.what())));
    }
}

// The new-record protocol runs in the first lambda and the cleanup in the second.
void TF_ParametrosVenda::btnNovoClick()
{
    kv::thenAlways([this] { novoDetalhe(this)->NovoRegistro(MainTable); },
                   [this] {
                       // The editor goes before the table is closed because its controls are bound
                       // to MainTable and would otherwise react to the close. Reopening then
                       // brings the new row in from the database, with the display columns that
                       // the query computes.
                       liberaDetalhe();
                       MainTable->close();
                       MainTable->open();
                   });
}

void TF_ParametrosVenda::btnAlteraClick()
{
    // The null owner makes the editor a top-level object outside this form's object tree, unlike
    // the ones for new rows and deletions. The cleanup has the same order as for a new row:
    // release the editor, then reload.
    kv::thenAlways([this] { novoDetalhe(nullptr)->AlteraRegistro(MainTable); },
                   [this] {
                       liberaDetalhe();
                       btnLocalizaClick();
                   });
}

void TF_ParametrosVenda::cxGridParametrosDBTVDblClick()
{
    btnAlteraClick();
}

void TF_ParametrosVenda::btnExcluiClick()
{
    // Deletion also goes through an editor, because the protocol for all three operations belongs
    // to the detail form. The cleanup just releases it; the list is not reopened here as it is
    // after an insert or an alteration.
    kv::thenAlways([this] { novoDetalhe(this)->ExcluiRegistro(MainTable, true, 0); }, [this] { liberaDetalhe(); });
}

void TF_ParametrosVenda::B_NovoClick()
{
    novoDetalhe(this)->NovoRegistro(MainTable);
    liberaDetalhe();
    MainTable->close();
    MainTable->open();
}

void TF_ParametrosVenda::B_ExcluiClick()
{
    novoDetalhe(this)->ExcluiRegistro(MainTable, true, 0);
    liberaDetalhe();
}

// Fills the new row before the user edits it, so anything typed later replaces the default. The
// company code is not in the table and has to come from elsewhere before the post. Each name in
// kPadroes must be a column that the list's SQL returns, so adding a default may also mean
// extending that SQL.
void TF_ParametrosVenda::MainTableAfterInsert()
{
    for (const Padrao &p : kPadroes)
        MainTable->fieldByName(QString::fromLatin1(p.coluna))->setValue(p.valor);
}

// Runs the save rules and job steps on the row about to be posted. The order is part of the
// behavior: each step receives the same row by reference, so a later one sees the values an
// earlier one changed. An exception in any step skips those after it; for instance, one thrown by
// regrasSafeTrace means that jobsDemaisProcessos never runs.
void TF_ParametrosVenda::MainTableBeforePost()
{
    // Built once, so all three rule steps work from the same view of the editor. The two job steps
    // receive just the row.
    const sales::parametros::Editor editor = editorDasRegras();
    sales::parametros::regrasAntesDoBloco(*MainTable, editor);
    sales::parametros::jobsNotificacaoECancelamento(*MainTable);
    sales::parametros::regrasSafeTrace(*MainTable, editor);
    sales::parametros::jobsDemaisProcessos(*MainTable);
    sales::parametros::regrasAposBloco(*MainTable, editor);
}

// Collects what the rules need from the open editor, so that they do not depend on the form's
// class. The result holds raw pointers to the editor's window and engine, so use it during the
// current save and do not keep it beyond the editor's life.
sales::parametros::Editor TF_ParametrosVenda::editorDasRegras() const
{
    sales::parametros::Editor e;
    // Prefers the editor created by this list and falls back to the global one when none is
    // recorded. The cast gives both branches of the conditional a common type.
    e.janela = detalhe_ ? static_cast<QWidget *>(detalhe_.data()) : F_ParametrosVendaDetalhe;
    e.textoDanfe = textoDadosAdicionais();
    e.observacaoBloqueio = Q_ObservacaoBloqueioDevolucao;
    // The cast yields null when there is no window, or when criaDetalhe supplied a different kind
    // of editor. The chart-of-accounts setting and both callbacks then keep the defaults of
    // Editor.
    if (auto *detalhe = qobject_cast<TF_ParametrosVendaDetalhe *>(e.janela)) {
        e.planoContasUnificado = detalhe->plano_contas_unificado;
        kv::desc::Engine *engine = detalhe->engine;
        // A callback is set only if the engine has the routine. An empty std::function throws when
        // called, so code using these two members must test them first.
        if (engine->hasRoutine(QStringLiteral("verifica_conta_contabil")))
            e.verificaContaContabil = [engine] { engine->runRoutine(QStringLiteral("verifica_conta_contabil")); };
        if (engine->hasRoutine(QStringLiteral("ExisteInconsistenciaNumeroTabela")))
            e.existeInconsistenciaNumeroTabela = [engine] {
                engine->runRoutine(QStringLiteral("ExisteInconsistenciaNumeroTabela"));
            };
    }
    return e;
}

// Runs after every open, including the reloads that follow an insert or an alteration, and
// prepares the fields of the new result. The base class handler goes first, and the flags set here
// come on top of its work.
void TF_ParametrosVenda::MainTableAfterOpen()
{
    TCF_EntryGridXE::MainTableAfterOpen();
    SetFlagKey(MainTable, {QStringLiteral("CODIGO_EMPRESA")});
    // These are the columns the query adds for display. They are marked apart from the table's own
    // so that a save does not try to write them to PARAMETROS.
    SetFlagField(MainTable, sales::parametros::colunasExibicao(), {});
    const std::pair<const char *, const char *> formatos[] = {
        {"PERCENTUAL_LIMITE_TROCA", "##0.00"},
        {"RETENCAO_ICMS_FRETE_ALIQUOTA", "##0.00"},
        {"TEMPERATURA_MINIMA", "##0.00"},
        {"TEMPERATURA_MAXIMA", "##0.00"},
        {"VALOR_MINIMO_BOLETO", "R$###,###,##0.00"},
        {"TAXA_ADICIONAL", "R$###,###,##0.00"},
        {"VALOR_PAUTA_FIS", ",0.00"},
        {"PESO_MINIMO_BALANCAO", "###,###,##0"},
        {"PESO_MAXIMO_BALANCAO", "###,###,##0"},
        {"TARA_MINIMA_BALANCAO", "###,###,##0"},
        {"TARA_MAXIMA_BALANCAO", "###,###,##0"},
        {"PESO_MEDIO_GANCHO", "###,###,##0.000"},
        {"PESO_MEDIO_PALLET", "###,###,##0.000"},
        {"LIMITE_QUEBRA_PESO", "###,###,##0.000"},
    };
    // In these masks 0 is a digit that is always shown and # one that appears when needed. With
    // "##0.00", 12.5 is shown with two decimals, and zero still shows a digit before the
    // separator. Only the display changes; the stored value keeps its precision.
    for (const auto &[coluna, formato] : formatos)
        MainTable->fieldByName(QString::fromLatin1(coluna))->setDisplayFormat(QString::fromLatin1(formato));
    // Passwords never reach a message or a log in the clear.
    for (const char *senha : kSenhas) {
        // Values are read by row and field position, which leaves the current record where it is.
        // All loaded rows are covered because an error may quote any company's data: three columns
        // over four companies make twelve registrations, and an empty list makes none. Since
        // inserts and alterations reopen the table, a changed password is registered then.
        const int field = MainTable->fieldByName(QString::fromLatin1(senha))->index();
        for (int row = 0; row < MainTable->recordCount(); ++row)
            kv::registerSecret(MainTable->valueAt(row, field).toString());
    }
}

// Returns the DANFE text as it stands now: the memo's content while an editor is open, otherwise
// the row's value. Both the save rules and MainTableAfterPost use it, so the text checked is also
// the text written. A memo that the user emptied returns an empty string and does not fall back to
// the old value.
QString TF_ParametrosVenda::textoDadosAdicionais() const
{
    if (detalhe_)
        if (auto *memo = detalhe_->findChild<QPlainTextEdit *>(QStringLiteral("mmDados")))
            return memo->toPlainText();
    return MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE"))->asString();
}

void TF_ParametrosVenda::MainTableAfterPost()
{
    // The DANFE text goes in the save's own transaction: a failing save leaves
    // nothing of itself behind.
    kv::Query danfe(QString::fromLatin1(TGlobal_Library::DatabaseName));
    danfe.sql() << QStringLiteral("UPDATE KARVO_VEN.PARAMETROS")
                << QStringLiteral("   SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The text travels as a bound parameter, so quotes and line breaks in it need no escaping.
    danfe.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setAsString(textoDadosAdicionais());
    // The code passes through a double, which holds whole numbers exactly up to 2 to the power of
    // 53, so the comparison with the key loses nothing for ordinary company codes.
    danfe.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
    // Runs before the base handler and applyUpdates. If it throws, both are skipped and the cached
    // row is not sent from here.
    danfe.execSQL();
    TCF_EntryGridXE::MainTableAfterPost();
    // Sends the post that cached updates had held back. Without this call the edit would stay in
    // memory and be missing from the reload that follows.
    MainTable->applyUpdates(-1);
}

// Copies the company of MainTable's current record at the moment of opening. MainTable must
// therefore be open and on the right row, and moving to another company later has no effect here
// until this query is closed and opened again.
void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen()
{
    Q_ObservacaoBloqueioDevolucao->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
}

// The WHERE clause does the comparison, so the method just asks whether a row came back. With two
// configuration rows, one holding METODO_M, the result is true; with no rows, or a null in the
// column, it is false. The setting is queried on each call and not cached, so a change takes
// effect at the next call.
bool TF_ParametrosVenda::Fn_CalculoFaturamentoMetodoM()
{
    kv::Query q(QString::fromLatin1(TGlobal_Library::DatabaseName));
    q.sql() << QStringLiteral("SELECT CALCULO_FATURAMENTO FROM KARVO.CONFIG_KARVO")
            << QStringLiteral(" WHERE CALCULO_FATURAMENTO = 'METODO_M'");
    q.open();
    return !q.isEmpty();
}
