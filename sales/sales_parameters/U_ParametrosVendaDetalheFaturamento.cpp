// "Faturamento": Billing: the general grid, invoice species and series, invoice
// cancellation, shipping file and invoice notes. The electronic-invoice pages,
// Fundeinfra and freight are added by faturamentoNfe (their own file).
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/VerticalGrid.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QDate>
#include <QTextCursor>

namespace sales::abas {

namespace {

using kv::S;

// Names of the billing grid and its three categories. The grid's name is also the prefix that
// linhaDe puts before a column, so changing kGrade renames the rows which the lookups, switches,
// routines and after-build code find by name. The categories are the parents under which
// faturamento() files its grid fields.
const char *const kGrade = "DBVerticalGrid_Faturamento";
const char *const kGeral = "DBVerticalGrid_FaturamentoCategoryRow1";
const char *const kPredominante = "DBVerticalGrid_FaturamentoCategoryRow2";
const char *const kExpedicaoManual = "DBVerticalGrid_FaturamentoCategoryRow3";

// The grid's row of a column.
QString linhaDe(const char *column)
{
    // TIPO_CARGA becomes DBVerticalGrid_FaturamentoTIPO_CARGA. Declarations, lookups and switches
    // share this function, so the name a row is given and the name used to find it later stay the
    // same.
    return S(kGrade) + S(column);
}

// A grid row of the kind given (switches store 1 / 0).
FieldRow linha(const char *category, const char *caption, const char *column, FieldKind kind,
               const char *control = nullptr)
{
    // Without an explicit control the row is named by linhaDe(column). HORA_SAIDA_FATURAMENTO
    // passes its own name, because that control has "DBEditor" between the grid name and the
    // column, and horaSaida searches for exactly that text.
    return {.section = S(category),
            .caption = S(caption),
            .column = S(column),
            .control = control ? S(control) : linhaDe(column),
            .kind = kind};
}
FieldRow chave(const char *category, const char *caption, const char *column)
{
    return linha(category, caption, column, FieldKind::Check);
}
// A radio row. Items and values are paired by position, so both lists need the same length and
// order: in DISTRIBUICAO_MARCHANT the second caption, "Depois da Expedição", goes with the second
// value, "D". The column count follows the number of items, so three choices give three columns.
FieldRow opcoes(const char *category, const char *caption, const char *column, const QStringList &items,
                const QList<kv::Variant> &values, const char *control = nullptr)
{
    FieldRow f = linha(category, caption, column, FieldKind::Radio, control);
    f.items = items;
    f.values = values;
    f.columns = int(items.size());
    return f;
}
// A combo row fed by a named list. The list name must match one registered with addList; key is
// the list's field kept in the column and shown is the one displayed. For CASA_DECIMAL_PESO_NFE
// both are CASAS, so the user sees the very digit that is kept.
FieldRow listaDe(const char *category, const char *caption, const char *column, const char *list, const char *key,
                 const char *shown)
{
    FieldRow f = linha(category, caption, column, FieldKind::Combo);
    f.listQuery = S(list);
    f.listKey = S(key);
    f.listField = S(shown);
    return f;
}

// Wraps the literals as text variants. Radio values are therefore strings even where they look
// like numbers, which is why horaSaida compares with the text "1" and writes the text "0".
QList<kv::Variant> valores(std::initializer_list<const char *> values)
{
    QList<kv::Variant> out;
    for (const char *v : values)
        out << kv::Variant(S(v));
    return out;
}

// The fixed choices of "Casas Decimais Peso na Nota".
kv::Dataset *casasDecimais(QObject *owner)
{
    // The list is filled in code, with no query behind it. The dataset is a child of owner, so Qt
    // deletes it together with the owner; faturamento() passes the detail editor.
    auto *ds = new kv::Dataset(owner);
    ds->setObjectName(S("CasasDecimaisPeso"));
    // A length of 1 fits the single digits below; a choice of two characters would need a wider
    // field.
    ds->addField(S("CASAS"), kv::FieldType::String, 1);
    ds->setCachedUpdates(true);
    ds->open();
    for (const char *v : {"0", "1", "2", "3"}) {
        ds->append();
        (*ds)[S("CASAS")].setValue(kv::Variant(S(v)));
        ds->post();
    }
    // Appending leaves the cursor on the last row, "3", so it is taken back to "0" before the list
    // is handed over.
    ds->first();
    return ds;
}

// --- handlers the tables cannot say -------------------------------------------------------

// A grid-row switch that clears (or defaults) its dependent column when switched off.
GridSwitch desliga(TF_ParametrosVendaDetalhe &f, const char *column, const char *dependent,
                   const kv::Variant &whenOff = kv::Variant::null())
{
    // The dependent is named twice: as the grid row the switch governs and as the column that
    // receives whenOff. Null suits a dependent that holds a number of days; one that is itself a
    // switch is given 0 instead, as faturamento() does for NAO_UTILIZA_CONTA_ESPECPADRAO.
    return chaveDeGrade(f, linhaDe(column), {linhaDe(dependent)}, {dependent}, whenOff);
}

// "Ativar Controle Data Faturamento": switched on with no date, the date is today minus 10 days.
GridSwitch controleData(TF_ParametrosVendaDetalhe &f)
{
    // A date already in the row is kept when the switch goes on; only an empty one gets the
    // default. The day comes from the workstation's clock and addDays crosses months: on 5 January
    // it gives 26 December. Switching off clears the date only while editando(f) holds, so a call
    // outside editing leaves the row alone. The lambda keeps a reference to f, which must outlive
    // the tab.
    return {linhaDe("ATIVAR_CONTROLE_DT_FATURAMENTO"), {linhaDe("DATA_INICIO_CONTROLE_FAT")}, [&f](bool on) {
                if (on && f.row()[S("DATA_INICIO_CONTROLE_FAT")].isNull())
                    poe(f, "DATA_INICIO_CONTROLE_FAT",
                        kv::Variant::fromDate(kv::Clock::workstation().now().date().addDays(-10)));
                else if (!on && editando(f))
                    poe(f, "DATA_INICIO_CONTROLE_FAT", kv::Variant::null());
            }};
}

// "Hora de Saída Romaneio": informed by hand only with the billing method "M".
void horaSaida(TF_ParametrosVendaDetalhe &f)
{
    // This row is found by its literal name, not through linhaDe. If the row or its editor is
    // absent, the name is reported with noteMissing and no check is installed, so the rest of the
    // tab can still be wired.
    kv::VerticalGridRow *r = f.engine->gridRow(S("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
    if (!r || !r->control()) {
        f.engine->noteMissing(S("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
        return;
    }
    // The check is chained: the link's earlier onValidate is copied and then run first, so a check
    // installed before this one stays in force. Plain assignment would drop it. If the earlier
    // check throws, the test below is not reached.
    kv::DataLink &link = r->control()->link();
    auto previous = link.onValidate;
    link.onValidate = [&f, previous] {
        if (previous)
            previous();
        // Only the manual choice, "1", is questioned. When F_ParametrosVenda is null the method
        // cannot be confirmed and the choice is treated as not allowed. After the warning the
        // column goes back to "0", "Gerar automaticamente"; nothing is thrown, so the validation
        // ends normally.
        if (f.text(S("HORA_SAIDA_FATURAMENTO")) != S("1")
            || (F_ParametrosVenda && F_ParametrosVenda->Fn_CalculoFaturamentoMetodoM()))
            return;
        kv::dialogs().warning(S("Informar manualmente o horário de saída é permitido somente quando o método de "
                                "faturamente for \"M\""));
        poe(f, "HORA_SAIDA_FATURAMENTO", kv::Variant(S("0")));
    };
}

// The series edits: leaving any of them with the outgoing-invoice series empty stores "-".
void series(TF_ParametrosVendaDetalhe &f)
{
    // The handler hangs on five edits but tests edtSERIE alone, found anew at each exit: leaving
    // SERIE_NFSE while the outgoing series is blank puts "-" in SERIE, not in SERIE_NFSE. Spaces
    // count as empty through trimmed(). The names follow the "edt" plus column pattern that
    // faturamento() gives these edits.
    for (const char *column :
         {"SERIE", "SERIE_MATERIA_PRIMA", "SERIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_SAIDA", "SERIE_NFSE"}) {
        auto *e = f.engine->find<kv::DbEdit>(S("edt") + S(column));
        if (!e) {
            f.engine->noteMissing(S("edt") + S(column));
            continue;
        }
        e->setOnExit([&f] {
            auto *saida = f.engine->find<kv::DbEdit>(S("edtSERIE"));
            if (saida && saida->text().trimmed().isEmpty())
                poe(f, "SERIE", kv::Variant(S("-")));
        });
    }
}

// The reversal movement type: an entry whose species neither affects nor overrides the average cost.
void tipoMovEstorno(TF_ParametrosVendaDetalhe &f, const kv::Variant &code)
{
    // The description comes from a search by code alone, with no condition on the operation or on
    // the cost. Whether the code may be used is decided by the stricter query that follows.
    poe(f, "Desc_Mov_Cancelamento_Estorno",
        RotinasXE::BuscaValor(S("KARVO_MAT.TIPO_MOVIMENTACAO"), S("descricao"), S("CODIGO_TIPO_MOVIMENTACAO"),
                              QString(), code));
    // A row comes back only if the code exists, its OPERACAO is 'E' and its species has both cost
    // flags at 0. An unknown code, an outgoing type and an incoming type that touches the average
    // cost therefore end in the same message. The search of btnPesquisaTipoMovEstoqueEstorno
    // repeats these conditions; change them together, or it would offer codes that are refused
    // here.
    const auto tipo = primeiraLinha(S("SELECT T.CODIGO_TIPO_MOVIMENTACAO FROM KARVO_MAT.TIPO_MOVIMENTACAO T "
                                      "JOIN KARVO_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE "
                                      "WHERE T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO "
                                      "AND T.OPERACAO = 'E' AND E.INCIDE_VALOR_CUSTO = 0 "
                                      "AND E.SOBREPOR_VALOR_CUSTO = 0"),
                                    {{S("CODIGO_TIPO_MOVIMENTACAO"), kv::Variant(code.toDouble())}});
    if (tipo.empty()) {
        kv::dialogs().error(S("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de "
                              "Entrada e que não incida no Custo Médio."));
        // The user has already seen the message, so Abort only has to stop the caller. A plain
        // return would let it go on as if the code had been accepted.
        throw kv::Abort();
    }
}

// No reception destination: its code, description and id emptied.
void limpaDestino(TF_ParametrosVendaDetalhe &f)
{
    // The three columns describe one destination and are emptied together; an id left behind would
    // keep a destination that the user no longer sees.
    for (const char *c : {"CODIGO_DESTINO", "DESC_DESTINO_RECEP", "ID_DESTINO_RECEPCAO"})
        poe(f, c, kv::Variant::null());
}

// The reception destination typed as its code: its description and its id.
void destinoRecepcao(TF_ParametrosVendaDetalhe &f, const kv::Variant &code)
{
    // Null, blank and "0" all mean no destination and clear the three columns without a message.
    // The lookup of edtDestinoRecep is declared with EmptyCode::LookUp so that an emptied edit
    // reaches this branch.
    if (code.isNullOrEmpty() || code.toString().trimmed().isEmpty() || code.toString().trimmed() == S("0")) {
        limpaDestino(f);
        return;
    }
    const auto destino =
        primeiraLinha(S("SELECT ID_DESTINO_RECEPCAO_PRODUTO, DESCRICAO "
                        "FROM KARVO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT WHERE CODIGO_DESTINO = :CODIGO"),
                      {{S("CODIGO"), kv::Variant(code.toString())}});
    // The description is written before the verdict, so for an unknown code the previous
    // description is already gone when the error shows. A destination found without a description
    // is refused as well.
    poe(f, "DESC_DESTINO_RECEP", destino.empty() ? kv::Variant::null() : destino.at(S("DESCRICAO")));
    if (destino.empty() || destino.at(S("DESCRICAO")).isNullOrEmpty()) {
        kv::dialogs().error(S("Destino de Recepção não encontrado. Por favor, verifique!"));
        throw kv::Abort();
    }
    poe(f, "ID_DESTINO_RECEPCAO", destino.at(S("ID_DESTINO_RECEPCAO_PRODUTO")));
}

// Search for the reception destination. The chosen id is stored, the code is read back from the
// view by that id, and runLookup then passes the code through destinoRecepcao, which fills the
// description. An empty result leaves the row as it was.
void pesquisaDestino(TF_ParametrosVendaDetalhe &f)
{
    foca(f, "edtDestinoRecep");
    // permite_enderecar_camara splits the view in two: with 1 the list offers destinations that
    // have an id_camara, otherwise those where it is null. One of two fixed texts replaces %1,
    // since "is null" is SQL syntax and cannot be passed as a bound value.
    const QString camara = f.permite_enderecar_camara == 1 ? S("is not null") : S("is null");
    const kv::Variant id = abrePesquisa(S("SELECT codigo_destino \"Código\", descricao \"Descrição\", "
                                          "ID_DESTINO_RECEPCAO_PRODUTO \"Id\" "
                                          "FROM KARVO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT "
                                          "WHERE id_camara %1 AND ATIVO = 1 ORDER BY codigo_destino")
                                            .arg(camara),
                                        3, 2, 3);
    if (id.isNullOrEmpty())
        return;
    poe(f, "ID_DESTINO_RECEPCAO", id);
    poe(f, "CODIGO_DESTINO",
        RotinasXE::BuscaValor(S("KARVO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"), S("CODIGO_DESTINO"),
                              S("ID_DESTINO_RECEPCAO_PRODUTO"), QString(), id));
    f.engine->runLookup(S("edtDestinoRecep"));
}

// The shipping file's auto text belongs to the commercial notification process (7).
void autoTextoExpedicao(TF_ParametrosVendaDetalhe &f, const kv::Variant &code)
{
    // The condition on PN in the WHERE makes the LEFT JOIN act as an inner one: a text with no
    // process, or of another process, gives no row. An unknown code and a text of another process
    // thus share one message. The 7 must agree with the search of spbPesquisarAutoTexto.
    const auto texto = primeiraLinha(
        S("SELECT AT.ID_AUTO_TEXTO, AT.NOME FROM KARVO.AUTO_TEXTO AT "
          "LEFT JOIN KARVO.PROCESSO_NOTIFICACAO PN "
          "ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO "
          "WHERE PN.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO "
          "AND AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
        {{S("ID_PROCESSO_NOTIFICACAO"), kv::Variant(7)}, {S("ID_AUTO_TEXTO"), kv::Variant(code.toDouble())}});
    // recusaCodigo has to leave by an exception: if it returned, at() on the empty map would throw
    // std::out_of_range in the statement that follows.
    if (texto.empty())
        recusaCodigo(f, "dbedtAutoTexto",
                     S("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!"), {}, true);
    poe(f, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", texto.at(S("NOME")));
}

// Stock return on cancellation: physical reception and automatic return exclude each other.
void exigeRecepcaoClick(TF_ParametrosVendaDetalhe &f, bool marcado)
{
    // Works in step with retornoAutomaticoClick: each of the two boxes, when marked, disables the
    // other. Without cxRetornoAutomatico there is nothing to keep in step, and the row is not
    // touched.
    auto *automatico = f.engine->find<QAbstractButton>(S("cxRetornoAutomatico"));
    if (!automatico)
        return;
    // Unchecking the automatic return does what its click does.
    if (marcado && automatico->isChecked() && automatico->isEnabled())
        automatico->click();
    // This must come after the click: QAbstractButton::click() does nothing on a disabled button,
    // so disabling first would leave the automatic return checked and its destination in place.
    // Unmarking the reception enables the box again.
    automatico->setEnabled(!marcado);
    if (!marcado)
        return;
    // If the automatic return was on, its click has already cleared the destination through
    // retornoAutomaticoClick. This covers a code still in the edit when that click did not happen,
    // for example because the box was already unchecked.
    if (auto *destino = f.engine->find<kv::DbEdit>(S("edtDestinoRecep")); destino && !destino->text().isEmpty())
        poe(f, "CODIGO_DESTINO", kv::Variant::null());
}

// The other half of the exclusion. Marking the automatic return disables the physical reception
// box; unmarking it enables that box and clears the destination, whose edit and button are
// dependents of this switch. The clearing waits for editando(f), while the enabling or disabling
// happens in either case.
void retornoAutomaticoClick(TF_ParametrosVendaDetalhe &f, bool marcado)
{
    f.enable(S("chkExigeRecepcaoCancelamento"), !marcado);
    if (!marcado && editando(f))
        limpaDestino(f);
}

} // namespace

// Describes the tab as data and returns it; work that needs real controls is put off to
// afterBuild. The handlers keep f by reference, so f must live as long as the tab. The parts refer
// to each other by control and column names, which the compiler cannot check: a name changed in a
// field must also change in its lookup, search, switch and routine.
Tab faturamento(TF_ParametrosVendaDetalhe &f)
{
    Tab t;
    t.name = QStringLiteral("TabSheet5");
    t.caption = QStringLiteral("Faturamento");
    // Parents stand before their children: the grid before its categories, PageControl4 before its
    // pages, a page before its group. Pages that get no field in this function, such as tsFrete,
    // are still declared here, because the code that extends the tab puts its rows and sections
    // into them by name.
    t.sections = {
        grade(kGrade),
        categoria(kGeral, "Parâmetros Faturamento", kGrade),
        categoria(kPredominante, "Produto Predominante", kGrade),
        categoria(kExpedicaoManual, "Fechamento Pedidos Expedição Manual", kGrade),
        paginas("PageControl4"),
        pagina("tsEspecieSerie", "Espécie / Série Notas Fiscais", "PageControl4"),
        pagina("tsCancelamentoNota", "Cancelamento Nota", "PageControl4"),
        pagina("tsArquivoExpedicao", "Arquivo Expedição", "PageControl4"),
        pagina("tsNotaFiscalEletronica", "Nota Fiscal Eletrônica", "PageControl4"),
        pagina("tsFundeinfra", " Fundeinfra ", "PageControl4"),
        pagina("tsImportacaoNotaSaida", "Importação Nota Saída (Genérica)", "PageControl4"),
        pagina("tsDadosAdicionaisDanfe", "Dados Adicionais Danfe", "PageControl4"),
        pagina("tsVolumeProduto", "Volume por Produto", "PageControl4"),
        pagina("tsObservacoesNota", "Observações Nota", "PageControl4"),
        pagina("tsFrete", "Frete", "PageControl4"),
        grupo("gbxArquivoExpedicao", "Envia Arquivo da Expedição por E-mail no Faturamento", "tsArquivoExpedicao"),
    };
    // "Espécie / Série Notas Fiscais": one group per invoice kind, its species and its series.
    const std::tuple<const char *, const char *, const char *, const char *> especies[] = {
        {"gbxNotaSaida", "Nota Saída", "ESPECIE", "SERIE"},
        {"gbxNotaEntrada", "Nota Entrada / Matéria-Prima", "ESPECIE_MATERIA_PRIMA", "SERIE_MATERIA_PRIMA"},
        {"gbxDevolucaoEntrada", "Devolução  Entrada Suprimentos", "ESPECIE_DEVOLUCAO_ENTRADA",
         "SERIE_DEVOLUCAO_ENTRADA"},
        {"gbxDevolucaoSaida", "Devolução Saída", "ESPECIE_DEVOLUCAO_SAIDA", "SERIE_DEVOLUCAO_SAIDA"},
        {"gbxDevolucaoMateriaPrima", "Devolução Entrada  Matéria-Prima", "ESPECIE_DEV_MATERIA_PRIMA",
         "SERIE_DEV_MATERIA_PRIMA"},
        {"gbxNotaServico", "Nota  Serviço", "ESPECIE_NFSE", "SERIE_NFSE"},
        {"gbxProdutorRuralEntrada", "NF-e Entrada Produtor Rural", "ESPECIE_NFE_ENT_PRODUTOR_RURAL",
         "SERIE_NFE_ENT_PRODUTOR_RURAL"},
        {"gbxProdutorRuralSaida", "NF-e Saída Produtor Rural", "ESPECIE_NFE_SAI_PRODUTOR_RURAL",
         "SERIE_NFE_SAI_PRODUTOR_RURAL"},
    };
    // Each kind gives a group and two edits named "edt" plus the column: ESPECIE_NFSE gives
    // edtESPECIE_NFSE, and SERIE gives edtSERIE, the name series() looks for. The string behind
    // c_str() dies at the end of its statement, so edit() may read the pointer but must not keep
    // it.
    for (const auto &[grupoNome, legenda, especie, serie] : especies) {
        t.sections.push_back(grupo(grupoNome, legenda, "tsEspecieSerie"));
        t.fields.push_back(edit(grupoNome, "Espécie", especie, (std::string("edt") + especie).c_str()));
        t.fields.push_back(edit(grupoNome, "Série", serie, (std::string("edt") + serie).c_str()));
    }
    t.fields.insert(
        t.fields.end(),
        {
            opcoes(kGeral, "Distribuição de Marchant", "DISTRIBUICAO_MARCHANT",
                   {S("Antes da Expedição"), S("Depois da Expedição"), S("Manual")}, valores({"A", "D", "M"})),
            opcoes(kGeral, "Devolução Mercadoria", "DEVOLUCAO_MERCADORIA", {S("Pedido"), S("Nota Saída")},
                   valores({"P", "N"})),
            opcoes(kGeral, "ImprimeTipo Nota", "IMPRIME_TIPO_NOTA", {S("Branco"), S("Saída"), S("Entrada"), S("Ambas")},
                   valores({"0", "1", "3", "3"})),
            chave(kGeral, "Calcular Vencimento Titulo pela Data Entrega do Pedido Venda",
                  "VENCIMENTO_TITULO_DATA_ENTREGA"),
            chave(kGeral, "Importa Pesos do Pedido no Fechamento de Romaneios sem Leitor", "IMPORTA_PESOS_PEDIDO"),
            chave(kGeral, "Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal",
                  "UTILIZA_PAUTA_TRANSFERENCIA"),
            chave(kGeral, "Atualizar Custo do Pedido à partir do Custo Médio", "ATUALIZA_CUSTO_PEDIDO_FATURADO"),
            chave(kGeral, "Atualiza os Totais na Nota Fiscal de Saída", "ATUALIZA_TOTAIS_NOTA_FISCAL"),
            chave(kGeral, "Travar Faturamento com Valores Divergentes", "TRAVAR_FAT_VALOR_DIVERGENTE"),
            chave(kGeral, "Imprimir Inf. Rastreabilidade no Comprovante de Entrega", "IMP_RASTREAB_COMPROV_ENTREGA"),
            chave(kGeral, "Imprimir Relação de Canhotos Pendentes por Cliente", "IMPRIME_CANHOTO_PENDENTE_FAT"),
            linha(kGeral, "Com quantos dias ", "CANHOTO_PENDENTE_DIAS", FieldKind::Spin),
            chave(kGeral, "Ativar Controle Data Faturamento e validar Notas", "ATIVAR_CONTROLE_DT_FATURAMENTO"),
            linha(kGeral, "A partir da data", "DATA_INICIO_CONTROLE_FAT", FieldKind::Date),
            chave(kGeral, "Informar Pedido na Nota Avulsa", "EXIBIR_PEDIDO_NOTA_AVULSA"),
            chave(kGeral, "Imprime IPI Nota", "IMPRIME_IPI_NOTA"),
            chave(kGeral, "Utiliza Faturamento por Cota", "UTILIZA_FATURAMENTO_COTA"),
            chave(kGeral, "NÃO utilizar cota para Espécie Cobrança preferencial do cliente",
                  "NAO_UTILIZA_CONTA_ESPECPADRAO"),
            chave(kGeral, "Limitar Cota de Faturamento até", "COTA_FATURAMENTO_ATE"),
            linha(kGeral, "A partir de quantos dias:  ", "COTA_QUANTIDADE_DIAS", FieldKind::Spin),
            chave(kGeral, "Imprime Peso Bruto", "UTILIZA_PESO_BRUTO"),
            chave(kGeral, "Informar Número do Lote de Produto", "INF_NUMERO_LOTE_PRODUTO"),
            chave(kGeral, "Imprime Recibo de Pgto no Comprovante de Entrega", "IMPRIME_RECIBO_PGTO_ENTREGA"),
            chave(kGeral, "Utiliza Selo Fiscal", "UTILIZA_SELO_FISCAL"),
            chave(kGeral, "Pesquisa automática de Romaneio no Faturamento", "PESQUISA_AUTOMATICA_ROMANEIO"),
            linha(kGeral, "Termo Compromisso", "DESCRICAO_TERMO_COMPROMISSO", FieldKind::Code),
            linha(kGeral, "Espécie Titulo", "CODIGO_ESPECIE_MEIA_NOTA", FieldKind::Code),
            linha(kGeral, "Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA", FieldKind::Code),
            linha(kGeral, "Valor Pauta FIS", "VALOR_PAUTA_FIS", FieldKind::Number),
            opcoes(kGeral, "Data Emissão dos Títulos a Pagar de Impostos por data de", "DATA_EMISSAO_IMPOSTOS",
                   {S("Faturamento do Romaneio"), S("Emissão da Nota")}, valores({"F", "N"})),
            linha(kGeral, "Hora Início Faturamento", "HORA_INICIO_FATURAMENTO", FieldKind::Hour),
            listaDe(kGeral, "Casas Decimais Peso na Nota", "CASA_DECIMAL_PESO_NFE", "CasasDecimaisPeso", "CASAS",
                    "CASAS"),
            opcoes(kGeral, "Hora de Saída Romaneio", "HORA_SAIDA_FATURAMENTO",
                   {S("Gerar automaticamente"), S("SEMPRE Informar manualmente")}, valores({"0", "1"}),
                   "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"),
            listaDe(kPredominante, "Tipo da Carga", "TIPO_CARGA", "Qr_TipoCarga", "Código", "Descrição"),
            listaDe(kPredominante, "Produto Predominante", "SEQ_PRODUTO_PREDOMINANTE", "Qr_ProdutoPredominante",
                    "SEQUENCIAL_PRODUTO", "Descrição"),
            chave(kPredominante, "Preencher CEP Inicial e Final automaticamente", "PREENCHER_CEP_AUTOMATICAMENTE"),
            chave(kExpedicaoManual, "Ativar Consistência Peso Líquido x Quantidade e Peso Expedido",
                  "CONSISTE_EXPED_PESO_LIQUIDO"),

            caixa("tsEspecieSerie", "Ativa controle de numeração de notas por espécie e série",
                  "CONTROLA_NUMERACAO_NOTA", "chkControlaNumeracaoNota"),

            codigoDaTabela("tsCancelamentoNota", "Tipo Baixa", "CODIGO_BAIXA_CANCELAMENTO_NOTA", "DBEdit37",
                           "SpeedButton22"),
            codigoDaTabela("tsCancelamentoNota", "Instrução", "CODIGO_INSTRUCAO_CANCELAMENTO", "DBEdit48",
                           "SpeedButton25"),
            codigo("tsCancelamentoNota", "Tipo Mov. Estoque Estorno", "TIPO_MOV_ESTOQUE_CANCELAMENTO",
                   "dbeTipoMovEstoqueEstorno", "btnPesquisaTipoMovEstoqueEstorno", "Desc_Mov_Cancelamento_Estorno"),
            caixa("tsCancelamentoNota", "Exige Recepção Física de Retorno do Estoque no Cancelamento",
                  "EXIGE_RECEPCAO_CANCELAMENTO", "chkExigeRecepcaoCancelamento"),
            caixa("tsCancelamentoNota", "Realiza retorno automático do Estoque", "REALIZA_RECEPCAO_AUTO",
                  "cxRetornoAutomatico"),
            codigo("tsCancelamentoNota", "Destino Recepção", "CODIGO_DESTINO", "edtDestinoRecep", "btnDestino",
                   "DESC_DESTINO_RECEP"),

            codigoDaTabela("gbxArquivoExpedicao", "Auto Texto", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "dbedtAutoTexto",
                           "spbPesquisarAutoTexto"),

            edit("tsObservacoesNota", "Observação para Notas na Pauta", "OBSERVACAO_NOTA_PAUTA", "DBEdit_ObsNotaPauta"),
            FieldRow{.section = S("tsObservacoesNota"),
                     .column = S("OBSERVACAO_CORPO_NOTA"),
                     .control = S("DBMemo_ObsCorpoNota"),
                     .kind = FieldKind::Memo},
            edit("tsObservacoesNota", "Observação Local de Entrega", "OBSERVACAO_LOCAL_ENTREGA",
                 "DBEdit_ObsLocalEntrega"),
        });

    // Grid-row lookups: the button's search, and the check of a typed value.
    const char *termo = "EXISTS (SELECT 1 FROM KARVO.MODELO_DOCUMENTO_PARAMETRO MDP WHERE MDP.ID_MODELO_DOCUMENTO = "
                        "MD.ID_MODELO_DOCUMENTO AND MDP.NOME = 'SEQUENCIAL_ROMANEIO')";
    // Three grid rows accept a search or a typed value. In the first and third the row shows a
    // description: the typed text is matched against it and the code goes to another column,
    // codeColumn. In the second the row is the code itself and is matched as such. With upper() on
    // both sides, typed case does not matter. All three point to the same vJaValidado, so a change
    // in how that flag is set touches them all.
    t.gridLookups = {
        {.row = linhaDe("DESCRICAO_TERMO_COMPROMISSO"),
         .codeColumn = S("ID_DOCUMENTO_TERMO_COMPROMISSO"),
         .descriptionColumn = S("DESCRICAO_TERMO_COMPROMISSO"),
         .sql = S("SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\" FROM KARVO.MODELO_DOCUMENTO MD "
                  "WHERE ")
                + S(termo) + S(" ORDER BY MD.ID_MODELO_DOCUMENTO"),
         .description = busca("KARVO.MODELO_DOCUMENTO MD", "MD.DESCRICAO", "MD.ID_MODELO_DOCUMENTO", "", termo),
         .typedSql = {S("SELECT md.id_modelo_documento, md.descricao FROM KARVO.modelo_documento md"),
                      S("WHERE upper(md.descricao) = upper(:descricao)")},
         .message = S("Termo Compromisso não cadastrado !"),
         .validated = &vJaValidado},
        {.row = linhaDe("CODIGO_ESPECIE_MEIA_NOTA"),
         .codeColumn = S("CODIGO_ESPECIE_MEIA_NOTA"),
         .descriptionColumn = S("DESCRICAO_ESPECIE_MEIA_NOTA"),
         .sql = S("SELECT codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM KARVO_FIN.especie_titulo"),
         .description = busca("KARVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", ""),
         .typedSql = {S("SELECT codigo_especie, descricao FROM KARVO_FIN.especie_titulo"),
                      S("WHERE upper(codigo_especie) = upper(:codigo_especie)")},
         .message = S("Espécie Titulo não cadastrado !"),
         .validated = &vJaValidado},
        {.row = linhaDe("DESCRICAO_ESPECIE_COBRANCA"),
         .codeColumn = S("ESPECIE_COBRANCA_MEIA_NOTA"),
         .descriptionColumn = S("DESCRICAO_ESPECIE_COBRANCA"),
         .sql = S("SELECT ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM "
                  "KARVO_FIN.ESPECIE_COBRANCA"),
         .description = busca("KARVO_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", ""),
         .typedSql = {S("SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM KARVO_FIN.ESPECIE_COBRANCA"),
                      S("WHERE upper(DESCRICAO) = upper(:descricao)")},
         .message = S("Espécie Cobrança não cadastrado !"),
         .validated = &vJaValidado},
    };
    // The routines further down apply these same switches by row name, so an entry removed here
    // needs its routine removed too. Of the dependents, the two day counts and the start date are
    // emptied to null; NAO_UTILIZA_CONTA_ESPECPADRAO is a switch stored as 1 or 0 and falls to 0.
    t.gridSwitches = {
        desliga(f, "IMPRIME_CANHOTO_PENDENTE_FAT", "CANHOTO_PENDENTE_DIAS"),
        controleData(f),
        desliga(f, "UTILIZA_FATURAMENTO_COTA", "NAO_UTILIZA_CONTA_ESPECPADRAO", kv::Variant(0)),
        desliga(f, "COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS"),
    };

    // onEmpty says what happens to an emptied edit. The destination must still run, since
    // destinoRecepcao clears its columns on an empty code. The reversal movement uses Keep,
    // because tipoMovEstorno has no branch for an empty code and would query with it. The auto
    // text has a step and a custom check that write the same description column; only the custom
    // one demands process 7.
    t.lookups = {
        {.control = S("DBEdit48"),
         .column = S("CODIGO_INSTRUCAO_CANCELAMENTO"),
         .onEmpty = EmptyCode::LookUp,
         .steps = {busca("KARVO_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA",
                         "DESC_INSTRUCAO_CANCELAMENTO", "tipo_complemento ='C' and gera_remessa = 1")}},
        {.control = S("dbeTipoMovEstoqueEstorno"),
         .column = S("TIPO_MOV_ESTOQUE_CANCELAMENTO"),
         .onEmpty = EmptyCode::Keep,
         .custom = [&f](const kv::Variant &code) { tipoMovEstorno(f, code); }},
        {.control = S("edtDestinoRecep"),
         .column = S("CODIGO_DESTINO"),
         .onEmpty = EmptyCode::LookUp,
         .custom = [&f](const kv::Variant &code) { destinoRecepcao(f, code); }},
        {.control = S("dbedtAutoTexto"),
         .column = S("ID_AUTO_TEXTO_EXPED_FAT_EMAIL"),
         .steps = {busca("KARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "DESC_AUTO_TXT_EXPED_FAT_EMAIL")},
         .custom = [&f](const kv::Variant &code) { autoTextoExpedicao(f, code); }},
    };
    // The filters repeat those of the typed checks where there is one, so that a code picked is
    // also a code accepted: complement type 'C' with gera_remessa 1, the incoming movement with no
    // cost effect, process 7. In each entry the first number equals the position of the code
    // column in its SELECT, here 1; moving that column means changing the number.
    t.searches = {
        {S("SpeedButton22"), S("DBEdit37"), S("CODIGO_BAIXA_CANCELAMENTO_NOTA"),
         S("SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\" FROM Karvo_Fin.Tipo_Baixa WHERE Tipo = 'N' "
           "ORDER BY Descricao"),
         false, 1, 2, 2},
        {S("SpeedButton25"), S("DBEdit48"), S("CODIGO_INSTRUCAO_CANCELAMENTO"),
         S("SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM karvo_fin.instrucao_cobranca "
           "WHERE gera_remessa = 1 AND tipo_complemento = 'C'"),
         false, 1, 2, 2},
        {S("btnPesquisaTipoMovEstoqueEstorno"), S("dbeTipoMovEstoqueEstorno"), S("TIPO_MOV_ESTOQUE_CANCELAMENTO"),
         S("SELECT T.CODIGO_TIPO_MOVIMENTACAO \"Código\", T.DESCRICAO \"Descrição\" FROM KARVO_MAT.TIPO_MOVIMENTACAO T "
           "JOIN KARVO_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE WHERE T.OPERACAO = 'E' "
           "AND E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0"),
         false, 1, 2, 2},
        {S("spbPesquisarAutoTexto"), S("dbedtAutoTexto"), S("ID_AUTO_TEXTO_EXPED_FAT_EMAIL"),
         S("SELECT AT.ID_AUTO_TEXTO \"Código\", AT.NOME \"Nome\", AT.ASSUNTO \"Assunto\", AT.MENSAGEM \"Mensagem\", "
           "AT.ID_PROCESSO_NOTIFICACAO \"Id Processo Notificação\", PN.DESCRICAO \"Descrição\" FROM KARVO.AUTO_TEXTO "
           "AT "
           "LEFT JOIN KARVO.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO "
           "WHERE PN.ID_PROCESSO_NOTIFICACAO = 7"),
         false, 1, 2, 1},
    };
    // exige has no dependents because its effect runs the other way: marked, it disables the
    // automatic return, and its click handler does that. automatico lists the destination's edit
    // and button as dependents and needs its handler for the exclusion and the clearing.
    Switch exige{S("chkExigeRecepcaoCancelamento"), {}};
    exige.onClick = [&f](bool marcado) { exigeRecepcaoClick(f, marcado); };
    Switch automatico{S("cxRetornoAutomatico"), {S("edtDestinoRecep"), S("btnDestino")}};
    automatico.onClick = [&f](bool marcado) { retornoAutomaticoClick(f, marcado); };
    t.switches = {exige, automatico};

    // Makes a routine that applies the grid switch of one row when it is called by name. The inner
    // lambda copies the pointer and not the text, which holds because the callers pass string
    // literals, and those live for the whole program.
    const auto estado = [&f](const char *column) {
        return [&f, column] { f.engine->applyGridSwitch(linhaDe(column)); };
    };
    t.routines = {
        {S("habilitaQuantidadeDiasPendentes"), estado("IMPRIME_CANHOTO_PENDENTE_FAT")},
        {S("HabilitaDataInicioControleFat"), estado("ATIVAR_CONTROLE_DT_FATURAMENTO")},
        {S("HabilitaContaEspecPadrao"), estado("UTILIZA_FATURAMENTO_COTA")},
        {S("HabilitaCotaFaturamentoDias"), estado("COTA_FATURAMENTO_ATE")},
    };

    // These names must equal the list names given to listaDe above, or the combos have no list to
    // read. The first two datasets are the editor's own; the third is created here at each call
    // and left to the editor to delete.
    f.engine->addList(S("Qr_TipoCarga"), f.Qr_TipoCarga);
    f.engine->addList(S("Qr_ProdutoPredominante"), f.Qr_ProdutoPredominante);
    f.engine->addList(S("CasasDecimaisPeso"), casasDecimais(&f));

    // Runs once the controls exist. The searches by name made directly in this function are tested
    // for null, so an absent row just goes without its extra behaviour and the others are still
    // wired.
    t.afterBuild = [&f](QWidget *) {
        if (auto *r = f.engine->gridRow(linhaDe("VALOR_PAUTA_FIS")))
            if (auto *valor = r->editorAs<kv::DbCurrencyEdit>())
                valor->setDisplayFormat(S("0.00; ,0.00"));
        // The days of pending receipts are written into the row as they change.
        if (auto *r = f.engine->gridRow(linhaDe("CANHOTO_PENDENTE_DIAS")))
            if (auto *dias = r->editorAs<kv::DbSpinEdit>())
                QObject::connect(dias, qOverload<int>(&QSpinBox::valueChanged), dias, [dias] {
                    // valueChanged also fires when the program sets the number, as when another
                    // record is shown. Asking the link whether it is modified keeps such a change
                    // from being written back to the row.
                    if (dias->link().isModified())
                        dias->updateRecord();
                });
        // So is the start date, once it is typed whole.
        if (auto *r = f.engine->gridRow(linhaDe("DATA_INICIO_CONTROLE_FAT")))
            if (auto *data = r->editorAs<kv::DbDateEdit>())
                QObject::connect(data, &QLineEdit::textEdited, data, [data] {
                    // A day, a month and a four-digit year with two separators make ten
                    // characters, so a half-typed date stays in the edit. The validity test also
                    // holds back ten characters that form no real date. textEdited, unlike
                    // textChanged, is silent when the program sets the text, so showing a record
                    // does not come here.
                    if (data->link().isModified() && data->text().size() == 10 && data->date().isValid())
                        data->updateRecord();
                });
        if (auto *memo = f.engine->find<kv::DbMemo>(S("DBMemo_ObsCorpoNota")))
            QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
                const QString text = memo->toPlainText();
                // Exactly 400 is still allowed. A text of 450 keeps its first 400, so the part
                // lost is the end, even when the user was typing in the middle.
                if (text.size() <= 400)
                    return;
                // setPlainText fires textChanged again; the nested call finds 400 and returns at
                // once, which ends the recursion. It also puts the cursor at the start, so it is
                // moved to the end for typing to go on there.
                memo->setPlainText(text.left(400));
                QTextCursor c = memo->textCursor();
                c.movePosition(QTextCursor::End);
                memo->setTextCursor(c);
            });
        horaSaida(f);
        series(f);
        aoClicar(f, "btnDestino", [&f] { pesquisaDestino(f); });
    };
    // Called after afterBuild is set, because code that extends the tab saves the existing
    // afterBuild and chains to it; an assignment made later would throw the chain away. The
    // extensions append to t, so comCamposDaTabela comes last and receives the complete tab.
    faturamentoNfe(f, t);
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
