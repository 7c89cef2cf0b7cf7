// "Faturamento", the pages "Nota Fiscal Eletrônica" (with its contingency
// authorisations and the entities allowed to download the XML), "Importação
// Nota Saída (Genérica)" (with the product groups whose stock the import
// lowers), "Dados Adicionais Danfe" and "Volume por Produto": rows added to the
// billing tab. " Fundeinfra " and "Frete" are added by faturamentoFrete.
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QTextCursor>

namespace sales::abas {

// Registers part of the billing tab of the sales parameters editor and supplies the behaviour that
// plain field rows cannot express. Work happens in two phases: faturamentoNfe fills the Tab with
// sections, fields, lookups, child lists and callbacks, and afterBuild later creates the hand-made
// controls and connects signals once the engine has built the page. One heap-allocated
// FaturamentoNfe object is captured by those callbacks and lives until the engine is destroyed.
// Its query pointers stay null until afterBuild has run. The contingency, product group and volume
// edits go to the database without waiting for the editor to be saved, so their handlers call
// exigeGravacao first.
void faturamentoFrete(TF_ParametrosVendaDetalhe &f, Tab &t);

namespace {

using kv::S;

// Shared by the three removals: contingency authorisations, XML download authorisations and volume
// products.
const char *const kExcluir = "Deseja excluir o registro?";
// This is the value the variable search returns, not text for the memo. adicionaVariavel
// recognises it and inserts an opening and a closing marker instead.
const char *const kTrechoConsumidor = "<trecho_observacoes_consumidor_final>";
// Written into the memo as the closing marker, and searched for afterwards to place the cursor
// just before it.
const char *const kFinalTrecho = "<final_trecho_consumidor_final>";

// The form layout of a group built by the engine (made when it has none yet).
QFormLayout *formDe(QWidget *box)
{
    if (auto *form = qobject_cast<QFormLayout *>(box->layout()))
        return form;
    return new QFormLayout(box);
}

// Blanks count as empty, so a field holding "   " is refused by validaContingencia just like a
// null one.
bool vazio(const kv::Field &field)
{
    return field.isNull() || field.asString().trimmed().isEmpty();
}

} // namespace

// Algorithms of the pages, kept with the editor they act on.
struct FaturamentoNfe {
    // A reference, not owned: the editor must outlive this object, which is deleted with the
    // editor's engine.
    TF_ParametrosVendaDetalhe &f;
    // Null until montaGrupos creates it. It is opened on the first visit to its sub-tab or by
    // marcaGrupos, whichever comes first.
    kv::Query *grupos = nullptr;  // Q_GeraSaidaEstoque: every product group of the database
    // Points to the child query the engine built from listaVolumes. It is fetched in afterBuild
    // and must not be used before that.
    kv::Query *volumes = nullptr; // Q_VolumeProduto
    kv::GridView *gradeGrupos = nullptr;

    kv::desc::Engine &e() const { return *f.engine; }

    // --- NF-e ------------------------------------------------------------------------------
    // The service invoice on paper only with NF-e in production; otherwise it is unchecked.
    void VerificaTipoNF()
    {
        auto *papel = e().find<kv::DbCheckBox>(S("CB_Imprime_NSServicoFormulario"));
        if (!papel) {
            e().noteMissing(S("CB_Imprime_NSServicoFormulario"));
            return;
        }
        // Both conditions are needed. With DBCheckBox47 checked, environment 1 (Produção) enables
        // the box, while environment 2 (Homologação) disables it and goes on to clear it.
        const bool pode = f.isChecked(S("DBCheckBox47")) && f.num(S("IDENTIFICACAO_AMBIENTE_NFE")) == 1;
        papel->setEnabled(pode);
        // Leaving early when the box is already clear avoids writing a 0 to the row for no reason.
        if (pode || !papel->isChecked())
            return;
        // While the row is being edited the 0 goes to the column, so the stored value changes too.
        // Otherwise just the control is shown unchecked and the row is left alone.
        if (editando(f))
            poe(f, "IMPRIME_NOTA_AVULSA_PAPEL", kv::Variant(0));
        else
            f.showChecked(S("CB_Imprime_NSServicoFormulario"), false);
    }

    // Repeats what the switch on DBCheckBox47 does: the group follows that box, then the paper
    // option is checked again. afterBuild connects this to the click of
    // chkNaoEnviarTranspIntermun.
    void nfeClick()
    {
        f.enable(S("GroupBox17"), f.isChecked(S("DBCheckBox47")));
        VerificaTipoNF();
    }

    // Choosing the Karvo issuer is for good, once the user confirms it.
    void emissorClick(int item)
    {
        // The argument is the zero-based position, not the stored value: item 0 is "1 - Karvo",
        // stored as 1. Item 1 (Sefaz) needs no confirmation and returns here.
        if (item != 0)
            return;
        if (kv::dialogs().yesNo(S("Uma vez escolhido Emissor Karvo, não será possível voltar para Emissor Sefaz.\n"
                                  "Deseja Continuar?"))) {
            // The value is written before the radio group is disabled, and disabling it is what
            // keeps the user from going back to Sefaz here.
            poe(f, "TIPO_EMISSOR", kv::Variant(1));
            f.enable(S("cxDBRadioGroup4"), false);
        } else {
            // The click has already moved the selection to Karvo, so a refusal has to put 2
            // (Sefaz) back explicitly.
            poe(f, "TIPO_EMISSOR", kv::Variant(2));
        }
    }

