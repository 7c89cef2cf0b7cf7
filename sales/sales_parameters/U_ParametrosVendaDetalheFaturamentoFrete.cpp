// "Faturamento", the pages " Fundeinfra " (the payable title of the Fundeinfra
// contribution) and "Frete" (freight options of billing and the NF-e freight
// modalities, shared by every company): rows added to the billing tab.
#include "platform/core/Cleanup.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_DetailGridXE.h"
#include "sales/shell/RotinasXE.h"

#include <QLabel>
#include <QLayout>

namespace sales::abas {

namespace {

using kv::S;

// An edit of " Fundeinfra ", its search button, the label its lookup fills and its column,
// in the order the page's show looks them up.
struct Membro {
    // The edit name is the key: rotulo is given it and finds the label through it.
    const char *edit, *button, *label, *column;
};
// The table drives five things: the label search in rotulo, the clearing in limpaFundeinfra, the
// lookups in mostraFundeinfra, the label creation in afterBuild and the dependents of
// cbkGerarFundeinfra. A new code needs a row here besides its field, its lookup and its label name
// in handMade. The account stands before the cost object, whose check reads
// CONTA_CONTABIL_FUNDEINFRA.
const Membro kFundeinfra[] = {
    {"dbeEmpresaLocal", "btnEmpresaLocalFundeinfra", "lblDescricaoEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA"},
    {"dbeEspecie", "btnEspecieFundeinfra", "lblDescricaoEspecie", "ESPECIE_FUNDEINFRA"},
    {"dbeFornecedor", "btnFornecedorFundeinfra", "lblDescricaoFornecedor", "FORNECEDOR_FUNDEINFRA"},
    {"dbeContaContabil", "btnContaContabilFundeinfra", "lblDescricaoContaContabil", "CONTA_CONTABIL_FUNDEINFRA"},
    {"dbeObjetoCusto", "btnObjetoCustoFundeinfra", "lblDescricaoObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA"},
    {"dbeTipoImpostoFundeinfra", "btPesquisaImpostoFundeinfra", "lblDescricaoImpostoFundeinfra",
     "TIPO_IMPOSTO_FUNDEINFRA"},
};

} // namespace

// Algorithms of the pages, kept with the editor they act on.
struct FaturamentoFrete {
    // Not owned. One object of this struct is created per call of faturamentoFrete and deleted
    // when f's engine is destroyed, so its handlers may run only while both f and the engine live.
    TF_ParametrosVendaDetalhe &f;
    // Null until afterBuild asks the engine for the child list. modalidade() relies on it being
    // set, so its buttons must not act before that. Not owned here.
    kv::Query *modalidades = nullptr; // Q_ModalidadeFrete

    kv::desc::Engine &e() const { return *f.engine; }

    // --- Fundeinfra -----------------------------------------------------------------------
    void rotulo(const char *edit, const QString &text)
    {
        // qstrcmp compares the characters and not the pointers, so equal names written in
        // different places match. A name outside the table, or a label that does not exist yet, is
        // passed over silently.
        for (const Membro &m : kFundeinfra)
            if (qstrcmp(m.edit, edit) == 0)
                if (auto *l = e().find<QLabel>(S(m.label)))
                    l->setText(text);
    }

    // Refuses the typed code: the message, the label emptied, the focus back.
    [[noreturn]] void recusa(const char *edit, const char *message, bool error = false)
    {
        // The message comes before the focus, because a modal dialog takes the focus while it is
        // open. The throw comes last, and since the function never returns, callers can use their
        // result right after the test with no else.
        if (error)
            kv::dialogs().error(S(message));
        else
            kv::dialogs().warning(S(message));
        rotulo(edit, QString());
        foca(f, edit);
        throw kv::Abort();
    }

    // A code looked up by BuscaValor; its description goes to the label, not to the row.
    void busca(const char *edit, const char *table, const char *field, const char *key, const char *message,
               bool error = false)
    {
        // The edit's text is checked, not the row's value. An empty edit is no error: it only
        // empties the label. The field argument may be an SQL expression: with (CODIGO_ESPECIE||'
        // - '||DESCRICAO) a species DP described as Duplicata is shown as "DP - Duplicata".
        const QString t = textoDe(f, edit);
        if (t.isEmpty()) {
            rotulo(edit, QString());
            return;
        }
        // An unknown code and a code with an empty description are both refused, because the
        // single value returned does not tell them apart.
        const kv::Variant d = RotinasXE::BuscaValor(S(table), S(field), S(key), QString(), kv::Variant(t));
        if (d.isNullOrEmpty())
            recusa(edit, message, error);
        rotulo(edit, d.toString());
    }

