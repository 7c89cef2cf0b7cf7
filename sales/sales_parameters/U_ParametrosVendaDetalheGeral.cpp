// "Parâmetros Gerais": exchange limit, carriers, warehouse, stock price table,
// transfer categories and the users who may remove orders from a load or cancel it.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab parametrosGerais(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet2");
    t.caption = QStringLiteral("Parâmetros Gerais");
    t.sections = {
        grupo("Panel1", ""),
        paginas("PGC_Bottom"),
        pagina("tsTransferencia", "Transferência", "PGC_Bottom"),
        pagina("tsPreCadastro", "Pré-Cadastro de Cliente", "PGC_Bottom"),
        pagina("tsPermissoes", "Permissões", "PGC_Bottom"),
        grupo("GBX_RemocaoPedidos", "Remoção Pedidos Romaneio", "tsPermissoes"),
        grupo("GBX_CancelRomaneio", "Cancelamento de Romaneio", "tsPermissoes"),
    };
    t.fields = {
        edit("Panel1", "Limite Troca %", "PERCENTUAL_LIMITE_TROCA", "DBEdit4"),
        codigo("Panel1", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", "DBEdit5", "SpeedButton1",
               "RAZAO_SOCIAL_TRANSPORTADORA"),
        codigo("Panel1", "Almoxarifado Padrão Venda", "ALMOXARIFADO_PADRAO", "DBEdit9", "b_almoxarifado",
               "DESCRICAO_ALMOXARIFADO"),
        codigo("Panel1", "Tabela de Preço do Estoque", "NUMERO_TABELA", "DBEdit46", "SpeedButton24",
               "DESC_TABELA_PRECO"),
        caixa("Panel1", "Limitar Data do Romaneio até", "LIMITA_DATA_ROMANEIO", "DBCHK_LimitarDias"),
        edit("Panel1", "Dias", "DIAS_DATA_ROMANEIO", "DBEDT_DiasLimiteRomaneio"),
        codigo("tsTransferencia", "Categoria Saída", "CATEGORIA_TRANSFERENCIA", "DBEdit57", "SpeedButton27",
               "DESC_CATEGORIA_TRANSF"),
    };
    t.lookups = {
        {.control = "DBEdit5",
         .column = "SEQUENCIAL_TRANSPORTADORA",
         .steps = {busca("KARVO_VEN.transportadora", "Razao_social", "Sequencial_Transportadora",
                         "Razao_Social_Transportadora")},
         .check = LookupCheck::Active,
         .message = "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! ",
         .active = entidadeAtiva()},
        {.control = "DBEdit9",
         .column = "ALMOXARIFADO_PADRAO",
         .readsText = true,
         .steps = {busca("KARVO_MAT.v_almoxarifado", "Nome", "Codigo_Almoxarifado", "descricao_almoxarifado")},
         .check = LookupCheck::MustExist,
         .message = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "},
        {.control = "DBEdit46",
         .column = "NUMERO_TABELA",
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_VEN.tabela_preco", "descricao", "numero_tabela", "DESC_TABELA_PRECO"),
                   busca("KARVO_VEN.tabela_preco", "SEQUENCIAL_TABELA_PRECO", "numero_tabela",
                         "TABELA_PRECO_ESTOQUE")}},
        {.control = "DBEdit57",
         .column = "CATEGORIA_TRANSFERENCIA",
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                         "DESC_CATEGORIA_TRANSF", "ativa = 1")}},
    };
    t.searches = {
        {"SpeedButton1", "DBEdit5", "SEQUENCIAL_TRANSPORTADORA",
         "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\" "
         "FROM KARVO_VEN.Transportadora t JOIN KARVO_VEN.v_entidade e ON e.id_entidade = t.id_entidade "
         "ORDER BY razao_social",
         false, 1, 2, 1},
        {"b_almoxarifado", "DBEdit9", "ALMOXARIFADO_PADRAO",
         "SELECT codigo_almoxarifado \"Código\", nome \"Descrição\" FROM KARVO_MAT.v_almoxarifado "
         "WHERE codigo_empresa = ",
         true, 1, 2, 1},
        {"SpeedButton24", "DBEdit46", "NUMERO_TABELA",
         "SELECT t.numero_tabela \"Tabela\", t.descricao \"Nome\" FROM KARVO_VEN.tabela_preco t "
         "WHERE t.codigo_empresa = ",
         true, 1, 2, 1},
        {"SpeedButton27", "DBEdit57", "CATEGORIA_TRANSFERENCIA",
         "SELECT c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM KARVO_VEN.categoria_pedido c "
         "WHERE c.operacao = 'R' AND c.ativa = 1",
         false, 1, 2, 2},
    };
    t.f3 = {{"DBEdit5", "SpeedButton1"},
            {"DBEdit9", "b_almoxarifado"},
            {"DBEdit46", "SpeedButton24"},
            {"DBEdit57", "SpeedButton27"}};
    t.switches = {{"DBCHK_LimitarDias", {"DBEDT_DiasLimiteRomaneio"}}};
    t.children = {
        listaUsuarios("Q_RemocaoPedido", "KARVO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM", "ID_PERMISSAO_REMOV_PEDIDO_ROM",
                      "KARVO_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM", "GBX_RemocaoPedidos", "grdRemocaoPedido",
                      "B_AddUserRemovePedido", "B_ExcluiUserRemovePedido", "PR"),
        listaUsuarios("Q_CancelamentoRomaneio", "KARVO_VEN.PERMISSAO_CANCELAR_ROMANEIO",
                      "ID_PERMISSAO_CANCELAR_ROMANEIO", "KARVO_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
                      "GBX_CancelRomaneio", "grdCancelamentoRomaneio", "B_AddUserCancelRomaneio",
                      "B_ExcluiUserCancelRomaneio", "PC"),
    };
    return t;
}

} // namespace sales::abas
