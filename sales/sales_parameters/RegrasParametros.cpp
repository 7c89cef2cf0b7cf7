/*
 * Checks and completes one row of sales parameters around its save: typed codes become stored ids,
 * dependent columns are filled or cleared, and a broken rule stops the work by throwing kv::Abort.
 * The three entry points, regrasAntesDoBloco, regrasSafeTrace and regrasAposBloco, each wrap the
 * dataset and the editor in a Linha and run their rules from top to bottom. Order matters, because
 * later rules read columns that earlier ones wrote and the first refusal hides those after it.
 * Values written before a refusal stay in the dataset, as nothing here undoes them. Database
 * lookups go through Consulta or RotinasXE.
 */
#include "sales/sales_parameters/RegrasParametros.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/VerticalGrid.h"
#include "sales/sales_parameters/LinhaParametros.h"
#include "sales/shell/Conversoes.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace sales::parametros {

namespace {

// Picks the dialog that shows a message. The kind has no effect on the save: recusa throws for
// each of the three.
enum class Tipo { Erro, Aviso, Simples };

// For literals with accents, which are UTF-8 in the source; read as Latin-1 they would come out
// garbled. Names of controls, columns and parameters are plain ASCII, so they go through
// fromLatin1 elsewhere.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Where a refusal takes the user: tabs to show (page control, page caption),
// then the control to focus, or a row of a vertical grid.
struct Foco {
    // Looked up by object name in the editor's window. Left null, only the tabs are switched and
    // no control is focused.
    const char *controle = nullptr;
    // Pairs are applied in order, so an outer page control goes before the one nested in its page.
    std::vector<std::pair<const char *, const char *>> abas = {};
    // Has no effect when the control found is not a kv::VerticalGrid.
    const char *linhaGrade = nullptr; // the control is then the grid
};

// The row with the editor it is saved from.
class Linha : public LinhaParametros {
public:
    // Keeps a reference to the editor, not a copy, so the Editor must outlive the Linha. The entry
    // points meet this by making the Linha a local.
    Linha(kv::Dataset &ds, const Editor &editor) : LinhaParametros(ds), editor_(editor) {}

    const Editor &editor() const { return editor_; }

    // Shows the message, takes the user to the control, stops the save.
    [[noreturn]] void recusa(Tipo tipo, const QString &texto, const Foco &foco = {}) const
    {
        // The three steps depend on their order: the throw ends the function, so the message and
        // the move to the control have to come before it.
        mostra(tipo, texto);
        leva(foco);
        // Callers rely on this never returning. despesaDeCredito dereferences its optional and
        // bloqueioDevolucao reads query columns right after a possible refusal, with no else
        // branch.
        throw kv::Abort();
    }
    // Separate from recusa so that a rule can warn and let the save go on, as tipoCadastro does
    // when the user lacks the permission.
    static void mostra(Tipo tipo, const QString &texto)
    {
        switch (tipo) {
        case Tipo::Erro: kv::dialogs().error(texto); break;
        case Tipo::Aviso: kv::dialogs().warning(texto); break;
        case Tipo::Simples: kv::dialogs().plain(texto); break;
        }
    }
    // Works in three stages: tabs named by caption, then the control with the tabs around it, then
    // the grid row. A missing window ends it at once and a missing control ends it after the tabs,
    // without an error, so the refusal that called it still reaches its throw.
    void leva(const Foco &foco) const
    {
        QWidget *janela = editor_.janela;
        if (!janela)
            return;
        // Pages are matched by their exact visible caption, accents included. If a caption changes
        // on the form, the entry here no longer matches and that tab simply stays where it was.
        for (const auto &[paginas, legenda] : foco.abas)
            if (auto *pc = janela->findChild<QTabWidget *>(QString::fromLatin1(paginas)))
                for (int i = 0; i < pc->count(); ++i)
                    if (pc->tabText(i) == u(legenda))
                        pc->setCurrentIndex(i);
        if (!foco.controle)
            return;
        QWidget *w = janela->findChild<QWidget *>(QString::fromLatin1(foco.controle));
        if (!w)
            return;
        // Comes before the visibility test below, because a control on a page that is not showing
        // counts as invisible until its tabs are switched.
        levaAoControle(w);
        // A control that is disabled or still hidden cannot take the focus, so its grid row is not
        // selected either.
        if (!w->isEnabled() || !w->isVisible())
            return;
        // Both the cast and the row lookup may give null; in that case the grid keeps the focused
        // row it had.
        if (foco.linhaGrade)
            if (auto *grade = qobject_cast<kv::VerticalGrid *>(w))
                if (kv::VerticalGridRow *r = grade->row(QString::fromLatin1(foco.linhaGrade)))
                    grade->setFocusedRow(r);
    }
    // The control of the editor has the focus.
    bool temFoco(const char *controle) const
    {
        // False as well when there is no window or no such control, so a caller without a form
        // falls through to the full refusal message.
        QWidget *w = editor_.janela ? editor_.janela->findChild<QWidget *>(QString::fromLatin1(controle)) : nullptr;
        return w && w->hasFocus();
    }
    // The text a control of the editor shows ("" without one).
    QString textoDe(const char *controle) const
    {
        // Finds only QLineEdit controls. A control of another class under the same name gives the
        // empty text, as a missing one does.
        if (editor_.janela)
            if (auto *e = editor_.janela->findChild<QLineEdit *>(QString::fromLatin1(controle)))
                return e->text();
        return {};
    }

private:
    // Not owned; see the constructor for the lifetime it needs.
    const Editor &editor_;
};

// A query on the library's connection, its values bound by name.
class Consulta {
public:
    // Order of use: construct with the SQL pieces, bind the parameters, then call temLinha or
    // executa. Columns may be read only after temLinha has answered true.
    explicit Consulta(const QStringList &sql) : q_(QString::fromLatin1(TGlobal_Library::DatabaseName))
    {
        q_.setSql(sql);
    }
    // Returns the object itself so that a query can be built, bound and tested in one expression;
    // the temporary lives until that expression ends.
    Consulta &bind(const char *nome, const kv::Variant &v)
    {
        q_.paramByName(QString::fromLatin1(nome)).setValue(v);
        return *this;
    }
    // Ids travel as double throughout these rules. A double holds whole numbers exactly up to
    // 2^53, so an id below that reaches the database unchanged.
    Consulta &bindNum(const char *nome, double v)
    {
        q_.paramByName(QString::fromLatin1(nome)).setAsFloat(v);
        return *this;
    }
    // Opens it: true when it has a row.
    bool temLinha()
    {
        // Nothing in this class moves to a next row, so when several rows match, the one current
        // after opening is the one read.
        q_.open();
        return !q_.isEmpty();
    }
    // The column must be one that the SELECT returns, by name or alias. The reference belongs to
    // the query, so copy the value out if it has to outlive the Consulta.
    kv::Field &operator[](const char *coluna) { return *q_.fieldByName(QString::fromLatin1(coluna)); }
    // For statements that give no rows, such as the customer update in regrasSafeTrace.
    void executa() { q_.execSQL(); }

private:
    kv::Query q_;
};

} // namespace

// Climbs from the control to the window, noting each tab widget that has the control on one of its
// pages, then switches them from the outermost inwards. With a control on page B of inner tabs
// that sit on page A of outer tabs, the list is (inner, B), (outer, A), and walking it backwards
// shows A and then B.
void levaAoControle(QWidget *controle)
{
    if (!controle)
        return;
    // The outer tabs first, so that the inner ones become visible.
    std::vector<std::pair<QTabWidget *, QWidget *>> abas;
    // QTabWidget keeps its pages in an internal stack, so the parent of a page is the stack and
    // the tab widget is the grandparent. The indexOf test drops other widgets at that same depth,
    // for example a button inside the tab bar.
    for (QWidget *w = controle; w; w = w->parentWidget()) {
        QWidget *pilha = w->parentWidget();
        if (auto *tabs = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr)
            if (tabs->indexOf(w) >= 0)
                abas.emplace_back(tabs, w);
    }
    // The climb stored the innermost tabs first, hence the reverse walk.
    for (auto it = abas.rbegin(); it != abas.rend(); ++it)
        it->first->setCurrentWidget(it->second);
    // Tested only now, because the switches above can turn a hidden control into a visible one.
    if (controle->isEnabled() && controle->isVisible())
        controle->setFocus();
}

