// "Parâmetros Gerais": exchange limit, carriers, warehouse, stock price table,
// commission and discount options, transfer categories and carrier, customer
// pre-registration, the users who may remove orders from a load or cancel it,
// and the agent-type permissions.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

namespace {

// Each entry does double duty: in lower case it is the column name inside the SQL, and in upper
// case it names the dataset field, both for the flag and for its DESCRICAO_ text. Adding a type
// here therefore needs a column of that name in permissao_tipo_agente, or the query fails.
const char *const kTiposAgente[] = {"gerente", "supervisor", "vendedor", "representante",
                                    "revenda", "suplente",   "promotor", "demonstrador"};

// The company's agent-type permissions (sub-dialog "Detalhes Permissões Agentes").
ChildList permissaoAgente()
{
    // One walk over kTiposAgente builds the select list, another the defaults and display columns,
    // and a third runs at post time, so the three stay in step as long as no type is written out
    // by hand.
    ChildList c;
    c.query = QStringLiteral("Q_Permissao_Agente");
    QString descricoes;
    // Each piece starts with a comma so that it can follow "SELECT P.*" directly, and arg() fills
    // both places marked %1. For "gerente" it adds ", DECODE(P.gerente, 1, 'Sim', 'Não')
    // DESCRICAO_gerente". A null flag reads as 'Não', since DECODE falls to its default.
    for (const char *tipo : kTiposAgente)
        descricoes += QStringLiteral(", DECODE(P.%1, 1, 'Sim', 'Não') DESCRICAO_%1").arg(QString::fromLatin1(tipo));
    // P.* brings in the key and the raw flags that beforePost reads; the DECODE columns only add
    // their text. The bind name :id_parametro has to stay equal to companyParam below.
    c.sql = {QStringLiteral("SELECT P.*") + descricoes, QStringLiteral("FROM karvo_ven.permissao_tipo_agente P"),
             QStringLiteral("WHERE P.id_parametro = :id_parametro"), QStringLiteral("ORDER BY P.usuario")};
    // The query mixes table columns with computed ones, so the table to write to is named
    // separately, along with its key and the sequence for that key.
    c.updateTable = QStringLiteral("karvo_ven.permissao_tipo_agente");
    c.keyField = QStringLiteral("ID_PERMISSAO_TIPO_AGENTE");
    c.sequence = QStringLiteral("karvo_ven.sq_permissao_tipo_agente");
    c.companyColumn = QStringLiteral("ID_PARAMETRO");
    c.companyParam = QStringLiteral("id_parametro");
    c.binding = ChildBinding::ShowSequence;
    // The names are upper-cased here because Oracle returns unquoted column names that way: the
    // alias DESCRICAO_gerente in the query arrives as DESCRICAO_GERENTE.
    for (const char *tipo : kTiposAgente) {
        // A new row starts with every permission at 0, so an agent type is allowed nothing until
        // someone sets its flag.
        c.defaults.emplace_back(QString::fromLatin1(tipo).toUpper(), kv::Variant(0));
        // These columns exist only as aliases in the SELECT, not in the table, so they have to be
        // kept apart from the ones that are stored.
        c.displayOnly << QStringLiteral("DESCRICAO_") + QString::fromLatin1(tipo).toUpper();
    }
    // The DECODE texts are worked out when the query runs, so after an edit they would still show
    // the old answer. This rewrites them from the flags before the post: GERENTE changed from 0 to
    // 1 turns DESCRICAO_GERENTE from "Não" to "Sim" without reading the row again.
    c.beforePost = [](kv::Dataset &ds) {
        for (const char *tipo : kTiposAgente) {
            const QString flag = QString::fromLatin1(tipo).toUpper();
            ds[QStringLiteral("DESCRICAO_") + flag].setValue(
                kv::Variant(ds[flag].asFloat() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não")));
        }
    };
    return c;
}

} // namespace

// The form parameter is left unnamed because nothing here depends on it, and the lambdas stored in
// the tab capture nothing, so the returned Tab holds no reference to the form.
Tab parametrosGerais(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet2");
    t.caption = QStringLiteral("Parâmetros Gerais");
    // The last argument, where given, names the enclosing section, and each parent is listed
    // before its children: PGC_Bottom, then tsPermissoes, then the two group boxes inside it.
    t.sections = {
        grupo("Panel1", ""),
        grupo("gbxLimitaDataRomaneio", "", "Panel1"),
        paginas("PGC_Bottom"),
        pagina("tsTransferencia", "Transferência", "PGC_Bottom"),
        pagina("tsPreCadastro", "Pré-Cadastro de Cliente", "PGC_Bottom"),
        pagina("tsPermissoes", "Permissões", "PGC_Bottom"),
        grupo("GBX_RemocaoPedidos", "Remoção Pedidos Romaneio", "tsPermissoes"),
        grupo("GBX_CancelRomaneio", "Cancelamento de Romaneio", "tsPermissoes"),
    };
    // The order matters: the radio group below pairs these captions by position with the values 1
    // and 0, so "Sim" stores 1.
    const QStringList simNao{QStringLiteral("Sim"), QStringLiteral("Não")};
    // The control and button names given here are repeated as plain strings in the lookups and
    // searches below. The compiler can't check them, so a rename must be made in all three places.
    t.fields = {
        edit("Panel1", "Limite Troca %", "PERCENTUAL_LIMITE_TROCA", "DBEdit4"),
        codigoDaTabela("Panel1", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", "DBEdit5", "SpeedButton1"),
        codigoDaTabela("Panel1", "Almoxarifado Padrão Venda", "ALMOXARIFADO_PADRAO", "DBEdit9", "b_almoxarifado"),
        codigo("Panel1", "Tabela de Preço do Estoque", "NUMERO_TABELA", "DBEdit46", "SpeedButton24",
               "DESC_TABELA_PRECO"),
        radio("Panel1", "Alteração da comissão no item do Pedido", "ALTERA_COMISSAO_ITEM_PEDIDO",
              "DBRadioGroup_AlteraComissao", simNao, {kv::Variant(1), kv::Variant(0)}, 2),
        codigoDaTabela("tsTransferencia", "Categoria Saída", "CATEGORIA_TRANSFERENCIA", "DBEdit57", "SpeedButton27"),
        codigoDaTabela("tsTransferencia", "Categoria Entrada", "CATEGORIA_ENTRADA", "DBEdit10", "b_CategoriaEntrada"),
        codigoDaTabela("tsTransferencia", "Transportadora ", "TRANSPORTADORA_TRANSFERENCIA", "DBEdit16",
                       "SpeedButton11"),
    };
    // By hand where the list reads otherwise: the warehouse and the price table are looked up in the
    // row's company, as their searches list them; the outgoing category only among the active ones; the
    // carriers and the incoming category spelled as the ERP sends them.
    t.lookups = {
        {.control = "DBEdit5",
         .column = "SEQUENCIAL_TRANSPORTADORA",
         .steps = {busca("KARVO_VEN.transportadora", "Razao_social", "Sequencial_Transportadora",
                         "Razao_Social_Transportadora")},
         .check = LookupCheck::Active,
         .message = "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! ",
         .active = entidadeAtiva()},
        {.control = "DBEdit16",
         .column = "TRANSPORTADORA_TRANSFERENCIA",
         .steps = {busca("KARVO_VEN.transportadora", "Razao_social", "Sequencial_Transportadora",
                         "desc_transportadora_transf")},
         .check = LookupCheck::Active,
         .message = "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no "
                    "Sistema. Verificar o Cadastro de Entidades! ",
         .active = entidadeAtiva()},
        {.control = "DBEdit9",
         .column = "ALMOXARIFADO_PADRAO",
         .readsText = true,
         .steps = {busca("KARVO_MAT.v_almoxarifado", "Nome", "Codigo_Almoxarifado", "descricao_almoxarifado",
                         "codigo_empresa = {empresa}")},
         .check = LookupCheck::MustExist,
         .message = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "},
        {.control = "DBEdit46",
         .column = "NUMERO_TABELA",
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_VEN.tabela_preco", "descricao", "numero_tabela", "DESC_TABELA_PRECO",
                         "codigo_empresa = {empresa}"),
                   busca("KARVO_VEN.tabela_preco", "SEQUENCIAL_TABELA_PRECO", "numero_tabela", "TABELA_PRECO_ESTOQUE",
                         "codigo_empresa = {empresa}")}},
        {.control = "DBEdit57",
         .column = "CATEGORIA_TRANSFERENCIA",
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                         "DESC_CATEGORIA_TRANSF", "ativa = 1")}},
        {.control = "DBEdit10",
         .column = "CATEGORIA_ENTRADA",
         .onEmpty = EmptyCode::LookUp,
         .steps = {busca("KARVO_MAT.categoria_nota_entrada", "Descricao", "Sequencial_Categoria_Entrada",
                         "descricao_categoria_entrada")}},
    };
    // Both carrier buttons share this list. The inner join leaves out a carrier whose id_entidade
    // has no row in v_entidade.
    const char *transportadoras = "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\" "
                                  "FROM KARVO_VEN.Transportadora t JOIN KARVO_VEN.v_entidade e "
                                  "ON e.id_entidade = t.id_entidade ORDER BY razao_social";
    // Where the flag is true, the SQL stops at "codigo_empresa = " and is complete only once the
    // company code is appended, so nothing, not even an ORDER BY, may follow it in the text. The
    // filters here are separate from those in t.lookups; a condition meant for both typed and
    // picked codes has to be written in both.
    t.searches = {
        {"SpeedButton1", "DBEdit5", "SEQUENCIAL_TRANSPORTADORA", transportadoras, false, 1, 2, 1},
        {"SpeedButton11", "DBEdit16", "TRANSPORTADORA_TRANSFERENCIA", transportadoras, false, 1, 2, 1},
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
        {"b_CategoriaEntrada", "DBEdit10", "CATEGORIA_ENTRADA",
         "SELECT Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\" FROM "
         "KARVO_MAT.Categoria_Nota_Entrada "
         "WHERE ativa = 1 ORDER BY Descricao",
         false, 1, 2, 1},
    };
    t.switches = {{"DBCHK_LimitarDias", {"DBEDT_DiasLimiteRomaneio"}}};
    // The days edit starts disabled; only a click on its box changes that.
    t.afterBuild = [](QWidget *page) {
        // findChild also searches nested widgets, so the edit is found inside its group box, and a
        // page without it is simply left as it is.
        if (auto *dias = page->findChild<QWidget *>(QStringLiteral("DBEDT_DiasLimiteRomaneio")))
            Engine::setEditEnabled(dias, false);
    };
    // The two user lists have the same shape and differ in table, key, sequence and controls;
    // their group names must match the GBX_ sections declared above.
    t.children = {
        listaUsuarios("Q_RemocaoPedido", "KARVO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM", "ID_PERMISSAO_REMOV_PEDIDO_ROM",
                      "KARVO_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM", "GBX_RemocaoPedidos", "grdRemocaoPedido",
                      "B_AddUserRemovePedido", "B_ExcluiUserRemovePedido", "PR"),
        listaUsuarios("Q_CancelamentoRomaneio", "KARVO_VEN.PERMISSAO_CANCELAR_ROMANEIO",
                      "ID_PERMISSAO_CANCELAR_ROMANEIO", "KARVO_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
                      "GBX_CancelRomaneio", "grdCancelamentoRomaneio", "B_AddUserCancelRomaneio",
                      "B_ExcluiUserCancelRomaneio", "PC"),
        permissaoAgente(),
    };
    // This comes last because it takes over the finished tab, with the hand-written fields,
    // lookups and searches already in place; t must not be used after the move.
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