    // --- contingency authorisations ---------------------------------------------------------
    kv::Query *contingencia() const { return e().child(S("Q_NFE_Contingencia")); }

    // The button has two roles. With no row being added it appends one and unlocks the grid; with
    // one pending it posts that row, which brings in validaContingencia and the afterPost handler
    // set in afterBuild.
    void adicionaContingencia()
    {
        f.exigeGravacao();
        kv::Query *q = contingencia();
        if (!q->active())
            f.reopen(q->objectName());
        // A second click finishes the pending row rather than starting another. If validation
        // aborts the post, the row stays in insert state for the user to complete.
        if (q->state() == kv::DatasetState::Insert) {
            q->post();
            return;
        }
        q->append();
        if (auto *grade = e().find<kv::GridView>(S("DBGrid4"))) {
            // The grid is read-only outside an insert, so it has to be unlocked before the new row
            // can be typed in. The afterPost handler locks it again.
            grade->setReadOnly(false);
            grade->setFocus();
            // The record number belongs to the dataset and the grid has its own row order, so it
            // is translated first. A negative result means the grid does not show the row, and the
            // cursor is then left where it is.
            const int linha = grade->viewRow(q->recNo());
            if (linha >= 0)
                grade->setCurrentIndex(grade->model()->index(linha, grade->visibleColumns().front()));
        }
    }

    // Written at once; leaving the editor without saving does not bring it back.
    void excluiContingencia()
    {
        // The confirmation comes after the permission check, so a user who may not write is not
        // asked a question whose answer could have no effect.
        kv::Query *q = contingencia();
        if (!q->active() || q->isEmpty())
            return;
        f.exigeGravacao();
        if (!kv::dialogs().yesNo(S(kExcluir)))
            return;
        // The key is copied before the cancel below, because cancelling can discard the row it is
        // read from.
        const kv::Variant id = (*q)[S("ID_PARAM_NFE_CONTINGENCIA")].value();
        if (q->isEditing())
            q->cancel();
        // A query of its own sends the delete straight to the table, bypassing the child list's
        // handlers. The reopen at the end is therefore what takes the row off the grid.
        kv::Query del;
        del.setDatabase(&sales::dbxConnection());
        del.setSql(S("Delete from karvo_ven.parametros_nfe_contingencia "
                     "where id_param_nfe_contingencia = :id_param_nfe_contingencia"));
        del.paramByName(S("id_param_nfe_contingencia")).setAsFloat(id.toDouble());
        del.execSQL();
        f.reopen(q->objectName());
    }

    static void validaContingencia(kv::Dataset &ds)
    {
        // Checked in this order, and the first empty field stops the post with its own message, so
        // the user sees one warning at a time.
        const std::pair<const char *, const char *> obrigatorios[] = {
            {"NUMERO_AUTORIZACAO", "É necessário informar o Número de Autorização"},
            {"DATA_INICIO", "É necessário informar a Data Início"},
            {"NUMERO_INICIAL", "É necessário informar o Número Inicial"},
            {"NUMERO_FINAL", "É necessário informar o Número Final"},
        };
        for (const auto &[coluna, mensagem] : obrigatorios) {
            if (vazio(ds[S(coluna)])) {
                kv::dialogs().warning(S(mensagem));
                // Abort is what stops the post. Returning after the warning would let the
                // incomplete row through.
                throw kv::Abort();
            }
        }
        const double inicial = ds[S("NUMERO_INICIAL")].asFloat(), final_ = ds[S("NUMERO_FINAL")].asFloat();
        // Equal numbers are refused as well, so an authorisation covers at least two: 100 to 100
        // is rejected, 100 to 101 is accepted.
        if (final_ <= inicial) {
            kv::dialogs().warning(S("O Número Inicial deve ser menor que o Número Final"));
            throw kv::Abort();
        }
        // Both ends belong to the range, hence the +1: from 101 to 200 gives 200 - 101 + 1 = 100.
        // The user does not type this column, so it is recalculated on each post.
        ds[S("QUANTIDADE")].setValue(kv::Variant(final_ - inicial + 1));
    }

