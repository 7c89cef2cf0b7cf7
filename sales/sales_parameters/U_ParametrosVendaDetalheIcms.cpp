// "ICMS": the payable title of the ICMS guide (supplier, commitment or
// account, cost object, title species) and, where anticipated ICMS-ST is used,
// the payable title of the anticipated tax and how its value reaches the
// receivable title and the DANFE. The account checks keep the cost object in
// step with the account: one allowed object is set and locked, an account
// without cost centres takes none.
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QFormLayout>
#include <QLabel>

namespace sales::abas {

namespace {

using kv::S;

// An account's cost centres and allowed cost objects (the single one and its
// name when there is exactly one).
const char *const kColunasConta = "c.possui_centro_custo, "
                                  "(SELECT COUNT(*) FROM KARVO_FIS.conta_contabil_objeto_custo co "
                                  "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo, "
                                  "(SELECT DECODE(COUNT(*), 1, MAX(co.codigo_objeto_custo), NULL) "
                                  "FROM KARVO_FIS.conta_contabil_objeto_custo co "
                                  "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo, "
                                  "c.codigo_conta_contabil, c.conta";

// The accounts of a company and of the companies it heads (":codigo_empresa").
const char *const kContaDaEmpresa = "(c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN "
                                    "(SELECT e.codigo_empresa FROM KARVO_FIS.FILIAL e "
                                    "WHERE e.codigo_empresa_filial = :codigo_empresa))";

// Finds the account through the commitment's Id_Conta_Contabil. The outer join to OBJETO_CUSTO
// only adds the name and has to stay an outer one: an account with no object, or with three, has a
// null codigo_objeto_custo and would otherwise drop out of the result, and its possui_centro_custo
// with it.
QStringList sqlContaContabil()
{
    return {S("SELECT X.*, o.descricao FROM ("), S("SELECT e.codigo_empenho, ") + S(kColunasConta),
            S("FROM KARVO_GER.EMPENHO e JOIN KARVO_FIS.CONTA_CONTABIL c ON e.Id_Conta_Contabil = "
              "c.codigo_conta_contabil"),
            S("WHERE e.codigo_empenho = :codigo_empenho) X"),
            S("LEFT OUTER JOIN KARVO_GER.OBJETO_CUSTO o ON o.codigo_objeto_custo = X.codigo_objeto_custo")};
}

// Same columns as sqlContaContabil, so objetoDaConta can read either query, but the account is
// found by its typed number within the company and the companies it heads. If the number exists in
// several of them several rows come back, and primeiro reads the first.
QStringList sqlContaContabilAnt()
{
    return {S("SELECT X.*, o.descricao FROM ("), S("SELECT ") + S(kColunasConta), S("FROM KARVO_FIS.CONTA_CONTABIL c"),
            S("WHERE c.conta = :conta AND ") + S(kContaDaEmpresa) + S(") X"),
            S("LEFT OUTER JOIN KARVO_GER.OBJETO_CUSTO o ON o.codigo_objeto_custo = X.codigo_objeto_custo")};
}

// The column of a list's first row as a number; no row reads 0.
double primeiro(const kv::Query &q, const char *coluna)
{
    // A query that is not open reads 0 as well. Callers therefore see "no account" and "account
    // without cost centres" as the same case, and objetoDaConta clears and locks the cost object
    // for both.
    return q.active() && !q.isEmpty() ? q[S(coluna)].asFloat() : 0;
}

// State and handlers of the tab. The callbacks that icms() puts into the Tab hold a shared_ptr to
// one instance and keep it alive; the click handlers made in afterBuild capture a bare this and
// depend on those copies. The editor is held by reference and must outlive the instance.
struct Icms {
    TF_ParametrosVendaDetalhe &f;
    // Both queries are null until icms() assigns them, which it does before any callback is set
    // up. The handlers use them without a test.
    kv::Query *contaContabil = nullptr;
    kv::Query *contaContabilAnt = nullptr;

