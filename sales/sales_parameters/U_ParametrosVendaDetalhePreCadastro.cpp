// "Integração", the page "Integração Pré Cadastro Cliente": the defaults of a
// customer pre-registration (rows added to the integration tab). The attendance
// type drives the rest: it limits the area and employee lists, fills area,
// employees, level and tray packing from its items and, with the customer
// type, selects the sales channel.
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QPointer>
#include <QTimer>

namespace sales::abas {

namespace {

using kv::S;

// Shared by item(), which refuses a typed code, and exigeAtendimento(), which stops a search, so
// both give the user the same wording.
const char *const kSemAtendimento = "É Necessário Informar o Tipo de Atendimento!";

// A code that is empty or 0.
bool zero(const kv::Variant &code)
{
    // The null and blank tests come first, so the numeric comparison is reached only when there is
    // text to convert. "0" and "0.0" count as no code, just like "   ".
    return code.isNullOrEmpty() || code.toString().trimmed().isEmpty() || code.toDouble() == 0;
}

} // namespace

// The page's handlers, kept with the editor they act on.
struct PreCadastro {
    // Has to stay the first member: the object is created as PreCadastro{f}, which binds this
    // reference and leaves the other members at their defaults.
    TF_ParametrosVendaDetalhe &f;
    // Null until afterBuild() creates it. canalVendas() dereferences it without a test, so no
    // lookup that reaches the channel may run before then.
    kv::Query *Q_BuscaCanalVendas = nullptr;
    // The customer type and the attendance type the row's columns were last
    // filled from (taken from the row at every show): leaving the edit with the
    // same code again looks nothing up and keeps what the user changed since.
    double tipoClienteLembrado = 0;
    // 0 stands for "no type", which zero() never lets through as a code, so it cannot be mistaken
    // for a remembered one. atendimento() sets it as its last step.
    double atendimentoLembrado = 0;
    // The attendance edit is being left for the customer-type edit it sent the user to.
    bool paraTipoCliente = false;

    kv::desc::Engine &e() const { return *f.engine; }

    // Sends the focus to the customer-type edit once the attendance edit, refusing
    // its exit, has taken it back; that move leaves the attendance edit unchecked.
    void focaTipoCliente()
    {
        // Held in a QPointer because the move happens later: if the edit is destroyed meanwhile,
        // the pointer turns null instead of dangling.
        QPointer<QWidget> alvo = e().widget(S("edtTipoCliente"));
        if (!alvo)
            return;
        // The second timer is started only when the first one fires, so the move waits for two
        // turns of the event loop. Passing the edit as context also drops the call if the edit is
        // gone.
        QTimer::singleShot(0, alvo, [this, alvo] {
            QTimer::singleShot(0, alvo, [this, alvo] {
                if (!alvo || !alvo->isVisible() || !alvo->isEnabled())
                    return;
                // setFocus() delivers the focus change before it returns, so the flag is up only
                // while the attendance edit is being left. Without it atendimento() would find the
                // customer type still empty, warn again and refuse the move.
                paraTipoCliente = true;
                alvo->setFocus(Qt::OtherFocusReason);
                paraTipoCliente = false;
            });
        });
    }

    // Makes the stored row the reference for "unchanged". With customer type 5 and attendance type
    // 2 in the row, leaving either edit untouched does no lookup and does not overwrite area,
    // employees, level or tray packing saved with other values.
    void lembraDaLinha()
    {
        tipoClienteLembrado = f.num(S("CODIGO_TIPO_CLIENTE"));
        atendimentoLembrado = f.num(S("ID_TIPO_ATENDIMENTO"));
    }

    // --- agent and sales region ------------------------------------------------------------
    void agente(const kv::Variant &code)
    {
        // Only the name is emptied here; unlike item() with zeroClearsCode, this handler does not
        // touch the code column.
        if (zero(code)) {
            poe(f, "NOME_FANTASIA_AGENTE", kv::Variant::null());
            return;
        }
        const kv::Variant nome = RotinasXE::BuscaValor(S("KARVO_FIN.REPRESENTANTE"), S("NOME_FANTASIA"),
                                                       S("CODIGO_REPRESENTANTE"), QString(), code);
        // Written before the test on purpose: for an unknown agent it puts null, so the previous
        // agent's name does not stay beside the new code. The error is only shown, with no Abort,
        // so this handler does not refuse the code.
        poe(f, "NOME_FANTASIA_AGENTE", nome);
        if (nome.isNull())
            kv::dialogs().error(S("ATENÇÃO! Agente não localizado. Por favor verifique."));
    }