    ChildList listaContingencia()
    {
        ChildList c;
        c.query = S("Q_NFE_Contingencia");
        // DESCRICAO_VENCIDO is calculated by the DECODE and is not a column of the table. That is
        // why it is listed as display only below.
        c.sql = {S("SELECT p.id_param_nfe_contingencia, p.codigo_empresa, p.numero_autorizacao, p.data_inicio,"),
                 S("       p.quantidade, p.numero_inicial, p.numero_final, p.vencido,"),
                 S("       DECODE(p.vencido,1,'Sim','Não') descricao_vencido"),
                 S("FROM karvo_ven.parametros_nfe_contingencia p"),
                 S("WHERE p.codigo_empresa = :CODIGO_EMPRESA"),
                 S("ORDER BY p.data_inicio, p.numero_inicial")};
        c.updateTable = S("karvo_ven.parametros_nfe_contingencia");
        c.keyField = S("ID_PARAM_NFE_CONTINGENCIA");
        c.sequence = S("KARVO_VEN.SQ_PARAM_NFE_CONTINGENCIA");
        c.binding = ChildBinding::ShowSequence;
        c.write = ChildWrite::AfterPost;
        // A new row has not been through the SELECT, so the text for VENCIDO must be supplied
        // beside its 0. Keep the two in step with the DECODE, which shows "Não" for anything but
        // 1.
        c.defaults = {{S("VENCIDO"), kv::Variant(0)}, {S("DESCRICAO_VENCIDO"), kv::Variant(S("Não"))}};
        c.displayOnly = {S("DESCRICAO_VENCIDO")};
        c.beforePost = validaContingencia;
        c.section = S("tsAutorizacaoContingencia");
        c.grid = S("DBGrid4");
        // Typed only into a row being added.
        c.gridReadOnly = true;
        c.columns = {{S("NUMERO_AUTORIZACAO"), S("Número Autorização"), ChildColumnKind::Edited},
                     {S("DATA_INICIO"), S("Data Início"), ChildColumnKind::Edited, {}, {}, S("dd/MM/yyyy")},
                     {S("NUMERO_INICIAL"), S("Número Inicial"), ChildColumnKind::Edited},
                     {S("NUMERO_FINAL"), S("Número Final"), ChildColumnKind::Edited},
                     {S("DESCRICAO_VENCIDO"), S("Vencido")},
                     {S("QUANTIDADE"), S("Quantidade")}};
        c.addButton = S("b_AdicionaContingencia");
        c.removeButton = S("b_ExcluiContingencia");
        c.addCaption = S("Ad&iciona");
        c.removeCaption = S("Excl&ui");
        // Replaces the list's standard add and remove steps, because adding has to unlock the grid
        // and removing runs its own delete.
        c.onAdd = [this] { adicionaContingencia(); };
        c.onRemove = [this] { excluiContingencia(); };
        return c;
    }

    // --- XML download authorisations ------------------------------------------------------------