    Engine &e() const { return *f.engine; }
    // Gates the rules that tie the cost object to the account. With any value other than 1 the
    // lookups and searches below skip the account check, and the cost object searches offer every
    // active object.
    bool unificado() const { return f.plano_contas_unificado == 1; }

    // The cost object as the account allows it: the account's only object
    // (set and locked), free choice (unlocked), or none (cleared and locked).
    void objetoDaConta(const kv::Query &q, const char *objeto, const char *nome, const char *edit, const char *botao)
    {
        // Traced by values: centre 1 with one object sets that object and locks the field; centre
        // 1 with three objects, or with none listed, leaves the choice free; centre 0, or no
        // account row, clears object and name and locks.
        const double centro = primeiro(q, "possui_centro_custo");
        bool livre = false;
        if (centro == 1 && primeiro(q, "possui_objeto_custo") == 1) {
            // Count 1 is the case in which the query fills codigo_objeto_custo, and through it
            // descricao, so both can be copied as they are.
            poe(f, objeto, q[S("codigo_objeto_custo")].value());
            poe(f, nome, q[S("descricao")].value());
        } else if (centro != 0) {
            // The object already in the row is kept here, even if it is not among the account's
            // own; only the search narrows the choice.
            livre = true;
        } else {
            poe(f, objeto, kv::Variant::null());
            poe(f, nome, kv::Variant::null());
        }
        // The edit and its search button follow the same flag. If only one were locked, the object
        // fixed by the account could still be changed through the other.
        if (QWidget *w = e().widget(S(edit)))
            Engine::setEditEnabled(w, livre, OffColour::Menu);
        f.enable(S(botao), livre);
    }

    // The commitment's account: Q_ContaContabil reopened for EMPENHO_ICMS.
    void verificaContaContabil()
    {
        // The query is closed first so that the commitment bound below takes effect on reopening.
        contaContabil->close();
        kv::Param &p = contaContabil->paramByName(S("codigo_empenho"));
        // A null commitment is bound as null and not as a number. The equality in the SQL then
        // finds no row, so objetoDaConta clears and locks the cost object.
        if (f.row()[S("EMPENHO_ICMS")].isNull())
            p.clear();
        else
            p.setAsFloat(f.num(S("EMPENHO_ICMS")));
        contaContabil->open();
        // objetoDaConta writes into the row, so it must be in edit state by then. Running this
        // check therefore starts an edit even when the values turn out the same.
        if (!f.row().isEditing())
            f.row().edit();
        objetoDaConta(*contaContabil, "OBJETO_CUSTO_ICMS", "DESCRICAO_OBJETO_ICMS", "DBEdit15", "SpeedButton6");
    }

