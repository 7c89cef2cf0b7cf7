#include "sales/sales_parameters/RegrasParametros.h"

#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/U_Global_Library.h"

#include <QDate>
#include <QString>
#include <QWidget>

namespace sales::parametros {

namespace {

enum class Tipo { Erro, Aviso };

class Linha {
public:
    Linha(kv::Dataset &ds, QWidget *editor) : m_ds(ds), m_editor(editor) {}

    kv::Field &campo(const char *coluna) const { return *m_ds.fieldByName(QString::fromLatin1(coluna)); }
    bool nulo(const char *coluna) const { return campo(coluna).isNull(); }
    bool vazio(const char *coluna) const { return campo(coluna).asString().trimmed().isEmpty(); }
    double num(const char *coluna) const { return campo(coluna).asFloat(); }
    bool ligado(const char *coluna) const { return !nulo(coluna) && num(coluna) == 1; }
    void limpa(const char *coluna) const { campo(coluna).clear(); }
    void zeraSeNulo(const char *coluna) const
    {
        if (vazio(coluna))
            campo(coluna).setValue(kv::Variant(0));
    }

    // Shows the message, focuses the control when it can take the focus, stops the save.
    [[noreturn]] void recusa(Tipo tipo, const QString &texto, const char *controle = nullptr) const
    {
        if (tipo == Tipo::Erro)
            kv::dialogs().error(texto);
        else
            kv::dialogs().warning(texto);
        if (controle && m_editor)
            if (auto *w = m_editor->findChild<QWidget *>(QString::fromLatin1(controle)))
                if (w->isEnabled() && w->isVisible())
                    w->setFocus();
        throw kv::Abort();
    }

private:
    kv::Dataset &m_ds;
    QWidget *m_editor;
};

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A rural-producer series must lie between 920 and 969; a text that is no
// number lies outside.
void serieProdutorRural(const Linha &l, const char *coluna, const char *mensagem)
{
    if (l.vazio(coluna))
        return;
    bool ok = false;
    const int serie = l.campo(coluna).asString().trimmed().toInt(&ok);
    if (!ok || serie < 920 || serie > 969)
        l.recusa(Tipo::Erro, u(mensagem));
}

} // namespace

bool ValidaTrechoConsumidorFinal(const QString &texto)
{
    const qsizetype inicio = texto.indexOf(QLatin1String("<inicio_trecho_consumidor_final>"));
    const qsizetype fim = texto.indexOf(QLatin1String("<final_trecho_consumidor_final>"));
    if (inicio >= 0 && (fim < 0 || fim < inicio)) {
        kv::dialogs().warning(
            u("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.")
            + QLatin1Char('\n')
            + u("A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                "<final_trecho_consumidor_final> "));
        return false;
    }
    return true;
}

void regrasAntesDoBloco(kv::Dataset &linha, QWidget *editor, const QString &textoDanfe)
{
    const Linha l(linha, editor);
    if (l.ligado("LIMITA_DATA_ROMANEIO") && (l.nulo("DIAS_DATA_ROMANEIO") || l.num("DIAS_DATA_ROMANEIO") == 0))
        l.recusa(Tipo::Erro, u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"));
    l.zeraSeNulo("HR_EXECUCAO_MAIOR_ACUMULO");
    l.zeraSeNulo("HORA_BLOQUEIO_INATIVIDADE");
    if (l.ligado("PROCESSA_BLOQUEIO_AUTOMATICO") && l.nulo("ROTINA_BLOQUEIO_INADIMPLENCIA"))
        l.campo("ROTINA_BLOQUEIO_INADIMPLENCIA")
            .setValue(kv::Variant(QStringLiteral("KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA")));
    serieProdutorRural(
        l, "SERIE_NFE_ENT_PRODUTOR_RURAL",
        "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
    serieProdutorRural(
        l, "SERIE_NFE_SAI_PRODUTOR_RURAL",
        "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
    if (l.ligado("PROCESSA_BLOQUEIO_INATIVIDADE") && l.nulo("QUANTIDADE_DIAS_DESBLOQUEADO"))
        l.recusa(Tipo::Erro,
                 u("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"));
    if (l.ligado("PROCESSA_BLOQUEIO_INATIVIDADE") && l.nulo("ULTIMA_COMPRA_REALIZADA"))
        l.recusa(Tipo::Erro, u("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / "
                               "Desbloqueio Cliente"));
    if (l.nulo("CODIGO_BAIXA_CANCELAMENTO_NOTA"))
        l.recusa(Tipo::Erro,
                 u("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"));
    if (l.nulo("CODIGO_INSTRUCAO_CANCELAMENTO"))
        l.recusa(Tipo::Erro,
                 u("É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"));
    l.zeraSeNulo("VALIDA_LINHA_PROD_PEDIDO_WEB");
    if (!ValidaTrechoConsumidorFinal(textoDanfe))
        throw kv::Abort();
    if (l.num("UTILIZA_NUMERO_LOTE_RECEPCAO") == 0)
        l.campo("OBRIGA_NUMERO_LOTE_RECEPCAO").setValue(kv::Variant(0));
    if (l.num("UTILIZA_DATA_VALIDADE_RECEPCAO") == 0)
        l.campo("OBRIGA_DATA_VALIDADE_RECEPCAO").setValue(kv::Variant(0));
    if (l.ligado("ABATIMENTO_TITULO_DEVOLUCAO") && l.nulo("CODIGO_BAIXA_DEVOLUCAO"))
        l.recusa(Tipo::Erro, u("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"),
                 "DBEdit23");
    {
        const bool algum =
            l.num("EMPRESA_LOCAL_ICMSST_ANT") > 0 || l.num("CONTA") > 0 || !l.vazio("CODIGO_ESPECIE_ANT");
        const bool falta = l.nulo("EMPRESA_LOCAL_ICMSST_ANT") || l.nulo("CONTA") || l.vazio("CODIGO_ESPECIE_ANT");
        if (algum && falta)
            l.recusa(Tipo::Erro,
                     u("Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado "
                       "estiver preenchido, os demais também deverão conter valores! "));
    }
    if (l.ligado("UTILIZA_REMESSA_ARMAZENAGEM") && l.nulo("TIPO_MOV_ARMAZENAGEM"))
        l.recusa(Tipo::Erro, u("A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque "
                               "corretamente ! "));
    if (l.ligado("GERA_ESTOQUE_IMPORTACAO_NOTA") && l.nulo("ALMOXARIFADO_ESTOQUE_NOTA"))
        l.recusa(Tipo::Erro,
                 u("É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "));
    if (l.ligado("GERA_ESTOQUE_IMPORTACAO_NOTA") && l.nulo("TIPO_MOVIMENTACAO_IMPORTACAO"))
        l.recusa(Tipo::Erro,
                 u("É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "));
    l.zeraSeNulo("LIMITE_QUEBRA_PESO");
    if (l.ligado("IMPRIME_CANHOTO_PENDENTE_FAT") && l.num("CANHOTO_PENDENTE_DIAS") < 0)
        l.recusa(Tipo::Erro,
                 u("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."));
    if (!l.ligado("TAXA_ENTREGA_SETOR"))
        l.limpa("DESPESA_TAXA_ENTREGA");
    if (l.ligado("UTILIZA_ALMOX_PADRAO_RECEPCAO") && l.num("ALMOXARIFADO_PADRAO_RECEPCAO") == 0)
        l.recusa(Tipo::Aviso,
                 u("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"));
}

void regrasAposBloco(kv::Dataset &linha, QWidget *editor)
{
    const Linha l(linha, editor);
    if (l.num("BUSCA_ESPECIE_COBRANCA_VENDA") != 0 && l.vazio("ID_ESPECIE_COBRANCA_PADRAO"))
        l.recusa(Tipo::Aviso,
                 u("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é "
                   "necessário preencher o campo Espécie Cobrança Padrão. "));
    if (l.num("BUSCA_ESPECIE_COBRANCA_VENDA") == 0)
        l.limpa("ID_ESPECIE_COBRANCA_PADRAO");
    if (l.num("LAYOUT_EXPORTACAO_DADOS") != 3) {
        l.limpa("DESCRICAO_DESPESA_PEDAGIO");
        l.limpa("ID_TIPO_DESPESA_PEDAGIO");
        l.limpa("CODIGO_DESPESA_PEDAGIO");
    }
    if (l.ligado("OBRIG_INF_ADIC_PRE_CADASTRO"))
        for (const char *c : {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
                              "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"})
            if (l.nulo(c))
                l.recusa(
                    Tipo::Erro,
                    u("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os "
                      "campos da aba integração pré cadastro devem ser preenchidos!! "));
    if (l.num("GERAR_CONTRIBUICAO_FUNDEINFRA") == 1)
        for (const char *c :
             {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"})
            if (l.nulo(c))
                l.recusa(Tipo::Aviso,
                         u("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do "
                           "Título a Pagar devem ser preenchidos!! "));
    if (l.ligado("ATIVA_HORARIO_PEDIDOS")) {
        if (l.nulo("HORA_INICIAL"))
            l.recusa(Tipo::Erro,
                     u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi "
                       "configurado, por favor verifique!"));
        if (l.nulo("HORA_FINAL"))
            l.recusa(Tipo::Erro,
                     u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi "
                       "configurado, por favor verifique!"));
        if (l.num("HORA_INICIAL") > l.num("HORA_FINAL"))
            l.recusa(Tipo::Erro, u("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."));
        if (l.num("HORA_INICIAL") == l.num("HORA_FINAL"))
            l.recusa(Tipo::Erro, u("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
    }
    if (!l.ligado("UTILIZA_NOTIFICACAO_LIB_PRECO")) {
        l.limpa("ID_AUTO_TEXTO_LIBERACAO_PRECO");
        l.limpa("DESC_AUTO_TEXTO_LIB_PRECO");
    }
    if (!l.ligado("CONTA_CORRENTE_FLEX_UTILIZA"))
        l.limpa("CONTA_CORRENTE_FLEX_INICIO");
    else if (!l.campo("CONTA_CORRENTE_FLEX_INICIO").asDateTime().isValid()
             || l.campo("CONTA_CORRENTE_FLEX_INICIO").asDateTime().date() <= QDate(1899, 12, 30))
        l.recusa(Tipo::Aviso,
                 u("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"));
    if (!l.ligado("ATIVAR_INTEGRACAO_MULTI_CTE")) {
        l.limpa("CODIGO_FILIAL_INTEG_MULTI_CTE");
        l.limpa("ID_INTEGRACAO_API_MULTI_CTE");
        l.limpa("DESC_INTEGRACAO_API_MULTI_CTE");
    } else {
        if (!(l.num("CODIGO_FILIAL_INTEG_MULTI_CTE") > 0))
            l.recusa(Tipo::Aviso,
                     u("Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"));
        if (!(l.num("ID_INTEGRACAO_API_MULTI_CTE") > 0))
            l.recusa(Tipo::Aviso,
                     u("Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique"));
        kv::Query api(QString::fromLatin1(TGlobal_Library::DatabaseName));
        api.sql() << QStringLiteral(
            "SELECT ID_INTEGRACAO_API FROM KARVO_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID");
        api.paramByName(QStringLiteral("ID")).setAsFloat(l.num("ID_INTEGRACAO_API_MULTI_CTE"));
        api.open();
        if (api.isEmpty())
            l.recusa(Tipo::Aviso, u("API Integração Multi CTe não localizada. Por favor verifique."));
    }
}

} // namespace sales::parametros