    // The agent as typed in its edit, 0 when empty.
    double codigoAgente() const
    {
        // The edit's text wins over the row, so a region is checked against the agent as it reads
        // on screen. The column is used only if the edit does not exist. Text that is not a number
        // converts to 0 as well.
        auto *ed = e().find<kv::DbEdit>(S("DBEditagente"));
        const QString text = ed ? ed->text().trimmed() : f.text(S("CODIGO_REPRESENTANTE"));
        return text.toDouble();
    }

    // The user sees every region, or only those assigned to the user.
    bool visualizaTodasRegioes() const
    {
        // Every doubtful case (no query, closed, no rows, column absent, null, any value but 1)
        // answers false, which leads to the narrower list in regioesDoAgente().
        kv::Query *q = f.Q_PermissaoUsuario;
        if (!q || !q->active() || q->isEmpty())
            return false;
        const kv::Field *v = q->findField(S("VISUALIZAR_REGIOES"));
        return v && !v->isNull() && v->value().toDouble() == 1;
    }

    // The agent's regions (R), restricted to the user's own when the user does not see all.
    QString regioesDoAgente(const QString &agente) const
    {
        // Returns the statement from FROM to WHERE. The caller puts its own SELECT in front and
        // may append further AND conditions, so nothing such as ORDER BY can be added here without
        // breaking regiao().
        QString sql = S(" FROM KARVO_FIN.REGIAO_VENDA R JOIN KARVO_FIN.REGIAO_REPRESENTANTE RR"
                        " ON RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA");
        // The inner join keeps only regions linked to the database session's user, USER being
        // Oracle's name for it. A user with no linked region therefore gets no rows at all.
        if (!visualizaTodasRegioes())
            sql += S(" JOIN KARVO_FIN.REGIAO_USUARIO U ON U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                     " AND U.USUARIO = USER");
        // The argument goes in as SQL text, not as a value: regiao() passes the bind name
        // ":AGENTE", pesquisaRegiao() the agent's number already written out.
        return sql + S(" WHERE RR.CODIGO_REPRESENTANTE = ") + agente;
    }

    // Accepts a region only among those pesquisaRegiao() would list. If region 7 belongs to agent
    // 12 and agent 15 is typed, the query has no row: the error appears and the description is
    // emptied, although region 7 exists. The code itself is left in the row.
    void regiao(const kv::Variant &code)
    {
        if (zero(code)) {
            poe(f, "DESCRICAO_REGIAO_VENDA", kv::Variant::null());
            return;
        }
        const auto r = primeiraLinha(
            S("SELECT R.NOME") + regioesDoAgente(S(":AGENTE")) + S(" AND R.SEQUENCIAL_REGIAO_VENDA = :REGIAO"),
            {{S("AGENTE"), kv::Variant(codigoAgente())}, {S("REGIAO"), kv::Variant(code.toDouble())}});
        if (r.empty()) {
            kv::dialogs().error(S("ATENÇÃO! Região de Venda não localizado. Por favor verifique."));
            poe(f, "DESCRICAO_REGIAO_VENDA", kv::Variant::null());
            return;
        }
        poe(f, "DESCRICAO_REGIAO_VENDA", r.at(S("NOME")));
    }

    // pesquisa() takes plain SQL without binds, so the agent's number is written into the text.
    // With no agent typed the condition compares with 0.
    void pesquisaRegiao()
    {
        pesquisa("dbregiaovendaprecad", "SEQUENCIAL_REGIAO_VENDA",
                 S("SELECT R.SEQUENCIAL_REGIAO_VENDA \"Região\", R.NOME \"Nome\"")
                     + regioesDoAgente(kv::wholeNumberText(codigoAgente())));
    }

    // --- registration type -------------------------------------------------------------------
    void tipoCadastro(const kv::Variant &code)
    {
        // Outside an edit nothing is written, so a lookup run while the row is only being shown
        // leaves it unchanged.
        if (!editando(f))
            return;
        // zero() is not used here: this code is treated as text, and "0" is looked up like any
        // other. The trimmed text is what gets searched, so " 12 " finds "12".
        if (code.isNullOrEmpty() || code.toString().trimmed().isEmpty()) {
            poe(f, "DESCRICAO_TIPO_CADASTRO", kv::Variant::null());
            return;
        }
        poe(f, "DESCRICAO_TIPO_CADASTRO",
            RotinasXE::BuscaValor(S("KARVO_FIN.TIPO_CADASTRO"), S("Descricao"), S("Codigo"), QString(),
                                  kv::Variant(code.toString().trimmed())));
    }

    // --- the attendance cascade ----------------------------------------------------------------
    void limpaCanal()
    {
        // Code and name go together, so the row never shows a channel name without its code after
        // a reset.
        poe(f, "ID_CANAL_VENDAS", kv::Variant::null());
        poe(f, "DESCRICAO_CANAL_VENDAS", kv::Variant::null());
    }

    // The sales channel of the row's customer type for its attendance type.
    void canalVendas()
    {
        // Both parameters come from the row, not from the code handed to the calling handler. The
        // typed code must therefore already be in its column when tipoCliente() or atendimento()
        // gets here.
        kv::Query &q = *Q_BuscaCanalVendas;
        q.close();
        q.paramByName(S("CODIGO_TIPO_CLIENTE")).setAsFloat(f.num(S("CODIGO_TIPO_CLIENTE")));
        q.paramByName(S("ID_TIPO_ATENDIMENTO")).setAsFloat(f.num(S("ID_TIPO_ATENDIMENTO")));
        q.open();
        // No row means that neither the link nor the customer type itself has a channel. When
        // several rows come back only the first is read, so the choice rests on the query's ORDER
        // BY.
        if (q.isEmpty()) {
            limpaCanal();
            return;
        }
        poe(f, "ID_CANAL_VENDAS", q[S("ID_CANAL_VENDAS")].value());
        poe(f, "DESCRICAO_CANAL_VENDAS", q[S("DESCRICAO_CANAL_VENDAS")].value());
    }

    // Fills the description, detail and sequence of a customer type, then lets the channel follow.
    // An empty code clears all of it, the channel included, since the channel is chosen from this
    // type.
    void tipoCliente(const kv::Variant &code)
    {
        if (zero(code)) {
            for (const char *c :
                 {"DESCRICAO_TIPO_CLIENTE", "DETALHE_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE"})
                poe(f, c, kv::Variant::null());
            tipoClienteLembrado = 0;
            limpaCanal();
            return;
        }
        // Compared with the last accepted code, so typing 5 over 5 ends here and the channel is
        // not searched again.
        if (code.toDouble() == tipoClienteLembrado)
            return;
        const auto tipo =
            primeiraLinha(S("SELECT DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES FROM KARVO_FIN.TIPO_CLIENTE "
                            "WHERE CODIGO_TIPO_CLIENTE = :CODIGO"),
                          {{S("CODIGO"), kv::Variant(code.toDouble())}});
        // Refused before anything is written: the row's description columns and the remembered
        // code still belong to the last accepted type, and the Abort keeps the rest of the handler
        // from running.
        if (tipo.empty()) {
            kv::dialogs().warning(S("Tipo Cliente não Cadastrado!"));
            throw kv::Abort();
        }
        poe(f, "DESCRICAO_TIPO_CLIENTE", tipo.at(S("DESCRICAO")));
        poe(f, "DETALHE_TIPO_CLIENTE", tipo.at(S("DETALHES")));
        poe(f, "SEQUENCIAL_TIPO_CLIENTE", tipo.at(S("SEQUENCIAL_TIPO_CLIENTE")));
        // Remembered only after the type was found, so a refused code is looked up afresh the next
        // time.
        tipoClienteLembrado = code.toDouble();
        // Without an attendance type the channel waits: atendimento() calls canalVendas() itself
        // once one is accepted.
        if (f.num(S("ID_TIPO_ATENDIMENTO")) != 0)
            canalVendas();
    }

    // The checks run in a fixed order: empty code, the move to the customer-type edit, missing
    // customer type, unchanged code. Only then is the type read, its items copied into the row,
    // the dependent lookups run and the channel chosen.
    void atendimento(const kv::Variant &code)
    {
        if (zero(code)) {
            for (const char *c : {"DESCRICAO_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS",
                                  "ID_CLIENTE_NIVEIS", "ID_TIPO_ATENDIMENTO"})
                poe(f, c, kv::Variant::null());
            atendimentoLembrado = 0;
            limpaCanal();
            // The codes are already null at this point, so each lookup reaches the empty branch of
            // item() and clears its description. Run before the loop above, they would still meet
            // the old codes.
            for (const char *edit : {"edtMetragem", "edtFuncionarios", "edtNivel"})
                e().runLookup(S(edit));
            return;
        }
        if (paraTipoCliente)
            return;
        // Tested before the remembered code, so even an unchanged attendance type is refused when
        // the customer type has been emptied. The focus move is only queued here and happens after
        // the Abort has unwound.
        if (f.num(S("CODIGO_TIPO_CLIENTE")) == 0) {
            kv::dialogs().warning(S("É Necessário informar o Tipo de Cliente!"));
            focaTipoCliente();
            throw kv::Abort();
        }
        // Keeps the user's own choices: going further would copy the type's area, employees, level
        // and tray packing over them.
        if (code.toDouble() == atendimentoLembrado)
            return;
        const kv::Variant descricao = RotinasXE::BuscaValor(S("KARVO_VEN.TIPO_ATENDIMENTO"), S("DESCRICAO"),
                                                            S("ID_TIPO_ATENDIMENTO"), QString(), code);
        if (descricao.isNull()) {
            // Not registered: no other type's name beside it.
            poe(f, "DESCRICAO_TIPO_ATENDIMENTO", kv::Variant::null());
            return;
        }
        poe(f, "DESCRICAO_TIPO_ATENDIMENTO", descricao);
        const auto itens = primeiraLinha(S("SELECT ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, "
                                           "BANDEJADO FROM KARVO_VEN.TIPO_ATENDIMENTO_ITEM "
                                           "WHERE ID_TIPO_ATENDIMENTO = :ATENDIMENTO"),
                                         {{S("ATENDIMENTO"), kv::Variant(code.toDouble())}});
        // The loop below reads its columns from this row, so the code depends on recusaCodigo()
        // not returning.
        if (itens.empty())
            recusaCodigo(f, "edtTipoAtendimento", S("Itens do Tipo de Atendimento não Cadastrado!"));
        for (const char *c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
            poe(f, c, itens.at(S(c)));
        // Run after the columns are filled, because the lookups turn the new codes into
        // descriptions. For area and employees item() also checks the code against the attendance
        // type held in the row.
        for (const char *edit : {"edtMetragem", "edtFuncionarios", "edtNivel"})
            e().runLookup(S(edit));
        canalVendas();
        // Set last, so that if anything above throws, leaving the edit with the same code goes
        // through the whole cascade again.
        atendimentoLembrado = code.toDouble();
    }

    // --- the other commercial information ----------------------------------------------------
    struct Item {
        // id is the key column in the lookup table, column the row's column that holds the code.
        // The struct keeps bare pointers and is captured by lambdas that outlive the call, so the
        // texts must be string literals or live as long.
        const char *table, *id, *column, *description, *notFound;
        // When false, an empty or 0 code clears only the description and the row's code column is
        // left alone.
        bool zeroClearsCode;
        bool needsAttendance;
        bool amongItems; // only the attendance type's items
    };

    // One handler for size, area, employees, level and sales public; the flags in Item select the
    // checks. The empty case is settled first, so clearing a field never asks for an attendance
    // type.
    void item(const Item &i, const kv::Variant &code)
    {
        if (zero(code)) {
            poe(f, i.description, kv::Variant::null());
            if (i.zeroClearsCode)
                poe(f, i.column, kv::Variant::null());
            return;
        }
        if (i.needsAttendance && f.num(S("ID_TIPO_ATENDIMENTO")) == 0) {
            kv::dialogs().warning(S(kSemAtendimento));
            throw kv::Abort();
        }
        // Table and column names cannot be binds, so they are put into the text from the fixed
        // entries in integracaoPreCadastro(); the typed code stays a bind.
        QString sql = QStringLiteral("SELECT C.DESCRICAO FROM %1 C WHERE C.%2 = :CODIGO").arg(S(i.table), S(i.id));
        std::vector<std::pair<QString, kv::Variant>> binds = {{S("CODIGO"), kv::Variant(code.toDouble())}};
        // Narrows the search to codes used by the attendance type's items. Area 4 may be
        // registered, but if no item of attendance type 2 has it, the query is empty and the user
        // gets the notFound message. The single argument replaces both %1 places.
        if (i.amongItems) {
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KARVO_VEN.TIPO_ATENDIMENTO_ITEM TM WHERE TM.%1 = C.%1 "
                                  "AND TM.ID_TIPO_ATENDIMENTO = :ATENDIMENTO)")
                       .arg(S(i.id));
            binds.emplace_back(S("ATENDIMENTO"), kv::Variant(f.num(S("ID_TIPO_ATENDIMENTO"))));
        }
        const auto r = primeiraLinha(sql, binds);
        // The description is emptied before the Abort, so no earlier name stays beside the refused
        // code. tipoCliente() differs here and leaves its description as it was.
        if (r.empty()) {
            kv::dialogs().warning(S(i.notFound));
            poe(f, i.description, kv::Variant::null());
            throw kv::Abort();
        }
        poe(f, i.description, r.at(S("DESCRICAO")));
    }

    // --- searches that need more than a SELECT ---------------------------------------------------
    void pesquisa(const char *edit, const char *column, const QString &sql)
    {
        foca(f, edit);
        const kv::Variant v = abrePesquisa(sql, 1, 2, 3);
        // Nothing chosen: the row keeps its code and no lookup runs.
        if (v.isNullOrEmpty())
            return;
        // The chosen code is stored first, then goes through the same lookup as a typed one, so a
        // pick from the list gets the same checks and fills the same descriptions.
        poe(f, column, v);
        e().runLookup(S(edit));
    }

    // The searches of the attendance type's lists ask for it first.
    void exigeAtendimento()
    {
        if (f.num(S("ID_TIPO_ATENDIMENTO")) != 0)
            return;
        // Callers build their SQL straight after this call, so the search is held back only
        // because recusaCodigo() does not return.
        recusaCodigo(f, "edtTipoAtendimento", S(kSemAtendimento));
    }

    // Used for area and employees. It applies the same EXISTS condition as item() with amongItems,
    // so the list offers the codes that the lookup accepts. %2 stands in four places and one
    // argument fills them all.
    void pesquisaItem(const char *edit, const char *column, const char *table, const char *id)
    {
        exigeAtendimento();
        pesquisa(edit, column,
                 QStringLiteral("SELECT C.%2 \"Código\", C.DESCRICAO \"Descrição\" FROM %1 C WHERE EXISTS (SELECT 1 "
                                "FROM KARVO_VEN.TIPO_ATENDIMENTO_ITEM TM WHERE TM.%2 = C.%2 "
                                "AND TM.ID_TIPO_ATENDIMENTO = %3) ORDER BY C.%2")
                     .arg(S(table), S(id), kv::wholeNumberText(f.num(S("ID_TIPO_ATENDIMENTO")))));
    }

    // Asks for the attendance type but lists every level, in line with the edtNivel entry, where
    // needsAttendance is true and amongItems is false.
    void pesquisaNivel()
    {
        exigeAtendimento();
        pesquisa("edtNivel", "ID_CLIENTE_NIVEIS",
                 S("SELECT C.ID_CLIENTE_NIVEIS \"Código\", C.DESCRICAO \"Descrição\" FROM KARVO_FIN.CLIENTE_NIVEIS C "
                   "ORDER BY C.ID_CLIENTE_NIVEIS"));
    }

    // Needs the page's widgets, since it finds edits and buttons by name, and is meant for a
    // single run: each call would create another query and connect the buttons again.
    void afterBuild()
    {
        // A link without an attendance type matches any type, but sorts after an exact one. Say
        // customer type 5 has channel 9, a link for attendance 2 with channel 7 and a general link
        // with channel 8: attendance 2 gives 7, attendance 3 gives 8, and with no links the result
        // is 9. Rows without any channel are dropped, so an empty result means there is none.
        Q_BuscaCanalVendas = new kv::Query(&f);
        Q_BuscaCanalVendas->setObjectName(S("Q_BuscaCanalVendas"));
        Q_BuscaCanalVendas->setDatabase(&sales::dbxConnection());
        Q_BuscaCanalVendas->setReadOnly(true);
        // The type's channel for that attendance type, else the type's own channel.
        Q_BuscaCanalVendas->setSql(QStringList{
            S("SELECT NVL(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS) ID_CANAL_VENDAS,"),
            S("       NVL(CVI.DESCRICAO, CVP.DESCRICAO) DESCRICAO_CANAL_VENDAS"), S("FROM KARVO_FIN.TIPO_CLIENTE TP"),
            S("LEFT JOIN KARVO_FIN.TIPO_CLIENTE_CANAL IC ON IC.SEQUENCIAL_TIPO_CLIENTE = TP.SEQUENCIAL_TIPO_CLIENTE"),
            S("      AND NVL(IC.ID_TIPO_ATENDIMENTO, :ID_TIPO_ATENDIMENTO) = :ID_TIPO_ATENDIMENTO"),
            S("LEFT JOIN KARVO_VEN.CANAL_VENDAS CVP ON CVP.ID_CANAL_VENDAS = TP.ID_CANAL_VENDAS"),
            S("LEFT JOIN KARVO_VEN.CANAL_VENDAS CVI ON CVI.ID_CANAL_VENDAS = IC.ID_CANAL_VENDAS"),
            S("WHERE TP.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE"),
            S("  AND NVL(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS) IS NOT NULL"),
            S("ORDER BY CASE WHEN IC.ID_TIPO_ATENDIMENTO IS NULL THEN 1 ELSE 0 END")});
        for (const char *leitura : {"edtDetalheTipoCliente", "edtCanalVendas"})
            if (auto *ed = e().find<kv::DbEdit>(S(leitura))) {
                // Detail and channel are results of tipoCliente() and canalVendas(), not input.
                // Without focus, neither Tab nor a click stops on them.
                somenteLeitura(ed);
                ed->setFocusPolicy(Qt::NoFocus);
            }
        // These four searches are wired by hand because they depend on the moment of the click:
        // the agent typed, or the attendance type in the row.
        aoClicar(f, "btnregiaovenda", [this] { pesquisaRegiao(); });
        aoClicar(f, "btnMetragem", [this] {
            pesquisaItem("edtMetragem", "ID_CLIENTE_METRAGEM", "KARVO_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM");
        });
        aoClicar(f, "btnFuncionarios", [this] {
            pesquisaItem("edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "KARVO_FIN.CLIENTE_FUNCIONARIOS",
                         "ID_CLIENTE_FUNCIONARIOS");
        });
        aoClicar(f, "btnNivel", [this] { pesquisaNivel(); });
    }
};

// Adds this page's groups, fields, lookups, searches and hooks to the tab. It only appends, so
// what the tab already holds stays in place.
void integracaoPreCadastro(TF_ParametrosVendaDetalhe &f, Tab &t)
{
    // Lives on the heap because the lambdas below keep the pointer long after this function
    // returns. It is deleted with the engine, so f.engine must already exist here and those
    // lambdas must not run after it is gone.
    auto *a = new PreCadastro{f};
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });

    const char *const pagina = "tsPreCadastroCliente";
    t.sections.push_back(grupo("gbxPreCadastro", "Valores Padrão para os dados Pré-Cadastro", pagina));
    t.sections.push_back(grupo("gbxInformacoesComerciais", "Valores Padrão para Informações Comerciais", pagina));
    const char *const dados = "gbxPreCadastro";
    const char *const comerciais = "gbxInformacoesComerciais";
    // The sales channel has an empty button name, and no lookup or search below names its edit:
    // its value comes from canalVendas(). The tray-packing options pair with their stored values
    // by position, so "Sim" is stored as "1".
    const std::vector<FieldRow> campos = {
        codigo(dados, "Agente", "CODIGO_REPRESENTANTE", "DBEditagente", "btnagente", "NOME_FANTASIA_AGENTE"),
        codigo(dados, "Região de Venda", "SEQUENCIAL_REGIAO_VENDA", "dbregiaovendaprecad", "btnregiaovenda",
               "DESCRICAO_REGIAO_VENDA"),
        codigo(dados, "Tipo Cadastro", "CODIGO_TIPO_CADASTRO", "DBEdittipocadastro", "btntipocadstro",
               "DESCRICAO_TIPO_CADASTRO"),
        codigo(comerciais, "Tipo Cliente", "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "btnTipoCliente",
               "DESCRICAO_TIPO_CLIENTE"),
        edit(comerciais, "Detalhe", "DETALHE_TIPO_CLIENTE", "edtDetalheTipoCliente"),
        codigo(comerciais, "Tamanho", "ID_CLIENTE_TAMANHO", "edtTamanho", "btnTamanho", "DESCRICAO_CLIENTE_TAMANHO"),
        codigo(comerciais, "Tipo Atendimento", "ID_TIPO_ATENDIMENTO", "edtTipoAtendimento", "btnTipoAtendimento",
               "DESCRICAO_TIPO_ATENDIMENTO"),
        codigo(comerciais, "Metragem", "ID_CLIENTE_METRAGEM", "edtMetragem", "btnMetragem",
               "DESCRICAO_CLIENTE_METRAGEM"),
        codigo(comerciais, "Funcionários", "ID_CLIENTE_FUNCIONARIOS", "edtFuncionarios", "btnFuncionarios",
               "DESCRICAO_CLIENTE_FUNCIONARIO"),
        codigo(comerciais, "Nível", "ID_CLIENTE_NIVEIS", "edtNivel", "btnNivel", "DESCRICAO_NIVEIS"),
        radio(comerciais, "Bandejado", "BANDEJADO", "rgBandejado", {S("Não"), S("Sim"), S("N/A")},
              {kv::Variant("0"), kv::Variant("1"), kv::Variant("2")}, 3),
        codigo(comerciais, "Publico Vendas", "ID_PUBLICO_VENDAS", "edtPublico", "btnPublico",
               "DESCRICAO_PUBLICO_VENDAS"),
        codigo(comerciais, "Canal Vendas", "ID_CANAL_VENDAS", "edtCanalVendas", "", "DESCRICAO_CANAL_VENDAS"),
    };
    t.fields.insert(t.fields.end(), campos.begin(), campos.end());

