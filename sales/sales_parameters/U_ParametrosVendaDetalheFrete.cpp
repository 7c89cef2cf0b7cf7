// "Frete": freight documents: the fiscal natures of freight, the closing of
// sales freight (trip category, expenses, e-mail text, delivery fee) and, in
// "Frete CTRC", how incoming and outgoing transport documents become titles
// and notes, their observation and the electronic transport document (CT-e).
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
#include <QLabel>

namespace sales::abas {

namespace {

using kv::S;

// Searches and their result/default columns and operator ("Iniciado" 1, "Finalizado" 2, "Contendo" 3).
const char *const kNatureza = "SELECT codigo_natureza_operacao \"Código\", nome \"Natureza Operação\" "
                              "FROM karvo_mat.natureza_operacao ORDER BY nome";
// Shared by the unloading and delivery-fee expenses, whose lookups also go through despesaCredito.
// The monitoring expense has a search of its own without the type filter.
const char *const kDespesaCredito = "SELECT codigo_despesa \"Código\", descricao \"Descrição\" "
                                    "FROM karvo_fro.tipo_despesa WHERE tipo_despesa = 'C' ORDER BY codigo_despesa";
// Shared by the payable title and by the two receivable ones, in-state and out-of-state, so a
// change to the filter reaches all three searches.
const char *const kEmpenho = "/*PRG#4512*/ SELECT codigo_empenho \"Código\", descricao \"Descrição\" "
                             "FROM KARVO_ger.empenho WHERE ativo = 1 AND tipo_empenho_financeiro = 1";
const char *const kEmpresa =
    "/*PRG#4512*/ SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM karvo_fis.empresa";
// Used for both incoming note categories, sale and transfer; inactive categories are not offered.
const char *const kCategoriaEntrada = "/*PRG#4512*/ SELECT c.sequencial_categoria_entrada \"Código\", "
                                      "c.descricao \"Categoria\" FROM karvo_mat.categoria_nota_entrada c "
                                      "WHERE c.ativa = 1";
// Nothing is selected from v_entidade, but the inner join leaves out suppliers without a row
// there. Inactive ones may still be listed: the active check in the fornecedor lookup refuses them
// after the choice.
const char *const kFornecedor = "/*PRG#4512*/ SELECT f.codigo_fornecedor \"Código\", f.Razao_social \"Fornecedor\" "
                                "FROM KARVO_mat.fornecedor F JOIN karvo_ven.v_entidade e "
                                "ON e.id_entidade = f.id_entidade";

// Shown in the description in place of a company name, so an empty code reads as a choice and not
// as a missing value.
const char *const kEmpresaLocalMesma = "A Empresa Local será a mesma do título";

} // namespace

// Handlers of the tab, kept with the editor they act on.
struct Frete {
    // A reference, so the editor has to outlive this object. frete() ties the object's life to the
    // editor's engine.
    TF_ParametrosVendaDetalhe &f;

    // Dereferenced without a test: the engine has to exist before any handler is used.
    kv::desc::Engine &e() const { return *f.engine; }