    // The anticipated ICMS-ST account of the row's company (or of a company it
    // heads): Q_ContaContabilAnt reopened for CONTA; its id into the row.
    void verificaContaContabilStAntecipado()
    {
        // The number is trimmed because the SQL compares c.conta for equality, where a stray blank
        // would miss the account.
        const QString conta = f.text(S("CONTA")).trimmed();
        contaContabilAnt->close();
        contaContabilAnt->paramByName(S("conta")).setAsString(conta);
        contaContabilAnt->paramByName(S("codigo_empresa")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        contaContabilAnt->open();
        if (!f.row().isEditing())
            f.row().edit();
        bool numeroValido = false;
        const double valor = conta.toDouble(&numeroValido);
        // The account number is text and need not be numeric. "1.01.002" fails the conversion and
        // counts as an account, "110" converts to a value above 0 and counts too, while an empty
        // text or "0" leaves the stored id alone. An account that was not found stores 0, as
        // primeiro gives for no row.
        if (!conta.isEmpty() && (!numeroValido || valor > 0))
            poe(f, "CONTA_CONTABIL_ICMSST_ANT", kv::Variant(primeiro(*contaContabilAnt, "codigo_conta_contabil")));
        objetoDaConta(*contaContabilAnt, "OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "DBEdit86",
                      "b_objeto_custo");
    }

    // The ICMS guide's supplier: registered and active, of an active entity.
    void fornecedor(const kv::Variant &codigo)
    {
        // The extra condition makes an inactive supplier look the same as an unknown one: no name
        // comes back, and the one message covers both.
        const kv::Variant nome =
            RotinasXE::BuscaValor(S("KARVO_MAT.FORNECEDOR"), S("RAZAO_SOCIAL"), S("CODIGO_FORNECEDOR"),
                                  S("SITUACAO = 'A' "), kv::Variant(codigo.toDouble()));
        if (nome.isNullOrEmpty()) {
            // Name and code are both emptied before the message, so the row does not keep a
            // refused code. This refusal returns normally, while the one for the entity below
            // raises Abort.
            poe(f, "RAZAO_SOCIAL_FORNECEDOR_ICMS", kv::Variant::null());
            poe(f, "FORNECEDOR_ICMS", kv::Variant::null());
            kv::dialogs().error(S("Fornecedor inexistente ou inativo!"));
            return;
        }
        poe(f, "RAZAO_SOCIAL_FORNECEDOR_ICMS", nome);
        // The entity is read as text so that a missing value can be told apart from a number by
        // the conversion below.
        const QString entidade =
            RotinasXE::BuscaValor(S("KARVO_MAT.FORNECEDOR"), S("ID_ENTIDADE"), S("CODIGO_FORNECEDOR"), QString(),
                                  kv::Variant(codigo.toDouble()))
                .toString()
                .trimmed();
        // A supplier without an entity has no active one.
        bool ok = false;
        const double id = entidade.toDouble(&ok);
        if (!ok || RotinasXE::EntidadeAtiva(id) == 0) {
            kv::dialogs().error(S("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o "
                                  "Cadastro de Entidades! "));
            throw kv::Abort();
        }
    }

    void empenho(const kv::Variant &codigo)
    {
        // Only the description is filled here; an unknown commitment raises no message in this
        // method.
        poe(f, "DESCRICAO_EMPENHO_ICMS",
            RotinasXE::BuscaValor(S("KARVO_GER.EMPENHO"), S("DESCRICAO"), S("CODIGO_EMPENHO"), QString(),
                                  kv::Variant(codigo.toDouble())));
        // The check takes the commitment from EMPENHO_ICMS in the row and not from codigo, so the
        // typed code has to be in the row before this lookup runs.
        if (unificado())
            verificaContaContabil();
    }

    // The ICMS-ST account as typed: its name, and it must be active and
    // visible to finance. The account is the row's company's (or of a company
    // it heads), as the search lists them.
    void contaStAntecipado(const kv::Variant &texto)
    {
        const QString conta = texto.toString().trimmed();
        // An empty account is allowed. It clears the cost object and the two names and leaves
        // before the query below, where having no row would be reported as a deactivated account.
        if (conta.isEmpty()) {
            if (!f.row().isEditing())
                f.row().edit();
            for (const char *coluna : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
                poe(f, coluna, kv::Variant::null());
            return;
        }
        // Like the commitment's check this one reads the row, here CONTA, and not texto. It runs
        // before the active and finance tests, so the id and the cost object follow the account
        // before it is accepted or refused.
        if (unificado())
            verificaContaContabilStAntecipado();
        const std::vector<std::pair<QString, kv::Variant>> binds = {
            {S("conta"), kv::Variant(conta)}, {S("codigo_empresa"), kv::Variant(f.num(S("CODIGO_EMPRESA")))}};
        // The ordering makes the result repeatable: when the company and one it heads use the same
        // number, the account with the lowest code supplies the name and the flags.
        const auto linha = primeiraLinha(S("SELECT c.descricao, c.ativa, c.visivel_financeiro "
                                           "FROM KARVO_FIS.conta_contabil c WHERE c.conta = :conta AND ")
                                             + S(kContaDaEmpresa) + S(" ORDER BY c.codigo_conta_contabil"),
                                         binds);
        poe(f, "NOME_CONTA_ICMS_ANT", linha.empty() ? kv::Variant::null() : linha.at(S("DESCRICAO")));
        const char *mensagem = nullptr;
        // The missing row is tested first, so the flags are read only when there is one. An
        // unknown account gets the same message as an inactive one, and finance visibility matters
        // only for an active account: flags 1 and 0 give the second message, 1 and 1 leave
        // mensagem null and the account stands.
        if (linha.empty() || linha.at(S("ATIVA")).toDouble() == 0)
            mensagem = "Conta Desativada!!";
        else if (linha.at(S("VISIVEL_FINANCEIRO")).toDouble() == 0)
            mensagem = "Conta não permitida para Financeiro!!";
        if (mensagem)
            recusaCodigo(f, "DBEdit85", S(mensagem));
    }

    // SpeedButton6: the active cost objects, restricted to the commitment
    // account's own when it allows more than one.
    void pesquisaObjetoIcms()
    {
        foca(f, "DBEdit15");
        // The query is reopened so that the object count and account code read below belong to the
        // commitment now in the row.
        if (unificado())
            verificaContaContabil();
        QString sql = S("SELECT o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\" "
                        "FROM KARVO_GER.objeto_custo o WHERE o.ativo = 1");
        // The list is narrowed only for two or more objects. With 0 the restriction would leave
        // nothing to choose, and with 1 the object is already set by the account; an account with
        // 3 lists those of the three that are active.
        if (unificado() && primeiro(*contaContabil, "possui_objeto_custo") > 1)
            sql += S(" AND EXISTS (SELECT 1 FROM KARVO_FIS.conta_contabil_objeto_custo co, KARVO_GER.empenho E "
                     "WHERE co.codigo_objeto_custo = O.codigo_objeto_custo AND co.codigo_conta_contabil = "
                     "e.id_conta_contabil AND co.codigo_conta_contabil = %1 AND E.Codigo_Empenho = %2)")
                       .arg(kv::wholeNumberText(primeiro(*contaContabil, "codigo_conta_contabil")),
                            kv::wholeNumberText(f.num(S("EMPENHO_ICMS"))));
        const kv::Variant objeto = abrePesquisa(sql, 1, 2, 2);
        // An empty result means nothing was picked, and the row stays as it was.
        if (objeto.isNullOrEmpty())
            return;
        poe(f, "OBJETO_CUSTO_ICMS", objeto);
        // Runs the field's own lookup, so a picked code goes through the same steps as a typed one
        // and its description is brought up to date.
        e().runLookup(S("DBEdit15"));
    }

    // b_empenho_ant: the leaf accounts of the row's company (or of a company it
    // heads) that are active and visible to finance.
    void pesquisaContaStAntecipado()
    {
        const QString empresa = kv::wholeNumberText(f.num(S("CODIGO_EMPRESA")));
        // The single arg call fills both places of %1, the company itself and the test for the
        // companies it heads. The same company rule stands in kContaDaEmpresa, which the lookup
        // uses; if the two differ, the search can offer an account the lookup then refuses.
        const kv::Variant conta = abrePesquisa(
            S("SELECT cc.Descricao \"Descrição\", cc.conta \"Conta\" FROM KARVO_FIS.conta_contabil cc "
              "WHERE cc.ativa = 1 AND cc.visivel_financeiro = 1 AND (cc.codigo_empresa = %1 OR cc.codigo_empresa IN "
              "(SELECT e.codigo_empresa FROM KARVO_FIS.filial e WHERE e.codigo_empresa_filial = %1)) "
              "AND KARVO_FIS.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")
                .arg(empresa),
            2, 2, 1);
        if (conta.isNullOrEmpty())
            return;
        poe(f, "CONTA", conta);
        // This lookup is contaStAntecipado, so a picked account is checked again, and its id, name
        // and cost object are set as for a typed one.
        e().runLookup(S("DBEdit85"));
    }

    // b_objeto_custo: the active cost objects, restricted to the account's own
    // when it allows more than one.
    void pesquisaObjetoStAntecipado()
    {
        foca(f, "DBEdit86");
        // Refreshes the query for the account in the row, since both the choice of SQL and the
        // account code put into it come from there.
        if (unificado())
            verificaContaContabilStAntecipado();
        QString sql;
        // Without the unified chart the query is not consulted at all, because the first test
        // already decides. With it, counts 0 and 1 give the full active list, and from 2 on only
        // the account's own objects are offered.
        if (!unificado() || primeiro(*contaContabilAnt, "possui_objeto_custo") <= 1)
            sql = S("SELECT Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM KARVO_GER.OBJETO_CUSTO "
                    "WHERE Ativo = 1");
        else
            sql = S("SELECT T.Descricao \"Descrição\", T.Codigo_Objeto_Custo \"Código\" FROM KARVO_GER.OBJETO_CUSTO T "
                    "WHERE T.ATIVO = 1 AND EXISTS (SELECT 1 FROM KARVO_FIS.conta_contabil_objeto_custo co "
                    "WHERE co.codigo_objeto_custo = t.codigo_objeto_custo AND co.codigo_conta_contabil = %1) "
                    "ORDER BY \"Código\"")
                      .arg(kv::wholeNumberText(primeiro(*contaContabilAnt, "codigo_conta_contabil")));
        const kv::Variant objeto = abrePesquisa(sql, 2, 2, 1);
        if (objeto.isNullOrEmpty())
            return;
        poe(f, "OBJETO_CUSTO_ICMSST_ANT", objeto);
        e().runLookup(S("DBEdit86"));
    }

    // "Dias para o Vencimento" shows only for a separate receivable title.
    void tituloSeparado(bool marcado)
    {
        // The days are emptied before the field is hidden, so no value is left in the row that the
        // user can no longer see. Marking the box only shows the field.
        if (!marcado) {
            poe(f, "DIA_VENCIMENTO_TITULO", kv::Variant::null());
        }
        f.setVisibleByName(S("Label106"), marcado);
        f.setVisibleByName(S("DBEdit98"), marcado);
    }

    void incluiAntecipado(bool marcado)
    {
        // Switching the anticipated tax on changes nothing here; the dependent box becomes
        // available through the switch table.
        if (marcado)
            return;
        // The separate title makes no sense without the anticipated tax, so its flag goes back to
        // 0. tituloSeparado is called directly, so clearing and hiding the days does not hang on
        // the box reporting a click.
        poe(f, "GERAR_TITULO_RECEBER_SEPARADO", kv::Variant(0));
        tituloSeparado(false);
    }

    // Needs the tab's widgets to exist already, since it looks them up by name.
    void afterBuild()
    {
        // The captions get names here because they are later addressed by them: tituloSeparado
        // hides "Label106" together with its edit, which works only once this has run.
        nomeiaRotulo(f, "DBEdit14", "Label18");
        nomeiaRotulo(f, "DBEdit98", "Label106");
        // These three searches build or check their SQL against the row at the moment of the
        // click, so they are connected here and do not appear in the search table.
        aoClicar(f, "SpeedButton6", [this] { pesquisaObjetoIcms(); });
        aoClicar(f, "b_empenho_ant", [this] { pesquisaContaStAntecipado(); });
        aoClicar(f, "b_objeto_custo", [this] { pesquisaObjetoStAntecipado(); });
        // The suppliers by state of the anticipated tax, in their own dialog.
        QWidget *grupo = e().widget(S("gbxTituloPagar"));
        // The group box becomes the button's parent and owns it. The section "gbxTituloPagar" must
        // have been built, as its layout is used next.
        auto *uf = new kv::SpeedButton(S("b_configurarUF"), S("&Configurar por UF..."),
                                       S("Abre tela de Configuração de fornecedor por UF"), grupo);
        if (auto *form = qobject_cast<QFormLayout *>(grupo->layout()))
            form->addRow(S("Fornecedor"), uf);
        // Connected after the button is created, because the connection is made by name.
        aoClicar(f, "b_configurarUF", [this] {
            // When no dialog comes back, nothing is opened.
            if (QDialog *d = f.subDialogParaGravar(S(sales::subdialogos::kFornecedorUF)))
                sales::subdialogos::executa(*d);
        });
    }
};

} // namespace

Tab icms(TF_ParametrosVendaDetalhe &f)
{
    auto a = std::make_shared<Icms>(Icms{f});
    // The queries are created before the tables below, whose callbacks use them without testing
    // for null.
    a->contaContabil = f.novaLista("Q_ContaContabil", sqlContaContabil());
    a->contaContabilAnt = f.novaLista("Q_ContaContabilAnt", sqlContaContabilAnt());

    Tab t;
    t.name = S("TabSheet8");
    t.caption = S("ICMS");
    t.sections = {
        grupo("gbxGuiaIcms", "Parâmetros para Pagamento da Guia de ICMS"),
        grupo("GroupBox20", "Parâmetros para ICMS-ST Antecipado"),
        grupo("gbxTituloPagar", "Dados do Título a Pagar", "GroupBox20"),
        grupo("gbxTituloReceber", "Dados do Título a Receber", "GroupBox20"),
    };
    t.fields = {
        codigoDaTabela("gbxGuiaIcms", "Fornecedor", "FORNECEDOR_ICMS", "DBEdit12", "SpeedButton3"),
        codigoDaTabela("gbxGuiaIcms", "Empenho", "EMPENHO_ICMS", "DBEdit14", "SpeedButton4"),
        codigoDaTabela("gbxGuiaIcms", "Objeto de Custo", "OBJETO_CUSTO_ICMS", "DBEdit15", "SpeedButton6"),
        codigo("gbxGuiaIcms", "Espécie Titulo", "CODIGO_ESPECIE", "DBEdit17", "SpeedButton7", "DESCRICAO_ESPECIE_ICMS"),
        codigo("gbxTituloPagar", "Conta Contábil", "CONTA", "DBEdit85", "b_empenho_ant", "NOME_CONTA_ICMS_ANT"),
        codigo("gbxTituloPagar", "Espécie Título", "CODIGO_ESPECIE_ANT", "DBEdit87", "b_especie_ant",
               "DESCRICAO_ESPECIE_ANT"),
        codigoDaTabela("gbxTituloPagar", "Objeto de Custo", "OBJETO_CUSTO_ICMSST_ANT", "DBEdit86", "b_objeto_custo"),
        codigoDaTabela("gbxTituloPagar", "Empresa Local", "EMPRESA_LOCAL_ICMSST_ANT", "DBEdit88", "b_empresaLocal"),
        caixa("gbxTituloReceber", "Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)",
              "GERAR_TITULO_RECEBER_SEPARADO", "DBCheckBox68"),
        edit("gbxTituloReceber", "Dias para o Vencimento", "DIA_VENCIMENTO_TITULO", "DBEdit98"),
    };
    // EmptyCode::LookUp is set for CONTA and EMPRESA_LOCAL_ICMSST_ANT, the others keep an empty
    // code. For CONTA it lets an emptied field reach contaStAntecipado, whose empty branch clears
    // the cost object and names. CONTA is also read as text, since an account number such as
    // "1.01.002" is no number.
    t.lookups = {
        {.control = S("DBEdit12"),
         .column = S("FORNECEDOR_ICMS"),
         .onEmpty = EmptyCode::Keep,
         .custom = [a](const kv::Variant &code) { a->fornecedor(code); }},
        {.control = S("DBEdit14"),
         .column = S("EMPENHO_ICMS"),
         .onEmpty = EmptyCode::Keep,
         .custom = [a](const kv::Variant &code) { a->empenho(code); }},
        daTabela("DBEdit15", EmptyCode::Keep),
        {.control = S("DBEdit17"),
         .column = S("CODIGO_ESPECIE"),
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_ICMS")}},
        {.control = S("DBEdit85"),
         .column = S("CONTA"),
         .readsText = true,
         .onEmpty = EmptyCode::LookUp,
         .custom = [a](const kv::Variant &text) { a->contaStAntecipado(text); }},
        {.control = S("DBEdit87"),
         .column = S("CODIGO_ESPECIE_ANT"),
         .onEmpty = EmptyCode::Keep,
         .steps = {busca("KARVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_ANT")}},
        daTabela("DBEdit86", EmptyCode::Keep),
        daTabela("DBEdit88", EmptyCode::LookUp),
    };
    // One statement serves both title-species searches, the guide's and the anticipated tax's.
    const char *especies = "SELECT codigo_especie \"Espécie Titulo\", descricao \"Descrição\" "
                           "FROM KARVO_FIN.especie_titulo";
    // Only searches with a fixed statement stand here. SpeedButton6, b_empenho_ant and
    // b_objeto_custo depend on the row and are connected in afterBuild.
    t.searches = {
        {S("SpeedButton3"), S("DBEdit12"), S("FORNECEDOR_ICMS"),
         S("SELECT F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\" FROM KARVO_MAT.fornecedor F "
           "JOIN KARVO_VEN.v_entidade e ON e.id_entidade = F.id_entidade WHERE F.situacao = 'A'"),
         false, 1, 2, 1},
        {S("SpeedButton4"), S("DBEdit14"), S("EMPENHO_ICMS"),
         S("SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM KARVO_GER.empenho "
           "WHERE ativo = 1 AND tipo_empenho_financeiro = 1"),
         false, 1, 2, 2},
        {S("SpeedButton7"), S("DBEdit17"), S("CODIGO_ESPECIE"), S(especies), false, 1, 1, 2},
        {S("b_especie_ant"), S("DBEdit87"), S("CODIGO_ESPECIE_ANT"), S(especies), false, 1, 1, 2},
        {S("b_empresaLocal"), S("DBEdit88"), S("EMPRESA_LOCAL_ICMSST_ANT"),
         S("SELECT codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" FROM KARVO_FIS.empresa "
           "WHERE codigo_empresa IN (SELECT codigo_empresa FROM KARVO.empresas_permitidas)"),
         false, 1, 1, 2},
    };
    // The two boxes are nested: the first governs DBCheckBox68 and resets it when unmarked, and
    // DBCheckBox68 in turn shows or hides the days to the due date.
    t.switches = {
        {.box = S("DBcheckIncluiICMSAntecipado"),
         .dependents = {S("DBCheckBox68")},
         .onClick = [a](bool marcado) { a->incluiAntecipado(marcado); }},
        {.box = S("DBCheckBox68"), .dependents = {}, .onClick = [a](bool marcado) { a->tituloSeparado(marcado); }},
    };
    // Entry points by name for the two account checks. Unlike the lookups they do not test
    // unificado(), so that decision lies with whoever runs them.
    t.routines = {
        {S("verifica_conta_contabil"), [a] { a->verificaContaContabil(); }},
        {S("verifica_conta_contabil_st_antecipado"), [a] { a->verificaContaContabilStAntecipado(); }},
    };
    // Names of controls that afterBuild creates or names by hand, and which therefore do not come
    // from the field table.
    t.handMade = {"Label18", "b_configurarUF", "Label106"};
    t.afterBuild = [a](QWidget *) { a->afterBuild(); };
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