    // For the handlers with logic of their own. onEmpty is set to LookUp because they do work on
    // an empty code too, such as clearing the channel.
    const auto custom = [](const char *control, const char *column, std::vector<LookupStep> steps,
                           std::function<void(const kv::Variant &)> run) {
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = EmptyCode::LookUp,
                      .steps = std::move(steps),
                      .custom = std::move(run)};
    };
    // Area, employees and level empty their descriptions when the attendance type is emptied.
    const auto item = [a](const char *control, PreCadastro::Item i) {
        // The Item is captured by value, since the parameter is gone once this lambda returns; a
        // is only a pointer to the shared handler object.
        return Lookup{.control = S(control),
                      .column = S(i.column),
                      .steps = {busca(i.table, "DESCRICAO", i.id, i.description)},
                      .custom = [a, i](const kv::Variant &code) { a->item(i, code); }};
    };
    // The three flags closing each item entry are zeroClearsCode, needsAttendance and amongItems,
    // in that order. Size has true, false, false: emptying it clears the code, and it is accepted
    // without an attendance type. Sales public has all three false, so emptying it clears only the
    // description.
    const std::vector<Lookup> lookups = {
        custom("DBEditagente", "CODIGO_REPRESENTANTE",
               {busca("KARVO_FIN.REPRESENTANTE", "NOME_FANTASIA", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_AGENTE")},
               [a](const kv::Variant &code) { a->agente(code); }),
        custom("dbregiaovendaprecad", "SEQUENCIAL_REGIAO_VENDA",
               {busca("KARVO_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", "DESCRICAO_REGIAO_VENDA")},
               [a](const kv::Variant &code) { a->regiao(code); }),
        custom("DBEdittipocadastro", "CODIGO_TIPO_CADASTRO",
               {busca("KARVO_FIN.TIPO_CADASTRO", "Descricao", "Codigo", "DESCRICAO_TIPO_CADASTRO")},
               [a](const kv::Variant &code) { a->tipoCadastro(code); }),
        custom("edtTipoCliente", "CODIGO_TIPO_CLIENTE",
               {busca("KARVO_FIN.TIPO_CLIENTE", "DESCRICAO", "CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE")},
               [a](const kv::Variant &code) { a->tipoCliente(code); }),
        custom("edtTipoAtendimento", "ID_TIPO_ATENDIMENTO",
               {busca("KARVO_VEN.TIPO_ATENDIMENTO", "DESCRICAO", "ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO")},
               [a](const kv::Variant &code) { a->atendimento(code); }),
        item("edtTamanho", {"KARVO_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO",
                            "DESCRICAO_CLIENTE_TAMANHO", "Tamanho Cliente não Cadastrado!", true, false, false}),
        item("edtMetragem",
             {"KARVO_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM",
              "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", true, true, true}),
        item("edtFuncionarios",
             {"KARVO_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS",
              "DESCRICAO_CLIENTE_FUNCIONARIO", "Funcionário Cliente não Cadastrado!", true, true, true}),
        item("edtNivel", {"KARVO_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS",
                          "Níveis Cliente não Cadastrado!", true, true, false}),
        item("edtPublico", {"KARVO_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", "ID_PUBLICO_VENDAS",
                            "DESCRICAO_PUBLICO_VENDAS", "Publico Vendas não Cadastrado!", false, false, false}),
    };
    t.lookups.insert(t.lookups.end(), lookups.begin(), lookups.end());

    // The searches whose SELECT is fixed; the region, area, employees and level searches are written below.
    const auto busca123 = [](const char *button, const char *control, const char *column, const char *sql) {
        return Search{S(button), S(control), S(column), S(sql), false, 1, 2, 3};
    };
    // Each entry repeats the control and column names of its lookup above; a name changed in one
    // place has to be changed in the other and in the field list.
    const std::vector<Search> pesquisas = {
        busca123("btnagente", "DBEditagente", "CODIGO_REPRESENTANTE",
                 "SELECT RS.CODIGO_REPRESENTANTE \"Código\", RS.NOME_FANTASIA \"Fantasia\", RS.CGC_CPF \"CPF/CNPJ\" "
                 "FROM KARVO_FIN.REPRESENTANTE RS"),
        busca123("btntipocadstro", "DBEdittipocadastro", "CODIGO_TIPO_CADASTRO",
                 "SELECT DISTINCT tc.Codigo \"Código\", tc.Descricao \"Descrição\" FROM Karvo_Fin.Tipo_Cadastro tc "
                 "JOIN karvo_fin.tipo_cadastro_usuario tcu ON tcu.id_tipo_cadastro = tc.id_tipo_cadastro "
                 "WHERE tcu.usuario = USER ORDER BY tc.codigo"),
        busca123("btnTipoCliente", "edtTipoCliente", "CODIGO_TIPO_CLIENTE",
                 "SELECT TC.CODIGO_TIPO_CLIENTE \"Código\", TC.DESCRICAO \"Descrição\" FROM KARVO_FIN.TIPO_CLIENTE TC "
                 "ORDER BY TC.CODIGO_TIPO_CLIENTE"),
        busca123("btnTamanho", "edtTamanho", "ID_CLIENTE_TAMANHO",
                 "SELECT T.ID_CLIENTE_TAMANHO \"Código\", T.DESCRICAO \"Descrição\" FROM KARVO_FIN.CLIENTE_TAMANHO T "
                 "ORDER BY T.ID_CLIENTE_TAMANHO"),
        busca123("btnTipoAtendimento", "edtTipoAtendimento", "ID_TIPO_ATENDIMENTO",
                 "SELECT C.ID_TIPO_ATENDIMENTO \"Código\", C.DESCRICAO \"Descrição\" FROM KARVO_VEN.TIPO_ATENDIMENTO C "
                 "ORDER BY C.ID_TIPO_ATENDIMENTO"),
        busca123("btnPublico", "edtPublico", "ID_PUBLICO_VENDAS",
                 "SELECT P.ID_PUBLICO_VENDAS \"Código\", P.DESCRICAO \"Descrição\" FROM KARVO_VEN.PUBLICO_VENDAS P "
                 "ORDER BY P.ID_PUBLICO_VENDAS"),
    };
    t.searches.insert(t.searches.end(), pesquisas.begin(), pesquisas.end());

    // Published by name so that it can be run from outside this function; the text is the only
    // link to its caller.
    t.routines.push_back({S("LembraTiposPreCadastro"), [a] { a->lembraDaLinha(); }});

    // The hook holds a single function, so the earlier one is copied and called first. Assigning
    // without it would drop the set-up that another page of the tab had registered.
    auto prev = t.afterBuild;
    t.afterBuild = [prev, a](QWidget *p) {
        if (prev)
            prev(p);
        a->afterBuild();
    };
}

} // namespace sales::abas