    // Like busca, but the account is looked up together with the editor's company. It also writes
    // the column: an empty or refused account sets CONTA_CONTABIL_FUNDEINFRA to null, so that
    // objetoCusto does not go on checking against an account the user has removed.
    void contaContabil()
    {
        const QString t = textoDe(f, "dbeContaContabil");
        if (t.isEmpty()) {
            rotulo("dbeContaContabil", QString());
            poe(f, "CONTA_CONTABIL_FUNDEINFRA", kv::Variant::null());
            return;
        }
        const auto conta = linhaDaConta("CC.DESCRICAO", kv::Variant(t), e().company());
        if (conta.empty()) {
            // Cleared before recusa, which throws and would skip whatever came after it.
            poe(f, "CONTA_CONTABIL_FUNDEINFRA", kv::Variant::null());
            recusa("dbeContaContabil", "Conta Contábil não encontrada, por favor, verifique");
        }
        rotulo("dbeContaContabil", conta.at(S("DESCRICAO")).toString());
    }

    // An active object; with the unified chart of accounts, one the account allows.
    void objetoCusto()
    {
        // Outside editing no lookup is made, since a refusal further down writes to the row.
        if (!editando(f))
            return;
        const QString t = textoDe(f, "dbeObjetoCusto");
        if (t.isEmpty()) {
            rotulo("dbeObjetoCusto", QString());
            return;
        }
        const QString sql = S("SELECT O.DESCRICAO, O.CODIGO_OBJETO_CUSTO FROM KARVO_GER.OBJETO_CUSTO O "
                              "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1");
        // The account limits the object only when plano_contas_unificado is 1 and
        // vValidaObjetoCustoDaContaContabil is set. Otherwise the text stays empty and a single
        // query decides. The account is taken from the row, not from its edit.
        const QString restricao =
            f.plano_contas_unificado == 1 && f.vValidaObjetoCustoDaContaContabil
                ? restricaoObjetoCusto(f.row()[S("CONTA_CONTABIL_FUNDEINFRA")].value(), e().company())
                : QString();
        const std::vector<std::pair<QString, kv::Variant>> objeto = {{S("OBJETO"), kv::Variant(t.toDouble())}};
        const auto achado = primeiraLinha(sql + restricao, objeto);
        if (achado.empty()) {
            // An object that exists but is not linked to the account is told apart from an unknown one.
            const bool existe = !restricao.isEmpty() && !primeiraLinha(sql, objeto).empty();
            poe(f, "OBJETO_CUSTO_FUNDEINFRA", kv::Variant::null());
            recusa("dbeObjetoCusto", existe ? "O \"Objeto Custo\" informado não pode ser usado para a \"Conta "
                                              "Contábil\" informada."
                                            : "Objeto Custo não encontrado, por favor, verifique!");
        }
        rotulo("dbeObjetoCusto", achado.at(S("DESCRICAO")).toString());
    }

    // The free function is called with its namespace because this method has the same name and
    // would hide it. The account in the row is passed along, as in the check of a typed object.
    void pesquisaObjetoCusto()
    {
        foca(f, "dbeObjetoCusto");
        sales::abas::pesquisaObjetoCusto(f, f.row()[S("CONTA_CONTABIL_FUNDEINFRA")].value(), e().company(),
                                         "OBJETO_CUSTO_FUNDEINFRA", "dbeObjetoCusto");
    }

    // Switched off: the title's columns and their labels are emptied.
    void limpaFundeinfra()
    {
        // Without a MainTable, or with one that is not active, there is no row to write to, so
        // nothing is done.
        if (!f.MainTable || !f.MainTable->active())
            return;
        for (const Membro &m : kFundeinfra) {
            // This covers the six codes and their labels. DESCRICAO_IMPOSTO has no entry in the
            // table and is cleared apart, after the loop. The document prefix, the due day, the
            // next-month box and Recolhimento keep their values.
            poe(f, m.column, kv::Variant::null());
            rotulo(m.edit, QString());
        }
        poe(f, "DESCRICAO_IMPOSTO", kv::Variant::null());
    }

