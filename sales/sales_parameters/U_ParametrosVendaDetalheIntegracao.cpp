// "Integração": the route-planning system (the layout codes the routing
// plug-in reads: LAYOUT_EXPORTACAO_DADOS 1-5, LAYOUT_INTEGRACAO R/P/T/X), the
// trip-monitoring provider, Safe Trace, JCOM, the customer pre-registration
// defaults and Multi CT-e.
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace sales::abas {

namespace {

using kv::S;

// Shared by the four route-planning and monitoring API searches; Multi CT-e has a statement of its
// own.
const char *const kSqlApi =
    "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM KARVO_MAT.INTEGRACAO_API ORDER BY NOME";

// On save, a payable title or distribution that is switched on needs its account, and a cost object when the
// account keeps cost centres; a refusal shows its message and ends the save.
void contaDoTitulo(TF_ParametrosVendaDetalhe &f, const kv::Variant &empresa, const char *caixa, const char *conta,
                   const char *editConta, const char *objeto, const char *editObjeto, const char *semConta,
                   const char *semObjeto)
{
    // An unmarked box asks for nothing, so account and object may then stay empty.
    if (!f.isChecked(S(caixa)))
        return;
    // The lambda does not return: it shows the message and raises Abort. The tests below rely on
    // this, as each assumes the earlier one passed.
    const auto recusa = [](const char *mensagem) {
        kv::dialogs().warning(S(mensagem));
        throw kv::Abort();
    };
    // Both the stored column and the text shown in the edit must hold something; either one being
    // empty counts as no account.
    if (f.num(S(conta)) == 0 || textoDe(f, editConta).isEmpty())
        recusa(semConta);
    // The account is looked up under the company passed in, because the two callers use different
    // ones. An account that is not found gives an empty row, and then no cost object is demanded.
    const auto cc =
        linhaDaConta("CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL", kv::Variant(f.text(S(conta))), empresa);
    // With a centre flag of 1 and object 0 the save is refused; with a flag of 0 the same empty
    // object passes. The test for an empty row has to come first, since the column is read from
    // it.
    if (!cc.empty() && cc.at(QStringLiteral("POSSUI_CENTRO_CUSTO")).toInt() == 1
        && (f.num(S(objeto)) == 0 || textoDe(f, editObjeto).isEmpty()))
        recusa(semObjeto);
}

// Any key in the edit clicks the button.
class TeclaClica : public QObject {
public:
    // The filter is made a child of the object passed as parent and is destroyed with it.
    TeclaClica(QObject *parent, QAbstractButton *button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning true keeps the key from the edit, so nothing is typed into it. If the button
        // is gone or disabled the key goes on as usual.
        if (e->type() == QEvent::KeyPress && button_ && button_->isEnabled()) {
            button_->click();
            return true;
        }
        return false;
    }

private:
    // A guarded pointer, so it turns null if the button is destroyed before the edit.
    QPointer<QAbstractButton> button_;
};

// Shows or hides a code edit's row (edit and button) with its caption.
void mostraLinha(QWidget *edit, bool on)
{
    // The edit and its button share one parent widget, and that widget is the field the form
    // layout knows. Hiding the edit alone would leave button and caption standing.
    QWidget *row = edit ? edit->parentWidget() : nullptr;
    if (!row)
        return;
    row->setVisible(on);
    QWidget *box = row->parentWidget();
    // The caption belongs to the form layout and not to the row, so it has to be switched
    // separately. In any other layout only the row changes.
    if (auto *form = box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr)
        if (QWidget *label = form->labelForField(row))
            label->setVisible(on);
}

} // namespace

// Algorithms of the tab, kept with the editor they act on.
struct Integracao {
    // Held by reference: the editor must outlive this object, which integracao() ties to the life
    // of the editor's engine.
    TF_ParametrosVendaDetalhe &f;
    // Null until afterBuild fetches it by name; listaSafeTrace uses it without a test.
    kv::Query *clientesSafeTrace = nullptr;

    kv::desc::Engine &e() const { return *f.engine; }
    QWidget *w(const char *name) const { return e().widget(S(name)); }

    // The panels of the route-planning layout and the monitoring provider.
    void layoutCloseUp()
    {
        // Two settings meet here: l is the route-planning layout, taken from the combo's key, and
        // m the monitoring layout, taken from the row. No combo or no key makes l 0, which matches
        // none of the layouts 1 to 5.
        auto *layout = e().find<kv::DbLookupCombo>(S("cbxLayoutIntegracao"));
        const kv::Variant key = layout ? layout->keyValue() : kv::Variant::null();
        const int l = key.isNullOrEmpty() ? 0 : key.toInt();
        const QString m = f.text(S("LAYOUT_INTEGRACAO"));
        if (auto *pc = e().find<kv::PageControl>(S("pgMonitoramento"))) {
            // These letters are the codes listed by Q_LayoutIntegracaoMonitoramento; a new
            // provider needs an entry there, here and in the test below.
            const std::pair<const char *, const char *> abas[] = {
                {"R", "tsRavex1"}, {"P", "tsPathFind"}, {"T", "tsTrafegus"}, {"X", "tsRavex2"}};
            // An empty or unknown code leaves the pages as they are. Without this test the loop
            // would match nothing and hide all four.
            const bool conhecido = m == S("R") || m == S("P") || m == S("T") || m == S("X");
            if (conhecido)
                for (const auto &[codigo, aba] : abas)
                    pc->setPageVisible(S(aba), m == S(codigo));
        }
        // The import path's row is touched only while the monitoring layout is R: shown for l = 1,
        // hidden for the other values. Under P, T or X it keeps the state it last had.
        if (m == S("R"))
            mostraLinha(w("edtCaminhoArquivoImportacao"), l == 1);
        // For l = 2 this shows the web service and export panels; for l = 3 the toll expense,
        // coordinates and export panels; for l = 4 the API panel alone. The import panel is always
        // on, but it sits inside pnlExportacao and so disappears with it for l = 4. With l = 0
        // only the export panel and what it holds remain.
        const std::pair<const char *, bool> paineis[] = {
            {"pnlApiRavex", l == 4},   {"pnlWebservice", l == 2},      {"pnlDespesaPedagio", l == 3},
            {"pnlExportacao", l != 4}, {"pnlCaminhoImportacao", true}, {"pnlAtualizaCoordenadasCliente", l == 3},
        };
        for (const auto &[painel, on] : paineis)
            if (QWidget *p = w(painel))
                p->setVisible(on);
    }

    void folder(const char *edit, const char *column, const char *button)
    {
        // The button's state is tested again and the row must be in edit, so a click while the
        // editor is merely showing a record opens no dialog.
        auto *b = e().find<QAbstractButton>(S(button));
        if (!b || !b->isEnabled() || !editando(f))
            return;
        // The dialog starts at the path now in the edit, or at the program's own folder when there
        // is none.
        QString inicio = textoDe(f, edit);
        if (inicio.isEmpty())
            inicio = QCoreApplication::applicationDirPath();
        const QString pasta = kv::dialogs().chooseFolder(QString(), inicio);
        // A cancelled dialog returns an empty path, which must not overwrite the stored one.
        if (!pasta.isEmpty())
            poe(f, column, kv::Variant(pasta));
    }

    void listaSafeTrace(bool open)
    {
        // Closing comes first in both cases: with open true this reads the customers afresh, with
        // false it leaves the list empty.
        clientesSafeTrace->close();
        if (open)
            clientesSafeTrace->open();
    }

    // The customer's membership, committed at once.
    static void AtualizaClienteSafeTrace(int flag, const kv::Variant &codigo)
    {
        // The block commits by itself, so the mark stays even if the editor's changes are
        // cancelled. A COMMIT ends the whole transaction of its connection, so anything else
        // pending on that connection is made permanent too.
        kv::Query q;
        q.setDatabase(&sales::dbxConnection());
        q.setSql(QStringList{
            S("BEGIN"), S("  UPDATE KARVO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :FLAG WHERE CODIGO_CLIENTE = :CODIGO;"),
            S("  COMMIT;"), S("END;")});
        // 1 puts the customer on the list and 0 takes it off, the two values that the list and the
        // search filter on.
        q.paramByName(S("FLAG")).setAsInteger(flag);
        q.paramByName(S("CODIGO")).setAsFloat(codigo.toDouble());
        q.execSQL();
    }

    void incluiClienteSafeTrace()
    {
        // Only customers not yet marked are offered. NVL makes a null flag count as 0; without it,
        // customers that were never marked would be missing from the search.
        const kv::Variant codigo = abrePesquisa(
            S("SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", cl.razao_social \"Razão Social\" "
              "FROM karvo_fin.cliente cl WHERE NVL(cl.ativo_safe_trace, 0) = 0 ORDER BY cl.razao_social ASC"),
            1, 3, 2);
        if (codigo.isNullOrEmpty())
            return;
        AtualizaClienteSafeTrace(1, codigo);
        // The list is read again because the update went past it, directly to the table.
        listaSafeTrace(true);
    }

    void excluiClienteSafeTrace()
    {
        // With no open list or no row there is no current customer to read the code from.
        if (!clientesSafeTrace->active() || clientesSafeTrace->isEmpty())
            return;
        // The question comes before the update because the removal is committed at once and
        // cancelling the editor does not bring it back.
        if (!kv::dialogs().yesNo(S("Deseja excluir o Cliente selecionado?")))
            return;
        // The code is taken from the list's current row, and so before listaSafeTrace closes the
        // list.
        AtualizaClienteSafeTrace(0, (*clientesSafeTrace)[S("CODIGO_CLIENTE")].value());
        listaSafeTrace(true);
    }

    // Unchecking Multi CT-e while editing clears what it had.
    void limpaMultiCTe()
    {
        // Clears only in an edit under way, so an unmarked box met while merely showing a record
        // does not change it.
        if (!f.MainTable || !f.MainTable->active() || !editando(f))
            return;
        // Codes and their descriptions go together; a column added to the Multi CT-e page has to
        // be added here too if unchecking is to clear it.
        for (const char *c :
             {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
              "DESCR_CATEGORIA_CTE_COMPL", "DESCR_CATEGORIA_CTE", "MULTICTE_CATEGORIA", "MULTICTE_COMP_CATEGORIA",
              "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO", "DESCR_CONTA_CONTABIL_MC", "DESCR_OBJETO_CUSTO_MC"})
            poe(f, c, kv::Variant::null());
    }

    // --- exit checks of their own -------------------------------------------------------
    void autoTextoSafeTrace(const kv::Variant &code)
    {
        // Code 0 is accepted as "none": the name is cleared and no search is made.
        if (code.toDouble() == 0) {
            poe(f, "DESC_AUTO_TEXTO_SAFE_TRACE", kv::Variant::null());
            return;
        }
        // Restricted to notification process 7, the same condition as in this field's search, so a
        // typed code is held to the same set as a picked one.
        const kv::Variant nome = RotinasXE::BuscaValor(S("KARVO.AUTO_TEXTO"), S("NOME"), S("ID_AUTO_TEXTO"),
                                                       S("ID_PROCESSO_NOTIFICACAO = 7"), code);
        // The result is written before it is tested, so an unknown code also wipes the name of the
        // previous one before Abort is raised.
        poe(f, "DESC_AUTO_TEXTO_SAFE_TRACE", nome);
        if (nome.isNull()) {
            kv::dialogs().warning(S("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
            throw kv::Abort();
        }
    }

    void apiMultiCTe(const kv::Variant &code)
    {
        if (!editando(f))
            return;
        // Code 0 means no API and just clears the name. The empty field gets here because its
        // lookup is set to EmptyCode::LookUp.
        if (code.toDouble() == 0) {
            poe(f, "DESC_INTEGRACAO_API_MULTI_CTE", kv::Variant::null());
            return;
        }
        const kv::Variant nome =
            RotinasXE::BuscaValor(S("KARVO_MAT.INTEGRACAO_API"), S("NOME"), S("ID_INTEGRACAO_API"), QString(), code);
        // Unlike the other checks of this tab, this one does not raise Abort: it empties the code
        // itself and continues, so the null name written last clears the description as well.
        if (nome.isNull()) {
            kv::dialogs().error(S("ATENÇÃO! API Integração não localizad. Por favor verifique."));
            poe(f, "ID_INTEGRACAO_API_MULTI_CTE", kv::Variant::null());
        }
        poe(f, "DESC_INTEGRACAO_API_MULTI_CTE", nome);
    }

    // Serves both CT-e categories, which differ only in the description column and the message.
    // There is no branch for code 0: it is searched like any other and refused if no such category
    // exists.
    void categoriaCTe(const kv::Variant &code, const char *description, const char *message)
    {
        if (!editando(f))
            return;
        const kv::Variant d = RotinasXE::BuscaValor(S("KARVO_MAT.CATEGORIA_NOTA_ENTRADA"), S("DESCRICAO"),
                                                    S("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), code);
        // Written before the test, so that a refused code does not stay next to the earlier
        // category's description.
        poe(f, description, d);
        if (d.isNull()) {
            kv::dialogs().warning(S(message));
            throw kv::Abort();
        }
    }

    void contaMultiCTe(const kv::Variant &code)
    {
        if (!editando(f))
            return;
        // The account is looked up for the session's company and not the edited row's, the same
        // company VerificaContasFundeinfraMultiCTe uses when it checks this account on save.
        const auto conta = linhaDaConta("CC.DESCRICAO", code, RotinasXE::RetornaEmpresa());
        if (conta.empty()) {
            kv::dialogs().warning(S("Conta Contábil não encontrada, por favor, verifique"));
            // Only the description is cleared; the typed account stays in its field when Abort is
            // raised.
            poe(f, "DESCR_CONTA_CONTABIL_MC", kv::Variant::null());
            throw kv::Abort();
        }
        poe(f, "DESCR_CONTA_CONTABIL_MC", conta.at(S("DESCRICAO")));
    }

    void objetoCustoMultiCTe(const kv::Variant &code)
    {
        if (!editando(f))
            return;
        QString sql = S("SELECT O.DESCRICAO, O.CODIGO_OBJETO_CUSTO FROM KARVO_GER.OBJETO_CUSTO O "
                        "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1");
        // The object is tied to the account only when both the unified chart and the editor's
        // validation flag are set. The account comes from the row, so it must be entered before
        // the object for the restriction to work on it.
        if (f.plano_contas_unificado == 1 && f.vValidaObjetoCustoDaContaContabil)
            sql += restricaoObjetoCusto(f.row()[S("MULTICTE_CONTA_CONTABIL")].value(), RotinasXE::RetornaEmpresa());
        const auto objeto = primeiraLinha(sql, {{S("OBJETO"), kv::Variant(code.toDouble())}});
        // An unknown, an inactive and a not allowed object all end here with the same message.
        // Code and description are both emptied, unlike in contaMultiCTe, where the code stays.
        if (objeto.empty()) {
            kv::dialogs().warning(
                S("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."));
            poe(f, "DESCR_OBJETO_CUSTO_MC", kv::Variant::null());
            poe(f, "MULTICTE_OBJETO_CUSTO", kv::Variant::null());
            throw kv::Abort();
        }
        poe(f, "DESCR_OBJETO_CUSTO_MC", objeto.at(S("DESCRICAO")));
    }

    // --- searches that need more than a SELECT ---------------------------------------------
    void pesquisaConta()
    {
        foca(f, "dbeContaContabilMultiCteDistribuicaoFinanceira");
        // The account filter takes the session's company, as contaMultiCTe does, so search and
        // check look at the same company's accounts.
        const kv::Variant conta = abrePesquisa(
            S("SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM KARVO_FIS.CONTA_CONTABIL CC WHERE ")
                + filtroContaContabil(S("CC"), RotinasXE::RetornaEmpresa()),
            2, 2, 1);
        if (conta.isNullOrEmpty())
            return;
        poe(f, "MULTICTE_CONTA_CONTABIL", conta);
        // The lookup passes the picked account through contaMultiCTe, which fills its description.
        e().runLookup(S("dbeContaContabilMultiCteDistribuicaoFinanceira"));
    }

    void pesquisaObjetoCusto()
    {
        const kv::Variant conta = f.row()[S("MULTICTE_CONTA_CONTABIL")].value();
        // The objects offered depend on the account, so without one there is nothing to search by.
        // The text is trimmed, so an account of blanks counts as missing.
        if (conta.isNullOrEmpty() || conta.toString().trimmed().isEmpty()) {
            kv::dialogs().warning(S("Informe o campo \"Conta Contábil\"."));
            throw kv::Abort();
        }
        foca(f, "dbeObjetoCustoMultiCteDistribuicaoFinanceira");
        // The qualification is needed: inside the struct the plain name means this method, which
        // hides the free function of the same name.
        sales::abas::pesquisaObjetoCusto(f, conta, RotinasXE::RetornaEmpresa(), "MULTICTE_OBJETO_CUSTO",
                                         "dbeObjetoCustoMultiCteDistribuicaoFinanceira");
    }

    // The customers sent to Safe Trace (of every company): marked and unmarked
    // by statements of their own.
    ChildList listaClientesSafeTrace()
    {
        ChildList c;
        c.query = S("Q_ClientesSafeTrace");
        c.sql = {S("SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL FROM KARVO_FIN.CLIENTE"),
                 S("WHERE ATIVO_SAFE_TRACE = 1 ORDER BY RAZAO_SOCIAL ASC")};
        // The list is not tied to the company or to the edited row, so it has neither a company
        // column nor a binding.
        c.companyColumn.clear();
        c.binding = ChildBinding::None;
        // The grid writes nothing itself. Adding and removing go through onAdd and onRemove, which
        // update the customer table and reopen the list.
        c.write = ChildWrite::ReadOnly;
        c.section = S("gbxClientesSafeTrace");
        c.grid = S("grdClientesSafeTrace");
        c.columns = {{S("CODIGO_CLIENTE"), S("Código")}, {S("CGC"), S("CNPJ")}, {S("RAZAO_SOCIAL"), S("Razão Social")}};
        c.addButton = S("btnIncluirClienteSafeTrace");
        c.removeButton = S("btnExcluirClienteSafeTrace");
        c.addHint = S("Incluir Clientes Integração Safe Trace");
        c.removeHint = S("Excluir Cliente Integração Safe Trace");
        c.onAdd = [this] { incluiClienteSafeTrace(); };
        c.onRemove = [this] { excluiClienteSafeTrace(); };
        return c;
    }

    // Set-up the tables cannot say.
    void afterBuild()
    {
        // Each control is looked up by name and skipped when absent, so a misspelt name here shows
        // no error and simply has no effect.
        for (const char *senha : {"edtSenhaWebService", "edtWebServiceSenha", "edtSenhaSafeTrace"})
            if (auto *ed = e().find<kv::DbEdit>(S(senha)))
                ed->setPasswordChar(QLatin1Char('*'));
        // The paths cannot be typed; they enter the row through folder(), from the dialog.
        for (const char *pasta : {"edtCaminhoArquivoExportacao", "edtCaminhoArquivoImportacao", "edtCaminhoExportacao"})
            somenteLeitura(e().find<kv::DbEdit>(S(pasta)));
        if (auto *pgr = e().find<kv::DbEdit>(S("dbCodigoPGR_Padrao")))
            pgr->setDigitsOnly(true);
        // The edit owns the filter, so both go together. Since this edit is read-only, a key
        // pressed in it opens the folder dialog through SpeedButton5 instead.
        if (QWidget *ed = w("edtCaminhoExportacao"))
            ed->installEventFilter(new TeclaClica(ed, e().find<QAbstractButton>(S("SpeedButton5"))));
        // Hidden from the start; layoutCloseUp brings it back for route-planning layout 3.
        if (QWidget *p = w("pnlAtualizaCoordenadasCliente"))
            p->hide();
        // The list is found by the name given in listaClientesSafeTrace, and this must happen
        // before any switch or routine opens it.
        clientesSafeTrace = e().child(S("Q_ClientesSafeTrace"));

        aoClicar(f, "btnCaminhoArquivoExportacao", [this] {
            folder("edtCaminhoArquivoExportacao", "CAMINHO_GRAVACAO_ARQUIVO_EXP", "btnCaminhoArquivoExportacao");
        });
        aoClicar(f, "btnCaminhoArquivoImportacao", [this] {
            folder("edtCaminhoArquivoImportacao", "CAMINHO_IMP_PED_ROTEIRIZADOR", "btnCaminhoArquivoImportacao");
        });
        aoClicar(f, "SpeedButton5",
                 [this] { folder("edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML", "SpeedButton5"); });
        aoClicar(f, "sbContaContabilMultiCteDistribuicaoFinanceira", [this] { pesquisaConta(); });
        aoClicar(f, "sbObjetoCustoMultiCteDistribuicaoFinanceira", [this] { pesquisaObjetoCusto(); });
        // The engine is the context of these connections, so they end with it. The object captured
        // as this is deleted on the engine's destruction and must not be called after that.
        for (const char *lista : {"cbxLayoutIntegracao", "cbxLayoutIntegracaoMonitoramento", "cbxTipoMonitoramento"})
            if (auto *c = e().find<kv::DbLookupCombo>(S(lista)))
                QObject::connect(c, &kv::DbLookupCombo::closeUp, f.engine,
                                 [this] { kv::runGuarded([this] { layoutCloseUp(); }); });
        // Showing "Sistema Monitoramento" applies the layout again.
        if (auto *pc = e().find<kv::PageControl>(S("pgIntegracao")))
            QObject::connect(pc, &QTabWidget::currentChanged, f.engine, [this, pc] {
                // Changing to any other page leaves the panels alone.
                if (pc->currentWidget() == w("TabSheet4"))
                    kv::runGuarded([this] { layoutCloseUp(); });
            });
    }
};

Tab integracao(TF_ParametrosVendaDetalhe &f)
{
    // A fixed list written as a query, so the combo can use it like a table. The codes are the
    // values layoutCloseUp compares with: 1, 2, 3 and 4 each switch a panel or row, while 5 falls
    // under the general export case.
    f.novaLista("Q_LayoutIntegracao",
                {S("SELECT 1 CODIGO, 'Roteirizador' DESCRICAO FROM DUAL"),
                 S("UNION ALL SELECT 2, 'Roteirizador Visilog' FROM DUAL"),
                 S("UNION ALL SELECT 3, 'Pathfind' FROM DUAL"), S("UNION ALL SELECT 4, 'Ravex 2.0' FROM DUAL"),
                 S("UNION ALL SELECT 5, 'Roadnet' FROM DUAL")});
    // The letters here must agree with the page table in layoutCloseUp, which picks the provider's
    // page by them.
    f.novaLista("Q_LayoutIntegracaoMonitoramento",
                {S("SELECT 'R' CODIGO, 'RAVEX 1.0' DESCRICAO FROM DUAL"),
                 S("UNION ALL SELECT 'P', 'PATHFIND' FROM DUAL"), S("UNION ALL SELECT 'T', 'TRAFEGUS' FROM DUAL"),
                 S("UNION ALL SELECT 'X', 'Ravex 2.0' FROM DUAL")});
    f.novaLista("Q_TipoMonitoramento",
                {S("SELECT 'DIS' CODIGO, 'Distribuição' DESCRICAO FROM DUAL"),
                 S("UNION ALL SELECT 'DRI', 'Distribuição com gerenciamento de risco' FROM DUAL"),
                 S("UNION ALL SELECT 'TRF', 'Transfência' FROM DUAL"),
                 S("UNION ALL SELECT 'TRI', 'Transferência com gerenciamento de risco' FROM DUAL"),
                 S("UNION ALL SELECT 'GRI', 'Apenas gerenciamento de risco' FROM DUAL")});
    // Created with plain new and deleted when the engine is destroyed, since the callbacks below
    // hold a bare pointer. None of them may run once the engine is gone.
    auto *a = new Integracao{f};
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });

    Tab t;
    t.name = S("tabRoteirizacao");
    t.caption = S("Integração");
    // Each parent stands before the sections placed in it. The nesting also affects visibility:
    // the export and import path panels lie inside pnlExportacao and vanish with it.
    t.sections = {
        paginas("pgIntegracao"),
        pagina("tsRoteirizacao", "Sistema de Roteirização", "pgIntegracao"),
        grupo("pnlRotaPedido", "", "tsRoteirizacao"),
        grupo("pnlExportacao", "", "tsRoteirizacao"),
        grupo("pnlCaminhoExportacao", "", "pnlExportacao"),
        grupo("pnlCaminhoImportacao", "", "pnlExportacao"),
        grupo("pnlWebservice", "", "tsRoteirizacao"),
        grupo("pnlDespesaPedagio", "", "tsRoteirizacao"),
        grupo("pnlApiRavex", "", "tsRoteirizacao"),
        grupo("pnlAtualizaCoordenadasCliente", "", "tsRoteirizacao"),
        pagina("TabSheet4", "Sistema Monitoramento", "pgIntegracao"),
        paginas("pgMonitoramento", "TabSheet4"),
        pagina("tsRavex1", "Ravex 1.0", "pgMonitoramento"),
        grupo("gbxWebServiceRavex", "Web Service", "tsRavex1"),
        pagina("tsPathFind", "PathFind", "pgMonitoramento"),
        pagina("tsTrafegus", "Trafegus", "pgMonitoramento"),
        pagina("tsRavex2", "Ravex 2.0", "pgMonitoramento"),
        pagina("tsSafeTrace", "Safe Trace - Garantia Procedência", "pgIntegracao"),
        grupo("gbxWebServiceSafeTrace", "Web Service", "tsSafeTrace"),
        grupo("gbxNotificacaoSafeTrace", "Notificação em caso de falha de envio/estrutura", "tsSafeTrace"),
        grupo("gbxClientesSafeTrace", "Clientes Ativos na Integração", "tsSafeTrace"),
        pagina("tsJCOM", "JCOM", "pgIntegracao"),
        pagina("tsPreCadastroCliente", "Integração Pré Cadastro Cliente", "pgIntegracao"),
        pagina("tsMultiCTe", "Multi CTe", "pgIntegracao"),
        grupo("gbxDistribuicaoFinanceira", "Distribuição Financeira ", "tsMultiCTe"),
    };
    // The pair of values for the tab's check boxes, given as text and not as numbers.
    const QList<kv::Variant> umZero = {kv::Variant("1"), kv::Variant("0")};
    // ID_API_RAVEX has two edits, one on the route-planning page and one under Ravex 2.0. They
    // share the column, so a code entered in either is the value of both.
    t.fields = {
        // "Sistema de Roteirização"
        lista("pnlRotaPedido", "Layout Integração", "LAYOUT_EXPORTACAO_DADOS", "cbxLayoutIntegracao",
              "Q_LayoutIntegracao", "CODIGO", "DESCRICAO"),
        radio("pnlRotaPedido", "Roteirizar Pedidos", "ROTEIRIZAR_PEDIDOS", "rgRoteirizarPedidos",
              {S("Faturados"), S("Aprovados")}, {kv::Variant("F"), kv::Variant("A")}, 2),
        semF3(codigo("pnlCaminhoExportacao", "Caminho Arquivo Exportação", "CAMINHO_GRAVACAO_ARQUIVO_EXP",
                     "edtCaminhoArquivoExportacao", "btnCaminhoArquivoExportacao", "")),
        semF3(codigo("pnlCaminhoImportacao", "Caminho Arquivo Importação", "CAMINHO_IMP_PED_ROTEIRIZADOR",
                     "edtCaminhoArquivoImportacao", "btnCaminhoArquivoImportacao", "")),
        codigo("pnlDespesaPedagio", "Despesa Pedágio", "CODIGO_DESPESA_PEDAGIO", "edtDespesaPedagio",
               "btnDespesaPedagio", "DESCRICAO_DESPESA_PEDAGIO"),
        codigoDaTabela("pnlApiRavex", "ID API", "ID_API_RAVEX", "dbIdApiRav2", "btnIdApiRav2"),
        caixa("pnlAtualizaCoordenadasCliente",
              "Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas",
              "ATUALIZAR_COORDENADAS_CLIENTE", "chkAtualizarCoordenadasCliente", umZero),
        // "Sistema Monitoramento"
        caixa("TabSheet4", "Utiliza Sistema de Monitoramento de Viagens", "UTILIZA_MONITORAMENTO_VIAGEM",
              "chkUtilizaMonitoramentoViagem", umZero),
        lista("TabSheet4", "Layout Integração", "LAYOUT_INTEGRACAO", "cbxLayoutIntegracaoMonitoramento",
              "Q_LayoutIntegracaoMonitoramento", "CODIGO", "DESCRICAO"),
        semF3(codigo("tsRavex1", "Caminho Arquivo Exportação", "CAMINHO_EXPORTACAO_XML", "edtCaminhoExportacao",
                     "SpeedButton5", "")),
        lista("tsRavex1", "Tipo Monitoramento", "TIPO_MONITORAMENTO", "cbxTipoMonitoramento", "Q_TipoMonitoramento",
              "CODIGO", "DESCRICAO"),
        codigoDaTabela("tsPathFind", "API Integração", "ID_API_CARGA_PATHFIND", "dbAPI_IntegracaoPathFind",
                       "btAPI_IntegracaoPathFind"),
        codigoDaTabela("tsTrafegus", "API Integração", "ID_API_CARGA_TRAFEGUS", "dbAPI_IntegracaoTrafegus",
                       "btAPI_IntegracaoTrafegus"),
        codigoDaTabela("tsRavex2", "API Integração", "ID_API_RAVEX", "dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2"),
        // "Safe Trace - Garantia Procedência"
        caixa("tsSafeTrace", "Realiza Integração Safe Trace", "INTEGRA_SAFE_TRACE", "ckbRealizaIntegracaoSafeTrace",
              umZero),
        edit("gbxWebServiceSafeTrace", "Usuário", "USUARIO_SAFE_TRACE", "edtUsuarioSafeTrace"),
        codigoDaTabela("gbxNotificacaoSafeTrace", "Auto Texto", "ID_AUTO_TEXTO_SAFE_TRACE", "edtAutoTextoSafeTrace",
                       "btnAutoTextoSafeTrace"),
        // "JCOM"
        caixa("tsJCOM", "Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos",
              "ATUALIZA_STATUS_PEDIDO_JCOM", "chkAtualizaStatusPedidoJCOM", umZero),
        caixa("tsJCOM", "Agrupa Pedido de Mesmo Cliente e Data de Entrega", "AGRUPA_PEDIDOS", "chkAgrupaPedidos",
              umZero),
        // "Multi CTe"
        caixa("tsMultiCTe", "Ativar Integração Multi CTe", "ATIVAR_INTEGRACAO_MULTI_CTE", "ckbAtivarIntegracaoMultiCTe",
              umZero),
        codigoDaTabela("tsMultiCTe", "API", "ID_INTEGRACAO_API_MULTI_CTE", "edtAPIIntegracaoMultiCTe",
                       "btnAPIIntegracaoMultiCTe"),
        edit("tsMultiCTe", "Código Filial", "CODIGO_FILIAL_INTEG_MULTI_CTE", "edtCodigoFilialMultiCTe"),
        codigoDaTabela("tsMultiCTe", "Categoria CTe", "MULTICTE_CATEGORIA", "dbeCategoriaCTe", "btnCategoriaCTe"),
        codigoDaTabela("tsMultiCTe", "Categoria CTe Complementar", "MULTICTE_COMP_CATEGORIA",
                       "dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar"),
        codigo("gbxDistribuicaoFinanceira", "Conta Contábil", "MULTICTE_CONTA_CONTABIL",
               "dbeContaContabilMultiCteDistribuicaoFinanceira", "sbContaContabilMultiCteDistribuicaoFinanceira",
               "DESCR_CONTA_CONTABIL_MC"),
        codigoDaTabela("gbxDistribuicaoFinanceira", "Objeto Custo", "MULTICTE_OBJETO_CUSTO",
                       "dbeObjetoCustoMultiCteDistribuicaoFinanceira", "sbObjetoCustoMultiCteDistribuicaoFinanceira"),
    };
    // Builds the lookup for an API code: the name is fetched by ID_INTEGRACAO_API into the
    // description column given, and an empty code is kept. Multi CT-e does not use it because it
    // has its own check.
    const auto api = [](const char *control, const char *column, const char *description) {
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = EmptyCode::Keep,
                      .steps = {busca("KARVO_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", description)}};
    };
    // Entries that do not name onEmpty take the default of Lookup. For the Multi CT-e API it is
    // set to LookUp, so that emptying the field reaches apiMultiCTe and clears the name.
    t.lookups = {
        {.control = S("edtDespesaPedagio"),
         .column = S("CODIGO_DESPESA_PEDAGIO"),
         .steps = {busca("KARVO_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", "DESCRICAO_DESPESA_PEDAGIO"),
                   busca("KARVO_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA",
                         "ID_TIPO_DESPESA_PEDAGIO")},
         .custom =
             [&f](const kv::Variant &code) {
                 // Both the description and the internal id of the expense type are passed on,
                 // since the row keeps the two beside the typed code.
                 despesaCredito(f, code, "DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO",
                                "Tipo Despesa inválido ou não cadastrado.", "edtDespesaPedagio");
             }},
        api("dbIdApiRav2", "ID_API_RAVEX", "DSC_API_RAVEX"),
        api("dbApiIntegracaoRavex2", "ID_API_RAVEX", "DSC_API_RAVEX"),
        api("dbAPI_IntegracaoPathFind", "ID_API_CARGA_PATHFIND", "DSC_API_CARGA_PATHFIND"),
        api("dbAPI_IntegracaoTrafegus", "ID_API_CARGA_TRAFEGUS", "DSC_API_CARGA_TRAFEGUS"),
        {.control = S("edtAutoTextoSafeTrace"),
         .column = S("ID_AUTO_TEXTO_SAFE_TRACE"),
         .steps = {busca("KARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "DESC_AUTO_TEXTO_SAFE_TRACE")},
         .custom = [a](const kv::Variant &code) { a->autoTextoSafeTrace(code); }},
        {.control = S("edtAPIIntegracaoMultiCTe"),
         .column = S("ID_INTEGRACAO_API_MULTI_CTE"),
         .onEmpty = EmptyCode::LookUp,
         .custom = [a](const kv::Variant &code) { a->apiMultiCTe(code); }},
        {.control = S("dbeCategoriaCTe"),
         .column = S("MULTICTE_CATEGORIA"),
         .readsText = true,
         .steps = {busca("KARVO_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                         "DESCR_CATEGORIA_CTE")},
         .custom =
             [a](const kv::Variant &code) {
                 a->categoriaCTe(code, "DESCR_CATEGORIA_CTE", "Categoria CTe não encontrada, por favor, verifique");
             }},
        {.control = S("dbeCategoriaCTeComplementar"),
         .column = S("MULTICTE_COMP_CATEGORIA"),
         .readsText = true,
         .steps = {busca("KARVO_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                         "DESCR_CATEGORIA_CTE_COMPL")},
         .custom =
             [a](const kv::Variant &code) {
                 a->categoriaCTe(code, "DESCR_CATEGORIA_CTE_COMPL",
                                 "Categoria CTe Complementar não encontrada, por favor, verifique");
             }},
        {.control = S("dbeContaContabilMultiCteDistribuicaoFinanceira"),
         .column = S("MULTICTE_CONTA_CONTABIL"),
         .readsText = true,
         .steps = {busca("KARVO_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", "DESCR_CONTA_CONTABIL_MC")},
         .custom = [a](const kv::Variant &code) { a->contaMultiCTe(code); }},
        {.control = S("dbeObjetoCustoMultiCteDistribuicaoFinanceira"),
         .column = S("MULTICTE_OBJETO_CUSTO"),
         .readsText = true,
         .steps = {busca("KARVO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "DESCR_OBJETO_CUSTO_MC")},
         .custom = [a](const kv::Variant &code) { a->objetoCustoMultiCTe(code); }},
    };
    // A category without user permission, flag 0 or null, is offered to everyone. With flag 1 it
    // is offered only if CATEGORIA_ENTRADA_USUARIO has an entry for USER, the database login. Both
    // category searches share this text.
    const QString categorias =
        S("SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\" FROM "
          "KARVO_mat.Categoria_Nota_Entrada t "
          "WHERE T.ATIVA = 1 AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR (T.UTILIZA_PERMISSAO_USUARIO = 1 AND "
          "EXISTS (SELECT 1 FROM KARVO_MAT.CATEGORIA_ENTRADA_USUARIO U WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = "
          "T.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER)))");
    // The searches for the Multi CT-e account and cost object are not here: their SQL depends on
    // the session's company or the chosen account, so afterBuild connects them. The folder buttons
    // are connected there as well.
    t.searches = {
        {S("btnDespesaPedagio"), S("edtDespesaPedagio"), S("CODIGO_DESPESA_PEDAGIO"),
         S("SELECT codigo_despesa \"Código\", descricao \"Descrição\" FROM karvo_fro.tipo_despesa "
           "WHERE tipo_despesa = 'C' ORDER BY codigo_despesa"),
         false, 1, 2, 2},
        {S("btnIdApiRav2"), S("dbIdApiRav2"), S("ID_API_RAVEX"), S(kSqlApi), false, 1, 2, 1},
        {S("btAPI_IntegracaoPathFind"), S("dbAPI_IntegracaoPathFind"), S("ID_API_CARGA_PATHFIND"), S(kSqlApi), false, 1,
         2, 1},
        {S("btAPI_IntegracaoTrafegus"), S("dbAPI_IntegracaoTrafegus"), S("ID_API_CARGA_TRAFEGUS"), S(kSqlApi), false, 1,
         2, 1},
        {S("btAPI_IntegracaoRavex2"), S("dbApiIntegracaoRavex2"), S("ID_API_RAVEX"), S(kSqlApi), false, 1, 2, 1},
        {S("btnAutoTextoSafeTrace"), S("edtAutoTextoSafeTrace"), S("ID_AUTO_TEXTO_SAFE_TRACE"),
         S("SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" "
           "FROM KARVO.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 7 ORDER BY ATXT.ID_AUTO_TEXTO ASC"),
         false, 1, 2, 2},
        {S("btnAPIIntegracaoMultiCTe"), S("edtAPIIntegracaoMultiCTe"), S("ID_INTEGRACAO_API_MULTI_CTE"),
         S("SELECT IA.ID_INTEGRACAO_API \"Código\", IA.NOME \"Descrição\" FROM KARVO_MAT.INTEGRACAO_API IA"), false, 1,
         2, 3},
        {S("btnCategoriaCTe"), S("dbeCategoriaCTe"), S("MULTICTE_CATEGORIA"), categorias, false, 2, 2, 1},
        {S("btnCategoriaCTeComplementar"), S("dbeCategoriaCTeComplementar"), S("MULTICTE_COMP_CATEGORIA"), categorias,
         false, 2, 2, 1},
    };
    // Each switch pairs the controls it governs with an action. For Safe Trace the customer list
    // opens when the box is marked and closes when it is not.
    t.switches = {
        {.box = S("ckbRealizaIntegracaoSafeTrace"),
         .dependents = {S("edtHostSafeTrace"), S("edtUrlSafeTrace"), S("edtUsuarioSafeTrace"), S("edtSenhaSafeTrace"),
                        S("edtDestinatarioSafeTrace"), S("edtAutoTextoSafeTrace"), S("btnAutoTextoSafeTrace"),
                        S("btnIncluirClienteSafeTrace"), S("btnExcluirClienteSafeTrace")},
         .onClick = [a](bool on) { a->listaSafeTrace(on); }},
        {.box = S("ckbAtivarIntegracaoMultiCTe"),
         .dependents = {S("edtAPIIntegracaoMultiCTe"), S("btnAPIIntegracaoMultiCTe"), S("edtCodigoFilialMultiCTe"),
                        S("dbeCategoriaCTe"), S("btnCategoriaCTe"), S("dbeCategoriaCTeComplementar"),
                        S("btnCategoriaCTeComplementar"), S("dbeContaContabilMultiCteDistribuicaoFinanceira"),
                        S("sbContaContabilMultiCteDistribuicaoFinanceira"),
                        S("dbeObjetoCustoMultiCteDistribuicaoFinanceira"),
                        S("sbObjetoCustoMultiCteDistribuicaoFinanceira")},
         .onClick =
             [a](bool on) {
                 // Marking the box needs no action; only unmarking clears the Multi CT-e columns.
                 if (!on)
                     a->limpaMultiCTe();
             }},
    };
    t.routines = {
        {S("cbxLayoutIntegracaoCloseUp"), [a] { a->layoutCloseUp(); }},
        {S("HabilitaIntegracaoSafeTrace"),
         [a, &f] {
             // The controls are brought in line with the box first, then the list is opened or
             // closed by the flag in the row: 1 opens it, anything else leaves it empty.
             f.engine->applySwitch(S("ckbRealizaIntegracaoSafeTrace"));
             a->listaSafeTrace(f.num(S("INTEGRA_SAFE_TRACE")) == 1);
         }},
        {S("HabilitaIntegracaoMultiCTe"), [&f] { f.engine->applySwitch(S("ckbAtivarIntegracaoMultiCTe")); }},
        {S("VerificaContasFundeinfraMultiCTe"),
         [&f] {
             // Fundeinfra's account is one of the edited row's company, Multi CT-e's one of the session's.
             contaDoTitulo(f, f.engine->company(), "cbkGerarFundeinfra", "CONTA_CONTABIL_FUNDEINFRA",
                           "dbeContaContabil", "OBJETO_CUSTO_FUNDEINFRA", "dbeObjetoCusto",
                           "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório "
                           "informar o campo \"Conta Contábil\".",
                           "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba "
                           "\"Faturamento -> Fundeinfra\".");
             // Reached only when the Fundeinfra check has passed, because a refusal there raises
             // Abort. The user therefore sees one message per attempt to save.
             contaDoTitulo(f, RotinasXE::RetornaEmpresa(), "ckbAtivarIntegracaoMultiCTe", "MULTICTE_CONTA_CONTABIL",
                           "dbeContaContabilMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO",
                           "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
                           "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo "
                           "\"Conta Contábil\".",
                           "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba "
                           "\"Integração -> Multi CTe\".");
         }},
    };
    // The list has to be declared here for afterBuild to find its query by name later. Its add and
    // remove actions point to the object held in a.
    t.children.push_back(a->listaClientesSafeTrace());
    t.afterBuild = [a](QWidget *) { a->afterBuild(); };
    // Takes the tab by reference and must come before the return, where t is moved away.
    integracaoPreCadastro(f, t);
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
