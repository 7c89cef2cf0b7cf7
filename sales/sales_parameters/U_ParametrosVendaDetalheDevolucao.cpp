// "Devolução Nota de Saída": how returns of sales invoices are settled: the
// discount write-off type, the cancellation of granted discounts on receivable
// and payable titles, the compensation of returns (bank account and write-off
// types) and the weight-loss limit.
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QFormLayout>
#include <QLabel>

namespace sales::abas {

namespace {

using kv::S;

// The cancellation instruction must grant a discount and must not reverse the agent's commission.
void instrucaoCancelamento(TF_ParametrosVendaDetalhe &f, const kv::Variant &code)
{
    // Both lookups below use this filter, and the SpeedButton44 list repeats the same two
    // conditions. Change them together, or the list will offer codes that are refused when typed.
    const QString abatimento = S("campo_modificacao = 'A' AND tipo_modificacao = 'S'");
    const kv::Variant descricao = RotinasXE::BuscaValor(S("karvo_fin.instrucao_cobranca"), S("descricao"),
                                                        S("codigo_instrucao_cobranca"), abatimento, code);
    // An empty description stands for three cases alike: an unknown code, a code outside the
    // filter, and an instruction stored without a description.
    if (descricao.isNullOrEmpty())
        recusaCodigo(f, "DBEdit95", "Instrução de cobrança inválida ou não cadastrada como abatimento!",
                     {"INSTRUCAO_COB_CANCELAMENTO", "DESC_CANC_COBRANCA_TITULO"});
    const kv::Variant estorno = RotinasXE::BuscaValor(S("karvo_fin.instrucao_cobranca"), S("gera_estorno_comissao"),
                                                      S("codigo_instrucao_cobranca"), abatimento, code);
    // The flag is compared as a number taken from its text: "1" gives 1 and is refused, while "0"
    // or an empty text gives 0 and is accepted.
    if (estorno.toString().toDouble() != 0)
        recusaCodigo(f, "DBEdit95",
                     "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!",
                     {"INSTRUCAO_COB_CANCELAMENTO", "DESC_CANC_COBRANCA_TITULO"});
    // Written last, so the description is filled in after both the existence check and the
    // commission check.
    poe(f, "DESC_CANC_COBRANCA_TITULO", descricao);
}

// The commission species of the cancellation: a credit species; a refused one
// also clears the species the row stores.
void especieCredito(TF_ParametrosVendaDetalhe &f, const kv::Variant &code)
{
    // The condition operacao = 'C' is also in the b_EspeciedebitoComissao list, so a typed code
    // and a picked one meet the same rule.
    const kv::Variant nome = RotinasXE::BuscaValor(S("karvo_fin.especie_comissao"), S("nome"), S("codigo_especie"),
                                                   S("operacao = 'C'"), code);
    if (nome.isNullOrEmpty())
        recusaCodigo(f, "DBEdit97", "Espédie inválida ou não cadastrada como crédito!",
                     {"CODIGO_ESPECIE_CREDITO", "DESC_ESPECIE_CANCEL", "ESPECIE_COMISSAO_CANCELAMENTO"});
    poe(f, "DESC_ESPECIE_CANCEL", nome);
}

// The compensation account: the row stores the account's sequential, found by
// its number within the row's company.
void contaCompensacao(TF_ParametrosVendaDetalhe &f, const kv::Variant &numero)
{
    // The company is part of the search, so the same account number held by another company is not
    // picked up. The number is bound as text, the company as a number.
    const auto conta = primeiraLinha(
        S("SELECT SEQUENCIAL_CONTA_CORRENTE FROM KARVO_FIN.CONTA_CORRENTE "
          "WHERE NUMERO_CONTA = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"),
        {{S("NUMERO"), kv::Variant(numero.toString())}, {S("EMPRESA"), kv::Variant(f.num(S("CODIGO_EMPRESA")))}});
    // A number that is not found becomes sequential 0. It is not refused here but by the name
    // lookup below, so there is a single place for the refusal.
    const double sequencial = conta.empty() ? 0 : conta.at(S("SEQUENCIAL_CONTA_CORRENTE")).toDouble();
    // Stored before the account is known to exist. That is why the refusal below also lists
    // CONTA_COMPENSACAO_DEV: otherwise the 0 of a failed search would stay in the row.
    poe(f, "CONTA_COMPENSACAO_DEV", kv::Variant(sequencial));
    // The name is read by the sequential, not by the number, because this lookup has no company
    // condition and the number alone might match another company's account.
    const kv::Variant nome = RotinasXE::BuscaValor(S("KARVO_FIN.CONTA_CORRENTE"), S("NOME"),
                                                   S("SEQUENCIAL_CONTA_CORRENTE"), QString(), kv::Variant(sequencial));
    if (nome.isNullOrEmpty())
        recusaCodigo(f, "DBEDT_Conta", "Conta Corrente não localizada ou não cadastrada!",
                     {"CONTA_COMPENSACAO_DEV", "CONTA_BANCARIA", "DESCRICAO_CONTA"});
    poe(f, "DESCRICAO_CONTA", nome);
}

} // namespace

// Describes the tab as data, then hands it to comCamposDaTabela. Control names tie the parts
// together: DBEdit95, for example, is a field in t.fields, has its exit check in t.lookups and its
// list in t.searches under SpeedButton44. A renamed control or column must be changed in all of
// them. Several callbacks keep a reference to f and run after this function has returned, so the
// form must outlive the tab.
Tab devolucao(TF_ParametrosVendaDetalhe &f)
{
    Tab t;
    t.name = S("TabSheet24");
    t.caption = S("Devolução Nota de Saída");
    // No entry of t.fields below names gbxQuebraPeso; within this function the group only receives
    // its unit label, in afterBuild.
    t.sections = {
        grupo("gbxCancelamentoAbatimentoReceber", "Cancelamento Abatimento Concedido (Titulo Receber)"),
        grupo("gbxCancelamentoAbatimentoPagar", "Cancelamento Abatimento Concedido (Titulo Pagar)"),
        grupo("gbxCompensacaoDevolucao", "Compensação de Devolução"),
        grupo("gbxQuebraPeso", "Quebra Peso"),
    };
    // An empty first argument places the field outside the groups, as with the check box and its
    // write-off type. The codigo entries name their description column here; for the
    // codigoDaTabela ones the target column appears only in the lookup.
    t.fields = {
        caixa("", "Utiliza Abatimento de Título", "ABATIMENTO_TITULO_DEVOLUCAO", "DBCheckBox16"),
        codigoDaTabela("", "Tipo Baixa", "CODIGO_BAIXA_DEVOLUCAO", "DBEdit23", "b_BaixaDev"),
        codigo("gbxCancelamentoAbatimentoReceber", "Instrução Cancelamento", "INSTRUCAO_COB_CANCELAMENTO", "DBEdit95",
               "SpeedButton44", "DESC_CANC_COBRANCA_TITULO"),
        codigoDaTabela("gbxCancelamentoAbatimentoPagar", "Ocorrência Titulo Pagar", "OCORRENCIA_PAGAR_CANCELAMENTO",
                       "DBEdit96", "b_OcorrenciaPagar"),
        codigo("gbxCancelamentoAbatimentoPagar", "Espécie Crédito Comissão", "CODIGO_ESPECIE_CREDITO", "DBEdit97",
               "b_EspeciedebitoComissao", "DESC_ESPECIE_CANCEL"),
        codigo("gbxCompensacaoDevolucao", "Conta Bancária", "CONTA_BANCARIA", "DBEDT_Conta", "B_ContaBancaria",
               "DESCRICAO_CONTA"),
        codigoDaTabela("gbxCompensacaoDevolucao", "Tipo Baixa Receber", "TIPO_BAIXA_COMPEN_DEV_RECEBER",
                       "DBEDT_BaixaReceber", "B_BaixaReceber"),
        codigoDaTabela("gbxCompensacaoDevolucao", "Tipo Baixa Pagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "DBEDT_BaixaPagar",
                       "B_BaixaPagar"),
    };

    // A code that must be found: the warning, code and description cleared, abort.
    const auto cadastrado = [](const char *control, const char *column, const char *table, const char *field,
                               const char *key, const char *into, const char *extra, const char *message,
                               EmptyCode onEmpty) {
        // The extra condition is part of the search itself, so a code that exists but is of the
        // wrong kind counts as not found and gets the same message. For example, a write-off type
        // with TIPO = 'CD' but RECEBER = 0 is refused by DBEDT_BaixaReceber.
        return Lookup{.control = S(control),
                      .column = S(column),
                      .onEmpty = onEmpty,
                      .steps = {busca(table, field, key, into, extra)},
                      .check = LookupCheck::MustExist,
                      .message = S(message),
                      .icon = kv::MessageKind::Warning};
    };
    // Three entries use custom functions because one search is not enough: DBEdit95 also checks
    // the commission flag, DBEdit97 clears an additional column on refusal, and DBEDT_Conta turns
    // a number into a sequential. A blank code is treated per entry: DBEdit23 still looks it up,
    // DBEdit95, DBEdit96 and DBEdit97 use Keep, and the compensation fields use Clear.
    t.lookups = {
        // Spelled as the ERP sends it, not as the list query reads it.
        {.control = S("DBEdit23"),
         .column = S("CODIGO_BAIXA_DEVOLUCAO"),
         .onEmpty = EmptyCode::LookUp,
         .steps = {busca("KARVO_FIN.Tipo_Baixa", "Descricao", "Codigo_Tipo_Baixa", "DESCRICAO_BAIXA_DEVOLUCAO")}},
        {.control = S("DBEdit95"),
         .column = S("INSTRUCAO_COB_CANCELAMENTO"),
         .onEmpty = EmptyCode::Keep,
         .custom = [&f](const kv::Variant &code) { instrucaoCancelamento(f, code); }},
        cadastrado("DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "karvo_fin.ocorrencia_pagar", "descricao",
                   "id_ocorrencia_pagar", "DESC_OCORRENCIA_CANCELAMENTO", "campo_modificacao = 'A'",
                   "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!", EmptyCode::Keep),
        {.control = S("DBEdit97"),
         .column = S("CODIGO_ESPECIE_CREDITO"),
         .onEmpty = EmptyCode::Keep,
         .custom = [&f](const kv::Variant &code) { especieCredito(f, code); }},
        {.control = S("DBEDT_Conta"),
         .column = S("CONTA_BANCARIA"),
         .onEmpty = EmptyCode::Clear,
         // What a blank number clears.
         .steps = {busca("KARVO_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA",
                         "CONTA_COMPENSACAO_DEV"),
                   busca("KARVO_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "NUMERO_CONTA", "CONTA_BANCARIA"),
                   busca("KARVO_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA", "DESCRICAO_CONTA")},
         .custom = [&f](const kv::Variant &numero) { contaCompensacao(f, numero); }},
        cadastrado("DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "KARVO_FIN.TIPO_BAIXA", "DESCRICAO",
                   "CODIGO_TIPO_BAIXA", "DESCRICAO_RECEBER", "TIPO = 'CD' AND RECEBER = 1",
                   "Tipo de Baixa Receber não localizado ou não permitido para a Operação!", EmptyCode::Clear),
        cadastrado("DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "KARVO_FIN.TIPO_BAIXA", "DESCRICAO",
                   "CODIGO_TIPO_BAIXA", "DESCRICAO_PAGAR", "TIPO = 'CD' AND PAGAR = 1",
                   "Tipo de Baixa Pagar não localizado ou não permitido para operação!", EmptyCode::Clear),
    };

    // Ends in "AND ", so it is not a complete statement: each use must append a condition. With
    // "TB.RECEBER = 1" it lists the 'CD' types valid for receivables, with "TB.PAGAR = 1" those
    // for payables, matching the two lookups above.
    const char *tiposCompensacao = "SELECT TB.CODIGO_TIPO_BAIXA \"Código\", CAST(TB.DESCRICAO AS VARCHAR2(60)) "
                                   "\"Descrição\" FROM KARVO_FIN.TIPO_BAIXA TB WHERE TB.TIPO = 'CD' AND ";
    // For DBEdit95, DBEdit96, DBEdit97 and the two compensation types, the WHERE conditions repeat
    // those of the lookups and must change with them. B_ContaBancaria is the one entry whose SQL
    // holds the {empresa} placeholder, and the one whose flag is true.
    t.searches = {
        {S("b_BaixaDev"), S("DBEdit23"), S("CODIGO_BAIXA_DEVOLUCAO"),
         S("SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\" FROM Karvo_Fin.Tipo_Baixa WHERE Tipo = 'N' "
           "ORDER BY Descricao"),
         false, 1, 2, 1},
        {S("SpeedButton44"), S("DBEdit95"), S("INSTRUCAO_COB_CANCELAMENTO"),
         S("SELECT i.codigo_instrucao_cobranca \"Código\", i.descricao \"Descrição\" FROM karvo_fin.instrucao_cobranca "
           "i WHERE i.campo_modificacao = 'A' AND i.tipo_modificacao = 'S' ORDER BY i.codigo_instrucao_cobranca"),
         false, 1, 1, 2},
        {S("b_OcorrenciaPagar"), S("DBEdit96"), S("OCORRENCIA_PAGAR_CANCELAMENTO"),
         S("SELECT id_ocorrencia_pagar \"Código\", descricao \"Descrição\" FROM karvo_fin.ocorrencia_pagar "
           "WHERE campo_modificacao = 'A' ORDER BY id_ocorrencia_pagar"),
         false, 1, 1, 2},
        {S("b_EspeciedebitoComissao"), S("DBEdit97"), S("CODIGO_ESPECIE_CREDITO"),
         S("SELECT codigo_especie \"Código\", nome \"Descrição\" FROM karvo_fin.especie_comissao "
           "WHERE operacao = 'C' ORDER BY codigo_especie"),
         false, 1, 1, 2},
        {S("B_ContaBancaria"), S("DBEDT_Conta"), S("CONTA_BANCARIA"),
         S("SELECT CR.NUMERO_CONTA \"Número Conta\", CR.NOME \"Nome\" FROM KARVO_FIN.CONTA_CORRENTE CR "
           "WHERE CR.ATIVA = 'S' AND CR.CODIGO_EMPRESA = {empresa} ORDER BY CR.NUMERO_CONTA"),
         true, 1, 1, 2},
        {S("B_BaixaReceber"), S("DBEDT_BaixaReceber"), S("TIPO_BAIXA_COMPEN_DEV_RECEBER"),
         S(tiposCompensacao) + S("TB.RECEBER = 1"), false, 1, 1, 2},
        {S("B_BaixaPagar"), S("DBEDT_BaixaPagar"), S("TIPO_BAIXA_COMPEN_DEV_PAGAR"),
         S(tiposCompensacao) + S("TB.PAGAR = 1"), false, 1, 1, 2},
    };
    // Unchecked, the write-off type is hidden; its value stays in the row.
    t.switches = {
        {.box = S("DBCheckBox16"),
         .dependents = {S("Label_TipoBaixaDevolucao"), S("DBEdit23"), S("b_BaixaDev"),
                        S("desc_DESCRICAO_BAIXA_DEVOLUCAO")},
         .shows = true},
    };
    // The engine is reached through f when the click happens, so it need not exist yet while the
    // tab is being described.
    t.routines = {
        {S("DBCheckBox16Click"), [&f] { f.engine->applySwitch(S("DBCheckBox16")); }},
    };
    // The same label name appears in the switch's dependents and in the nomeiaRotulo call below;
    // all three must agree, or the caption is no longer hidden along with its edit.
    t.handMade = {"Label_TipoBaixaDevolucao"};
    // Needs the finished widgets, since it fetches the group box and its layout from the engine.
    // If that layout is not a QFormLayout, the cast gives null and the KG row is left out.
    t.afterBuild = [&f](QWidget *) {
        // The caption of the write-off type, named so that the switch hides it with the edit.
        nomeiaRotulo(f, "DBEdit23", "Label_TipoBaixaDevolucao");
        // The weight-loss limit is in kilograms.
        if (auto *form = qobject_cast<QFormLayout *>(f.engine->widget(S("gbxQuebraPeso"))->layout()))
            form->addRow(new QLabel(S("KG"), f.engine->widget(S("gbxQuebraPeso"))));
    };
    // The tab is moved out here, so anything added to it must come before this line.
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