    // Showing the page: the labels looked up, the section as the box says.
    void mostraFundeinfra()
    {
        // Applied before the lookups, so that the controls follow the box even when one of the
        // codes is refused.
        e().applySwitch(S("cbkGerarFundeinfra"));
        // The try surrounds the whole loop, so the first refusal ends it: if the supplier, third
        // in kFundeinfra, is refused, the account, the cost object and the tax type are not looked
        // up this time. Exceptions other than Abort go on to the runGuarded around the page
        // change.
        try {
            for (const Membro &m : kFundeinfra)
                e().runLookup(S(m.edit));
        } catch (const kv::Abort &) {
            // the lookup told the user; the others wait for the next show
        }
    }

    // --- freight --------------------------------------------------------------------------
    // The withholding's rate and nature of operation are writable exactly when it is on;
    // a user's click sets the rate to 0 (on) or clears both (off).
    void retencaoICMSFrete(bool clique)
    {
        // Reached with clique true from the box's click and from fechamentoFrete, and with false
        // from the routine chkRetencaoICMSFreteClick, which adjusts the controls but leaves the
        // stored values alone.
        if (!editando(f))
            return;
        const bool on = f.isChecked(S("chkRetencaoICMSFrete"));
        for (const char *nome : {"edtAliquotaICMSFrete", "edtCFOPICMSFrete"})
            somenteLeitura(e().find<kv::DbEdit>(S(nome)), !on);
        f.enable(S("btnCFOPICMSFrete"), on);
        if (!clique)
            return;
        if (on) {
            // Switching on sets the rate alone and leaves the CFOP as it is. Switching off empties
            // the rate, the CFOP and its description together, so no part of a withholding
            // remains.
            poe(f, "RETENCAO_ICMS_FRETE_ALIQUOTA", kv::Variant(0));
        } else {
            for (const char *c :
                 {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC"})
                poe(f, c, kv::Variant::null());
        }
    }

    // Freight closing off: no automatic freight value and no withholding.
    void fechamentoFrete(bool on)
    {
        // Switching on changes no value here; the two dependent boxes are handled by the switch
        // entry of DBCheckBox37.
        if (on)
            return;
        // While editing, the columns are written and the bound boxes follow them. Otherwise the
        // row is left alone and only the withholding box is shown unchecked.
        if (editando(f)) {
            poe(f, "CALCULA_FRETE_AUTOMATICO", kv::Variant(0));
            poe(f, "RETENCAO_ICMS_FRETE", kv::Variant(0));
            poe(f, "RETENCAO_ICMS_FRETE_ALIQUOTA", kv::Variant::null());
            poe(f, "RETENCAO_ICMS_FRETE_CFOP", kv::Variant::null());
        } else {
            f.showChecked(S("chkRetencaoICMSFrete"), false);
        }
        // With the box now unchecked, this locks the rate and the CFOP and also clears
        // RETENCAO_ICMS_FRETE_CFOP_DESC, which the lines above do not touch. It must follow them,
        // since it reads the box to decide. Outside editing it returns at once.
        retencaoICMSFrete(true);
    }

    // Checks the CFOP typed for the withholding and stores its name. Only an outgoing nature of
    // operation is accepted, as in the search of btnCFOPICMSFrete. An empty edit leaves the row
    // unchanged.
    void naturezaOperacao()
    {
        if (!editando(f))
            return;
        const QString t = textoDe(f, "edtCFOPICMSFrete");
        if (t.isEmpty())
            return;
        bool numero = false;
        const double codigo = t.toDouble(&numero);
        const auto natureza = numero ? primeiraLinha(S("SELECT TIPO_NATUREZA, UPPER(NOME) NOME "
                                                       "FROM KARVO_MAT.NATUREZA_OPERACAO "
                                                       "WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO "
                                                       "AND OPERACAO = 'S'"),
                                                     {{S("CODIGO_NATUREZA_OPERACAO"), kv::Variant(codigo)}})
                                     : std::map<QString, kv::Variant>{};
        if (natureza.empty()) {
            kv::dialogs().error(S("Natureza de Operação de Saída informada não foi encontrada!"));
            // Code and description are cleared as a pair and before the throw, so the row does not
            // keep a refused CFOP or the name of an earlier one.
            poe(f, "RETENCAO_ICMS_FRETE_CFOP", kv::Variant::null());
            poe(f, "RETENCAO_ICMS_FRETE_CFOP_DESC", kv::Variant::null());
            foca(f, "edtCFOPICMSFrete");
            throw kv::Abort();
        }
        poe(f, "RETENCAO_ICMS_FRETE_CFOP_DESC", natureza.at(S("NOME")));
    }

    // --- freight modalities (the dialog writes them at once) --------------------------------------
    void modalidade(bool nova)
    {
        // exigeGravacao runs before any dialog opens, for adding and deleting alike. Deleting also
        // needs an open list with at least one row; without it the click does nothing.
        f.exigeGravacao();
        if (!nova && (!modalidades->active() || modalidades->isEmpty()))
            return;
        // Receives the dialog that comUmaVez supplies. The static_cast is not checked at run time,
        // so kModalidadeFrete must name a dialog of type TCF_DetailGridXE. showModal is set before
        // either call, so that a dialog they open runs through subdialogos::executa.
        const auto usa = [this, nova](QDialog &d) {
            auto &dialogo = static_cast<TCF_DetailGridXE &>(d);
            dialogo.showModal = [](QDialog &dlg) { return sales::subdialogos::executa(dlg); };
            if (nova)
                dialogo.NovoRegistro(modalidades);
            else
                dialogo.ExcluiRegistro(modalidades, true, 0);
        };
        // The second function runs even if the dialog leaves by an exception, so after an attempt
        // to add, completed or not, the list is read again. A deletion does not reopen it from
        // here.
        kv::thenAlways([&] { sales::subdialogos::comUmaVez(f, S(sales::subdialogos::kModalidadeFrete), usa); },
                       [&] {
                           if (nova)
                               f.reopen(modalidades->objectName());
                       });
    }

    // Runs before a modality is posted. The fields are tested in the order of the array and the
    // first one missing stops the post: with code and description both empty, only the message
    // about the code appears. Text made of spaces counts as missing. It is static because
    // beforePost takes it without an object.
    static void validaModalidade(kv::Dataset &ds)
    {
        const std::pair<const char *, const char *> obrigatorios[] = {
            {"CODIGO_MODALIDADE_FRETE", "Atenção! É necessário informar a Código da Modalidade do Frete."},
            {"DESCRICAO", "Atenção! É necessário informar a Descrição da Modalidade do Frete."},
            {"TIPO_TRANSPORTE", "Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete."},
        };
        for (const auto &[coluna, mensagem] : obrigatorios) {
            const kv::Field &campo = ds[S(coluna)];
            if (campo.isNull() || campo.asString().trimmed().isEmpty()) {
                kv::dialogs().error(S(mensagem));
                throw kv::Abort();
            }
        }
    }

    // The freight modalities (of every company), added and deleted through their dialog.
    ChildList listaModalidades()
    {
        ChildList c;
        c.query = S("Q_ModalidadeFrete");
        // DECODE turns P, T and X into the text shown; another value gives null. TO_NUMBER sorts
        // by amount, so 10 comes after 9, where text order would put it before. A code that is not
        // numeric would make Oracle reject the query.
        c.sql = {S("SELECT M.*, DECODE(M.TIPO_TRANSPORTE, 'P', 'Próprio', 'T', 'Terceiro', 'X', '-') "
                   "TIPO_TRANSPORTE_DESC"),
                 S("FROM KARVO_FIS.MODALIDADE_FRETE_NFE M"), S("ORDER BY TO_NUMBER(M.CODIGO_MODALIDADE_FRETE)")};
        c.updateTable = S("KARVO_FIS.MODALIDADE_FRETE_NFE");
        c.keyField = S("CODIGO_MODALIDADE_FRETE");
        // With no company column and no binding, the rows are neither filtered by the record being
        // edited nor tied to it, so a change made from one company's parameters is seen by the
        // others.
        c.companyColumn.clear();
        c.binding = ChildBinding::None;
        // This column is computed by the DECODE and not stored, so it has to stay out of the
        // writes; the letter itself is in TIPO_TRANSPORTE.
        c.displayOnly = {S("TIPO_TRANSPORTE_DESC")};
        c.beforePost = validaModalidade;
        // The table serves every company: a read-only editor changes nothing.
        c.changesNeedWrite = true;
        c.section = S("tsFreteModalidade");
        c.grid = S("grdModalidadeFrete");
        c.columns = {{S("CODIGO_MODALIDADE_FRETE"), S("Código")},
                     {S("DESCRICAO"), S("Descrição")},
                     {S("TIPO_TRANSPORTE_DESC"), S("Tipo Transporte")}};
        c.addButton = S("btnIncluiModalidadeFrete");
        c.removeButton = S("btnExcluiModalidadeFrete");
        c.addHint = S("Inclui Matéria-Prima");
        c.removeHint = S("Exclui Matéria-Prima");
        // The lambdas keep this object's pointer, so the buttons may act only until the engine is
        // destroyed, which deletes the object.
        c.onAdd = [this] { modalidade(true); };
        c.onRemove = [this] { modalidade(false); };
        return c;
    }

    // --- the billing sub-tabs -----------------------------------------------------------------
    void subAbaMudou(QWidget *pagina)
    {
        // The page is recognised by its widget pointer. The other pages of PageControl4 need
        // nothing when they are shown.
        if (pagina == e().widget(S("tsFundeinfra"))) {
            // The lookups run at each show, since the descriptions live in the labels and not in
            // the row.
            mostraFundeinfra();
            if (f.isNew())
                poe(f, "RECOLHIMENTO_FUNDEINFRA", kv::Variant(S("A")));
        } else if (pagina == e().widget(S("tsFrete"))) {
            // Entering "Frete" goes back to "Geral", whichever inner page was open before.
            f.mostraPagina(S("pgFrete"), S("Geral"));
        }
    }

    // Runs after the billing tab's own afterBuild. The edits and buttons exist by now but the six
    // labels do not: faturamentoFrete lists them in handMade and leaves their creation to this
    // loop.
    void afterBuild()
    {
        // The labels the lookups fill, beside their edits; the buttons start disabled.
        for (const Membro &m : kFundeinfra) {
            // The label goes into the layout of the edit's parent. If the edit, the parent or the
            // layout is absent, the member is skipped whole, with its button state and signal, and
            // rotulo then finds no label for it.
            QWidget *edit = e().widget(S(m.edit));
            QWidget *linha = edit ? edit->parentWidget() : nullptr;
            if (!linha || !linha->layout())
                continue;
            auto *l = new QLabel(linha);
            // rotulo finds the label by this name; without it the lookups would have nowhere to
            // write the description.
            l->setObjectName(S(m.label));
            linha->layout()->addWidget(l);
            f.enable(S(m.button), false);
            // textChanged also fires for changes made by the program, so the label empties when a
            // cleared column empties its edit. With l as the context object, the connection ends
            // with the label. The static_cast requires the edits named in kFundeinfra to derive
            // from QLineEdit.
            QObject::connect(static_cast<QLineEdit *>(edit), &QLineEdit::textChanged, l, [l](const QString &t) {
                if (t.trimmed().isEmpty())
                    l->clear();
            });
        }
        if (auto *dia = e().find<kv::DbEdit>(S("edtDiasVencimentoFundeinfra")))
            dia->setDigitsOnly(true);
        // Wired by hand, with no entry among the searches, because this search depends on the
        // account in the row at the moment of the click.
        aoClicar(f, "btnObjetoCustoFundeinfra", [this] { pesquisaObjetoCusto(); });
        aoClicar(f, "chkRetencaoICMSFrete", [this] { retencaoICMSFrete(true); });
        modalidades = e().child(S("Q_ModalidadeFrete"));
        // An exception must not leave a slot, as Qt does not support it, and a refused code throws
        // Abort; hence runGuarded around the handler. The engine is the context object, so the
        // connection ends with it, as does this object.
        if (auto *pc = e().find<kv::PageControl>(S("PageControl4")))
            QObject::connect(pc, &QTabWidget::currentChanged, f.engine,
                             [this, pc] { kv::runGuarded([this, pc] { subAbaMudou(pc->currentWidget()); }); });
    }
};

// Extends the billing tab while it is still a description, before its controls are built. The
// pages tsFundeinfra and tsFrete and the control PageControl4 must come from the tab passed in.
// New entries go to the end of each list, so those already there keep their order.
void faturamentoFrete(TF_ParametrosVendaDetalhe &f, Tab &t)
{
    // Feeds the combo cbxFretePadrao and is separate from Q_ModalidadeFrete, which the grid uses.
    // TO_CHAR makes the key a text, and the caption joins code and description, so code 0 reads "0
    // - " and its description, cut at 120 characters.
    f.novaLista("Q_ModalidadePadrao",
                {S("SELECT TO_CHAR(CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,"),
                 S("       SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO, 1, 120) DESC_MODALIDADE"),
                 S("FROM KARVO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9)"),
                 S("ORDER BY CODIGO_MODALIDADE_FRETE")});
    // The handlers below share this one object through a raw pointer, so it has to outlive this
    // function; a local object would leave them pointing at dead memory. Tying the delete to the
    // engine's destroyed signal frees it once, when the engine goes.
    auto *a = new FaturamentoFrete{f};
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });

