// "Recepção de Produtos": how products are received into the plant: label
// layouts, automatic palletising, the default warehouse, the fields asked for
// at reception and whether each is mandatory, products returned after shipping
// (warehouse, pallet, automatic block of their labels with sector, reason and
// observation) and the users who may receive products past a third of their
// shelf life.
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>

namespace sales::abas {

namespace {

using kv::S;

// Written only by bloqueioAutomaticoClick, and only over an observation that is blank.
const char *const kObservacaoPadrao = "Bloqueado automaticamente na Devolução para análise da Qualidade";

// The three label layouts: the typed id must be a registered, active layout.
void layout(TF_ParametrosVendaDetalhe &f, const char *edit, const char *description, const kv::Variant &code)
{
    // The typed text serves twice: it is quoted in the messages and, converted to a number, it
    // goes to the active check.
    const QString typed = code.toString();
    // The description doubles as the existence test, so a null or empty result counts as an
    // unknown layout.
    const kv::Variant nome =
        RotinasXE::BuscaValor(S("KARVO_VEN.LAYOUT_EXP"), S("DESCRICAO"), S("ID_LAYOUT_EXP"), QString(), code);
    QString message;
    // Existence is tested first, so LayoutAtivo is asked only about a layout that was found. At
    // most one of the two messages is set, and an empty message below means the code was accepted.
    if (nome.isNullOrEmpty())
        message = S("Layout (") + typed + S(") inexistente! Por favor, verifique!");
    else if (RotinasXE::LayoutAtivo(typed.toDouble()) == 0)
        message = S("O Layout (") + typed + S(") encontra-se inativo! Por favor, verifique! ");
    if (message.isEmpty()) {
        // An accepted id puts its description in the row at once; only a refused one reaches
        // recusaCodigo.
        poe(f, description, nome);
        return;
    }
    recusaCodigo(f, edit, message, {description}, true);
}

// A pallet that does not exist is only reported: the id stays and the exit goes on.
void pallet(const kv::Variant &code)
{
    // The id is looked up by itself, so a non-empty answer means just that the pallet exists;
    // nothing is copied to the row.
    if (!RotinasXE::BuscaValor(S("KARVO_PCP.PALLET"), S("ID_PALLET"), S("ID_PALLET"), QString(), code).isNullOrEmpty())
        return;
    // Nothing is thrown after the warning, which is what lets the typed id stand.
    kv::dialogs().warning(S("Pallet informado \"") + code.toString() + S("\" não encontrado!"),
                          S(".:: Advertência ::."));
}

// Sector and block reason of the automatic block: read by their display code
// (only while the row is edited); the id is what the row stores.
struct Cadastro {
    // Object name of the edit, the one recusaCodigo is given when the code is refused.
    const char *edit;
    const char *description; // column of the row
    const char *id;          // column of the row
    // Both queries alias their key as ID, so cadastro reads the two tables in the same way. TIPO
    // is optional: its presence in the result switches on the type test.
    const char *sql;         // :CODIGO; columns DESCRICAO, ID, ATIVO [, TIPO]
    // Full message for a code that finds no row; the other refusals are composed from name and the
    // description found.
    const char *invalid;
    const char *name; // "<name> <description> inativo no sistema."
};

// Turns a display code into the description and id of the row. Outside edit it changes nothing, a
// blank code clears both columns, and a code that is found, active and of the right type fills
// both. The two columns are written together so that the stored id matches the description on
// screen.
void cadastro(TF_ParametrosVendaDetalhe &f, const Cadastro &c, const kv::Variant &code)
{
    if (!editando(f))
        return;
    // A code made only of spaces counts as empty. Clearing the id along with the description keeps
    // the row from storing a sector or reason that is no longer shown.
    if (code.isNullOrEmpty() || code.toString().trimmed().isEmpty()) {
        poe(f, c.description, kv::Variant::null());
        poe(f, c.id, kv::Variant::null());
        return;
    }
    // The code is bound as text in the CODIGO parameter, whatever type the variant has.
    const auto linha = primeiraLinha(S(c.sql), {{S("CODIGO"), kv::Variant(code.toString())}});
    QString message;
    // The row is a map from column name to value; an empty map means that no record has this code.
    if (linha.empty()) {
        message = S(c.invalid);
    } else {
        const QString descricao = linha.at(S("DESCRICAO")).toString();
        // Both queries turn a null ATIVO into 0, so a record without the flag is refused as
        // inactive. The inactive test comes before the type test, so an inactive reason of another
        // type gets only the inactive message.
        if (linha.at(S("ATIVO")).toDouble() != 1)
            message = S(c.name) + S(" ") + descricao + S(" inativo no sistema.");
        else if (linha.count(S("TIPO")) && linha.at(S("TIPO")).toString() != S("B"))
            message = S(c.name) + S(" ") + descricao + S(" não é do tipo de Bloqueio.");
    }
    // The code below relies on recusaCodigo not returning: with an unknown code linha is empty,
    // and at() would throw a plain out-of-range error instead of the message.
    if (!message.isEmpty())
        recusaCodigo(f, c.edit, message, {c.description, c.id});
    poe(f, c.description, linha.at(S("DESCRICAO")));
    poe(f, c.id, linha.at(S("ID")));
}

// This query returns no TIPO, so the count() test in cadastro is 0 and a sector is checked only
// for existence and for being active.
const Cadastro kSetor{"Edit_CodigoSetor",
                      "DESCRICAO_SETOR",
                      "ID_SETOR_INDUSTRIA",
                      "SELECT S.CODIGO_SETOR, S.DESCRICAO, S.ID_SETOR_INDUSTRIA ID, NVL(S.ATIVO, 0) ATIVO "
                      "FROM KARVO_PCP.SETOR_INDUSTRIA S WHERE S.CODIGO_SETOR = :CODIGO",
                      "Setor Responsável inválido ou não cadastrado.",
                      "Setor Responsável"};
// TIPO is selected here, so a reason must also be of type B. With an active record of TIPO 'X',
// for example, cadastro refuses the code with "Motivo Bloqueio", the description and "não é do
// tipo de Bloqueio."
const Cadastro kMotivo{"Edt_CodigoMotivoBloqueio",
                       "DESCRICAO_MOTIVO",
                       "ID_MOTIVO_BLOQUEIO",
                       "SELECT M.ID_MOTIVO_BLOQUEIO ID, M.DESCRICAO, M.TIPO, NVL(M.ATIVO, 0) ATIVO "
                       "FROM KARVO_PCP.MOTIVO_BLOQUEIO M WHERE M.CODIGO_MOTIVO_BLOQUEIO = :CODIGO",
                       "Motivo Bloqueio inválido ou não cadastrado.",
                       "Motivo Bloqueio"};

// The sector, the reason and the observation of the automatic block of returned labels.
void habilitaBloqueioDevolucao(TF_ParametrosVendaDetalhe &f, bool on)
{
    // Each edit is switched together with its search button; otherwise a code could still be
    // picked by search while the block is off.
    for (const char *name :
         {"Edit_CodigoSetor", "SpB_SetorResponsavel", "Edt_CodigoMotivoBloqueio", "SpB_MotivoBloqueio"})
        f.enable(S(name), on);
    // The memo stays enabled (it can still be read and scrolled) but cannot be changed.
    somenteLeitura(f.engine->find<kv::DbMemo>(S("Memo_ObservacaoBloqueioEtiquetas")), !on);
}

// The user's click on the box, as opposed to the display of a record: only this path may write the
// observation. Unchecking locks the controls but leaves the text as it is.
void bloqueioAutomaticoClick(TF_ParametrosVendaDetalhe &f, bool marcado)
{
    // The controls come first, so they follow the box even when the observation dataset is absent
    // or closed and the function returns early.
    habilitaBloqueioDevolucao(f, marcado);
    // The dataset belongs to the list form, which may not exist while this tab does; hence the
    // null test before it is used.
    kv::Query *obs = F_ParametrosVenda ? F_ParametrosVenda->Q_ObservacaoBloqueioDevolucao : nullptr;
    if (!obs || !obs->active())
        return;
    // A field can take a value only while its dataset is in edit, so this must come before
    // setValue.
    if (!obs->isEditing())
        obs->edit();
    kv::Field &observacao = (*obs)[S("OBSERVACAO")];
    // Text consisting only of spaces counts as none and is replaced; anything the user wrote is
    // kept.
    if (marcado && observacao.asString().trimmed().isEmpty())
        observacao.setValue(kv::Variant(S(kObservacaoPadrao)));
}

} // namespace

// Describes the whole tab as data and leaves the building to the engine. Control names tie the
// lists together: edtAlmoxarifadoPadrao, for instance, appears in the fields, lookups, searches,
// switches and label naming, so a rename must reach each of them. Many callbacks keep a reference
// to f, which therefore has to outlive the returned tab.
Tab recepcao(TF_ParametrosVendaDetalhe &f)
{
    Tab t;
    t.name = S("TabSheet15");
    t.caption = S("Recepção de Produtos");
    // Pages and group name their parent in the last argument: the three pages sit in
    // pgRecepcaoProdutos and the group sits in the first page.
    t.sections = {
        paginas("pgRecepcaoProdutos"),
        pagina("tsRecepcaoGeral", "Geral", "pgRecepcaoProdutos"),
        pagina("tsRecepcaoDevolucao", "Devolução Entrada Física", "pgRecepcaoProdutos"),
        pagina("tsRecepcaoPermissoes", "Permissões", "pgRecepcaoProdutos"),
        grupo("gbxCamposSolicitados", "Campos Solicitados", "tsRecepcaoGeral"),
    };
    // Captions and values run in step: "Sim" goes with 1 and "Não" with 0. Changing the order of
    // one list alone would invert what the radios store.
    const QStringList simNao = {S("Sim"), S("Não")};
    const QList<kv::Variant> umZero = {kv::Variant(1), kv::Variant(0)};
    // Six radios share the caption "Obrigatório", so only the column and the control name tell
    // them apart. The slaughter and production dates also have a box for being asked for; expiry
    // date, lot number, SIF and piece count have only the radio.
    t.fields = {
        // "Geral"
        codigoDaTabela("tsRecepcaoGeral", "Layout Testeira", "ID_LAYOUT_TESTEIRA_RECEPCAO", "dbLayoutTesteira",
                       "bPsqdbLayoutTesteira"),
        codigoDaTabela("tsRecepcaoGeral", "Layout Tendal", "ID_LAYOUT_TENDAL_RECEPCAO", "dbLayoutTendal",
                       "bPsqLayoutTendal"),
        codigoDaTabela("tsRecepcaoGeral", "Layout Etiqueta Lote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "edtEtiquetaLote",
                       "btnEtiquetaLote"),
        codigo("tsRecepcaoGeral", "Pallet", "ID_PALLET_RECEPCAO_PRODUTO", "dbPalletRecepcaoPrd", "btnPsqPallet", ""),
        caixa("tsRecepcaoGeral", "Utiliza Almoxarifado Padrão", "UTILIZA_ALMOX_PADRAO_RECEPCAO",
              "ckbUtilizaAlmoxarifadoPadrao"),
        codigoDaTabela("tsRecepcaoGeral", "Almoxarifado", "ALMOXARIFADO_PADRAO_RECEPCAO", "edtAlmoxarifadoPadrao",
                       "btnAlmoxarifadoPadrao"),
        // "Campos Solicitados": asked for, and mandatory.
        caixa("gbxCamposSolicitados", "Data Abate", "UTILIZA_DATA_ABATE_RECEPCAO", "chkDataAbate"),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_DATA_ABATE_RECEPCAO", "rdgObrigaDataAbate", simNao, umZero,
              2),
        caixa("gbxCamposSolicitados", "Data Produção", "UTILIZA_DATA_PRODUCAO_RECEPCAO", "chkDataProducao"),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_DATA_PRODUCAO_RECEPCAO", "rdgObrigaDataProducao", simNao,
              umZero, 2),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_DATA_VALIDADE_RECEPCAO", "rdgObrigaDataValidade", simNao,
              umZero, 2),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_NUMERO_LOTE_RECEPCAO", "rdgObrigaNumeroLote", simNao,
              umZero, 2),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_SIF_COMPRA_PRODUTOS", "rdgObrigaSif", simNao, umZero, 2),
        radio("gbxCamposSolicitados", "Obrigatório", "OBRIGA_QTDE_PECAS_RECEPCAO", "rdgObrigaQtdePecas", simNao, umZero,
              2),
        // "Devolução Entrada Física"
        codigoDaTabela("tsRecepcaoDevolucao", "Almoxarifado", "ALMOXARIFADO_DEVOLUCAO", "DBEdit49", "SpeedButton37"),
        caixa("tsRecepcaoDevolucao", "Utiliza Forma Devolução Pallet", "FORMA_DEVOLUCAO_PALLET", "chbFormaDevolucao"),
        caixa("tsRecepcaoDevolucao", "Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução",
              "ATIVA_BLOQUEIO_DEVOLUCAO", "CkB_AtivaBloqueioAutomaticoEtiquetas"),
        codigo("tsRecepcaoDevolucao", "Setor Responsável", "CODIGO_SETOR", "Edit_CodigoSetor", "SpB_SetorResponsavel",
               "DESCRICAO_SETOR"),
        codigo("tsRecepcaoDevolucao", "Motivo Bloqueio", "CODIGO_MOTIVO_BLOQUEIO", "Edt_CodigoMotivoBloqueio",
               "SpB_MotivoBloqueio", "DESCRICAO_MOTIVO"),
        // "Permissões"
        caixa("tsRecepcaoPermissoes", "Utiliza Controle de Vida do Produto", "UTILIZA_CONTROLE_VIDA_RECEP",
              "chkUtilizaControleVidaRecep"),
    };

    // The step names the same table and columns that layout() queries. The callback keeps the bare
    // character pointers, which stay valid because the callers below pass string literals.
    const auto layoutLookup = [&f](const char *control, const char *column, const char *description) {
        return Lookup{
            .control = S(control),
            .column = S(column),
            .readsText = true,
            .steps = {busca("KARVO_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", description)},
            .custom = [&f, control, description](const kv::Variant &code) { layout(f, control, description, code); }};
    };
    // Warehouses need no callback of their own: the declared check and message handle an unknown
    // code. The extra argument narrows the search, as the default warehouse does with the row's
    // company.
    const auto almoxarifado = [](const char *control, const char *column, const char *description, const char *extra) {
        return Lookup{.control = S(control),
                      .column = S(column),
                      .readsText = true,
                      .steps = {busca("karvo_mat.v_almoxarifado", "Nome", "Codigo_Almoxarifado", description, extra)},
                      .check = LookupCheck::MustExist,
                      .message = S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "),
                      .icon = kv::MessageKind::Error};
    };
    // The empty-code setting differs by need: the pallet keeps its value, while sector and reason
    // use LookUp, matching the branch of cadastro that clears the description and id for a blank
    // code.
    t.lookups = {
        layoutLookup("dbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO", "DESCRICAO_LAYOUT_TST_RECEPCAO"),
        layoutLookup("dbLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO", "DESCRICAO_LAYOUT_TND_RECEPCAO"),
        layoutLookup("edtEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "DESC_LAYOUT_ETQ_LOTE_RECEP"),
        {.control = S("dbPalletRecepcaoPrd"),
         .column = S("ID_PALLET_RECEPCAO_PRODUTO"),
         .readsText = true,
         .onEmpty = EmptyCode::Keep,
         .custom = [](const kv::Variant &code) { pallet(code); }},
        almoxarifado("edtAlmoxarifadoPadrao", "ALMOXARIFADO_PADRAO_RECEPCAO", "DESCRICAO_ALMOX_DEFAULT",
                     "CODIGO_EMPRESA = {empresa}"),
        almoxarifado("DBEdit49", "ALMOXARIFADO_DEVOLUCAO", "NOME_ALMOXARIFADO_DEVOLUCAO", ""),
        {.control = S("Edit_CodigoSetor"),
         .column = S("CODIGO_SETOR"),
         .onEmpty = EmptyCode::LookUp,
         .custom = [&f](const kv::Variant &code) { cadastro(f, kSetor, code); }},
        {.control = S("Edt_CodigoMotivoBloqueio"),
         .column = S("CODIGO_MOTIVO_BLOQUEIO"),
         .onEmpty = EmptyCode::LookUp,
         .custom = [&f](const kv::Variant &code) { cadastro(f, kMotivo, code); }},
    };

    // Only active layouts are offered, in line with layout(), which refuses an inactive one when
    // it is typed.
    const char *layouts = "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM karvo_ven.layout_exp "
                          "WHERE ativo = 1";
    // Shared by both warehouse searches. It must end without a WHERE, because the default
    // warehouse's search appends its own.
    const char *almoxarifados = "SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" "
                                "FROM karvo_mat.v_almoxarifado a";
    // Each entry links a button, the edit it fills, the column and the query. The sector and
    // reason lists apply the conditions cadastro tests, so a picked code is not refused
    // afterwards. In the company condition, 0 makes the first half true for each warehouse, while
    // 3 leaves only those with codigo_empresa 3.
    t.searches = {
        {S("bPsqdbLayoutTesteira"), S("dbLayoutTesteira"), S("ID_LAYOUT_TESTEIRA_RECEPCAO"), S(layouts), false, 1, 2,
         1},
        {S("bPsqLayoutTendal"), S("dbLayoutTendal"), S("ID_LAYOUT_TENDAL_RECEPCAO"), S(layouts), false, 1, 2, 1},
        {S("btnEtiquetaLote"), S("edtEtiquetaLote"), S("ID_LAYOUT_ETIQUETA_LOTE_RECEP"), S(layouts), false, 1, 2, 1},
        {S("btnPsqPallet"), S("dbPalletRecepcaoPrd"), S("ID_PALLET_RECEPCAO_PRODUTO"),
         S("SELECT P.ID_PALLET \"N° Pallet\", DECODE(P.TIPO, 'M', 'Misto', 'Normal') \"Tipo Pallet\", "
           "DECODE(P.SITUACAO, 'I', 'IMCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') \"Situação\", "
           "TO_CHAR(OV.ID_ORDEM_VENDA, '00000000') || ' - ' || OV.DESCRICAO \"Ordem Venda\", "
           "(SELECT COUNT(*) FROM KARVO_PCP.LOTE_ENTRADA LE WHERE LE.ID_PALLET = P.ID_PALLET) "
           "\"Qtd Caixas Palletizadas\" "
           "FROM KARVO_PCP.PALLET P LEFT JOIN KARVO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = P.ID_ORDEM_VENDA "
           "ORDER BY P.SITUACAO"),
         false, 1, 2, 1},
        // Restricted to the row's company when the row has one.
        {S("btnAlmoxarifadoPadrao"), S("edtAlmoxarifadoPadrao"), S("ALMOXARIFADO_PADRAO_RECEPCAO"),
         S(almoxarifados) + S(" WHERE ({empresa} = 0 OR a.codigo_empresa = {empresa})"), true, 1, 2, 1},
        {S("SpeedButton37"), S("DBEdit49"), S("ALMOXARIFADO_DEVOLUCAO"), S(almoxarifados), false, 1, 2, 1},
        {S("SpB_SetorResponsavel"), S("Edit_CodigoSetor"), S("CODIGO_SETOR"),
         S("SELECT S.CODIGO_SETOR \"Código\", S.DESCRICAO \"Descrição\" FROM KARVO_PCP.SETOR_INDUSTRIA S "
           "WHERE S.ATIVO = 1 ORDER BY S.CODIGO_SETOR"),
         false, 1, 2, 3},
        {S("SpB_MotivoBloqueio"), S("Edt_CodigoMotivoBloqueio"), S("CODIGO_MOTIVO_BLOQUEIO"),
         S("SELECT M.CODIGO_MOTIVO_BLOQUEIO \"Código\", M.DESCRICAO \"Descrição\" FROM KARVO_PCP.MOTIVO_BLOQUEIO M "
           "WHERE M.ATIVO = 1 AND M.TIPO = 'B' ORDER BY M.CODIGO_MOTIVO_BLOQUEIO"),
         false, 1, 2, 3},
    };
    // The default warehouse is cleared while editing when it is not used.
    const auto almoxarifadoPadrao = [&f] {
        // The controls are switched whether or not the row is in edit; only the clearing below
        // depends on it.
        f.engine->applySwitch(S("ckbUtilizaAlmoxarifadoPadrao"));
        // The editing test keeps mere browsing from changing a record. Code and description go
        // together so that no name remains beside an empty code.
        if (editando(f) && f.num(S("UTILIZA_ALMOX_PADRAO_RECEPCAO")) != 1)
            for (const char *column : {"ALMOXARIFADO_PADRAO_RECEPCAO", "DESCRICAO_ALMOX_DEFAULT"})
                poe(f, column, kv::Variant::null());
    };
    // Each box governs the controls listed with it, labels included. The warehouse box also runs
    // the clearing; its callback ignores the state it is passed because almoxarifadoPadrao reads
    // the row.
    t.switches = {
        {.box = S("DbCbPalletizaAutomatico"),
         .dependents = {S("Label_PalletRecepcao"), S("dbPalletRecepcaoPrd"), S("btnPsqPallet")}},
        {.box = S("ckbUtilizaAlmoxarifadoPadrao"),
         .dependents = {S("Label_AlmoxarifadoPadrao"), S("edtAlmoxarifadoPadrao"), S("btnAlmoxarifadoPadrao")},
         .onClick = [almoxarifadoPadrao](bool) { almoxarifadoPadrao(); }},
        {.box = S("chbFormaDevolucao"), .dependents = {S("rdgFormaDevolucao")}},
    };

    // The permitted users are rows of their own table, with ids from a sequence, and have their
    // own add and remove buttons.
    ChildList permissoes = listaUsuarios("Q_PermissoesControleVida", "KARVO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP",
                                         "ID_PERMIS_CONTROLE_VIDA_RECEP", "KARVO_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP",
                                         "tsRecepcaoPermissoes", "grdPermissoesControleVida",
                                         "btnUsuarioPermissaoPedido", "btnExcluiUsuarioRecep", "PC");
    permissoes.columns = {
        {S("USUARIO"), S("Usuário com permissão para recepcionar produtos com mais de 1/3 vida decorrido")}};
    permissoes.addHint = S("Adiciona Usuário");
    permissoes.removeHint = S("Exclui Usuário");
    t.children = {permissoes};

    // Entry points called by name. The warehouse routine is the very callback the click uses, so
    // both give the same result. HabilitaBloqueioDevolucao only sets the controls from the stored
    // flag and never writes the standard observation.
    t.routines = {
        {S("HabilitaPalletRecepcao"),
         [&f] {
             // Without a main table there is no row behind the box, so the pallet controls are
             // left alone.
             if (f.MainTable)
                 f.engine->applySwitch(S("DbCbPalletizaAutomatico"));
         }},
        {S("HabilitaAlmoxarifadoPadraoRecepcao"), almoxarifadoPadrao},
        {S("chbFormaDevolucaoClick"), [&f] { f.engine->applySwitch(S("chbFormaDevolucao")); }},
        {S("HabilitaBloqueioDevolucao"),
         [&f] { habilitaBloqueioDevolucao(f, f.num(S("ATIVA_BLOQUEIO_DEVOLUCAO")) == 1); }},
    };

    // These controls get their names in afterBuild rather than from the field list.
    t.handMade = {"Memo_ObservacaoBloqueioEtiquetas", "Label_PalletRecepcao", "Label_AlmoxarifadoPadrao"};
    t.afterBuild = [&f](QWidget *) {
        // The switches list these labels as dependents by name, so the names have to be given once
        // the labelled edits exist.
        nomeiaRotulo(f, "dbPalletRecepcaoPrd", "Label_PalletRecepcao");
        nomeiaRotulo(f, "edtAlmoxarifadoPadrao", "Label_AlmoxarifadoPadrao");
        // The observation of the automatic block lives in the list form's own dataset.
        QWidget *page = f.engine->widget(S("tsRecepcaoDevolucao"));
        // The page becomes the memo's parent and so owns it. Without the list form the memo is
        // still created, but it has no data source.
        auto *memo = new kv::DbMemo(page, S("Memo_ObservacaoBloqueioEtiquetas"));
        if (F_ParametrosVenda)
            memo->setDataSource(F_ParametrosVenda->DS_ObservacaoBloqueioDevolucao, S("OBSERVACAO"));
        // The memo gets its captioned row only when the page is laid out as a form.
        if (auto *form = qobject_cast<QFormLayout *>(page->layout()))
            form->addRow(S("Observação"), memo);
        // Checking the automatic block fills the standard observation when there is none.
        if (auto *box = f.engine->find<QAbstractButton>(S("CkB_AtivaBloqueioAutomaticoEtiquetas")))
            aoClicar(f, "CkB_AtivaBloqueioAutomaticoEtiquetas",
                     [&f, box] { bloqueioAutomaticoClick(f, box->isChecked()); });
    };
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