namespace {

// --- kinds of rules ------------------------------------------------------------------------

// A value required while a switch is on (no switch: always).
struct Obrigatorio {
    const char *chave; // nullptr: always
    // The column that must not be null.
    const char *coluna;
    const char *mensagem;
    // The defaults let short tables, such as the stock rules in regrasAntesDoBloco, leave out the
    // kind and the place to go.
    Tipo tipo = Tipo::Erro;
    Foco foco = {};
};

// The null chave is tested first, so ligado is never called with it. The column is tested with
// nulo, not vazio; rules that also turn down an empty text or a zero are written out where they
// apply.
void exige(const Linha &l, const Obrigatorio &r)
{
    if ((!r.chave || l.ligado(r.chave)) && l.nulo(r.coluna))
        l.recusa(r.tipo, u(r.mensagem), r.foco);
}

// A code typed in the editor translated into the id the row stores: null
// when the code is empty or unknown.
struct Traducao {
    // The row's column that receives the id, or null.
    const char *destino;
    // The table searched; campo is the column in it that holds the id.
    const char *tabela;
    const char *campo;
    // The column of that table compared with the typed code.
    const char *chave;
    // The row's column with the typed code. For the first entry of kSituacoes, the code in
    // CODIGO_SITUACAO is searched in KARVO_FIN.SITUACAO_CLIENTE, and the
    // SEQUENCIAL_SITUACAO_CLIENTE found goes to SITUACAO_CLIENTE_AUTO_BLOQUEIO.
    const char *origem;
};

// Starts from null and replaces it only when the lookup succeeds. An unknown code is not refused
// here, so a rule that must turn one down makes its own lookup, as the issuer and the reversal
// species do.
void traduz(const Linha &l, const Traducao &t)
{
    kv::Variant id = kv::Variant::null();
    if (!l.vazio(t.origem)) {
        const kv::Variant achado =
            RotinasXE::BuscaValor(u(t.tabela), u(t.campo), u(t.chave), QString(), l.valor(t.origem));
        // Keeps a failed lookup apart from an id. VariantParaFloat answers 0 for what it cannot
        // read, so without this test a missing code would be stored as id 0 instead of null.
        if (!achado.isNullOrEmpty() && !achado.toString().isEmpty())
            id = kv::Variant(VariantParaFloat(achado));
    }
    // Written in both cases, so an id left from an earlier code does not survive once the code is
    // emptied or changed to an unknown one.
    l.poe(t.destino, id);
}

// Codes typed in the editor, into the ids the row stores.
const Traducao kSituacoes[] = {
    {"SITUACAO_CLIENTE_AUTO_BLOQUEIO", "KARVO_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO",
     "CODIGO_SITUACAO"},
    {"SITUACAO_CLIENTE_DESBLOQUEADO", "KARVO_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO",
     "CODIGO_SITUACAO_DESBLOQUEIO"},
    {"SITUACAO_CLIENTE_INATIVO", "KARVO_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO",
     "CODIGO_SITUACAO_INATIVO"},
    {"SITUACAO_CLIENTE_PRECADASTRADO", "KARVO_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO",
     "COD_SIT_CLI_PRECAD"},
};
// The same lookup three times, with a different typed column and destination. The ICMS-ST account
// is not in this table because its search also depends on the company; contaIcmsStAntecipado
// handles it.
const Traducao kEspeciesEConta[] = {
    {"ESPECIE_TITULO_ICMS", "KARVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
     "CODIGO_ESPECIE"},
    {"ESPECIE_TITULO_ICMSST_ANT", "KARVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
     "CODIGO_ESPECIE_ANT"},
    {"ESPECIE_TITULO_MEIA_NOTA", "KARVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
     "CODIGO_ESPECIE_MEIA_NOTA"},
};

// The ICMS-ST account: the number is the row's company's account (or
// that of a company it heads), as the editor lists and checks it; another
// company's account of the same number is not taken.
void contaIcmsStAntecipado(const Linha &l)
{
    // Stays null when no number is typed or no account matches; as in traduz, nothing is refused
    // at this point.
    kv::Variant id = kv::Variant::null();
    if (!l.vazio("CONTA")) {
        // Besides the row's own company, this takes accounts of a company that FILIAL pairs with
        // the row's company in CODIGO_EMPRESA_FILIAL. The ORDER BY makes the choice repeatable: if
        // accounts 40 and 75 both carry the number, 40 is taken, whichever of the accepted
        // companies owns it.
        Consulta q({u("SELECT c.CODIGO_CONTA_CONTABIL FROM KARVO_FIS.CONTA_CONTABIL c"),
                    u(" WHERE c.CONTA = :CONTA AND (c.CODIGO_EMPRESA = :CODIGO_EMPRESA OR c.CODIGO_EMPRESA IN"),
                    u("       (SELECT e.CODIGO_EMPRESA FROM KARVO_FIS.FILIAL e WHERE e.CODIGO_EMPRESA_FILIAL = "
                      ":CODIGO_EMPRESA))"),
                    u(" ORDER BY c.CODIGO_CONTA_CONTABIL")});
        // Compared as text, so blanks typed around the number are cut off first.
        q.bind("CONTA", kv::Variant(l.campo("CONTA").asString().trimmed()));
        // The SQL names this parameter twice; it is bound once, by name.
        q.bindNum("CODIGO_EMPRESA", l.num("CODIGO_EMPRESA"));
        if (q.temLinha())
            id = kv::Variant(q["CODIGO_CONTA_CONTABIL"].asFloat());
    }
    // Also clears the former id when the number is empty or not found.
    l.poe("CONTA_CONTABIL_ICMSST_ANT", id);
}
// Stands alone because regrasAntesDoBloco translates it later than the other codes, after the
// ICMS-ST group has been checked.
const Traducao kCategoriaViagem = {"ID_CATEGORIA_VIAGEM", "KARVO_FRO.CATEGORIA_VIAGEM", "ID_CATEGORIA_VIAGEM", "CODIGO",
                                   "CODIGO_CATEGORIA_VIAGEM"};

// A code that must name an active row of another table (the query answers
// the state, no row: not active).
struct Ativo {
    // The row's column with the id to check. planoUnificado skips it when null, so an unfilled one
    // is accepted.
    const char *coluna;
    const char *mensagem;
};

// Entry categories must be active.
const Ativo kCategoriasEntrada[] = {
    {"CATEGORIA_FRETE_VENDA", "Categoria de Entrada de venda não está ativa! "},
    {"CATEGORIA_FRETE_TRANSFERENCIA", "Categoria de Entrada de transferência não está ativa! "},
    {"CATEGORIA_ENTRADA", "Categoria de Entrada não está ativa! "},
};

// Commitments must be visible to finance.
const Ativo kEmpenhos[] = {
    {"EMPENHO_ICMS", "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                     "cadastro de Plano de Contas! "},
};
// A list of its own because planoUnificado runs it after the entry categories. Joining it to
// kEmpenhos would change which message the user sees first when several accounts are wrong.
const Ativo kEmpenhosFrete[] = {
    {"EMPENHO_FRETE", "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
                      "no cadastro de Plano de Contas! "},
    {"EMPENHO_RECEBER_DE_FRETE",
     "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É necessário "
     "configurá-la no cadastro de Plano de Contas! "},
    {"EMPENHO_RECEBER_FE_FRETE",
     "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É necessário "
     "configurá-la no cadastro de Plano de Contas! "},
};

// Both conditions are in the WHERE clause, so an unknown commitment, an inactive one and one that
// is not financial all give false. The messages of kEmpenhos and kEmpenhosFrete are worded to
// cover these cases together.
bool empenhoFinanceiro(double codigo)
{
    return Consulta({u("/*PRG #4511*/ SELECT CODIGO_EMPENHO FROM KARVO_GER.EMPENHO"),
                     u(" WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1 AND CODIGO_EMPENHO = :CODIGO_EMPENHO")})
        .bindNum("CODIGO_EMPENHO", codigo)
        .temLinha();
}

bool categoriaEntradaAtiva(double categoria)
{
    Consulta q({u("/*PRG #4511*/ SELECT ATIVA FROM KARVO_MAT.CATEGORIA_NOTA_ENTRADA"),
                u(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA")});
    q.bindNum("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
    // The && keeps ATIVA from being read when the query gave no row.
    return q.temLinha() && q["ATIVA"].asFloat() != 0;
}

// True when the cost object is active and CONTA_CONTABIL_OBJETO_CUSTO links it to the account. The
// object comes as a Variant so that it can be null: in SQL an equality with NULL is never true, so
// no object means not permitted. That makes the object required for accounts that have a list of
// them.
bool objetoCustoPermitido(double conta, const kv::Variant &objeto)
{
    return Consulta({u("/*PRG #4511*/ SELECT O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\""),
                     u("  FROM KARVO_GER.OBJETO_CUSTO O"), u(" WHERE O.ATIVO = 1"),
                     u("   AND EXISTS (SELECT 1 FROM KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO C"),
                     u("                WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
                     u("                  AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)"),
                     u("   AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo")})
        .bindNum("codigo_conta_contabil", conta)
        .bind("codigo_objeto_custo", objeto)
        .temLinha();
}

// The expense type of a code: its id, description and kind; nothing when unknown.
struct TipoDespesa {
    // Kept as a Variant, so it goes to the row as the database gave it.
    kv::Variant sequencial;
    // Only the toll expense in regrasAposBloco stores this; the other callers take just the id.
    QString descricao;
    // Compared with "C", the kind that despesaDeCredito accepts.
    QString tipo;
};

std::optional<TipoDespesa> tipoDespesa(const kv::Variant &codigo)
{
    Consulta q({u("/*PRG #4511*/ SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA"),
                u("  FROM KARVO_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = :CODIGO_DESPESA")});
    // Bound as text, whatever type the row's column has.
    q.bind("CODIGO_DESPESA", kv::Variant(codigo.toString()));
    if (!q.temLinha())
        return std::nullopt;
    // Copies the values out, since the query ends with this function.
    return TipoDespesa{q["SEQUENCIAL_TIPO_DESPESA"].value(), q["DESCRICAO"].asString(), q["TIPO_DESPESA"].asString()};
}

// A credit expense type for the code, or the refusal: the two columns given
// are cleared and the user taken to the control.
TipoDespesa despesaDeCredito(const Linha &l, const char *codigo, const char *naoCadastrada,
                             std::initializer_list<const char *> limpar, const Foco &foco)
{
    // Two failures share one path: a code that does not exist and a type of another kind. They
    // differ only in the message.
    const std::optional<TipoDespesa> t = tipoDespesa(l.valor(codigo));
    if (!t || t->tipo != QLatin1String("C")) {
        // Must come before the refusal, which throws. Callers list the description and the id
        // here, not the typed code, so the user finds the code still there to correct.
        for (const char *c : limpar)
            l.limpa(c);
        l.recusa(Tipo::Aviso,
                 t ? u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.") : u(naoCadastrada),
                 foco);
    }
    // Reached only with a value, because the branch above ends in a throw.
    return *t;
}

// A new row names a company that has no row yet: the table's key would refuse
// it with the database's own words.
void empresaNova(const Linha &l)
{
    // A row being edited is already in the table and would find itself in the query below.
    if (!l.novo())
        return;
    // Checked before the query, because without a company there is nothing to search for.
    if (l.vazio("CODIGO_EMPRESA"))
        l.recusa(Tipo::Aviso, u("Informe a \"Empresa\" dos parâmetros, no alto da janela."), {"DBLookupComboBox1"});
    const double empresa = l.num("CODIGO_EMPRESA");
    // No row found is the good case and ends the rule; the rest only builds the refusal.
    if (!Consulta({u("SELECT CODIGO_EMPRESA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")})
             .bindNum("CODIGO_EMPRESA", empresa)
             .temLinha())
        return;
    // Fetched just for the message. When the name is empty the dash goes too: "A empresa 3 - NOME
    // já tem" becomes "A empresa 3 já tem".
    const QString nome = RotinasXE::BuscaValor(u("KARVO_FIS.EMPRESA"), u("RAZAO_SOCIAL"), u("CODIGO_EMPRESA"),
                                               QString(), kv::Variant(empresa))
                             .toString();
    // The cast to qint64 matters: arg with a double uses a general format with six digits, which
    // would show company 12345678 as 1.23457e+07.
    l.recusa(Tipo::Aviso,
             u("A empresa %1%2 já tem Parâmetros de Vendas cadastrados. Escolha outra empresa ou altere os parâmetros "
               "dela na lista.")
                 .arg(qint64(empresa))
                 .arg(nome.isEmpty() ? QString() : u(" - ") + nome),
             {"DBLookupComboBox1"});
}

// The issuer of CT-e: the entity of a carrier that issues them.
kv::Variant emitente(const Linha &l)
{
    // The condition argument carries the join and the carrier's flag, so an entity that exists but
    // issues no CT-e gives the same empty answer as an unknown code. Both the issuer rule in
    // regrasAntesDoBloco and entidadesAtivas use it, so they agree on who counts as an issuer.
    return RotinasXE::BuscaValor(
        u("KARVO_VEN.ENTIDADE E, KARVO_VEN.TRANSPORTADORA TR"), u("E.ID_ENTIDADE"), u("E.CODIGO_ENTIDADE"),
        u("E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1"), l.valor("CODIGO_EMITENTE"));
}

// The entities behind the row's partners must be active.
struct Entidade {
    // The row's column that names the partner.
    const char *coluna;
    const char *tabela; // nullptr: the issuer of CT-e
    // The column of tabela that holds the partner's entity id.
    const char *id;
    // The column of tabela matched with the value in coluna.
    const char *chave;
    const char *mensagem;
};

// The first inactive partner in this order gives the message, and the check stops there. To cover
// another partner, add an entry; the loop in entidadesAtivas needs no change.
const Entidade kEntidades[] = {
    {"SEQUENCIAL_TRANSPORTADORA", "KARVO_VEN.TRANSPORTADORA", "id_entidade", "SEQUENCIAL_TRANSPORTADORA",
     "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"TRANSPORTADORA_TRANSFERENCIA", "KARVO_VEN.TRANSPORTADORA", "id_entidade", "SEQUENCIAL_TRANSPORTADORA",
     "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
     "Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_TITULO_FRETE", "KARVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
     "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_IMPORT_FRETE", "KARVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
     "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_AGENTE_RECEBER_FRETE", "KARVO_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE",
     "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_EMITENTE", nullptr, nullptr, nullptr,
     "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_ICMS", "KARVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
     "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_FRETE", "KARVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
     "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
};

void entidadesAtivas(const Linha &l)
{
    for (const Entidade &e : kEntidades) {
        // Zero counts as no partner, just like null.
        if (l.nulo(e.coluna) || l.num(e.coluna) == 0)
            continue;
        // The issuer has no single table to search, so it goes through emitente, which joins two.
        const kv::Variant id =
            e.tabela ? RotinasXE::BuscaValor(u(e.tabela), u(e.id), u(e.chave), QString(), l.valor(e.coluna))
                     : emitente(l);
        // A partner whose entity is not found becomes id 0 and is still put to EntidadeAtiva,
        // whose answer decides. No control is given for the refusal: the user stays where he was
        // and the message says what to correct.
        if (RotinasXE::EntidadeAtiva(VariantParaFloat(id)) == 0)
            l.recusa(Tipo::Erro, u(e.mensagem));
    }
}

// The reception layouts must be active.
struct Layout {
    // The row's column with the layout's id.
    const char *coluna;
    const char *nome;
    // Serves twice: its text goes into the message and the user is taken to it.
    const char *controle;
};

const Layout kLayoutsRecepcao[] = {
    {"ID_LAYOUT_TESTEIRA_RECEPCAO", "Layout Testeira", "dbLayoutTesteira"},
    {"ID_LAYOUT_TENDAL_RECEPCAO", "Layout Tendal", "dbLayoutTendal"},
};

// An order category changed (or new) must be active.
void categoriaPedido(const Linha &l, const char *coluna, Foco foco)
{
    // An existing row whose category was not touched passes without a check, so a category
    // deactivated later does not block changes to other parameters.
    if (!l.novo() && !l.mudou(coluna))
        return;
    if (!RotinasXE::CategoriaAtiva(l.num(coluna))) {
        // Unlike recusa, this shows no message of its own; it only leads to the control and stops
        // the save.
        l.leva(foco);
        throw kv::Abort();
    }
}

// A rural-producer series must lie between 920 and 969; a text that is no
// number lies outside.
void serieProdutorRural(const Linha &l, const char *coluna, const char *mensagem)
{
    // The series is optional.
    if (l.vazio(coluna))
        return;
    // toInt sets ok to false for text that is not a whole number or does not fit an int. So " 925
    // " is trimmed and accepted, 920 and 969 pass as the ends of the range, and "919", "970" and
    // "92A" are refused.
    bool ok = false;
    const int serie = l.campo(coluna).asString().trimmed().toInt(&ok);
    if (!ok || serie < 920 || serie > 969)
        l.recusa(Tipo::Erro, u(mensagem));
}

// Shared by two refusals in grupoIcmsSt: an incomplete group, and an account without a cost object
// under the chart that is not unified.
const char kMsgGrupoIcmsSt[] = "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado "
                               "estiver preenchido, os demais também deverão conter valores! ";

// The ICMS-ST advance payment group.
void grupoIcmsSt(const Linha &l)
{
    // Company 2 with no account and no species makes algum and falta both true and is refused; a
    // group left wholly empty makes only falta true and passes. A 0 in the company or the account
    // counts neither as filled, which needs more than 0, nor as missing, which needs null.
    const bool algum = l.num("EMPRESA_LOCAL_ICMSST_ANT") > 0 || l.num("CONTA") > 0 || !l.vazio("CODIGO_ESPECIE_ANT");
    const bool falta = l.nulo("EMPRESA_LOCAL_ICMSST_ANT") || l.nulo("CONTA") || l.vazio("CODIGO_ESPECIE_ANT");
    if (algum && falta)
        l.recusa(Tipo::Erro, u(kMsgGrupoIcmsSt));
    const int plano = l.editor().planoContasUnificado;
    // With planoContasUnificado at 0 an account is enough to make the cost object required. With
    // 1, the account's own settings decide, further down.
    if (plano == 0 && !l.nulo("CONTA") && l.nulo("OBJETO_CUSTO_ICMSST_ANT"))
        l.recusa(Tipo::Erro, u(kMsgGrupoIcmsSt));
    // The account's settings come from the row on which the editor's own query stands, not from a
    // new search.
    kv::Query *ant = l.editor().lista("Q_ContaContabilAnt");
    // Without an open list that has a row, or without an account, there are no settings to read
    // and the remaining rules are skipped.
    if (!ant || !ant->active() || ant->isEmpty() || plano != 1 || l.nulo("CONTA"))
        return;
    // Asks only that an object be given; whether it suits the account is the next test.
    if ((*ant)[u("possui_centro_custo")].asFloat() == 1 && l.nulo("OBJETO_CUSTO_ICMSST_ANT"))
        l.recusa(Tipo::Erro, u("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da "
                               "Guia de ICMS-ST Antecipado! "));
    // Applies when the account has at least one cost object. A null object fails here too, since
    // objetoCustoPermitido finds no row for it.
    if ((*ant)[u("possui_objeto_custo")].asFloat() >= 1
        && !objetoCustoPermitido((*ant)[u("codigo_conta_contabil")].asFloat(), l.valor("OBJETO_CUSTO_ICMSST_ANT")))
        l.recusa(Tipo::Erro, u("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado "
                               "não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
}

// Accounts and categories of the unified chart of accounts.
void planoUnificado(const Linha &l)
{
    // These rules apply only when planoContasUnificado is 1; another value leaves accounts and
    // categories unchecked here.
    if (l.editor().planoContasUnificado != 1)
        return;
    // The editor may leave this callback unset. No result is read from it, so it can stop the save
    // only by throwing.
    if (l.editor().verificaContaContabil)
        l.editor().verificaContaContabil();
    // The same test as for the advance payment group, here on the account in Q_ContaContabil and
    // the object in OBJETO_CUSTO_ICMS.
    if (kv::Query *conta = l.editor().lista("Q_ContaContabil"); conta && conta->active() && !conta->isEmpty())
        if ((*conta)[u("possui_objeto_custo")].asFloat() >= 1
            && !objetoCustoPermitido((*conta)[u("codigo_conta_contabil")].asFloat(), l.valor("OBJETO_CUSTO_ICMS")))
            l.recusa(Tipo::Erro,
                     u("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    // The three loops run ICMS account, entry categories, then freight accounts, and that order
    // decides which message appears first.
    for (const Ativo &e : kEmpenhos)
        if (!l.nulo(e.coluna) && !empenhoFinanceiro(l.num(e.coluna)))
            l.recusa(Tipo::Erro, u(e.mensagem));
    for (const Ativo &c : kCategoriasEntrada)
        if (!l.nulo(c.coluna) && !categoriaEntradaAtiva(l.num(c.coluna)))
            l.recusa(Tipo::Erro, u(c.mensagem));
    for (const Ativo &e : kEmpenhosFrete)
        if (!l.nulo(e.coluna) && !empenhoFinanceiro(l.num(e.coluna)))
            l.recusa(Tipo::Erro, u(e.mensagem));
}

// Whether the company has agent-type permissions.
void permissaoAgente(const Linha &l)
{
    // VISUALIZAR_TIPO_AGENTE is derived, not typed: 1 when the editor's query finds a permission
    // for the company, 0 when it finds none. Without that query the column keeps its value.
    kv::Query *q = l.editor().lista("Q_Permissao_Agente");
    if (!q)
        return;
    // Closed first, because an open query would go on showing the rows of the former parameter.
    q->close();
    // The query's id_parametro receives the company code. It is searched with find, so a query
    // without that parameter is still opened.
    if (kv::Param *p = q->params().find(QStringLiteral("id_parametro")))
        p->setAsFloat(l.num("CODIGO_EMPRESA"));
    q->open();
    l.poe("VISUALIZAR_TIPO_AGENTE", kv::Variant(q->isEmpty() ? 0 : 1));
}

// The company's name, from the editor's list of companies.
void razaoSocial(const Linha &l)
{
    // Without an open list, or when the company is not in it, the row keeps the name it has. The
    // search moves the editor's own list, which stays on the company found.
    kv::Query *q = l.editor().lista("Q_Empresa");
    if (!q || !q->active() || q->isEmpty())
        return;
    // The row's own company, wherever the list stands.
    if (q->locate(QStringLiteral("CODIGO_EMPRESA"), l.valor("CODIGO_EMPRESA")))
        l.poe("RAZAO_SOCIAL", (*q)[QStringLiteral("nome")].value());
}

// The registration type typed, into its id; a change needs the
// user's permission (without it the id stays and the save goes on).
void tipoCadastro(const Linha &l)
{
    // The edit's text; without the edit, the column it is bound to.
    const bool temEdit =
        l.editor().janela && l.editor().janela->findChild<QLineEdit *>(QStringLiteral("DBEdittipocadastro"));
    // Trimmed because the text is compared exactly with the stored code further down.
    const QString codigo =
        (temEdit ? l.textoDe("DBEdittipocadastro") : l.campo("CODIGO_TIPO_CADASTRO").asString()).trimmed();
    // An emptied code clears the id and ends here, ahead of the lookup and the permission query.
    if (codigo.isEmpty()) {
        l.limpa("ID_TIPO_CADASTRO");
        return;
    }
    const kv::Variant id = RotinasXE::BuscaValor(u("KARVO_FIN.TIPO_CADASTRO"), u("ID_TIPO_CADASTRO"), u("Codigo"),
                                                 QString(), kv::Variant(codigo));
    // An unknown code stops the save here, whereas traduz would store null.
    if (id.isNullOrEmpty() || id.toString().isEmpty())
        l.recusa(Tipo::Simples, u("Tipo Cadastro não encontrado!"), {"DBEdittipocadastro"});
    const double novo = VariantParaFloat(id);
    // The same type as before is no change, so a user without the permission can still save the
    // other parameters.
    if (!l.nulo("ID_TIPO_CADASTRO") && l.num("ID_TIPO_CADASTRO") == novo)
        return;
    // The join gives a row only when tipo_cadastro_usuario links this type to the current database
    // user.
    Consulta q({u("SELECT T.codigo FROM Karvo_fin.Tipo_Cadastro T"),
                u("  JOIN Karvo_Fin.tipo_cadastro_usuario U ON U.id_tipo_cadastro = T.id_tipo_cadastro"),
                u(" WHERE T.codigo = :CODIGO AND U.usuario = :USUARIO")});
    q.bind("CODIGO", kv::Variant(codigo)).bind("USUARIO", kv::Variant(RotinasXE::GetDbUser()));
    // The code that comes back must equal the typed one character for character, so a match that
    // the database makes more loosely does not count.
    if (!q.temLinha() || q["codigo"].asString() != codigo) {
        // Uses mostra, not recusa: only the warning appears and the function returns normally.
        Linha::mostra(Tipo::Aviso, u("Você não possui Permissão para Alterar o Tipo Cadastro!"));
        return;
    }
    l.poe("ID_TIPO_CADASTRO", kv::Variant(novo));
}

// The automatic block of labels received by return.
void bloqueioDevolucao(const Linha &l)
{
    // Outer page control first, then the one inside its page, which is the order leva needs. The
    // same path serves the three fields of this tab.
    const std::vector<std::pair<const char *, const char *>> aba = {{"PageControl1", "Recepção de Produtos"},
                                                                    {"PageControl7", "Devolução Entrada Física"}};
    const Foco setor{"Edit_CodigoSetor", aba};
    const Foco motivo{"Edt_CodigoMotivoBloqueio", aba};
    // First come the tests for missing values; the typed codes are searched in the database only
    // once these are present.
    if (l.vazio("ID_SETOR_INDUSTRIA"))
        l.recusa(Tipo::Erro,
                 u("Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução "
                   "Entrada Física."),
                 setor);
    if (l.vazio("ID_MOTIVO_BLOQUEIO"))
        l.recusa(Tipo::Erro,
                 u("Atenção! Não foi informado o Motivo Bloqueio para a aba Recepção de Produtos- > Devolução Entrada "
                   "Física."),
                 motivo);
    // With no observation dataset, or with a closed one, this test is skipped. A text of blanks
    // alone counts as empty.
    if (kv::Dataset *obs = l.editor().observacaoBloqueio;
        obs && obs->active() && (*obs)[QStringLiteral("OBSERVACAO")].asString().trimmed().isEmpty())
        l.recusa(Tipo::Erro,
                 u("Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por "
                   "Devolução para a aba Recepção de Produtos- > Devolução Entrada Física."),
                 {"Memo_ObservacaoBloqueioEtiquetas", aba});
    // NVL turns a null ATIVO into 0, so a sector without a state is treated as inactive. The
    // search goes by the typed CODIGO_SETOR, not by the id tested above.
    Consulta s({u("SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0) ATIVO"),
                u("  FROM KARVO_PCP.SETOR_INDUSTRIA WHERE CODIGO_SETOR = :CODIGO_SETOR")});
    s.bind("CODIGO_SETOR", kv::Variant(l.campo("CODIGO_SETOR").asString()));
    if (!s.temLinha())
        l.recusa(Tipo::Aviso, u("Setor Responsável inválido ou não cadastrado."), setor);
    // Follows the refusal for no row, so DESCRICAO here belongs to a sector that was found.
    if (s["ATIVO"].asFloat() == 0)
        l.recusa(Tipo::Aviso, u("Setor Responsável ") + s["DESCRICAO"].asString() + u(" inativo no sistema."), setor);
    // The same steps as for the sector, plus a test of the reason's type.
    Consulta m({u("SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0) ATIVO"),
                u("  FROM KARVO_PCP.MOTIVO_BLOQUEIO WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO")});
    m.bind("CODIGO_MOTIVO_BLOQUEIO", kv::Variant(l.campo("CODIGO_MOTIVO_BLOQUEIO").asString()));
    if (!m.temLinha())
        l.recusa(Tipo::Aviso, u("Motivo Bloqueio inválido ou não cadastrado."), motivo);
    // Read once, for the two messages that quote it.
    const QString descricao = m["DESCRICAO"].asString();
    if (m["ATIVO"].asFloat() == 0)
        l.recusa(Tipo::Aviso, u("Motivo Bloqueio ") + descricao + u(" inativo no sistema."), motivo);
    // A reason that is both inactive and of another type gets only the message about being
    // inactive.
    if (m["TIPO"].asString() != QLatin1String("B"))
        l.recusa(Tipo::Aviso, u("Motivo Bloqueio ") + descricao + u(" não é do tipo de Bloqueio."), motivo);
}

} // namespace

// Queries are found as named children of the window. Null without a window or without the query,
// so callers test the result before use.
kv::Query *Editor::lista(const char *nome) const
{
    return janela ? janela->findChild<kv::Query *>(QString::fromLatin1(nome)) : nullptr;
}

// Gives a number in every case: null, empty and unreadable values become 0, and no exception
// leaves it. The caller cannot tell a real 0 from a missing value, so those that need the
// difference test the Variant first, as traduz does.
double VariantParaFloat(const kv::Variant &valor)
{
    if (valor.isNullOrEmpty())
        return 0;
    // Catches everything, so a conversion failure cannot break off a save without a message.
    try {
        return RotinasXE::TextoParaFloat(valor.toString(), 0);
    } catch (...) {
        return 0;
    }
}

bool ValidaTrechoConsumidorFinal(const QString &texto)
{
    // Positions are those of the first occurrence, -1 when absent. Start at 10 and end at 50 pass;
    // start at 10 with no end, or start at 50 with end at 10, fail. A text without the start
    // marker passes, even if it has the end one.
    const qsizetype inicio = texto.indexOf(QLatin1String("<inicio_trecho_consumidor_final>"));
    const qsizetype fim = texto.indexOf(QLatin1String("<final_trecho_consumidor_final>"));
    if (inicio >= 0 && (fim < 0 || fim < inicio)) {
        kv::dialogs().warning(
            u("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.")
            + QLatin1Char('\n')
            + u("A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                "<final_trecho_consumidor_final> "));
        // The warning has been shown by now; stopping the save is left to the caller.
        return false;
    }
    return true;
}

void regrasAntesDoBloco(kv::Dataset &linha, const Editor &editor)
{
    const Linha l(linha, editor);
    // Goes first because later rules search by CODIGO_EMPRESA: the ICMS-ST account, the agent
    // permissions, the reception warehouse and the discounts.
    empresaNova(l);
    // Load dates, blocking routines, rural producer series, the fields the
    // blocking and cancellation tabs require, the DANFE text, reception lots.
    if (l.ligado("LIMITA_DATA_ROMANEIO") && (l.nulo("DIAS_DATA_ROMANEIO") || l.num("DIAS_DATA_ROMANEIO") == 0))
        l.recusa(Tipo::Erro, u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"),
                 {"DBEDT_DiasLimiteRomaneio"});
    // Stored as 0 instead of null when the user left it blank, as is the next one.
    l.zeraSeNulo("HR_EXECUCAO_MAIOR_ACUMULO");
    l.zeraSeNulo("HORA_BLOQUEIO_INATIVIDADE");
    // Fills in the standard routine only when none is given; a routine already chosen is kept.
    if (l.ligado("PROCESSA_BLOQUEIO_AUTOMATICO") && l.nulo("ROTINA_BLOQUEIO_INADIMPLENCIA"))
        l.poe("ROTINA_BLOQUEIO_INADIMPLENCIA",
              kv::Variant(QStringLiteral("KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA")));
    serieProdutorRural(
        l, "SERIE_NFE_ENT_PRODUTOR_RURAL",
        "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
    serieProdutorRural(
        l, "SERIE_NFE_SAI_PRODUTOR_RURAL",
        "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
    // Built once, on the first call. The order is that of the messages. The last two entries have
    // no switch, so those columns are needed on every save.
    static const Obrigatorio obrigatorios[] = {
        {"PROCESSA_BLOQUEIO_INATIVIDADE",
         "QUANTIDADE_DIAS_DESBLOQUEADO",
         "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente",
         Tipo::Erro,
         {"edtQtdDiasDesbloqueado"}},
        {"PROCESSA_BLOQUEIO_INATIVIDADE",
         "ULTIMA_COMPRA_REALIZADA",
         "Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio Cliente",
         Tipo::Erro,
         {"edtUltimaCompraRealizada"}},
        {nullptr,
         "CODIGO_BAIXA_CANCELAMENTO_NOTA",
         "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!",
         Tipo::Erro,
         {"DBEdit37"}},
        {nullptr,
         "CODIGO_INSTRUCAO_CANCELAMENTO",
         "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!",
         Tipo::Erro,
         {"DBEdit48"}},
    };
    for (const Obrigatorio &r : obrigatorios)
        exige(l, r);
    l.zeraSeNulo("VALIDA_LINHA_PROD_PEDIDO_WEB");
    // Tests the text held by the editor, not a column of the row. A plain Abort is enough, as the
    // function has already warned the user.
    if (!ValidaTrechoConsumidorFinal(editor.textoDanfe))
        throw kv::Abort();
    // Something not in use cannot be required: with lots off, the requirement is forced to 0
    // whatever was ticked. The expiry date below follows the same rule.
    if (l.num("UTILIZA_NUMERO_LOTE_RECEPCAO") == 0)
        l.poe("OBRIGA_NUMERO_LOTE_RECEPCAO", kv::Variant(0));
    if (l.num("UTILIZA_DATA_VALIDADE_RECEPCAO") == 0)
        l.poe("OBRIGA_DATA_VALIDADE_RECEPCAO", kv::Variant(0));

    // Order categories, the company's name, and codes into their ids.
    categoriaPedido(l, "CATEGORIA_FRETE_SAIDA", {"DBEdit58"});
    // The same check as for the outgoing freight category. Whether the category is one for
    // transfers is tested further down.
    categoriaPedido(l, "CATEGORIA_TRANSFERENCIA", {"DBEdit57"});
    razaoSocial(l);
    for (const Traducao &t : kSituacoes)
        traduz(l, t);
    permissaoAgente(l);
    for (const Traducao &t : kEspeciesEConta)
        traduz(l, t);
    contaIcmsStAntecipado(l);

    // Return write-offs, the ICMS-ST advance group, the trip category.
    exige(l, {"ABATIMENTO_TITULO_DEVOLUCAO",
              "CODIGO_BAIXA_DEVOLUCAO",
              "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
              Tipo::Erro,
              {"DBEdit23"}});
    // Judges CONTA and CODIGO_ESPECIE_ANT as typed, not the ids found from them above.
    grupoIcmsSt(l);
    traduz(l, kCategoriaViagem);

    // The transfer category must be one of outgoing transfers.
    if (!l.nulo("CATEGORIA_TRANSFERENCIA")
        && !Consulta({u("/*PRG #4511*/ SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" FROM KARVO_VEN.CATEGORIA_PEDIDO"),
                      u(" WHERE OPERACAO = 'R' AND SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")})
                .bindNum("SEQUENCIAL_CATEGORIA_PEDIDO", l.num("CATEGORIA_TRANSFERENCIA"))
                .temLinha())
        l.recusa(Tipo::Erro, u("Categoria de Saída de Transferência inválida! "));

    // The unified chart of accounts; the editor's table-number check.
    planoUnificado(l);
    // Optional, and no result is read, so it too can stop the save only by throwing.
    if (editor.existeInconsistenciaNumeroTabela)
        editor.existeInconsistenciaNumeroTabela();

    // Storage remittances and imported invoices need their stock movements.
    static const Obrigatorio estoque[] = {
        {"UTILIZA_REMESSA_ARMAZENAGEM", "TIPO_MOV_ARMAZENAGEM",
         "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! "},
        {"GERA_ESTOQUE_IMPORTACAO_NOTA", "ALMOXARIFADO_ESTOQUE_NOTA",
         "É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "},
        {"GERA_ESTOQUE_IMPORTACAO_NOTA", "TIPO_MOVIMENTACAO_IMPORTACAO",
         "É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "},
    };
    // One switch may need several columns: with GERA_ESTOQUE_IMPORTACAO_NOTA on, the warehouse is
    // asked for first and the movement type after it.
    for (const Obrigatorio &r : estoque)
        exige(l, r);
    l.zeraSeNulo("LIMITE_QUEBRA_PESO");

    // The agent's reversal species: an unknown one is refused (0 is none).
    if (l.nulo("codigo_especie_credito")) {
        // Drops the id of an earlier code, so that the rule on payable titles below sees that
        // there is no species.
        l.limpa("ESPECIE_COMISSAO_CANCELAMENTO");
    } else {
        const double especie =
            VariantParaFloat(RotinasXE::BuscaValor(u("KARVO_FIN.ESPECIE_COMISSAO"), u("SEQUENCIAL_ESPECIE_COMISSAO"),
                                                   u("codigo_especie"), QString(), l.valor("codigo_especie_credito")));
        // VariantParaFloat gives 0 for a code not found, which is what makes 0 the sign of an
        // unknown species.
        if (especie == 0)
            l.recusa(Tipo::Erro,
                     u("A espécie de estorno do conta corrente agente informada não está cadastrada! Verifique!"),
                     {"DBEdit97"});
        l.poe("ESPECIE_COMISSAO_CANCELAMENTO", kv::Variant(especie));
    }
    // Must follow the block above, because it reads the id which that block has just set or
    // cleared.
    if (!l.nulo("OCORRENCIA_PAGAR_CANCELAMENTO") && l.nulo("ESPECIE_COMISSAO_CANCELAMENTO"))
        l.recusa(Tipo::Erro, u("Não foi configurado a espécie de estorno do conta corrente agente para os casos de "
                               "devolução com titulo a pagar! "));

    // The issuer of CT-e.
    if (!l.nulo("CODIGO_EMITENTE")) {
        // Only finds the issuer's id; whether the entity is active is tested at the end, in
        // entidadesAtivas.
        const kv::Variant id = emitente(l);
        if (id.isNullOrEmpty() || id.toString().isEmpty()) {
            // Typed in the focused edit: its exit has just told the user.
            if (l.temFoco("edtEmitente"))
                throw kv::Abort();
            l.recusa(Tipo::Aviso, u("ATENÇÃO! Emitente não localizado, por favor verifique!"), {"edtEmitente"});
        }
        l.poe("EMITENTE_ID_ENTIDADE", kv::Variant(VariantParaFloat(id)));
    }

    // Layouts must be active.
    for (const Layout &r : kLayoutsRecepcao)
        if (!l.nulo(r.coluna) && RotinasXE::LayoutAtivo(l.num(r.coluna)) == 0)
            l.recusa(Tipo::Aviso,
                     u("O \"") + u(r.nome) + u("\" (") + l.textoDe(r.controle)
                         + u(") da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "),
                     {r.controle});
    // Apart from the loop because this layout is edited in a row of a grid: its text comes from
    // the field, and the focus needs the grid and the row's name.
    if (!l.nulo("LAYOUT_ETQ_CLIENTE_EXPEDICAO") && RotinasXE::LayoutAtivo(l.num("LAYOUT_ETQ_CLIENTE_EXPEDICAO")) == 0)
        l.recusa(Tipo::Aviso,
                 u("O \"Layout Etiqueta\" (") + l.campo("LAYOUT_ETQ_CLIENTE_EXPEDICAO").displayText()
                     + u(") da aba \"Expedição\" encontra-se inativo! Por favor, verifique! "),
                 {"cxDBVerticalGrid1", {}, "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"});

    // The stock reversal movement and the days of pending stubs.
    if (!l.nulo("TIPO_MOV_ESTOQUE_CANCELAMENTO")
        && !Consulta({u("/*PRG #4511*/ SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO"),
                      u("  FROM KARVO_MAT.TIPO_MOVIMENTACAO T"),
                      u("  JOIN KARVO_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE"),
                      u(" WHERE T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO AND T.OPERACAO = 'E'"),
                      u("   AND E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0")})
                .bindNum("CODIGO_TIPO_MOVIMENTACAO", l.num("TIPO_MOV_ESTOQUE_CANCELAMENTO"))
                .temLinha())
        l.recusa(Tipo::Erro, u("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de "
                               "Entrada e que não incida no Custo Médio. "));
    // Zero days are accepted; only a negative number is refused.
    if (l.ligado("IMPRIME_CANHOTO_PENDENTE_FAT") && l.num("CANHOTO_PENDENTE_DIAS") < 0)
        l.recusa(Tipo::Erro,
                 u("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."));

    // Expense types of credit.
    if (!l.nulo("CODIGO_DESPESA_DESCARGA")) {
        const TipoDespesa t =
            despesaDeCredito(l, "CODIGO_DESPESA_DESCARGA", "Tipo Despesa inválido ou não cadastrado.",
                             {"DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR"}, {"edtDespesaDescarga"});
        l.poe("SEQUENCIAL_TIPO_DESPESA_DESCAR", t.sequencial);
    }
    // With the switch off the expense id is cleared, so a saved row does not keep an expense for a
    // fee that is not in use.
    if (!l.ligado("TAXA_ENTREGA_SETOR")) {
        l.limpa("DESPESA_TAXA_ENTREGA");
    } else {
        // Comes before the lookup so that an empty code gets the message that it is required, not
        // the one that it is unknown.
        exige(l, {nullptr,
                  "CODIGO_DESPESA_TAXA_ENTREGA",
                  "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.",
                  Tipo::Erro,
                  {"edtDespesaTaxaEntrega"}});
        const TipoDespesa t =
            despesaDeCredito(l, "CODIGO_DESPESA_TAXA_ENTREGA", "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
                             {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA"}, {"edtDespesaTaxaEntrega"});
        l.poe("DESPESA_TAXA_ENTREGA", t.sequencial);
    }

    // The reception's warehouse, of this company.
    if (l.ligado("UTILIZA_ALMOX_PADRAO_RECEPCAO")) {
        // Zero counts as not given. Testing it first keeps an empty field from being reported as a
        // warehouse of another company.
        if (l.num("ALMOXARIFADO_PADRAO_RECEPCAO") == 0)
            l.recusa(
                Tipo::Aviso,
                u("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"));
        // Searches by warehouse and company together, so one that does not exist gets the same
        // message as one of another company.
        if (!Consulta({u("SELECT nome FROM KARVO_MAT.V_ALMOXARIFADO"),
                       u(" WHERE codigo_almoxarifado = :ALMOXARIFADO AND CODIGO_EMPRESA = :CODIGO_EMPRESA")})
                 .bindNum("ALMOXARIFADO", l.num("ALMOXARIFADO_PADRAO_RECEPCAO"))
                 .bindNum("CODIGO_EMPRESA", l.num("CODIGO_EMPRESA"))
                 .temLinha())
            l.recusa(Tipo::Aviso, u("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"));
    }

    // Discounts by customer need one condition per customer.
    if (l.campo("CONDICAO_DESCONTO").asString() == QLatin1String("C")
        && Consulta({u("/*PRG #4511*/ SELECT CODIGO_CLIENTE FROM KARVO_VEN.CONDICAO_DESCONTO"),
                     u(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA GROUP BY CODIGO_CLIENTE HAVING COUNT(*) > 1")})
               .bindNum("CODIGO_EMPRESA", l.num("CODIGO_EMPRESA"))
               .temLinha())
        l.recusa(Tipo::Erro, u("Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto "
                               "por Condição existem clientes cadastrados mais de uma vez! Verifique!"));

    // The partners' entities must be active.
    entidadesAtivas(l);
}

// With the integration on, it only demands complete data; with it off, it clears the settings and
// updates KARVO_FIN.CLIENTE directly, outside the row. If this is company 1 and company 2 still
// has INTEGRA_SAFE_TRACE = 1, the NOT EXISTS fails and no customer changes. The company's own
// stored row is left out by the <>, so it does not matter whether that row still holds the former
// value.
void regrasSafeTrace(kv::Dataset &linha, const Editor &editor)
{
    const Linha l(linha, editor);
    // One list for both branches: these are required when the integration is on and cleared when
    // it is off. A column added here gets both treatments.
    static const char *const colunas[] = {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE",
                                          "DESTINATARIO_SAFE_TRACE"};
    if (l.num("INTEGRA_SAFE_TRACE") != 0) {
        // What is missing is gathered into one flag, because a single message covers the whole
        // group. The text id is tested apart from the list, since for it 0 also means missing.
        bool falta = l.num("ID_AUTO_TEXTO_SAFE_TRACE") == 0;
        for (const char *c : colunas)
            falta = falta || l.vazio(c);
        // Without this query in the window, the demand for at least one customer is not made.
        kv::Query *clientes = editor.lista("Q_ClientesSafeTrace");
        if (clientes) {
            // Opened when needed, as a closed query could not tell whether there are customers.
            if (!clientes->active())
                clientes->open();
            falta = falta || clientes->isEmpty();
        }
        if (falta)
            l.recusa(Tipo::Aviso,
                     u("Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
                       "preencher todos os campos referênte a Integração e adicionar os clientes que ativos na "
                       "integração. "));
        // The rest of the function is for the integration switched off.
        return;
    }
    for (const char *c : colunas)
        l.limpa(c);
    l.limpa("ID_AUTO_TEXTO_SAFE_TRACE");
    // The customers leave the integration when no other company uses it.
    Consulta({u("BEGIN"), u("  UPDATE KARVO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"), u("   WHERE ATIVO_SAFE_TRACE = 1"),
              u("     AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS P"),
              u("                      WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND P.INTEGRA_SAFE_TRACE = 1);"),
              u("END;")})
        .bindNum("CODIGO_EMPRESA", l.num("CODIGO_EMPRESA"))
        .executa();
}

void regrasAposBloco(kv::Dataset &linha, const Editor &editor)
{
    const Linha l(linha, editor);
    // On, the switch requires the default species; off, the block below clears it, so the two
    // never stay in conflict.
    if (l.num("BUSCA_ESPECIE_COBRANCA_VENDA") != 0 && l.vazio("ID_ESPECIE_COBRANCA_PADRAO"))
        l.recusa(Tipo::Aviso,
                 u("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é "
                   "necessário preencher o campo Espécie Cobrança Padrão. "));
    if (l.num("BUSCA_ESPECIE_COBRANCA_VENDA") == 0)
        l.limpa("ID_ESPECIE_COBRANCA_PADRAO");
    // Only export layout 3 keeps a toll expense; with another layout its code, description and id
    // are removed together.
    if (l.num("LAYOUT_EXPORTACAO_DADOS") != 3) {
        l.limpa("DESCRICAO_DESPESA_PEDAGIO");
        l.limpa("ID_TIPO_DESPESA_PEDAGIO");
        l.limpa("CODIGO_DESPESA_PEDAGIO");
    } else if (!l.nulo("CODIGO_DESPESA_PEDAGIO")) {
        // The empty Foco means that a refusal moves the user nowhere. The description and the id
        // are cleared before it.
        const TipoDespesa t = despesaDeCredito(l, "CODIGO_DESPESA_PEDAGIO", "Tipo Despesa inválido ou não cadastrado.",
                                               {"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO"}, {});
        // Both are taken again from the expense table on each save, so they follow the code even
        // if the record there has changed.
        l.poe("DESCRICAO_DESPESA_PEDAGIO", kv::Variant(t.descricao));
        l.poe("ID_TIPO_DESPESA_PEDAGIO", t.sequencial);
    }
    // The billing grid's rows.
    if (l.ligado("COTA_FATURAMENTO_ATE") && (l.vazio("COTA_QUANTIDADE_DIAS") || !(l.num("COTA_QUANTIDADE_DIAS") > 0)))
        l.recusa(Tipo::Aviso,
                 u("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor "
                   "verifique."),
                 {"DBVerticalGrid_Faturamento",
                  {{"PageControl1", "Faturamento"}},
                  "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"});
    // Takes no parameter: it asks only whether CONFIG_KARVO has a row with that method. If not,
    // typing the departure time by hand is refused.
    if (l.ligado("HORA_SAIDA_FATURAMENTO")
        && !Consulta(
                {u("SELECT CALCULO_FATURAMENTO FROM KARVO.CONFIG_KARVO"), u(" WHERE CALCULO_FATURAMENTO = 'METODO_M'")})
                .temLinha())
        l.recusa(Tipo::Aviso,
                 u("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
                   "\"M\""),
                 {"DBVerticalGrid_Faturamento",
                  {{"PageControl1", "Faturamento"}},
                  "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"});
    // Stops at the first null column. The message speaks of the whole tab, so it is the same
    // whichever is missing.
    if (l.ligado("OBRIG_INF_ADIC_PRE_CADASTRO"))
        for (const char *c : {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
                              "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"})
            if (l.nulo(c))
                l.recusa(
                    Tipo::Erro,
                    u("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os "
                      "campos da aba integração pré cadastro devem ser preenchidos!! "));
    // Tested for exactly 1, so another value leaves these columns unchecked.
    if (l.num("GERAR_CONTRIBUICAO_FUNDEINFRA") == 1)
        for (const char *c :
             {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"})
            if (l.nulo(c))
                l.recusa(Tipo::Aviso,
                         u("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do "
                           "Título a Pagar devem ser preenchidos!! "));
    // May show its warning and come back, so the rules below still run after a change that was not
    // permitted.
    tipoCadastro(l);
    if (l.ligado("ATIVA_HORARIO_PEDIDOS")) {
        // Both hours are tested for null before they are compared, so that a missing hour gets its
        // own message.
        if (l.nulo("HORA_INICIAL"))
            l.recusa(Tipo::Erro,
                     u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi "
                       "configurado, por favor verifique!"));
        if (l.nulo("HORA_FINAL"))
            l.recusa(Tipo::Erro,
                     u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi "
                       "configurado, por favor verifique!"));
        // The period must lie within one day: 8 to 18 passes, while 22 to 6, which crosses
        // midnight, is refused. Equal hours are caught just below.
        if (l.num("HORA_INICIAL") > l.num("HORA_FINAL"))
            l.recusa(Tipo::Erro, u("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."));
        if (l.num("HORA_INICIAL") == l.num("HORA_FINAL"))
            l.recusa(Tipo::Erro, u("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
    }
    // Off, the text's id and its description are cleared together.
    if (!l.ligado("UTILIZA_NOTIFICACAO_LIB_PRECO")) {
        l.limpa("ID_AUTO_TEXTO_LIBERACAO_PRECO");
        l.limpa("DESC_AUTO_TEXTO_LIB_PRECO");
    } else {
        if (l.vazio("ID_AUTO_TEXTO_LIBERACAO_PRECO"))
            l.recusa(Tipo::Erro, u("Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na "
                                   "Liberação de Preço Pedido, por favor verifique!"));
        // The text must also belong to notification process 7; one of another process gives no row
        // and is reported as not found.
        if (!Consulta({u("SELECT ID_AUTO_TEXTO FROM KARVO.AUTO_TEXTO"),
                       u(" WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO AND ID_PROCESSO_NOTIFICACAO = 7")})
                 .bindNum("ID_AUTO_TEXTO", l.num("ID_AUTO_TEXTO_LIBERACAO_PRECO"))
                 .temLinha())
            l.recusa(Tipo::Aviso, u("Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."));
    }
    // Checked only when the automatic return is on; a destination left filled with it off is
    // neither refused nor cleared here.
    if (l.ligado("REALIZA_RECEPCAO_AUTO") && l.nulo("CODIGO_DESTINO"))
        l.recusa(Tipo::Aviso, u("O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - "
                                "Cancelamento Nota, está marcado. Informe o destino recepção!"));
    if (l.ligado("ATIVAR_CONTROLE_DT_FATURAMENTO")) {
        const QDateTime inicio = l.campo("DATA_INICIO_CONTROLE_FAT").asDateTime();
        // Two tests, because the column may hold something that does not give a valid date.
        if (l.vazio("DATA_INICIO_CONTROLE_FAT") || !inicio.isValid())
            l.recusa(Tipo::Erro, u("Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle "
                                   "Data Faturamento, Verifique!"));
        // Compares days without the time, so today is accepted at any hour. The current day comes
        // from the workstation's clock.
        if (inicio.date() > kv::Clock::workstation().now().date())
            l.recusa(Tipo::Erro, u("A Data informada para o Controle de Data de Faturamento é inválida, porque é maior "
                                   "que a data atual!"));
    }
    if (!l.vazio("ID_AUTO_TEXTO_LOGISTICA")) {
        // Made once for the two refusals below, with the outer tab first.
        const Foco frete{"edtAutoTextoEmail",
                         {{"PageControl1", "Frete"}, {"PageControl10", "Fechamento Frete de Venda"}}};
        // Reads the process instead of filtering by it, so that a text that does not exist and a
        // text of the wrong process get different messages.
        Consulta q({u("SELECT NOME, ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO FROM KARVO.AUTO_TEXTO"),
                    u(" WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO")});
        q.bindNum("ID_AUTO_TEXTO", l.num("ID_AUTO_TEXTO_LOGISTICA"));
        if (!q.temLinha())
            l.recusa(Tipo::Aviso,
                     u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."),
                     frete);
        // Read only after the refusal for no row, so the column belongs to a text that was found.
        if (q["ID_PROCESSO_NOTIFICACAO"].asFloat() != 5)
            l.recusa(Tipo::Aviso,
                     u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
                       "Logística."),
                     frete);
    }
    // Sector, reason and observation are examined only when the automatic block is on.
    if (l.ligado("ATIVA_BLOQUEIO_DEVOLUCAO"))
        bloqueioDevolucao(l);
    // 30 December 1899 is day zero of the date numbering used by Delphi and OLE Automation, so an
    // empty date stored as 0 shows up as that day. It is therefore treated as not given, like any
    // date before it.
    if (!l.ligado("CONTA_CORRENTE_FLEX_UTILIZA"))
        l.limpa("CONTA_CORRENTE_FLEX_INICIO");
    else if (!l.campo("CONTA_CORRENTE_FLEX_INICIO").asDateTime().isValid()
             || l.campo("CONTA_CORRENTE_FLEX_INICIO").asDateTime().date() <= QDate(1899, 12, 30))
        l.recusa(Tipo::Aviso,
                 u("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"));
    // Off, the branch code, the id and its description go together, so no half of the integration
    // remains in the row.
    if (!l.ligado("ATIVAR_INTEGRACAO_MULTI_CTE")) {
        l.limpa("CODIGO_FILIAL_INTEG_MULTI_CTE");
        l.limpa("ID_INTEGRACAO_API_MULTI_CTE");
        l.limpa("DESC_INTEGRACAO_API_MULTI_CTE");
    } else {
        // Zero and negative numbers count as not given, here and for the API below.
        if (!(l.num("CODIGO_FILIAL_INTEG_MULTI_CTE") > 0))
            l.recusa(Tipo::Aviso,
                     u("Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"));
        if (!(l.num("ID_INTEGRACAO_API_MULTI_CTE") > 0))
            l.recusa(Tipo::Aviso,
                     u("Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique"));
        // Done last, with a known positive id: it tells an API that was never chosen from one that
        // is no longer in the table.
        if (!Consulta({u("SELECT ID_INTEGRACAO_API FROM KARVO_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID")})
                 .bindNum("ID", l.num("ID_INTEGRACAO_API_MULTI_CTE"))
                 .temLinha())
            l.recusa(Tipo::Aviso, u("API Integração Multi CTe não localizada. Por favor verifique."));
    }
}

} // namespace sales::parametros