    const std::vector<Section> secoes = {
        paginas("pgFrete", "tsFrete"),
        pagina("tsFreteGeral", "Geral", "pgFrete"),
        grupo("gbxRetencaoICMSFrete", "", "tsFreteGeral"),
        pagina("tsFreteModalidade", "Modalidade", "pgFrete"),
    };
    t.sections.insert(t.sections.end(), secoes.begin(), secoes.end());
    // This row and the next are built apart from the list so that their hints can be set before
    // they are copied into it.
    FieldRow fretePedido =
        caixa("tsFreteGeral", "Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)",
              "UTILIZA_FRETE_PEDIDO", "chkUtilizaFretePedido");
    fretePedido.hint = S("Neste caso o Frete será destacado na Nota Fiscal e só será solicitado para os casos em que o "
                         "Frete é cobrado do cliente.");
    FieldRow freteNfe = caixa("tsFreteGeral", "Imprimir Valor Frete nas Observações Adicionais da NFe",
                              "EXIBE_VALOR_FRETE_NFE", "chkExibeValorFreteNfe");
    freteNfe.hint = S("Imprimir Frete nas Observações Adicionais da NFe");
    // The six Fundeinfra codes pass an empty description column, because their descriptions go to
    // the hand-made labels and not to the row. The CFOP differs: naturezaOperacao writes its name
    // to RETENCAO_ICMS_FRETE_CFOP_DESC.
    const std::vector<FieldRow> campos = {
        // " Fundeinfra "
        caixa("tsFundeinfra", "Gerar Título Pagar Recolhimento Fundeinfra", "GERAR_CONTRIBUICAO_FUNDEINFRA",
              "cbkGerarFundeinfra"),
        // No F3 in the Fundeinfra codes.
        semF3(codigo("tsFundeinfra", "Tipo Imposto", "TIPO_IMPOSTO_FUNDEINFRA", "dbeTipoImpostoFundeinfra",
                     "btPesquisaImpostoFundeinfra", "")),
        semF3(codigo("tsFundeinfra", "Conta Contábil", "CONTA_CONTABIL_FUNDEINFRA", "dbeContaContabil",
                     "btnContaContabilFundeinfra", "")),
        semF3(codigo("tsFundeinfra", "Fornecedor", "FORNECEDOR_FUNDEINFRA", "dbeFornecedor", "btnFornecedorFundeinfra",
                     "")),
        semF3(codigo("tsFundeinfra", "Espécie", "ESPECIE_FUNDEINFRA", "dbeEspecie", "btnEspecieFundeinfra", "")),
        semF3(codigo("tsFundeinfra", "Empresa Local", "EMPRESA_LOCAL_FUNDEINFRA", "dbeEmpresaLocal",
                     "btnEmpresaLocalFundeinfra", "")),
        semF3(codigo("tsFundeinfra", "Objeto Custo", "OBJETO_CUSTO_FUNDEINFRA", "dbeObjetoCusto",
                     "btnObjetoCustoFundeinfra", "")),
        edit("tsFundeinfra", "Prefixo Documento", "PREFIXO_DOCUMENTO_FUNDEINFRA", "edtPrefixoDocumentoFundeinfra"),
        edit("tsFundeinfra", "Dia Vencimento", "DIAS_VENCIMENTO_FUNDEINFRA", "edtDiasVencimentoFundeinfra"),
        caixa("tsFundeinfra", "Vencimento no Próximo Mês", "VENCIMENTO_PROX_MES_FUNDEINFRA",
              "chkVencimentoProxMesFundeinfra"),
        radio("tsFundeinfra", "Recolhimento", "RECOLHIMENTO_FUNDEINFRA", "rgRecolhimentoFundeinfra",
              {S("Na emissão da Nota"), S("Periodicamente na Apuração")}, {kv::Variant("E"), kv::Variant("A")}, 2),
        // "Frete" / "Geral"
        radio("tsFreteGeral", "Atribuir Modalidade Frete", "ATRIBUIR_MOD_FRETE", "rgAtribuirModFrete",
              {S("Romaneio"), S("Pedido")}, {kv::Variant("0"), kv::Variant("1")}, 2),
        caixa("tsFreteGeral", "Realizar Fechamento de Frete no Faturamento", "FECHAMENTO_FRETE_FATURAMENTO",
              "DBCheckBox37"),
        caixa("gbxRetencaoICMSFrete", "Gerar Retenção ICMS Frete sobre operações Interestaduais", "RETENCAO_ICMS_FRETE",
              "chkRetencaoICMSFrete"),
        edit("gbxRetencaoICMSFrete", "Aliquota", "RETENCAO_ICMS_FRETE_ALIQUOTA", "edtAliquotaICMSFrete"),
        semF3(codigoDaTabela("gbxRetencaoICMSFrete", "CFOP", "RETENCAO_ICMS_FRETE_CFOP", "edtCFOPICMSFrete",
                             "btnCFOPICMSFrete")),
        caixa("gbxRetencaoICMSFrete", "Calcular valor Frete Automáticamente conforme Tabela de Preço Frete",
              "CALCULA_FRETE_AUTOMATICO", "DBCheckBox52"),
        lista("tsFreteGeral", "Modalidade de Frete Padrão", "FRETE_PADRAO", "cbxFretePadrao", "Q_ModalidadePadrao",
              "CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE"),
        fretePedido,
        freteNfe,
        caixa("tsFreteGeral", "Validar Modalidade Frete ao montar Romaneio", "VALIDAR_TIPO_FRETE_ROMANEIO",
              "chkValidarTipoFreteRomaneio"),
    };
    t.fields.insert(t.fields.end(), campos.begin(), campos.end());