    // The delivery-fee expense: writable only while the fee is calculated per
    // sector; switched off while editing it forgets the expense.
    void HabilitaDespesaTaxaEntrega(bool on)
    {
        // A missing edit is reported to the engine and the rest still runs, so the button and the
        // columns follow the switch anyway. somenteLeitura takes the opposite flag: on = true
        // means read-only = false.
        if (auto *ed = e().find<kv::DbEdit>(S("edtDespesaTaxaEntrega"))) {
            somenteLeitura(ed, !on);
        } else {
            e().noteMissing(S("edtDespesaTaxaEntrega"));
        }
        f.enable(S("btnDespesaTaxaEntrega"), on);
        // The columns are cleared only while the row is being edited. Without that test, merely
        // showing a row with the fee switched off would try to change its data. The order of the
        // tests matters too, since MainTable may be null. Description, internal identifier and
        // typed code go together, so no part of the old expense is left behind; switching on does
        // not bring them back.
        if (!on && f.MainTable && f.MainTable->active() && editando(f))
            for (const char *c :
                 {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
                poe(f, c, kv::Variant::null());
    }

    // The logistics e-mail text must exist and belong to logistics notifications (process 5).
    void autoTextoEmail(const kv::Variant &code)
    {
        // Zero counts as no text: the old description is cleared and no query is made.
        if (code.toDouble() == 0) {
            poe(f, "DESC_AUTO_TEXTO_EMAIL", kv::Variant::null());
            return;
        }
        // Read without filtering by process, so that a code that does not exist and one that
        // belongs to another process can get different messages.
        const auto texto = primeiraLinha(S("SELECT NOME, ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO FROM KARVO.AUTO_TEXTO "
                                           "WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
                                         {{S("ID_AUTO_TEXTO"), kv::Variant(code.toDouble())}});
        // Stays empty when the code is accepted. For instance, a text of process 3 is found but
        // gets the second message, while one of process 5 leaves the message empty and its name is
        // written below.
        QString message;
        if (texto.empty())
            message = S("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.");
        else if (texto.at(S("ID_PROCESSO_NOTIFICACAO")).toDouble() != 5)
            message = S("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
                        "Logística.");
        // For an unknown code texto is empty and the line below would have no NOME to read, so
        // this refusal must not return to the caller.
        if (!message.isEmpty())
            recusaCodigo(f, "edtAutoTextoEmail", message, {"DESC_AUTO_TEXTO_EMAIL"});
        poe(f, "DESC_AUTO_TEXTO_EMAIL", texto.at(S("NOME")));
    }

    // The local company of the titles: empty means the title's own company.
    void empresaLocal(const kv::Variant &code, const char *description)
    {
        // Text made only of spaces counts as empty too. This branch is reached because the lookup
        // is declared with EmptyCode::LookUp, which sends empty codes here.
        if (code.isNullOrEmpty() || code.toString().trimmed().isEmpty()) {
            poe(f, description, kv::Variant(S(kEmpresaLocalMesma)));
            return;
        }
        poe(f, description,
            RotinasXE::BuscaValor(S("KARVO_FIS.EMPRESA"), S("RAZAO_SOCIAL"), S("CODIGO_EMPRESA"), QString(), code));
    }

    // The CT-e issuer: a carrier that issues transport documents, and an active entity.
    void emitente(const kv::Variant &code)
    {
        // Both the carrier and its permission to issue are required by the inner join, so an
        // entity that is no carrier, or one with the flag off, gives no row, just like an unknown
        // code. The search of btnEmitente applies the same condition.
        const QString deTransportadora = S("FROM KARVO_VEN.ENTIDADE E JOIN KARVO_VEN.TRANSPORTADORA TR ON "
                                           "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 "
                                           "WHERE E.CODIGO_ENTIDADE = :CODIGO");
        const auto entidade = primeiraLinha(S("SELECT E.NOME, E.ID_ENTIDADE ") + deTransportadora,
                                            {{S("CODIGO"), kv::Variant(code.toDouble())}});
        // Not found is only a warning: the name is cleared, the focus goes back to the field and
        // the method returns normally. The typed code itself is not touched here.
        if (entidade.empty()) {
            poe(f, "RAZAO_EMITENTE", kv::Variant::null());
            kv::dialogs().warning(S("ATENÇÃO! Emitente não localizado, por favor verifique!"));
            foca(f, "edtEmitente");
            return;
        }
        poe(f, "RAZAO_EMITENTE", entidade.at(S("NOME")));
        // Unlike the case above, an inactive entity ends in kv::Abort, which also stops whatever
        // called the lookup. The name has been written by then, so the user sees whom the message
        // is about.
        if (RotinasXE::EntidadeAtiva(entidade.at(S("ID_ENTIDADE")).toDouble()) == 0) {
            kv::dialogs().error(S("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o "
                                  "Cadastro de Entidades! "));
            throw kv::Abort();
        }
    }

    // The collection instruction of CT-e titles (typed text only).
    void instrucaoCobranca(const kv::Variant &code)
    {
        // The code is bound as trimmed text, in line with readsText in its lookup: " 01 " is
        // searched as 01 and does not become the number 1.
        const auto instrucao = primeiraLinha(S("SELECT DESCRICAO FROM KARVO_FIN.INSTRUCAO_COBRANCA "
                                               "WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND CAMPO_MODIFICACAO = 'D'"),
                                             {{S("CODIGO"), kv::Variant(code.toString().trimmed())}});
        if (!instrucao.empty()) {
            poe(f, "DESC_INSTRUCAO_COBRANCA", instrucao.at(S("DESCRICAO")));
            return;
        }
        // The description is cleared so that it cannot describe an earlier code. The code stays in
        // its field, and the focus returns there for correction.
        kv::dialogs().warning(S("Instrução de Cobrança inválida ou não cadastrada."));
        poe(f, "DESC_INSTRUCAO_COBRANCA", kv::Variant::null());
        foca(f, "edtInstrucaoCobranca");
    }

    // Its search button leaves the focus where it is.
    void pesquisaInstrucaoCobranca()
    {
        // The list is narrower than the check on a typed code: besides the modification field it
        // also asks for the complement type and for instructions that update the title. The
        // numbers are the result column, the column searched by default and the operator: code,
        // description and "Contendo".
        const kv::Variant codigo = abrePesquisa(
            S("SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM karvo_fin.instrucao_cobranca "
              "WHERE tipo_complemento = 'D' AND campo_modificacao = 'D' AND atualiza_titulo = 1 "
              "ORDER BY codigo_instrucao_cobranca DESC"),
            1, 2, 3);
        // Closing the search without a choice leaves the current code and description as they
        // were.
        if (codigo.isNullOrEmpty())
            return;
        // The code is written first and the lookup run after it, so that the description is filled
        // by instrucaoCobranca exactly as for a typed code.
        poe(f, "CODIGO_INSTRUCAO_COBRANCA", codigo);
        e().runLookup(S("edtInstrucaoCobranca"));
    }

    // Runs after the widgets have been built, since it names labels, opens pages and connects
    // clicks on controls that must exist by then.
    void afterBuild()
    {
        // These three labels get fixed names, the same ones listed in handMade at the end of
        // frete(); the two lists have to be changed together.
        nomeiaRotulo(f, "edtEmpenhoFrete", "Label35");
        nomeiaRotulo(f, "edtEmpenhoReceberDe", "Label65");
        nomeiaRotulo(f, "edtEmpenhoReceberFe", "Label66");
        // Chooses the pages shown at first, which are not the first ones of their page controls.
        f.mostraPagina(S("PageControl10"), S("Fechamento Frete de Venda"));
        f.mostraPagina(S("PageControl2"), S("CT-e"));
        // The state is read from the box at the click, and not from the column. Unticking it
        // during an edit therefore also clears the expense columns.
        aoClicar(f, "ckbCalcularTaxaEntregaSetor",
                 [this] { HabilitaDespesaTaxaEntrega(f.isChecked(S("ckbCalcularTaxaEntregaSetor"))); });
        // Connected by hand, because this button has no entry in t.searches.
        aoClicar(f, "btnInstrucaoCobranca", [this] { pesquisaInstrucaoCobranca(); });
    }
};

// Describes the whole tab as data: sections, fields, lookups, searches and switches refer to one
// another by control and column name. Those names are plain text, so the compiler does not notice
// a mismatch. For example, edtCfopFreteDe, btnCfopFreteDe and CFOP_FRETE_DE must be spelled the
// same in the field, the lookup and the search.
Tab frete(TF_ParametrosVendaDetalhe &f)
{
    // The lambdas below keep this raw pointer long after the function returns, so the object has
    // to live on the heap.
    auto *a = new Frete{f};
    // Deleted when the engine is destroyed. An earlier deletion would leave the lookups, the
    // routine and the click handlers with a dangling pointer. The engine must already exist when
    // this function is called.
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });

    Tab t;
    t.name = S("TabSheet6");
    t.caption = S("Frete");
    // The last argument names the container, and each container is listed ahead of what it holds:
    // gbxFreteCtrc, then PageControl2, then tsEntradasCtrc, then pgcEntradasCtrc and its pages. A
    // new section should keep to that order.
    t.sections = {
        paginas("PageControl10"),
        pagina("tsNaturezaCtrc", "Natureza Operação - CTRC", "PageControl10"),
        pagina("tsNaturezaNotaEntrada", "Natureza Operação - Nota de Entrada", "PageControl10"),
        pagina("tsFechamentoFrete", "Fechamento Frete de Venda", "PageControl10"),
        grupo("gbxTaxaEntrega", "", "tsFechamentoFrete"),
        grupo("gbxFreteCtrc", "Frete CTRC"),
        paginas("PageControl2", "gbxFreteCtrc"),
        pagina("tsEntradasCtrc", "Entradas - CTRC", "PageControl2"),
        paginas("pgcEntradasCtrc", "tsEntradasCtrc"),
        pagina("tsTitulosPagar", "Títulos a Pagar", "pgcEntradasCtrc"),
        pagina("tsNotasEntrada", "Notas de Entrada", "pgcEntradasCtrc"),
        pagina("tsSaidasCtrc", "Saídas - CTRC", "PageControl2"),
        paginas("pgcSaidasCtrc", "tsSaidasCtrc"),
        pagina("tsTituloReceber", "Título a Receber", "pgcSaidasCtrc"),
        pagina("tsNotasSaida", "Notas de Saída", "pgcSaidasCtrc"),
        pagina("tsObservacaoCtrc", "Observação", "PageControl2"),
        pagina("tsCte", "CT-e", "PageControl2"),
        grupo("GroupBox25", "", "tsCte"),
        grupo("gbxSerieCte", "Série Frete CT-e", "tsCte"),
    };
    // Passed only to the FRETE_RPA box; the other check boxes rely on the default values of caixa.
    const QList<kv::Variant> umZero = {kv::Variant("1"), kv::Variant("0")};
    // The first argument is the section that holds the field and has to be one of the names above.
    // codigo also names the column of its description, while codigoDaTabela gives none.
    t.fields = {
        // "Natureza Operação - CTRC" and "- Nota de Entrada"
        codigoDaTabela("tsNaturezaCtrc", "Dentro do Estado", "CFOP_FRETE_DE", "edtCfopFreteDe", "btnCfopFreteDe"),
        codigoDaTabela("tsNaturezaCtrc", "Fora do Estado", "CFOP_FRETE_FE", "edtCfopFreteFe", "btnCfopFreteFe"),
        codigoDaTabela("tsNaturezaNotaEntrada", "Dentro do Estado", "CFOP_NOTA_FRETE_DE", "edtCfopNotaFreteDe",
                       "btnCfopNotaFreteDe"),
        codigoDaTabela("tsNaturezaNotaEntrada", "Fora do Estado", "CFOP_NOTA_FRETE_FE", "edtCfopNotaFreteFe",
                       "btnCfopNotaFreteFe"),
        // "Fechamento Frete de Venda"
        codigo("tsFechamentoFrete", "Categoria Viagem", "CODIGO_CATEGORIA_VIAGEM", "edtCategoriaViagem",
               "btnCategoriaViagem", "DESC_CATEGORIA_VIAGEM"),
        codigo("tsFechamentoFrete", "Despesa  Monitoramento", "CODIGO_DESPESA", "edtDespesaMonitoramento",
               "btnDespesaMonitoramento", "DESCRICAO_DESPESA"),
        codigo("tsFechamentoFrete", "Despesa Descarga", "CODIGO_DESPESA_DESCARGA", "edtDespesaDescarga",
               "btnDespesaDescarga", "DESCRICAO_DESPESA_DESCARGA"),
        codigoDaTabela("tsFechamentoFrete", "Auto Texto E-mail", "ID_AUTO_TEXTO_LOGISTICA", "edtAutoTextoEmail",
                       "btnAutoTextoEmail"),
        caixa("tsFechamentoFrete", "Fechamento com RPA", "FRETE_RPA", "chkFreteRpa", umZero),
        caixa("gbxTaxaEntrega", "Calcular Taxa Entrega por Setor", "TAXA_ENTREGA_SETOR", "ckbCalcularTaxaEntregaSetor"),
        codigo("gbxTaxaEntrega", "Despesa Taxa Entrega", "CODIGO_DESPESA_TAXA_ENTREGA", "edtDespesaTaxaEntrega",
               "btnDespesaTaxaEntrega", "DESCRICAO_DESPESA_TAXA_ENTREGA"),
        // "Frete CTRC"
        caixa("gbxFreteCtrc", "Controle de CTRC por Empresa", "CONTROLA_CTRC_EMPRESA", "chkControlaCtrcEmpresa"),
        // "Títulos a Pagar"
        codigoDaTabela("tsTitulosPagar", "Empenho/ Conta Contábil", "EMPENHO_FRETE", "edtEmpenhoFrete",
                       "btnEmpenhoFrete"),
        codigoDaTabela("tsTitulosPagar", "Código Empresa Local", "CODIGO_EMPRESA_LOCAL", "edtEmpresaLocal",
                       "btnEmpresaLocal"),
        // "Notas de Entrada"
        codigoDaTabela("tsNotasEntrada", "Categoria Venda", "CATEGORIA_FRETE_VENDA", "edtCategoriaFreteVenda",
                       "btnCategoriaFreteVenda"),
        codigoDaTabela("tsNotasEntrada", "Categoria Transferência", "CATEGORIA_FRETE_TRANSFERENCIA",
                       "edtCategoriaFreteTransferencia", "btnCategoriaFreteTransferencia"),
        codigoDaTabela("tsNotasEntrada", "Fornecedor do Frete", "FORNECEDOR_FRETE", "edtFornecedorFrete",
                       "btnFornecedorFrete"),
        codigoDaTabela("tsNotasEntrada", "Fornecedor Nota/Titulo", "FORNECEDOR_TITULO_FRETE",
                       "edtFornecedorTituloFrete", "btnFornecedorTituloFrete"),
        codigoDaTabela("tsNotasEntrada", "Fornecedor para Importação", "FORNECEDOR_IMPORT_FRETE",
                       "edtFornecedorImportFrete", "btnFornecedorImportFrete"),
        // "Título a Receber"
        codigoDaTabela("tsTituloReceber", "Código Empresa Local", "CODIGO_EMPRESA_LOCAL_RECEBER",
                       "edtEmpresaLocalReceber", "btnEmpresaLocalReceber"),
        codigoDaTabela("tsTituloReceber", "Moeda", "CODIGO_INDICE_TITULO_FRETE", "edtMoedaTituloFrete",
                       "btnMoedaTituloFrete"),
        codigoDaTabela("tsTituloReceber", "Empenho Dentro do Estado", "EMPENHO_RECEBER_DE_FRETE", "edtEmpenhoReceberDe",
                       "btnEmpenhoReceberDe"),
        codigoDaTabela("tsTituloReceber", "Empenho Fora do Estado", "EMPENHO_RECEBER_FE_FRETE", "edtEmpenhoReceberFe",
                       "btnEmpenhoReceberFe"),
        codigoDaTabela("tsTituloReceber", "Objeto de Custo", "OBJETO_CUSTO_RECEBER_FRETE", "edtObjetoCustoReceber",
                       "btnObjetoCustoReceber"),
        codigoDaTabela("tsTituloReceber", "Espécie Cobrança", "ESPECIE_COBRANCA_FRETE", "edtEspecieCobrancaFrete",
                       "btnEspecieCobrancaFrete"),
        codigoDaTabela("tsTituloReceber", "Agente", "CODIGO_AGENTE_RECEBER_FRETE", "edtAgenteReceberFrete",
                       "btnAgenteReceberFrete"),
        codigoDaTabela("tsTituloReceber", "Espécie Título", "SEQUENCIAL_ESPECIE_TIT_FRETE", "edtEspecieTituloFrete",
                       "btnEspecieTituloFrete"),
        // "Notas de Saída"
        codigoDaTabela("tsNotasSaida", "Categoria Saída", "CATEGORIA_FRETE_SAIDA", "DBEdit58",
                       "btnCategoriaFreteSaida"),
        caixa("tsNotasSaida", "ICMS pago pelo tomador do serviço", "ICMS_PAGO_TOMADOR", "chkIcmsPagoTomador"),
        // "Observação"
        edit("tsObservacaoCtrc", "", "OBSERVACAO_CTRC", "edtObservacaoCtrc"),
        // "CT-e"
        caixa("tsCte", "Conhecimento de Transporte Eletrônico", "UTILIZA_CTE", "DBCheckBox57"),
        caixa("tsCte", "Valida Campos Obrigatórios do Motorista", "obrigatorio_motorista_cte",
              "chkObrigatorioMotoristaCte"),
        caixa("tsCte", "Valida Campos Obrigatórios do Veículo", "obrigatorio_veiculo_cte", "chkObrigatorioVeiculoCte"),
        codigo("tsCte", "Emitente", "CODIGO_EMITENTE", "edtEmitente", "btnEmitente", "RAZAO_EMITENTE"),
        codigoDaTabela("tsCte", "Inst. de Cobrança", "CODIGO_INSTRUCAO_COBRANCA", "edtInstrucaoCobranca",
                       "btnInstrucaoCobranca"),
    };

    // Code lookups: a plain description (kept when the code is emptied), or a check of its own.
    const auto mantem = [](const char *control, const char *column, const char *table, const char *field,
                           const char *key, const char *description, const char *extra = "") {
        // extra is a further condition on the row searched, empty unless given; the outgoing
        // category passes "ativa = 1". Designated initialisers must follow the order in which
        // Lookup declares its members, here and in the entries below.
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = EmptyCode::Keep,
                      .steps = {busca(table, field, key, description, extra)}};
    };
    const auto fornecedor = [](const char *control, const char *column, const char *description, const char *message) {
        // The name is looked up by the supplier code and the active test guards the result. Only
        // the message differs between the three supplier fields, so that the user knows which one
        // was refused.
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = EmptyCode::Keep,
                      .steps = {busca("KARVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", description)},
                      .check = LookupCheck::Active,
                      .message = S(message),
                      .icon = kv::MessageKind::Error,
                      .active = entidadeAtiva()};
    };
    const auto despesa = [&f](const char *control, const char *column, const char *description, const char *id,
                              const char *notFound) {
        // One typed code fills two columns: the description the user sees and the sequential
        // identifier kept beside it. No rule for an empty code is given, so the default of Lookup
        // applies.
        return Lookup{.control = S(control),
                      .column = S(column),
                      .steps = {busca("KARVO_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", description),
                                busca("KARVO_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA", id)},
                      .custom = [&f, description, id, notFound, control](const kv::Variant &code) {
                          // The same two columns are handed to the credit check, together with the
                          // control and the message for a refusal. The text pointers are captured
                          // as they are, which holds because the callers pass string literals; a
                          // temporary string would be gone by the time a code is typed.
                          despesaCredito(f, code, description, id, notFound, control);
                      }};
    };
    const auto empresaLocal = [a](const char *control, const char *column, const char *description) {
        // An empty code has a meaning here, the title's own company, so it must reach the handler.
        // With EmptyCode::Keep the description of the previous company would remain.
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = EmptyCode::LookUp,
                      .custom = [a, description](const kv::Variant &code) { a->empresaLocal(code, description); }};
    };
    // Captured by value in the agent's lookup, which skips it for code 0: a code of 0 is accepted
    // at once, while 15 is accepted only if this test finds the entity active.
    const ActiveTest ativa = entidadeAtiva();
    // An entry combines up to three parts: steps that copy columns from a table, an active check
    // with its message, and a custom handler for rules a plain search cannot express. The
    // monitoring expense fills two columns like the other expenses but has no credit check, in
    // keeping with its unfiltered search. Entries made with daTabela give just the control and the
    // rule for an empty code.
    t.lookups = {
        mantem("edtCfopFreteDe", "CFOP_FRETE_DE", "KARVO_MAT.natureza_operacao", "nome", "codigo_natureza_operacao",
               "DESC_NATUREZA_DE"),
        mantem("edtCfopFreteFe", "CFOP_FRETE_FE", "KARVO_MAT.natureza_operacao", "nome", "codigo_natureza_operacao",
               "DESC_NATUREZA_FE"),
        mantem("edtCfopNotaFreteDe", "CFOP_NOTA_FRETE_DE", "KARVO_MAT.natureza_operacao", "nome",
               "codigo_natureza_operacao", "DESC_NATUREZA_DE_N"),
        mantem("edtCfopNotaFreteFe", "CFOP_NOTA_FRETE_FE", "KARVO_MAT.natureza_operacao", "nome",
               "codigo_natureza_operacao", "DESC_NATUREZA_FE_N"),
        {.control = S("edtCategoriaViagem"),
         .column = S("CODIGO_CATEGORIA_VIAGEM"),
         .onEmpty = EmptyCode::LookUp,
         .steps = {busca("KARVO_FRO.CATEGORIA_VIAGEM", "DESCRICAO", "CODIGO", "DESC_CATEGORIA_VIAGEM")}},
        {.control = S("edtDespesaMonitoramento"),
         .column = S("CODIGO_DESPESA"),
         .steps = {busca("KARVO_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", "DESCRICAO_DESPESA"),
                   busca("KARVO_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA",
                         "SEQUENCIAL_TIPO_DESPESA")}},
        despesa("edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "DESCRICAO_DESPESA_DESCARGA",
                "SEQUENCIAL_TIPO_DESPESA_DESCAR", "Tipo Despesa inválido ou não cadastrado."),
        despesa("edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA",
                "DESPESA_TAXA_ENTREGA", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."),
        {.control = S("edtAutoTextoEmail"),
         .column = S("ID_AUTO_TEXTO_LOGISTICA"),
         .steps = {busca("KARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "DESC_AUTO_TEXTO_EMAIL")},
         .custom = [a](const kv::Variant &code) { a->autoTextoEmail(code); }},
        daTabela("edtEmpenhoFrete", EmptyCode::Keep),
        empresaLocal("edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", "EMPRESA_LOCAL"),
        daTabela("edtCategoriaFreteVenda", EmptyCode::Keep),
        daTabela("edtCategoriaFreteTransferencia", EmptyCode::Keep),
        fornecedor("edtFornecedorFrete", "FORNECEDOR_FRETE", "DESC_FORNECEDOR_FRETE",
                   "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de "
                   "Entidades! "),
        fornecedor("edtFornecedorTituloFrete", "FORNECEDOR_TITULO_FRETE", "DESC_FORNECEDOR_TITULO_FRETE",
                   "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de "
                   "Entidades! "),
        fornecedor("edtFornecedorImportFrete", "FORNECEDOR_IMPORT_FRETE", "DESC_FORNECEDOR_IMPORT_FRETE",
                   "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro "
                   "de Entidades! "),
        empresaLocal("edtEmpresaLocalReceber", "CODIGO_EMPRESA_LOCAL_RECEBER", "EMPRESA_LOCAL_RECEBER"),
        daTabela("edtMoedaTituloFrete", EmptyCode::Keep),
        daTabela("edtEmpenhoReceberDe", EmptyCode::Keep),
        daTabela("edtEmpenhoReceberFe", EmptyCode::Keep),
        daTabela("edtObjetoCustoReceber", EmptyCode::Keep),
        daTabela("edtEspecieCobrancaFrete", EmptyCode::Keep),
        {.control = S("edtAgenteReceberFrete"),
         .check = LookupCheck::Active,
         .message = S("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
                      "Entidades! "),
         .icon = kv::MessageKind::Error,
         // Agent 0 is no agent.
         .active = [ativa](const Lookup &l,
                           const kv::Variant &code) { return code.toDouble() == 0 || ativa(l, code); }},
        daTabela("edtEspecieTituloFrete", EmptyCode::Keep),
        // Only an active category, where the list reads any.
        mantem("DBEdit58", "CATEGORIA_FRETE_SAIDA", "KARVO_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
               "SEQUENCIAL_CATEGORIA_PEDIDO", "DESC_CATEGORIA_FRETE_SAIDA", "ativa = 1"),
        {.control = S("edtEmitente"),
         .column = S("CODIGO_EMITENTE"),
         .steps = {busca("KARVO_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "RAZAO_EMITENTE")},
         .custom = [a](const kv::Variant &code) { a->emitente(code); }},
        {.control = S("edtInstrucaoCobranca"),
         .column = S("CODIGO_INSTRUCAO_COBRANCA"),
         .readsText = true,
         .onEmpty = EmptyCode::Keep,
         .custom = [a](const kv::Variant &code) { a->instrucaoCobranca(code); }},
    };

    const auto pesquisa = [](const char *button, const char *control, const char *column, const char *sql,
                             int defaultField, int defaultOperator) {
        // The fixed 1 is the result column, so every SQL used here must select the code first. The
        // last two arguments set how the search opens: 2, 1 means the second column with
        // "Iniciado", as for kNatureza, and 2, 3 the second column with "Contendo", as for the
        // issuer.
        return Search{S(button), S(control), S(column), S(sql), false, 1, defaultField, defaultOperator};
    };
    // Every search button among the fields has an entry here except btnInstrucaoCobranca, which
    // afterBuild connects. Some filters repeat a rule checked on typed codes: process 5 for the
    // e-mail text, ativa = 1 for the outgoing category and the issuing flag for the issuer.
    // Changing one side alone would let the list offer a code that the field then refuses.
    t.searches = {
        pesquisa("btnCfopFreteDe", "edtCfopFreteDe", "CFOP_FRETE_DE", kNatureza, 2, 1),
        pesquisa("btnCfopFreteFe", "edtCfopFreteFe", "CFOP_FRETE_FE", kNatureza, 2, 1),
        pesquisa("btnCfopNotaFreteDe", "edtCfopNotaFreteDe", "CFOP_NOTA_FRETE_DE", kNatureza, 2, 1),
        pesquisa("btnCfopNotaFreteFe", "edtCfopNotaFreteFe", "CFOP_NOTA_FRETE_FE", kNatureza, 2, 1),
        pesquisa("btnCategoriaViagem", "edtCategoriaViagem", "CODIGO_CATEGORIA_VIAGEM",
                 "/*PRG#4512*/ SELECT codigo \"Código\", descricao \"Categoria\" FROM karvo_fro.categoria_viagem", 2,
                 2),
        pesquisa("btnDespesaMonitoramento", "edtDespesaMonitoramento", "CODIGO_DESPESA",
                 "/*PRG#4512*/ SELECT codigo_despesa \"Código\", descricao \"Descrição\" FROM karvo_fro.tipo_despesa",
                 2, 2),
        pesquisa("btnDespesaDescarga", "edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", kDespesaCredito, 2, 2),
        pesquisa("btnAutoTextoEmail", "edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA",
                 "/*PRG #4087*/ SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO "
                 "\"Assunto\" FROM KARVO.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5 "
                 "ORDER BY ATXT.ID_AUTO_TEXTO ASC",
                 2, 1),
        pesquisa("btnDespesaTaxaEntrega", "edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", kDespesaCredito, 2,
                 2),
        pesquisa("btnEmpenhoFrete", "edtEmpenhoFrete", "EMPENHO_FRETE", kEmpenho, 2, 2),
        pesquisa("btnEmpresaLocal", "edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", kEmpresa, 2, 2),
        pesquisa("btnCategoriaFreteVenda", "edtCategoriaFreteVenda", "CATEGORIA_FRETE_VENDA", kCategoriaEntrada, 2, 2),
        pesquisa("btnCategoriaFreteTransferencia", "edtCategoriaFreteTransferencia", "CATEGORIA_FRETE_TRANSFERENCIA",
                 kCategoriaEntrada, 2, 2),
        pesquisa("btnFornecedorFrete", "edtFornecedorFrete", "FORNECEDOR_FRETE", kFornecedor, 2, 2),
        pesquisa("btnFornecedorTituloFrete", "edtFornecedorTituloFrete", "FORNECEDOR_TITULO_FRETE", kFornecedor, 2, 2),
        pesquisa("btnFornecedorImportFrete", "edtFornecedorImportFrete", "FORNECEDOR_IMPORT_FRETE", kFornecedor, 2, 2),
        pesquisa("btnEmpresaLocalReceber", "edtEmpresaLocalReceber", "CODIGO_EMPRESA_LOCAL_RECEBER", kEmpresa, 2, 2),
        pesquisa("btnMoedaTituloFrete", "edtMoedaTituloFrete", "CODIGO_INDICE_TITULO_FRETE",
                 "/*PRG#4512*/ SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM KARVO_FIN.INDICE", 2, 1),
        pesquisa("btnEmpenhoReceberDe", "edtEmpenhoReceberDe", "EMPENHO_RECEBER_DE_FRETE", kEmpenho, 2, 1),
        pesquisa("btnEmpenhoReceberFe", "edtEmpenhoReceberFe", "EMPENHO_RECEBER_FE_FRETE", kEmpenho, 2, 1),
        pesquisa("btnObjetoCustoReceber", "edtObjetoCustoReceber", "OBJETO_CUSTO_RECEBER_FRETE",
                 "/*PRG#4512*/ SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" "
                 "FROM KARVO_ger.objeto_custo WHERE ativo = 1",
                 2, 1),
        pesquisa("btnEspecieCobrancaFrete", "edtEspecieCobrancaFrete", "ESPECIE_COBRANCA_FRETE",
                 "/*PRG#4512*/ SELECT id_especie_cobranca \"Código\", descricao \"Descrição\" "
                 "FROM KARVO_FIN.ESPECIE_COBRANCA",
                 2, 1),
        pesquisa("btnAgenteReceberFrete", "edtAgenteReceberFrete", "CODIGO_AGENTE_RECEBER_FRETE",
                 "/*PRG#4512*/ SELECT R.codigo_representante \"Código\", R.razao_social \"Descrição\" "
                 "FROM KARVO_FIN.REPRESENTANTE R JOIN karvo_ven.v_entidade e ON e.id_entidade = R.id_entidade",
                 2, 1),
        pesquisa("btnEspecieTituloFrete", "edtEspecieTituloFrete", "SEQUENCIAL_ESPECIE_TIT_FRETE",
                 "/*PRG#4512*/ SELECT sequencial_especie_titulo \"Código\", descricao \"Descrição\", "
                 "codigo_especie \"Espécie\" FROM KARVO_FIN.ESPECIE_TITULO",
                 2, 1),
        pesquisa("btnCategoriaFreteSaida", "DBEdit58", "CATEGORIA_FRETE_SAIDA",
                 "/*PRG#4512*/ SELECT c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" "
                 "FROM karvo_ven.categoria_pedido c WHERE c.ativa = 1",
                 2, 2),
        pesquisa("btnEmitente", "edtEmitente", "CODIGO_EMITENTE",
                 "/*PRG# 4512*/ SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\", "
                 "E.FANTASIA \"Nome Fantasia\" FROM KARVO_VEN.V_ENTIDADE E "
                 "JOIN KARVO_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = E.ID_ENTIDADE "
                 "WHERE TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 ORDER BY E.NOME ASC",
                 2, 3),
    };

    // The dependent is named by its section, so GroupBox25 has to keep the name given in
    // t.sections. The series group on the same page is not tied to the box.
    t.switches = {{.box = S("DBCheckBox57"), .dependents = {S("GroupBox25")}}};
    // Sets the expense field from the stored column, where the click handler reads the box. Only
    // the value 1 enables it. When the row is not being edited this changes the controls alone and
    // leaves the data as it is.
    t.routines = {
        {S("HabilitaDespesaTaxaEntrega"),
         [a, &f] { a->HabilitaDespesaTaxaEntrega(f.num(S("TAXA_ENTREGA_SETOR")) == 1); }},
    };
    // The names that afterBuild gives to the labels of the commitment fields.
    t.handMade = {"Label65", "Label66", "Label35"};
    // The widget passed in is not needed, since the handlers reach the controls through the
    // editor.
    t.afterBuild = [a](QWidget *) { a->afterBuild(); };
    // t is moved away here, so anything added to the tab has to come before this line.
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