    // The entity's code, name and formatted document, for the grid.
    static void copiaEntidade(kv::Dataset &ds)
    {
        // Runs before the post of a new authorisation, when the row has its ID_ENTIDADE but not
        // the joined columns. The DECODE formats type F as CPF and type J as CNPJ; another type
        // gives a null document.
        const auto entidade = primeiraLinha(
            S("SELECT E.CODIGO_ENTIDADE, E.NOME, SUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', KARVO.FORMATA_CPF(E.CPF_CNPJ), "
              "'J', KARVO.FORMATA_CNPJ(E.CPF_CNPJ)), 1, 19) CPF_CNPJ FROM KARVO_VEN.ENTIDADE E "
              "WHERE E.ID_ENTIDADE = :ID_ENTIDADE"),
            {{S("ID_ENTIDADE"), kv::Variant(ds[S("ID_ENTIDADE")].asFloat())}});
        // An entity that is not found leaves the three columns as they are and does not block the
        // post.
        if (entidade.empty())
            return;
        for (const char *coluna : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ"})
            ds[S(coluna)].setValue(entidade.at(S(coluna)));
    }

    ChildList listaAutorizacoes()
    {
        ChildList c;
        c.query = S("Q_Autorizacao_Download_XML");
        // The document expression is the same as in copiaEntidade. Change both together, or a row
        // just added would look different from the same row after a reload.
        c.sql = {S("SELECT P.ID_PARAMETROS_AUTORIZA_XML, P.CODIGO_EMPRESA, P.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME,"),
                 S("       SUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', KARVO.FORMATA_CPF(E.CPF_CNPJ),"),
                 S("                     'J', KARVO.FORMATA_CNPJ(E.CPF_CNPJ)), 1, 19) CPF_CNPJ, E.TIPO_ENTIDADE"),
                 S("FROM KARVO_VEN.PARAMETROS_AUTORIZA_XML P"),
                 S("JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
                 S("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 S("ORDER BY E.CODIGO_ENTIDADE")};
        c.updateTable = S("KARVO_VEN.PARAMETROS_AUTORIZA_XML");
        c.keyField = S("ID_PARAMETROS_AUTORIZA_XML");
        c.sequence = S("KARVO_VEN.SQ_PARAMETROS_AUTORIZA_XML");
        c.binding = ChildBinding::ShowSequence;
        c.write = ChildWrite::AfterPost;
        // These columns come from the join with ENTIDADE, so they must stay out of what is written
        // to PARAMETROS_AUTORIZA_XML.
        c.displayOnly = {S("CODIGO_ENTIDADE"), S("NOME"), S("CPF_CNPJ"), S("TIPO_ENTIDADE")};
        c.beforePost = copiaEntidade;
        c.section = S("tsAutorizacaoDownloadXml");
        c.grid = S("grdAutorizacaoDownloadXml");
        c.columns = {{S("CODIGO_ENTIDADE"), S("Código Entidade")},
                     {S("NOME"), S("Razão Social")},
                     {S("CPF_CNPJ"), S("CNPJ/CPF")}};
        c.addButton = S("b_AdicionaAutorizacaoXml");
        c.removeButton = S("b_ExcluiAutorizacaoXml");
        c.addCaption = S("Ad&iciona");
        c.removeCaption = S("Excl&ui");
        // The entities not yet authorised for the company; the one chosen is written at once.
        c.addSql =
            S("SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Nome\", CPF_CNPJ \"CNPJ/CPF\", "
              "ID_ENTIDADE \"ID Entidade\" FROM KARVO_VEN.V_ENTIDADE WHERE ID_ENTIDADE NOT IN "
              "(SELECT X.ID_ENTIDADE FROM KARVO_VEN.PARAMETROS_AUTORIZA_XML X WHERE X.CODIGO_EMPRESA = {empresa})");
        // Positions count from one in the SELECT above: 4 is ID_ENTIDADE, the value stored in
        // userColumn, and 2 is the name. Reordering that SELECT means changing these numbers.
        c.addResultField = 4;
        c.addDefaultField = 2;
        c.userColumn = S("ID_ENTIDADE");
        // The list is not read again after an addition, so the code, name and document of the new
        // row depend on copiaEntidade.
        c.addReopens = false;
        c.removeQuestion = S(kExcluir);
        c.removeIcon = kv::MessageKind::Confirmation;
        c.removeNoAborts = false;
        c.removeReopens = false;
        return c;
    }

    // --- product groups whose stock the import lowers ------------------------------------------------
    void recarregaGrupos()
    {
        // Opening a query that is already open would not read anything new, so it is closed first.
        // This picks up flags changed elsewhere since the last visit.
        grupos->close();
        grupos->open();
    }

    // Marks (1), unmarks (0) or inverts (-1) the flag of every group the grid shows.
    void marcaGrupos(int valor)
    {
        f.exigeGravacao();
        // The query may still be closed here, since it is otherwise opened when the sub-tab is
        // shown.
        if (!grupos->active())
            recarregaGrupos();
        gradeGrupos->forEachViewRow([&](int linha) {
            // The row number is a position in the grid, which need not match the dataset's order.
            // The family and group codes together identify the record, as the same group code can
            // occur in several families.
            const kv::Variant familia = gradeGrupos->viewValue(linha, S("CODIGO_FAMILIA"));
            const kv::Variant grupo = gradeGrupos->viewValue(linha, S("CODIGO_GRUPO"));
            if (!grupos->locate(S("CODIGO_FAMILIA;CODIGO_GRUPO"), {familia, grupo}))
                return;
            const bool marcado = (*grupos)[S("BAIXA_ESTOQUE_IMPORTACAO_NOTA")].asFloat() == 1;
            // For example, -1 on a marked group gives 0 and on an unmarked one gives 1, while 1 or
            // 0 is taken as it is whatever the group had.
            const int novo = valor < 0 ? (marcado ? 0 : 1) : valor;
            // Groups that already have the wanted flag are skipped, so "mark all" over ten groups
            // with seven marked posts three updates.
            if ((novo == 1) == marcado && valor >= 0)
                return;
            // Each group is edited and posted separately, and each edit passes through the
            // beforeEdit handler set in montaGrupos.
            grupos->edit();
            (*grupos)[S("BAIXA_ESTOQUE_IMPORTACAO_NOTA")].setValue(kv::Variant(novo));
            grupos->post();
        });
    }

    // Builds the query, the three buttons and the grid by hand, because this list has no company
    // and is not one of the tab's child lists. It needs GroupBox15 to exist already, so it runs
    // from afterBuild.
    void montaGrupos()
    {
        grupos = new kv::Query(&f);
        grupos->setObjectName(S("Q_GeraSaidaEstoque"));
        grupos->setDatabase(&sales::dbxConnection());
        // The inner joins leave out groups whose family or warehouse is missing. The names are
        // given aliases because both tables have a NOME column.
        grupos->setSql(
            QStringList{S("SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, F.NOME NOME_FAMILIA,"),
                        S("       G.BAIXA_ESTOQUE_IMPORTACAO_NOTA"), S("FROM KARVO_MAT.GRUPO G"),
                        S("JOIN KARVO_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
                        S("JOIN KARVO_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = F.CODIGO_ALMOXARIFADO"),
                        S("ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO")});
        grupos->setUpdateTable(S("KARVO_MAT.GRUPO"));
        // The update needs both columns to hit a single group.
        grupos->setKeyFields(S("CODIGO_FAMILIA;CODIGO_GRUPO"));
        grupos->setCheckRequired(false);
        // The two names are aliases, not columns of GRUPO, so their flags are cleared to keep them
        // out of the update. This waits for the open because it works on the fields of the opened
        // result.
        grupos->afterOpen = [](kv::Dataset &ds) {
            for (const char *nome : {"NOME_GRUPO", "NOME_FAMILIA"})
                ds[S(nome)].setProviderFlags({});
        };
        // The flag belongs to the group in every company: a read-only editor changes nothing.
        grupos->beforeEdit = [this](kv::Dataset &) { f.exigeGravacao(); };
        // The grid is for changing flags of existing groups, so any attempt to add a row is
        // aborted silently.
        grupos->beforeInsert = [](kv::Dataset &) { throw kv::Abort(); };

        QWidget *box = e().widget(S("GroupBox15"));
        auto *painel = new kv::Panel(box, S("pnlEtqOV"));
        auto *botoes = new QHBoxLayout(painel);
        botoes->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char *, int> acoes[] = {
            {"Marcar todas etiquetas da Linha de Produção", 1},
            {"Desmarcar todas etiquetas da Linha de Produção", 0},
            {"Inverter marcação das etiquetas da Linha de Produção", -1},
        };
        // Matched by position with the captions and values above: the first name goes with 1, the
        // second with 0 and the third with -1. A new action needs an entry in both arrays and a
        // higher loop limit.
        const char *const nomes[] = {"btnMarcarGrupos", "btnDesmarcarGrupos", "btnInverterGrupos"};
        for (size_t i = 0; i < 3; ++i) {
            auto *b = new kv::SpeedButton(S(nomes[i]), S(acoes[i].first), S(acoes[i].first), painel);
            botoes->addWidget(b);
            // Copied to a local so that each button's handler keeps its own value after the loop
            // has moved on.
            const int valor = acoes[i].second;
            QObject::connect(b, &QAbstractButton::clicked, f.engine,
                             [this, valor] { kv::runGuarded([this, valor] { marcaGrupos(valor); }); });
        }
        botoes->addStretch();
        gradeGrupos = new kv::GridView(box, S("cxGrid1"));
        gradeGrupos->setUserFiltering(false);
        // The flag is the one column the user can change; the four added below are made read-only.
        gradeGrupos->addCheckColumn(S("BAIXA_ESTOQUE_IMPORTACAO_NOTA"), QString());
        for (const auto &[campo, titulo] :
             {std::pair{"CODIGO_FAMILIA", "Famíla"}, std::pair{"NOME_FAMILIA", "Descrição"},
              std::pair{"CODIGO_GRUPO", "Grupo"}, std::pair{"NOME_GRUPO", "Descrição"}})
            gradeGrupos->column(gradeGrupos->addColumn(S(campo), S(titulo))).readOnly = true;
        gradeGrupos->setDataset(grupos);
        // The rows go after whatever the engine has already laid out in the group, so the buttons
        // and grid appear under its fields.
        QFormLayout *form = formDe(box);
        form->addRow(painel);
        form->addRow(gradeGrupos);
    }

    // --- volume products --------------------------------------------------------------------------------
    void carregaVolumes(const kv::Variant &produto, int flag)
    {
        // A product of 0 means all products. So (0, 1) lists every marked product, and (57, 0)
        // finds product 57 provided it is still unmarked. The query is closed first so that the
        // new parameters take effect on opening.
        volumes->close();
        volumes->paramByName(S("sequencial_produto")).setAsFloat(produto.toDouble());
        volumes->paramByName(S("assume_volume_nota")).setAsInteger(flag);
        volumes->open();
    }

    // The product's flag, shared by every company; written at once.
    void marcaVolume(const kv::Variant &produto, int de, int para)
    {
        // Loading with the old flag acts as a check. If the product no longer has the value in de,
        // the result is empty and nothing is written.
        carregaVolumes(produto, de);
        if (!volumes->isEmpty()) {
            volumes->edit();
            (*volumes)[S("ASSUME_VOLUME_NOTA")].setValue(kv::Variant(para));
            volumes->post();
        }
        // The query was narrowed to one product for the update, so the full list of marked
        // products is restored for the grid, whether or not anything changed.
        carregaVolumes(kv::Variant(0), 1);
    }

    void adicionaVolume()
    {
        f.exigeGravacao();
        // Offers just the products whose flag is 0, which matches the old value passed to
        // marcaVolume below.
        const kv::Variant produto = abrePesquisa(S("SELECT SEQUENCIAL_PRODUTO \"Produto\", CODIGO_PRODUTO \"Código\", "
                                                   "DESCRICAO \"Descrição\" FROM KARVO_VEN.PRODUTO "
                                                   "WHERE ASSUME_VOLUME_NOTA = 0"),
                                                 1, 1, 2);
        // Nothing was chosen, so the list on screen is left untouched.
        if (produto.isNullOrEmpty())
            return;
        marcaVolume(produto, 0, 1);
    }

    void excluiVolume()
    {
        if (!volumes->active() || volumes->isEmpty())
            return;
        f.exigeGravacao();
        if (!kv::dialogs().yesNo(S(kExcluir)))
            return;
        // Removing clears the flag from 1 to 0; the product itself stays in its table.
        marcaVolume((*volumes)[S("SEQUENCIAL_PRODUTO")].value(), 1, 0);
    }

    // The products whose volume the invoice takes: rows of every company,
    // marked and unmarked through their flag, written at once.
    ChildList listaVolumes()
    {
        ChildList c;
        c.query = S("Q_VolumeProduto");
        // When the parameter is 0 the decode compares the column with itself, which holds for
        // every product. Any other value compares it with that product's number.
        c.sql = {S("SELECT p.sequencial_produto, p.codigo_produto, p.descricao, p.assume_volume_nota"),
                 S("FROM KARVO_VEN.produto p"),
                 S("WHERE p.sequencial_produto = decode(:sequencial_produto, 0, p.sequencial_produto, "
                   ":sequencial_produto)"),
                 S("AND p.assume_volume_nota = :assume_volume_nota"), S("ORDER BY p.descricao")};
        c.updateTable = S("KARVO_VEN.PRODUTO");
        c.keyField = S("SEQUENCIAL_PRODUTO");
        // PRODUTO rows are not tied to a company here, so the list is neither filtered nor filled
        // by one.
        c.companyColumn.clear();
        c.binding = ChildBinding::None;
        c.write = ChildWrite::Direct;
        c.displayOnly = {S("CODIGO_PRODUTO"), S("DESCRICAO")};
        c.changesNeedWrite = true;
        // adicionaVolume marks a product that already exists, so the grid must never create one.
        c.noNewRows = true;
        c.section = S("tsVolumeProduto");
        c.grid = S("grdVolumeProduto");
        c.columns = {{S("CODIGO_PRODUTO"), S("Código")}, {S("DESCRICAO"), S("Descrição")}};
        c.addButton = S("b_AdicionaVolumeProduto");
        c.removeButton = S("b_ExcluiVolumeProduto");
        c.addCaption = S("Ad&iciona");
        c.removeCaption = S("Excl&ui");
        c.onAdd = [this] { adicionaVolume(); };
        c.onRemove = [this] { excluiVolume(); };
        return c;
    }

    // --- additional data of the DANFE ---------------------------------------------------------------------
    void adicionaVariavel()
    {
        auto *memo = e().find<kv::DbMemo>(S("mmDados"));
        if (!memo)
            return;
        // Focus goes to the memo before the search opens, so the user can go on typing there
        // whether or not a variable is chosen.
        memo->setFocus(Qt::OtherFocusReason);
        const kv::Variant campo = abrePesquisa(S("SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\" "
                                                 "FROM TABLE(KARVO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T"),
                                               1, 2, 1);
        if (campo.isNullOrEmpty())
            return;
        // textCursor returns a copy. Inserting through it changes the memo's text, but the visible
        // cursor moves only with the setTextCursor at the end.
        QTextCursor cursor = memo->textCursor();
        // A conditional stretch needs text between two markers, so both are inserted and the
        // cursor is placed between them. Any other variable is inserted as it is.
        if (campo.toString() == S(kTrechoConsumidor)) {
            cursor.insertText(S("<inicio_trecho_consumidor_final> ") + S(kFinalTrecho));
            const int fim = memo->toPlainText().indexOf(S(kFinalTrecho));
            cursor.setPosition(fim);
        } else {
            cursor.insertText(campo.toString());
        }
        // The text reaches the row at once; the memo, shown again from the row, keeps the cursor.
        const int posicao = cursor.position();
        // Without this the inserted text would be in the control but not yet in the row's field.
        memo->updateRecord();
        cursor = memo->textCursor();
        // The text shown from the row may be shorter than before, and a position past its end is
        // not valid, hence the limit.
        cursor.setPosition(std::min(posicao, int(memo->toPlainText().size())));
        memo->setTextCursor(cursor);
    }

    void historicoDanfe()
    {
        auto *historico = qobject_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais *>(
            f.subDialog(QString::fromLatin1(sales::subdialogos::kHistoricoDadosAdicionais)));
        // A missing sub-dialog, or one of another class, gives null from the cast, and the click
        // then does nothing.
        if (!historico)
            return;
        // The code arrives as a floating-point number. Turned into text directly, 1234567 would
        // come out as "1.23457e+06", so it is made an integer first.
        historico->abre(QString::number(qint64(f.num(S("CODIGO_EMPRESA")))));
        sales::subdialogos::executa(*historico);
    }

    // --- the billing sub-tabs ----------------------------------------------------------------------------
    void subAbaMudou(QWidget *pagina)
    {
        auto *pc = e().find<kv::PageControl>(S("PageControl4"));
        // The signal can arrive with no current page, or while the current page is hidden. Neither
        // case should start a query.
        if (!pc || !pagina || !pc->isPageVisible(pagina))
            return;
        // These two lists are read when their page is shown, not when the editor opens, and read
        // again on each return to it.
        if (pagina == e().widget(S("tsImportacaoNotaSaida")))
            recarregaGrupos();
        else if (pagina == e().widget(S("tsVolumeProduto")))
            carregaVolumes(kv::Variant(0), 1);
    }

    // Runs after the engine has created the page, because it looks up controls and child queries
    // by name. montaGrupos comes first, and volumes must be set before a sub-tab change can use
    // it.
    void afterBuild()
    {
        montaGrupos();
        volumes = e().child(S("Q_VolumeProduto"));
        if (kv::Query *q = contingencia()) {
            // After a post: the list is read again and the grid is read-only again.
            auto aplica = q->afterPost;
            // The handler already installed is kept and called first, so that the reopen reads the
            // list after that work is done. The row's number and quantity then show as stored.
            q->afterPost = [this, aplica](kv::Dataset &ds) {
                if (aplica)
                    aplica(ds);
                f.reopen(ds.objectName());
                if (auto *grade = e().find<kv::GridView>(S("DBGrid4")))
                    grade->setReadOnly(true);
            };
        }
        if (auto *porta = e().find<kv::DbEdit>(S("edtPortaNfe")))
            porta->setMaxLength(6);
        auto *memo = e().find<kv::DbMemo>(S("mmDados"));
        QWidget *pagina = e().widget(S("tsDadosAdicionaisDanfe"));
        auto *linha = new QWidget(pagina);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto *variavel =
            new kv::SpeedButton(S("bAdicionaVariavelDados"), S("..."), S("Campos de Substituição   F3 "), linha);
        auto *historico = new kv::SpeedButton(S("b_modificaDanfe"), S("Histórico"), S("Histórico"), linha);
        h->addWidget(variavel);
        h->addWidget(historico);
        h->addStretch();
        // Places the buttons right under the memo, which is the first row of the page. With no
        // memo they go to the top.
        formDe(pagina)->insertRow(memo ? 1 : 0, linha);
        aoClicar(f, "bAdicionaVariavelDados", [this] { adicionaVariavel(); });
        aoClicar(f, "b_modificaDanfe", [this] { historicoDanfe(); });
        aoClicar(f, "chkNaoEnviarTranspIntermun", [this] { nfeClick(); });
        // Connected to the item being clicked, so the irreversible choice is asked about when the
        // user picks it.
        if (auto *emissor = e().find<kv::DbRadioGroup>(S("cxDBRadioGroup4")))
            QObject::connect(emissor, &kv::DbRadioGroup::itemClicked, f.engine,
                             [this](int item) { kv::runGuarded([this, item] { emissorClick(item); }); });
        // The engine is the context object, so the connection ends with it, at the same time as
        // this object is deleted.
        if (auto *pc = e().find<kv::PageControl>(S("PageControl4")))
            QObject::connect(pc, &QTabWidget::currentChanged, f.engine,
                             [this, pc] { kv::runGuarded([this, pc] { subAbaMudou(pc->currentWidget()); }); });
    }
};

// Only describes the page: no control exists yet, so the names given here are resolved later by
// the engine. The callbacks may run long after this function returns, which is why they capture
// the pointer a and not a local object.
void faturamentoNfe(TF_ParametrosVendaDetalhe &f, Tab &t)
{
    auto *a = new FaturamentoNfe{f};
    // Nothing else owns the object. Tying it to the engine keeps it alive for as long as the
    // callbacks registered below can be called.
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });

    // Containers come before what they hold: PageControl5 before its pages, and tsNfeGeral before
    // GroupBox17, which sits in it.
    const std::vector<Section> secoes = {
        paginas("PageControl5", "tsNotaFiscalEletronica"),
        pagina("tsNfeGeral", "Geral", "PageControl5"),
        grupo("GroupBox17", "", "tsNfeGeral"),
        pagina("tsAutorizacaoContingencia", "Autorização Pedido Contingência", "PageControl5"),
        pagina("tsAutorizacaoDownloadXml", "Autorização Download XML", "PageControl5"),
        grupo("GroupBox15", "", "tsImportacaoNotaSaida"),
    };
    t.sections.insert(t.sections.end(), secoes.begin(), secoes.end());
    // Stored values behind the two-item radio groups, matched by position: the first item stores 1
    // and the second 2. emissorClick relies on this for TIPO_EMISSOR.
    const QList<kv::Variant> umDois = {kv::Variant(1), kv::Variant(2)};
    FieldRow memo{.section = S("tsDadosAdicionaisDanfe"),
                  .column = S("DADOS_ADICIONAIS_DANFE"),
                  .control = S("mmDados"),
                  .kind = FieldKind::Memo};
    // Built apart from the list so that it can be given a hint.
    FieldRow pdf = caixa("GroupBox17", "Imprimir NFe - Formato PDF", "IMPRIME_DOCUMENTO_PDF", "chkImprimeDocumentoPdf");
    pdf.hint = S("Será gerado um arquivo PDF e impresso na impressora padrão");
    const std::vector<FieldRow> campos = {
        // "Nota Fiscal Eletrônica" / "Geral"
        caixa("tsNfeGeral", "Nota Fiscal Eletrônica", "UTILIZA_NFE", "DBCheckBox47"),
        semF3(codigo("GroupBox17", "Destino", "PASTA_DESTINO_NFE", "edtPastaDestinoNfe", "SpeedButton35", "")),
        radio("GroupBox17", "Identificação Ambiente", "IDENTIFICACAO_AMBIENTE_NFE", "cxDBRadioGroup1",
              {S("1 - Produção"), S("2 - Homologação")}, umDois, 2),
        radio("GroupBox17", "Formato DANFE", "FORMATO_IMPRESSAO_DANFE", "cxDBRadioGroup2",
              {S("1 - Retrato"), S("2 - Paisagem")}, umDois, 2),
        radio("GroupBox17", "Emissor", "TIPO_EMISSOR", "cxDBRadioGroup4", {S("1 - Karvo"), S("2 - Sefaz")}, umDois, 2),
        caixa("GroupBox17", "Imprimir Nota Saída Serviço em Formulário", "IMPRIME_NOTA_AVULSA_PAPEL",
              "CB_Imprime_NSServicoFormulario"),
        pdf,
        caixa("GroupBox17", "Não enviar grupo Transporte nas operações Intermunicipais",
              "NAO_ENVIAR_TRANSP_OP_INTERMUN", "chkNaoEnviarTranspIntermun"),
        // "Importação Nota Saída (Genérica)"
        caixa("GroupBox15", "Gerar Saída do Estoque", "GERA_ESTOQUE_IMPORTACAO_NOTA", "DBCheckBox63"),
        codigoDaTabela("GroupBox15", "Almoxarifado", "ALMOXARIFADO_ESTOQUE_NOTA", "DBEdit93", "SpeedButton42"),
        codigoDaTabela("GroupBox15", "Tipo Movimentação", "TIPO_MOVIMENTACAO_IMPORTACAO", "DBEdit94", "SpeedButton43"),
        // "Dados Adicionais Danfe"
        memo,
        caixa("tsDadosAdicionaisDanfe", "Incluir Linha Digitável do Boleto (Disponível para Boletos Torvanel)",
              "INCLUIR_LINHA_DIGITAVEL_DANFE", "chkIncluirLinhaDigitavelDanfe"),
    };
    t.fields.insert(t.fields.end(), campos.begin(), campos.end());
    t.lookups.push_back({.control = S("DBEdit93"),
                         .column = S("ALMOXARIFADO_ESTOQUE_NOTA"),
                         .readsText = true,
                         // The warehouse of the row's company, as the search lists them.
                         .steps = {busca("KARVO_MAT.v_almoxarifado", "Nome", "Codigo_Almoxarifado",
                                         "NOME_ALMOXARIFADO_ESTOQUE_NOTA", "CODIGO_EMPRESA = {empresa}")},
                         .check = LookupCheck::MustExist,
                         .message = S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "),
                         .icon = kv::MessageKind::Error});
    // Spelled as the ERP sends it, not as the list query reads it.
    t.lookups.push_back({.control = S("DBEdit94"),
                         .column = S("TIPO_MOVIMENTACAO_IMPORTACAO"),
                         .onEmpty = EmptyCode::LookUp,
                         .steps = {busca("KARVO_MAT.tipo_movimentacao", "descricao", "codigo_tipo_movimentacao",
                                         "DESCRICAO_TIPO_MOV_IMPORTACAO")}});
    // The SQL stops after "codigo_empresa = " on purpose: the true that follows goes with a
    // company code added at the end. The next search has a complete WHERE and passes false.
    t.searches.push_back({S("SpeedButton42"), S("DBEdit93"), S("ALMOXARIFADO_ESTOQUE_NOTA"),
                          S("SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" "
                            "FROM KARVO_MAT.v_almoxarifado a WHERE a.codigo_empresa = "),
                          true, 1, 2, 1});
    // Limited to movements with operation 'S', whereas the lookup for the same field has no such
    // condition.
    t.searches.push_back({S("SpeedButton43"), S("DBEdit94"), S("TIPO_MOVIMENTACAO_IMPORTACAO"),
                          S("SELECT m.codigo_tipo_movimentacao \"Código\", m.descricao \"Descrição\", "
                            "m.operacao \"Operação\" FROM KARVO_MAT.TIPO_MOVIMENTACAO M WHERE M.OPERACAO = 'S'"),
                          false, 1, 2, 1});
    // F3 in the memo acts as the "..." button, which afterBuild creates under this exact name.
    t.f3.push_back({S("mmDados"), S("bAdicionaVariavelDados")});
    // The group is switched on or off with the box, and the callback then settles the paper
    // option, which also depends on the environment.
    t.switches.push_back(
        {.box = S("DBCheckBox47"), .dependents = {S("GroupBox17")}, .onClick = [a](bool) { a->VerificaTipoNF(); }});
    // The last two dependents are not field rows; montaGrupos creates them under these names.
    // Without "Gerar Saída do Estoque" the groups cannot be marked either.
    t.switches.push_back({.box = S("DBCheckBox63"),
                          .dependents = {S("DBEdit93"), S("DBEdit94"), S("SpeedButton42"), S("SpeedButton43"),
                                         S("pnlEtqOV"), S("cxGrid1")},
                          .offColour = OffColour::Menu});
    t.children.push_back(a->listaContingencia());
    t.children.push_back(a->listaAutorizacoes());
    t.children.push_back(a->listaVolumes());
    // Published by name so that the rule can also be run from outside this object, for instance
    // when the environment changes.
    t.routines.push_back({S("VerificaTipoNF"), [a] { a->VerificaTipoNF(); }});

    // Names of the controls that montaGrupos and afterBuild create themselves. A new hand-made
    // control belongs in this list too.
    t.handMade << QStringList{"bAdicionaVariavelDados", "b_modificaDanfe",   "pnlEtqOV", "btnMarcarGrupos",
                              "btnDesmarcarGrupos",     "btnInverterGrupos", "cxGrid1"};
    // The handler set earlier by another part of the tab is copied before being replaced. Without
    // the copy it would be lost, and its page would miss its own finishing steps.
    auto anterior = t.afterBuild;
    t.afterBuild = [anterior, a](QWidget *page) {
        if (anterior)
            anterior(page);
        a->afterBuild();
    };
    // Called last, so it receives the tab with the rows above and the afterBuild handler already
    // in place.
    faturamentoFrete(f, t);
}

} // namespace sales::abas