    // Exit lookups: the edit's trimmed text decides; the descriptions go to the labels.
    const auto propria = [](const char *edit, const char *column, std::function<void(const kv::Variant &)> run) {
        // LookUp on empty matters here: the handler has to run for an emptied edit too, so that
        // the old description leaves the label and, for the account, the column is set to null.
        // The handlers ignore the value they are passed and read the edit themselves.
        return Lookup{.control = S(edit),
                      .column = S(column),
                      .readsText = true,
                      .onEmpty = EmptyCode::LookUp,
                      .custom = std::move(run)};
    };
    // The CFOP is written out instead of going through propria because it uses Keep:
    // naturezaOperacao does nothing with an empty text.
    const std::vector<Lookup> buscas = {
        propria("dbeTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA",
                [a](const kv::Variant &) {
                    a->busca("dbeTipoImpostoFundeinfra", "KARVO_FIS.TIPO_IMPOSTO", "(DESCRICAO)", "CODIGO_TIPO_IMPOSTO",
                             "Tipo de Imposto Fundeinfra não localizado, por favor verifique!");
                }),
        propria("dbeContaContabil", "CONTA_CONTABIL_FUNDEINFRA", [a](const kv::Variant &) { a->contaContabil(); }),
        propria("dbeFornecedor", "FORNECEDOR_FUNDEINFRA",
                [a](const kv::Variant &) {
                    a->busca("dbeFornecedor", "KARVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                             "Fornecedor não encontrado. por favor, verifique!");
                }),
        propria("dbeEspecie", "ESPECIE_FUNDEINFRA",
                [a](const kv::Variant &) {
                    a->busca("dbeEspecie", "KARVO_FIN.ESPECIE_TITULO", "(CODIGO_ESPECIE||' - '||DESCRICAO)",
                             "SEQUENCIAL_ESPECIE_TITULO", "Espécie não encontrada, por favor, verifique!");
                }),
        propria("dbeEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA",
                [a](const kv::Variant &) {
                    a->busca("dbeEmpresaLocal", "KARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                             "Empresa não encontrada. Verifique!", true);
                }),
        propria("dbeObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA", [a](const kv::Variant &) { a->objetoCusto(); }),
        {.control = S("edtCFOPICMSFrete"),
         .column = S("RETENCAO_ICMS_FRETE_CFOP"),
         .readsText = true,
         .onEmpty = EmptyCode::Keep,
         .custom = [a](const kv::Variant &) { a->naturezaOperacao(); }},
    };
    t.lookups.insert(t.lookups.end(), buscas.begin(), buscas.end());
    // The first number of each entry equals the position of the code column in its SELECT: 2 for
    // the tax type, the account and the company, where the description comes first, and 1 for the
    // others. The species lists CODIGO_ESPECIE too, but its key is SEQUENCIAL_ESPECIE_TITULO, the
    // one its lookup searches by.
    const std::vector<Search> pesquisas = {
        {S("btPesquisaImpostoFundeinfra"), S("dbeTipoImpostoFundeinfra"), S("TIPO_IMPOSTO_FUNDEINFRA"),
         S("SELECT i.DESCRICAO \"Descrição\", i.CODIGO_TIPO_IMPOSTO \"Código\" FROM KARVO_FIS.TIPO_IMPOSTO i "
           "ORDER BY i.DESCRICAO"),
         false, 2, 2, 1},
        {S("btnContaContabilFundeinfra"), S("dbeContaContabil"), S("CONTA_CONTABIL_FUNDEINFRA"),
         S("SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM KARVO_FIS.CONTA_CONTABIL CC WHERE ")
             + filtroContaContabilDaLinha(S("CC")),
         true, 2, 2, 1},
        {S("btnFornecedorFundeinfra"), S("dbeFornecedor"), S("FORNECEDOR_FUNDEINFRA"),
         S("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM KARVO_MAT.FORNECEDOR"), false,
         1, 2, 1},
        {S("btnEspecieFundeinfra"), S("dbeEspecie"), S("ESPECIE_FUNDEINFRA"),
         S("SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", (CODIGO_ESPECIE||' - '||DESCRICAO) \"Descrição\", "
           "CODIGO_ESPECIE \"Código\" FROM KARVO_FIN.ESPECIE_TITULO"),
         false, 1, 2, 1},
        {S("btnEmpresaLocalFundeinfra"), S("dbeEmpresaLocal"), S("EMPRESA_LOCAL_FUNDEINFRA"),
         S("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM KARVO_FIS.EMPRESA"), false, 2, 2, 1},
        {S("btnCFOPICMSFrete"), S("edtCFOPICMSFrete"), S("RETENCAO_ICMS_FRETE_CFOP"),
         S("SELECT CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\" FROM KARVO_MAT.NATUREZA_OPERACAO "
           "WHERE OPERACAO = 'S' ORDER BY NOME"),
         false, 1, 2, 1},
    };
    t.searches.insert(t.searches.end(), pesquisas.begin(), pesquisas.end());
    // Twelve names, an edit and a button for each of the six members, so the box governs the same
    // codes that limpaFundeinfra empties.
    QStringList dependentes;
    for (const Membro &m : kFundeinfra)
        dependentes << S(m.edit) << S(m.button);
    t.switches.push_back({.box = S("cbkGerarFundeinfra"),
                          .dependents = dependentes,
                          .offColour = OffColour::Menu,
                          .onClick = [a](bool on) {
                              if (!on)
                                  a->limpaFundeinfra();
                          }});
    // Unchecking the freight closing goes to fechamentoFrete, which sets both dependent options to
    // 0 while editing.
    t.switches.push_back({.box = S("DBCheckBox37"),
                          .dependents = {S("DBCheckBox52"), S("chkRetencaoICMSFrete")},
                          .onClick = [a](bool on) { a->fechamentoFrete(on); }});
    // Passing false sets what is writable from the box as it stands. With true, calling the
    // routine would put the stored rate back to 0, as a user's click does.
    t.routines.push_back({S("chkRetencaoICMSFreteClick"), [a] { a->retencaoICMSFrete(false); }});

    t.children.push_back(a->listaModalidades());
    // These six names must match the labels in kFundeinfra, which afterBuild creates.
    t.handMade << QStringList{"lblDescricaoImpostoFundeinfra", "lblDescricaoContaContabil", "lblDescricaoFornecedor",
                              "lblDescricaoEspecie",           "lblDescricaoEmpresaLocal",  "lblDescricaoObjetoCusto"};
    // The earlier afterBuild is copied before it is replaced and then run first, so the wiring of
    // the billing tab is kept. Calling t.afterBuild inside the lambda would not do: by then it is
    // this new function, and t is a reference to a tab that the caller may have moved.
    auto anterior = t.afterBuild;
    t.afterBuild = [anterior, a](QWidget *page) {
        if (anterior)
            anterior(page);
        a->afterBuild();
    };
}

} // namespace sales::abas
