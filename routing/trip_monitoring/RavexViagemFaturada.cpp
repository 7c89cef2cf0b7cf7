// The invoiced trip of a load at Ravex: the trip, its deliveries (one per
// order), its invoices and their items, each id Ravex answers stored on the
// ERP's row together with its log row; the cancel of the trip, which clears
// them all again.
//
// Every invoice, and every invoice item, goes under its own trip, delivery and
// invoice ids: the data sets carry them per row.
#include "routing/trip_monitoring/RavexViagemFaturada.h"

#include "platform/db/Query.h"
#include "routing/shell/Rotinas.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QLocale>

#include <cmath>
#include <optional>

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// A load, order, invoice or item id given by Ravex: a number its NUMBER(15)
// column can hold.
double idNumerico(const QString &id)
{
    // The C locale makes the point the decimal mark whatever the machine's settings are. Text that
    // is not a number leaves ok false.
    bool ok = false;
    const double n = QLocale::c().toDouble(exigeId(id), &ok);
    // Text such as "inf" or "nan" can parse as a number, hence the finite test. The limit is on
    // the whole part and for both signs: 999999999999999 passes, 1000000000000000 is refused.
    // Fifteen digits also fit a double exactly, so no accepted whole id is changed by going
    // through one.
    if (!ok || !std::isfinite(n) || std::fabs(std::trunc(n)) > 999999999999999.0)
        throw FalhaChamada(QStringLiteral("Resposta sem id"));
    return n;
}

// One row's Ravex id written (or cleared, without id) by its key.
void gravaIdMonitoramento(const char *tabela, const char *coluna, const char *chave, double valorChave,
                          std::optional<double> id)
{
    // Shared by the trip, deliveries, invoices and items, for storing and for clearing alike.
    kv::Query up(routing::kDataBase);
    // Table and column names cannot be bound as parameters, so they are put into the text; callers
    // here pass only literals, and the values go bound. For an order it gives UPDATE
    // KARVO_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :id_monitoramento WHERE SEQUENCIAL_PEDIDO =
    // :chave.
    up.setSql(QStringList{
        QStringLiteral("UPDATE %1 SET %2 = :id_monitoramento").arg(QLatin1String(tabela), QLatin1String(coluna)),
        QStringLiteral(" WHERE %1 = :chave").arg(QLatin1String(chave))});
    // Without an id the column becomes null, not 0. The walks below decide with isNull whether a
    // delivery, an invoice or an item was sent, so a 0 would pass for an id already stored.
    if (id)
        up.paramByName(QStringLiteral("id_monitoramento")).setAsFloat(*id);
    else
        up.paramByName(QStringLiteral("id_monitoramento")).clear();
    up.paramByName(QStringLiteral("chave")).setAsFloat(valorChave);
    up.execSQL();
}

// A number of the row written with a decimal point.
std::string comPontoDe(kv::Query *q, const char *campo)
{
    // For weights, values and quantities, whose text may carry a decimal comma that the body must
    // not have.
    return kv::utf8(comPonto(texto(q, campo)));
}

// The field goes into the body as text, ids and counts included.
std::string de(kv::Query *q, const char *campo)
{
    return kv::utf8(texto(q, campo));
}

// The Ravex id of a row, as an address takes it (0 when there is none).
QString idEndereco(kv::Query *q, const char *campo)
{
    // The empty test comes first so that no field is read from a query without a row. A 0 in an
    // address therefore means either no row or an id not stored yet.
    return numeroTexto(q->isEmpty() ? 0 : q->fieldByName(QString::fromLatin1(campo))->asFloat());
}

// The load, and the company unless it is 0 (any company).
const QString kEmpresa = QStringLiteral("(:codigo_empresa = 0 OR R.CODIGO_EMPRESA = :codigo_empresa)");

} // namespace

// Must run before any operation of the invoiced trip, since those use the query pointers set here.
// The column aliases are the names the send methods read, so both sides change together. The
// trip's ID_MONITORAMENTO turns null into 0, while the ids of deliveries, invoices and items stay
// null, and the tests further down differ accordingly. Invoice totals are summed per load before
// the join, which keeps one row per load. CONFIG_KARVO is cross joined, so with no row in it there
// would be no trip, and with two there would be two.
void TF_IntegracaoMonitoramentoViagens::criaQueriesViagemFaturada()
{
    // A load still moving as it was invoiced: not cancelled, not moved by
    // transshipment, no invoice of its orders returned.
    Q_ViagemFaturada = criaQuery(
        "Q_ViagemFaturada",
        {QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR, R.DATA_SAIDA ESTIMATIVAINICIO,"),
         QStringLiteral("       R.DATA_SAIDA + 1 ESTIMATIVAFIM, 0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO,"),
         QStringLiteral("       NVL(N.PESO_BRUTO, 0) PESOBRUTOTOTAL, NVL(N.PESO_LIQUIDO, 0) PESOLIQUIDOTOTAL,"),
         QStringLiteral("       NVL(N.VALOR, 0) VALOR, NVL(N.VOLUMES, 0) QUANTIDADECAIXAS, R.KM_FINAL KMESTIMADO,"),
         QStringLiteral("       0 POSSUEMORDEMESPECIAL, 0 DIVISAOEMPRESARIAL, K.ID_ORIGEM_RAVEX ORIGEMID,"),
         QStringLiteral("       K.ID_DESTINO_RAVEX DESTINOID, K.ID_TABELA_FRETE_RAVEX TABELAFRETEID, 0 MOTORISTAID,"),
         QStringLiteral("       PA.ID_VAZOROVIZI_RAVEX, PA.ID_EMPRESA_RAVEX UNIDADEID,"),
         QStringLiteral("       PR.ID_INTEGRACAO_RAVEX COOPERATIVAID, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,"),
         QStringLiteral("       E.ID_INTEGRACAO_RAVEX VEICULOID, 0 VIAGEMPLANEJADAID, 0 PROJETOID,"),
         QStringLiteral("       NVL(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO R"),
         QStringLiteral("  JOIN KARVO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
         QStringLiteral("  CROSS JOIN KARVO.CONFIG_KARVO K"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN KARVO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"),
         QStringLiteral("  LEFT JOIN KARVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
         QStringLiteral("  LEFT JOIN (SELECT S.SEQUENCIAL_ROMANEIO, SUM(S.PESO_BRUTO) PESO_BRUTO,"),
         QStringLiteral("                    SUM(S.PESO_LIQUIDO) PESO_LIQUIDO, SUM(S.VALOR_TOTAL) VALOR,"),
         QStringLiteral("                    SUM(S.QUANTIDADE_VOLUMES) VOLUMES"),
         QStringLiteral("               FROM KARVO_MAT.NOTA_SAIDA S"),
         QStringLiteral("              WHERE S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
         QStringLiteral(
             "              GROUP BY S.SEQUENCIAL_ROMANEIO) N ON N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
         QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND ") + kEmpresa,
         QStringLiteral("   AND NVL(R.TRANSBORDO_CARGA, 0) = 0"),
         QStringLiteral("   AND NVL(R.SITUACAO, ' ') <> 'C'"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KARVO_MAT.NOTA_DEVOLUCAO D"),
         QStringLiteral(
             "                     JOIN KARVO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA"),
         QStringLiteral("                     JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"),
         QStringLiteral("                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)")});

    // The place of a delivery: the order's delivery place when it names one,
    // else the customer's own address.
    const auto local = [](const QString &l, const QString &c) {
        // The choice rests on the order's own key, not on whether a place was found. A key of null
        // or 0 gives the customer's column; with any other key the place's column is used, even
        // when it is null.
        return QStringLiteral("CASE WHEN NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 THEN %1 ELSE %2 END").arg(l, c);
    };
    const auto colunaLocal = [&local](const char *coluna) {
        // "LATITUDE" becomes a CASE between L.LATITUDE and C.LATITUDE. All columns built this way
        // share one condition, so a delivery never mixes the latitude of one address with the
        // longitude of the other.
        return local(QStringLiteral("L.") + QLatin1String(coluna), QStringLiteral("C.") + QLatin1String(coluna));
    };
    // What is loaded last is delivered first. Orders with loading positions 1, 2 and 3 get
    // SEQUENCIA 3, 2 and 1, and one without a position counts as 0 and comes fourth. Ties fall
    // back to the order's key, so the numbering is repeatable.
    const QString ordem = QStringLiteral("NVL(P.ORDEM_CARREGAMENTO, 0) DESC, P.SEQUENCIAL_PEDIDO");
    // The same ordering drives ROW_NUMBER and the final ORDER BY, so the walk follows SEQUENCIA.
    // Orders already sent are numbered too, and a later run keeps the place of the remaining ones.
    // Weights come from subselects rather than a join, so an order with two invoices is still one
    // delivery; without invoices they are 0. The customer is the shipping customer when the order
    // has one, else the buying customer.
    Q_Entregas = criaQuery(
        "Q_Entregas",
        {QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY %1) SEQUENCIA, 1 QUANTIDADEESTIMADANOTASFISCAIS,")
             .arg(ordem),
         QStringLiteral("       %1 LATITUDE, %2 LONGITUDE,").arg(colunaLocal("LATITUDE"), colunaLocal("LONGITUDE")),
         QStringLiteral("       NULL DATAESTIMADAINICIOENTREGA, NULL DATAESTIMADAFIMENTREGA,"),
         QStringLiteral("       NVL((SELECT SUM(S.PESO_BRUTO) FROM KARVO_MAT.NOTA_SAIDA S"),
         QStringLiteral("             WHERE S.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO_BRUTO,"),
         QStringLiteral("       NVL((SELECT SUM(S.PESO_LIQUIDO) FROM KARVO_MAT.NOTA_SAIDA S"),
         QStringLiteral("             WHERE S.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO_LIQUIDO,"),
         QStringLiteral("       0 CUBAGEM, TC.DESCRICAO TIPOCLIENTE,"),
         QStringLiteral("       %1 CIDADE, %2 BAIRRO,")
             .arg(local(QStringLiteral("L.CIDADE || '/' || L.UF"), QStringLiteral("C.CIDADE || '/' || C.UF")),
                  colunaLocal("BAIRRO")),
         QStringLiteral("       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, NULL AGENDAMENTODATAHORA,"),
         QStringLiteral("       P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO"),
         QStringLiteral("  FROM KARVO_VEN.PEDIDO P"),
         QStringLiteral("  JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
         QStringLiteral(
             "  LEFT JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"),
         QStringLiteral("  LEFT JOIN KARVO_FIN.TIPO_CLIENTE TC ON TC.CODIGO_TIPO_CLIENTE = C.CODIGO_TIPO_CLIENTE"),
         QStringLiteral(
             "  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"),
         QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND ") + kEmpresa,
         QStringLiteral("   AND NVL(R.SITUACAO, ' ') <> 'C'"), QStringLiteral(" ORDER BY ") + ordem});

    // The active transport document that carries the invoice's order.
    Q_NotasFiscais = criaQuery(
        "Q_NotasFiscais",
        {QStringLiteral("SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NF.NUMERO_DOCUMENTO NUMERO, NF.SERIE,"),
         QStringLiteral("       NVL(S.PESO_BRUTO, 0) PESOBRUTO, NVL(S.PESO_LIQUIDO, 0) PESOLIQUIDO,"),
         QStringLiteral("       NVL(S.VALOR_TOTAL, 0) VALOR, NVL(S.QUANTIDADE_VOLUMES, 0) QUANTIDADECAIXAS,"),
         QStringLiteral("       CT.NUMERO_DOCUMENTO NUMEROCTE, CT.DATA_EMISSAO DATAEMISSAOCTE,"),
         QStringLiteral(
             "       NVL(CT.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALORCTE, PA.ID_VAZOROVIZI_RAVEX REMETENDEID,"),
         QStringLiteral("       NVL(S.QUANTIDADE_VOLUMES, 0) QUANTIDADEESTIMADAITENS, R.ID_VIAGEM_MONITORAMENTO,"),
         QStringLiteral("       S.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO,"),
         QStringLiteral("       NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA, NF.ID_NOTA_FISCAL"),
         QStringLiteral("  FROM KARVO_MAT.NOTA_SAIDA S"),
         QStringLiteral("  JOIN KARVO_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"),
         QStringLiteral("  JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN (SELECT VP.SEQUENCIAL_PEDIDO, MAX(X.ID_CTE) ID_CTE"),
         QStringLiteral("               FROM KARVO_FIS.CTE_VIAGEM_PEDIDO VP"),
         QStringLiteral("               JOIN KARVO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"),
         QStringLiteral("               JOIN KARVO_FIS.CTE X ON X.ID_CTE = V.ID_CTE AND X.SITUACAO = 'A'"),
         QStringLiteral(
             "              GROUP BY VP.SEQUENCIAL_PEDIDO) LC ON LC.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"),
         QStringLiteral("  LEFT JOIN KARVO_FIS.CTE CT ON CT.ID_CTE = LC.ID_CTE"),
         QStringLiteral(" WHERE S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND ") + kEmpresa,
         QStringLiteral("   AND NF.SITUACAO = 'A'"),
         QStringLiteral(" ORDER BY S.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL")});

    // An item weighs its quantity when sold by the kilogram, else its quantity
    // of the product's gross weight.
    const QString itemOrdem = QStringLiteral("S.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA");
    // A line of 12.5 KG weighs 12.5, in whatever letter case the unit is written. Ten units of a
    // product of 2 gross weigh 20, and a product missing or without a weight gives 0. The same
    // expression fills the gross and the net weight.
    const QString peso = QStringLiteral(
        "CASE WHEN UPPER(I.UNIDADE) = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * NVL(PR.PESO_BRUTO, 0) END");
    // The query holds one invoice at a time, so SEQUENCIA starts at 1 for each, and PRIORIDADE has
    // the same value. Items already sent keep their number: if two of three are stored, the third
    // still goes as 3. The trip, delivery and invoice ids are joined in as they stand when the
    // query opens, so it must be opened after they are stored.
    Q_ItensNotasFiscais = criaQuery(
        "Q_ItensNotasFiscais",
        {QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY %1) SEQUENCIA,").arg(itemOrdem),
         QStringLiteral("       ROW_NUMBER() OVER (ORDER BY %1) PRIORIDADE,").arg(itemOrdem),
         QStringLiteral("       I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE,"),
         QStringLiteral("       I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,"),
         QStringLiteral("       %1 PESOBRUTO, %1 PESOLIQUIDO,").arg(peso),
         QStringLiteral("       I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL,"),
         QStringLiteral(
             "       PR.ID_INTEGRACAO_RAVEX PRODUTOID, NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA,"),
         QStringLiteral("       R.ID_VIAGEM_MONITORAMENTO, P.ID_ENTREGA_MONITORAMENTO"),
         QStringLiteral("  FROM KARVO_NFE.ITEM_NOTA I"),
         QStringLiteral("  JOIN KARVO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"),
         QStringLiteral("  JOIN KARVO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"),
         QStringLiteral("  JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
         QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal"),
         QStringLiteral("   AND S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND ") + kEmpresa,
         QStringLiteral(" ORDER BY ") + itemOrdem});
}

// There is a single items query on the form, so opening it for one invoice ends any walk over
// another's items. Closing first makes it read the ids again. The load and company must already be
// set on the form.
void RavexViagemFaturada::abreItensNota(double idNotaFiscal)
{
    f_.Q_ItensNotasFiscais->close();
    f_.Q_ItensNotasFiscais->paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(idNotaFiscal);
    f_.Q_ItensNotasFiscais->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(f_.vSequencialRomaneio);
    // A company of 0 lifts the company filter, as in the other queries of the trip.
    f_.Q_ItensNotasFiscais->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
    f_.Q_ItensNotasFiscais->open();
}

// Works on the items query as abreItensNota left it. An invoice without items, or with all of them
// stored, gives true; false means that a send failed and the items after it were not tried.
bool RavexViagemFaturada::enviaItensPendentes(double api)
{
    // The loop and enviarItensNotasFiscais share this query: the item sent is the one the cursor
    // stands on, so nothing in between may move it.
    for (f_.Q_ItensNotasFiscais->first(); !f_.Q_ItensNotasFiscais->eof(); f_.Q_ItensNotasFiscais->next()) {
        const double item = f_.Q_ItensNotasFiscais->fieldByName(QStringLiteral("id_item_nota"))->asFloat();
        // A stored id is the only sign that an item was sent. The cancel sets it back to null,
        // after which the item goes again.
        if (!f_.Q_ItensNotasFiscais->fieldByName(QStringLiteral("id_integracao_monitoramento"))->isNull()) {
            f_.exibirLog(QStringLiteral("Item Nota Fiscal: ") + numeroTexto(item)
                             + QStringLiteral(" já está integrado com Ravex"),
                         destaque());
            continue;
        }
        // Hands the key over to enviarItensNotasFiscais, which stores the id by this field but
        // takes the body from the current row. Both must name the same item.
        f_.vSequencialItemNota = item;
        f_.exibirLog(QStringLiteral("Item Nota Fiscal: ") + numeroTexto(item), Qt::black);
        // Items sent before the failure have their ids stored, so a later run skips them and
        // resumes at this one.
        if (!enviarItensNotasFiscais(api, QStringLiteral("enviarItensNotasFiscais")))
            return false;
    }
    return true;
}

// Looks the trip up by the load's number. No gravaId is set, so an id in the answer is not stored
// here: whether the trip still has to be sent is decided by the column on the load's own row.
bool RavexViagemFaturada::localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Localizando Viagem Faturada");
    c.sufixo = kv::percentEncode(texto(f_.Q_ViagemFaturada, "identificador"));
    c.checagem = Checagem::Continua;
    c.negativa = Negativa::Mostra;
    // "Not found" has a text apart from the failure text below, so the log tells a trip that is
    // not there from a call that went wrong.
    c.textoNegativa = QStringLiteral("Viagem Faturada não encontrada");
    c.textoSucesso = QStringLiteral("Viagem Faturada encontrada");
    c.identificador = QStringLiteral("Localiza Viagem Faturada");
    c.chave = texto(f_.Q_ViagemFaturada, "identificador");
    c.identificadorPendente = QStringLiteral("Localiza Viagem Faturada Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    c.excecao = Excecao::Falso;
    c.excecaoMarcaErro = true;
    return f_.chamaRecurso(AIdAPI, c);
}

// Needs Q_ViagemFaturada open on the load's row. The new id goes to the database, not into the
// open query, which still shows 0 until it is opened again.
bool RavexViagemFaturada::enviarViagemFaturada(double AIdAPI, const QString &ARecurso)
{
    kv::Query *q = f_.Q_ViagemFaturada;
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Viagem Faturada");
    c.metodo = QStringLiteral("POST");
    c.checagem = Checagem::Continua;
    // The clock is read once, so the end is exactly one day after the start: a trip sent at 08:15
    // ends at 08:15 the next day. Both dates count from the moment of sending, not from the
    // departure date that the query also selects.
    const QDateTime agora = DataHoraServidor();
    // A reference into the call, not a copy: what is written to j is what goes out with c.
    kv::Json &j = c.corpo;
    j["identificador"] = de(q, "identificador");
    j["estimativaInicio"] = kv::utf8(textoDataRavex(agora));
    j["estimativaFim"] = kv::utf8(textoDataRavex(agora.addDays(1)));
    j["temperaturaMinima"] = de(q, "temperaturaminima");
    j["temperaturaMaxima"] = de(q, "temperaturamaxima");
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = de(q, "tipo");
    j["pesoBrutoTotal"] = comPontoDe(q, "pesobrutototal");
    j["pesoLiquidoTotal"] = comPontoDe(q, "pesoliquidototal");
    j["valor"] = comPontoDe(q, "valor");
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = de(q, "kmestimado");
    j["quantidadeCaixas"] = de(q, "quantidadecaixas");
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = de(q, "divisaoempresarial");
    j["computarIndicador"] = true;
    j["origemId"] = de(q, "origemid");
    j["destinoId"] = de(q, "destinoid");
    j["tabelaFreteId"] = de(q, "tabelafreteid");
    // The driver, the planned trip and the project are constant 0 in the query, not values of the
    // load.
    j["motoristaId"] = de(q, "motoristaid");
    j["vazoroviziId"] = de(q, "id_vazorovizi_ravex");
    j["unidadeId"] = de(q, "unidadeid");
    // The cooperative and the carrier both come from the Ravex id of the vehicle owner's row.
    j["cooperativaId"] = de(q, "cooperativaid");
    j["transportadoraId"] = de(q, "transportadoraid");
    j["veiculoId"] = de(q, "veiculoid");
    j["viagemPlanejadaId"] = de(q, "viagemplanejadaid");
    j["projetoId"] = de(q, "projetoid");
    // Copied from the form so that the callback keeps its own key, whatever the form's field holds
    // by then.
    const double romaneio = f_.vSequencialRomaneio;
    // idNumerico runs before the update, so an id that is not a usable number throws and leaves
    // the load's row untouched.
    c.gravaId = [romaneio](const QString &id) {
        gravaIdMonitoramento("KARVO_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO", romaneio,
                             idNumerico(id));
    };
    // The id belongs with the log row of the success. A success logged without its id would leave
    // the trip looking unsent, and the next run would send it again.
    c.idComLog = true;
    c.textoSucesso = QStringLiteral("Viagem Faturada enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    c.negativa = Negativa::Mostra;
    c.negativaMarcaErro = true;
    c.identificadorPendente = QStringLiteral("Envio de Viagem Faturada Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    c.excecaoMarcaErro = true;
    return f_.chamaRecurso(AIdAPI, c);
}

// Addresses the delivery by the trip's Ravex id and the customer's. Q_ViagemFaturada must have
// been opened after the trip's id was stored, otherwise the address gets 0. Like the trip lookup
// it stores nothing.
bool RavexViagemFaturada::localizarEntrega(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.marcadores = {{QStringLiteral(":id_viagem_monitoramento"), idEndereco(f_.Q_ViagemFaturada, "id_monitoramento")},
                    {QStringLiteral(":id_integracao_ravex_pedido"), texto(f_.Q_Entregas, "pontoReferenciaID")}};
    c.checagem = Checagem::Continua;
    c.negativa = Negativa::Mostra;
    c.textoNegativa = QStringLiteral("Entrega não encontrada");
    c.textoSucesso = QStringLiteral("Entrega encontrada");
    c.identificador = QStringLiteral("Localiza Entrega");
    // The log row of the lookup is keyed by the load, while that of the send is keyed by the
    // order.
    c.chave = texto(f_.Q_ViagemFaturada, "identificador");
    c.identificadorPendente = QStringLiteral("Localiza Entrega Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    c.excecao = Excecao::Falso;
    c.excecaoMarcaErro = true;
    return f_.chamaRecurso(AIdAPI, c);
}

// The body comes from the current row of Q_Entregas and the id is stored by f_.vSequencialPedido,
// so the caller sets that field from the same row first. The trip must have its id already, as the
// delivery is created under it.
bool RavexViagemFaturada::enviarEntrega(double AIdAPI, const QString &ARecurso)
{
    kv::Query *q = f_.Q_Entregas;
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.metodo = QStringLiteral("POST");
    c.marcadores = {{QStringLiteral(":id_viagem_monitoramento"), idEndereco(f_.Q_ViagemFaturada, "id_monitoramento")}};
    c.checagem = Checagem::Continua;
    kv::Json &j = c.corpo;
    j["sequencia"] = de(q, "sequencia");
    j["quantidadeEstimadaNotasFiscais"] = de(q, "quantidadeestimadanotasfiscais");
    j["latitude"] = de(q, "latitude");
    j["longitude"] = de(q, "longitude");
    // A null keeps the field in the body with no value, which is not the same as leaving it out.
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = comPontoDe(q, "peso_bruto");
    j["pesoLiquido"] = comPontoDe(q, "peso_liquido");
    j["cubagem"] = 0;
    j["tipoCliente"] = de(q, "tipocliente");
    j["cidade"] = de(q, "cidade");
    j["bairro"] = de(q, "bairro");
    j["pontoReferenciaId"] = de(q, "pontoreferenciaid");
    j["agendamentoDataHora"] = nullptr;
    // The order is both the key of the row that receives the id and the key of the log row.
    const double pedido = f_.vSequencialPedido;
    c.gravaId = [pedido](const QString &id) {
        gravaIdMonitoramento("KARVO_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO", pedido,
                             idNumerico(id));
    };
    c.idComLog = true;
    c.textoSucesso = QStringLiteral("Entrega enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    c.chave = numeroTexto(pedido);
    c.negativa = Negativa::Mostra;
    c.negativaMarcaErro = true;
    c.identificadorPendente = QStringLiteral("Envio de Entrega Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    c.excecaoMarcaErro = true;
    return f_.chamaRecurso(AIdAPI, c);
}

// Sends the invoice of the current row, then its items. The column called numeroPedido holds the
// Ravex id of the order's delivery, not an order number, which is why it fills the delivery part
// of the address. The deliveries must therefore be stored before Q_NotasFiscais is opened.
bool RavexViagemFaturada::enviarNotasFiscais(double AIdAPI, const QString &ARecurso)
{
    kv::Query *q = f_.Q_NotasFiscais;
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.metodo = QStringLiteral("POST");
    // The invoice goes under the delivery of its own order.
    c.marcadores = {{QStringLiteral(":id_viagem_monitoramento"), idEndereco(q, "id_viagem_monitoramento")},
                    {QStringLiteral(":id_entrega_monitoramento"), idEndereco(q, "numeroPedido")}};
    kv::Json &j = c.corpo;
    j["sequencia"] = de(q, "sequencia");
    j["numero"] = de(q, "numero");
    j["serie"] = de(q, "serie");
    j["tipoOperacao"] = de(q, "tipoOcorrencia");
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    j["pesoBruto"] = comPontoDe(q, "pesoBruto");
    j["pesoLiquido"] = comPontoDe(q, "pesoLiquido");
    j["cubagem"] = 0;
    j["valor"] = comPontoDe(q, "valor");
    j["quantidadeCaixas"] = comPontoDe(q, "quantidadeCaixas");
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    // The transport document comes from an outer join and may be missing. All three fields are
    // then left out; otherwise the invoice would go with an empty date and a value of 0, since the
    // query turns a null value into 0. When several active documents carry the order, the query
    // takes the one with the highest id.
    if (!nulo(q, "numeroCte")) {
        j["numeroCte"] = de(q, "numeroCte");
        j["dataEmissaoCte"] = kv::utf8(textoDataRavex(q->fieldByName(QStringLiteral("dataEmissaoCte"))->asDateTime()));
        j["valorCte"] = comPontoDe(q, "valorCte");
    }
    // The spelling follows the alias REMETENDEID in the query, and the two must stay alike for the
    // field to be found.
    j["remetenteId"] = de(q, "remetendeId");
    j["quantidadeEstimadaItens"] = comPontoDe(q, "quantidadeEstimadaItens");
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    // The same delivery id as in the address.
    j["numeroPedido"] = de(q, "numeroPedido");
    // Despite its name, the form's field holds ID_NOTA_FISCAL here, the key of the electronic
    // invoice row, not SEQUENCIAL_NOTA_SAIDA.
    const double nota = f_.vSequencialNota;
    c.gravaId = [nota](const QString &id) {
        gravaIdMonitoramento("KARVO_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL", nota,
                             idNumerico(id));
    };
    c.idComLog = true;
    c.textoSucesso = QStringLiteral("Nota Fiscal enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    c.chave = numeroTexto(nota);
    c.identificadorPendente = QStringLiteral("Envio de Notas Fiscais Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    // Without the invoice's id its items would have no address to go to, so they are not tried.
    if (!f_.chamaRecurso(AIdAPI, c))
        return false;

    // Its items, read again with the id just stored; the walk over the
    // invoices goes on where it was.
    abreItensNota(nota);
    f_.exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), Qt::black);
    // An item that fails does not undo the invoice, whose id is already stored, and the walk moves
    // on to the next one. Items left without an id are picked up by a later run, through the
    // branch for invoices already integrated.
    enviaItensPendentes(AIdAPI);
    return true;
}

// All three address ids come from the item's row, read when the query was opened. If that happened
// before the invoice's id was stored, the invoice part of the address would be 0.
bool RavexViagemFaturada::enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso)
{
    kv::Query *q = f_.Q_ItensNotasFiscais;
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.metodo = QStringLiteral("POST");
    // The item goes under its own invoice (and that invoice's trip and delivery).
    c.marcadores = {{QStringLiteral(":id_viagem_monitoramento"), idEndereco(q, "id_viagem_monitoramento")},
                    {QStringLiteral(":id_entrega_monitoramento"), idEndereco(q, "id_entrega_monitoramento")},
                    {QStringLiteral(":id_integracao_monitoramento_nota"), idEndereco(q, "id_monitoramento_nota")}};
    kv::Json &j = c.corpo;
    j["sequencia"] = de(q, "sequencia");
    j["referenciaItem"] = de(q, "referenciaitem");
    j["descricaoItem"] = de(q, "descricaoitem");
    j["unidade"] = de(q, "unidade");
    j["valorUnitario"] = comPontoDe(q, "valorunitario");
    // This is the number of volumes. The weights below are worked out from the sold quantity, a
    // different column, so the two need not agree.
    j["quantidade"] = comPontoDe(q, "quantidade");
    j["pesoBruto"] = comPontoDe(q, "pesobruto");
    j["pesoLiquido"] = comPontoDe(q, "pesoliquido");
    j["prioridade"] = de(q, "prioridade");
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = de(q, "produtoId");
    // Set by enviaItensPendentes from the row being sent; it has to match the current row of the
    // query.
    const double item = f_.vSequencialItemNota;
    c.gravaId = [item](const QString &id) {
        gravaIdMonitoramento("KARVO_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA", item,
                             idNumerico(id));
    };
    c.idComLog = true;
    c.textoSucesso = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    c.identificador = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    c.chave = numeroTexto(item);
    c.negativa = Negativa::Mostra;
    c.identificadorPendente = QStringLiteral("Envio de Itens da Nota Fiscal Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    return f_.chamaRecurso(AIdAPI, c);
}

// Needs only the load and the company on the form, as it opens the queries it uses. The stored ids
// are cleared in the callback and not before the call, so a cancel that never gets that far leaves
// them in place.
bool RavexViagemFaturada::cancelarViagemFaturada(double AIdAPI, const QString &ARecurso)
{
    // Opened again so that the address takes the trip id stored now, not the one seen at an
    // earlier open.
    f_.Q_ViagemFaturada->close();
    f_.Q_ViagemFaturada->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(f_.vSequencialRomaneio);
    f_.Q_ViagemFaturada->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
    f_.Q_ViagemFaturada->open();

    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Cancelando Viagem Faturada");
    c.metodo = QStringLiteral("PUT");
    c.marcadores = {{QStringLiteral(":id_viagem_monitoramento"), idEndereco(f_.Q_ViagemFaturada, "id_monitoramento")}};
    c.corpo["motivoId"] = 20020;
    // The trip, its deliveries, invoices and items are no longer known to Ravex.
    c.gravaId = [this](const QString &) {
        // The address was filled before the call, so clearing the id here does not affect it. The
        // id answered is ignored, and the load is read from the form when the callback runs, as
        // this is captured instead of a copied key.
        gravaIdMonitoramento("KARVO_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO",
                             f_.vSequencialRomaneio, std::nullopt);
        // Up to here the cancel has opened only the trip's query; the walks below need the
        // deliveries and invoices too.
        f_.openQuerys(QStringLiteral("MonitoramentoRavex"));
        // Rows without an id are written as well, which just sets null again. Clearing them
        // matters: an order that kept its old id would be skipped by the next send, and the new
        // trip would go without that delivery.
        for (f_.Q_Entregas->first(); !f_.Q_Entregas->eof(); f_.Q_Entregas->next()) {
            // The walk uses the form's own key fields, so after a cancel they hold the last order,
            // invoice and item visited.
            f_.vSequencialPedido = f_.Q_Entregas->fieldByName(QStringLiteral("sequencial_pedido"))->asFloat();
            gravaIdMonitoramento("KARVO_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO",
                                 f_.vSequencialPedido, std::nullopt);
        }
        for (f_.Q_NotasFiscais->first(); !f_.Q_NotasFiscais->eof(); f_.Q_NotasFiscais->next()) {
            f_.vSequencialNota = f_.Q_NotasFiscais->fieldByName(QStringLiteral("id_nota_fiscal"))->asFloat();
            gravaIdMonitoramento("KARVO_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL",
                                 f_.vSequencialNota, std::nullopt);
            // Opens another query than the one being walked, so the outer loop keeps its place
            // among the invoices.
            abreItensNota(f_.vSequencialNota);
            for (f_.Q_ItensNotasFiscais->first(); !f_.Q_ItensNotasFiscais->eof(); f_.Q_ItensNotasFiscais->next()) {
                f_.vSequencialItemNota = f_.Q_ItensNotasFiscais->fieldByName(QStringLiteral("id_item_nota"))->asFloat();
                gravaIdMonitoramento("KARVO_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA",
                                     f_.vSequencialItemNota, std::nullopt);
            }
        }
    };
    // Here it covers the whole set of clears. They belong with the log row of the cancel, since
    // ids cleared only in part would make the next send skip some rows and repeat others.
    c.idComLog = true;
    c.textoSucesso = QStringLiteral("Viagem Faturada cancelada com sucesso");
    c.identificador = QStringLiteral("Cancelamento Viagem Faturada Concluído");
    c.negativa = Negativa::Mostra;
    c.identificadorPendente = QStringLiteral("Envio de Viagem Faturada Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    return f_.chamaRecurso(AIdAPI, c);
}

// The invoiced trip of the load: the trip, its deliveries, its invoices and
// their items, each sent once.
void RavexViagemFaturada::enviaViagemFaturadaRavex(double api)
{
    // The trip.
    f_.Q_ViagemFaturada->close();
    // The load and the company must be set on the form before the call; the whole walk works from
    // these two values.
    f_.Q_ViagemFaturada->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(f_.vSequencialRomaneio);
    f_.Q_ViagemFaturada->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
    f_.Q_ViagemFaturada->open();
    if (f_.Q_ViagemFaturada->isEmpty()) {
        // A cancelled load, one moved by transshipment or one with a returned
        // invoice has no invoiced trip to send.
        f_.recusa(f_.romaneioTexto(),
                  QStringLiteral("Atenção! Romaneio ") + f_.romaneioTexto()
                      + QStringLiteral(" sem viagem faturada a enviar (romaneio cancelado, de transbordo "
                                       "ou com nota fiscal devolvida)"));
        return;
    }
    // The lookup runs even when the trip's id is already stored, and a false ends the walk before
    // anything is sent.
    if (!localizarViagemFaturadaIdentificador(api, QStringLiteral("localizarViagemFaturadaIdentificador")))
        return;
    // The query turns a missing id into 0, so the test is for 0 and not for null. With an id
    // stored the trip is not sent, but the walk goes on, which lets a run that stopped halfway be
    // resumed.
    if (f_.Q_ViagemFaturada->fieldByName(QStringLiteral("id_monitoramento"))->asFloat() == 0) {
        if (!enviarViagemFaturada(api, QStringLiteral("enviarViagemFaturada")))
            return;
    } else {
        f_.exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), destaque());
    }
    // A step can mark the error on the form apart from the value it returns, so both signals are
    // looked at before going on to the deliveries.
    if (f_.vErro)
        return;

    // Its deliveries, one per order. A failed step has written its own red
    // line and ends the walk.
    f_.openQuerys(QStringLiteral("MonitoramentoRavex"));
    // The queries are opened after the trip was sent, so that the delivery addresses can carry its
    // id. The walk goes in delivery order, last loaded first.
    for (f_.Q_Entregas->first(); !f_.Q_Entregas->eof(); f_.Q_Entregas->next()) {
        // Set before the calls because enviarEntrega stores the id under this key.
        f_.vSequencialPedido = f_.Q_Entregas->fieldByName(QStringLiteral("sequencial_pedido"))->asFloat();
        f_.exibirLog(QStringLiteral("Localizando Entrega: ") + numeroTexto(f_.vSequencialPedido), Qt::black);
        // Made for each delivery, including those already stored, so a failed lookup stops the
        // walk even when there was nothing left to send for that order.
        if (!localizarEntrega(api, QStringLiteral("localizarEntrega")) || f_.vErro)
            return;
        f_.exibirLog(QStringLiteral("Enviando Entrega"), Qt::black);
        // Null, not 0, means unsent here, as the query passes the column on unchanged.
        if (!f_.Q_Entregas->fieldByName(QStringLiteral("id_entrega_monitoramento"))->isNull()) {
            f_.exibirLog(f_.vSequencialPedido == 0
                             ? QStringLiteral("Entrega já está integrado com Ravex")
                             : QStringLiteral("Entrega do pedido: ") + numeroTexto(f_.vSequencialPedido)
                                   + QStringLiteral(" já está integrado com Ravex"),
                         destaque());
            continue;
        }
        f_.exibirLog(QStringLiteral("Entrega do pedido: ") + numeroTexto(f_.vSequencialPedido), Qt::black);
        // The resource name is plural, unlike the method's. It is passed on as the key of the
        // call, so it must not be adapted to the method name.
        if (!enviarEntrega(api, QStringLiteral("enviarEntregas")) || f_.vErro)
            return;
    }

    // Its invoices and their items.
    f_.openQuerys(QStringLiteral("MonitoramentoRavex"));
    f_.exibirLog(QStringLiteral("Enviando Notas Fiscais"), Qt::black);
    // The queries were opened again just above, after the deliveries got their ids. With the
    // earlier rows, an invoice of an order sent in this run would still have a null delivery id
    // and go to address 0.
    for (f_.Q_NotasFiscais->first(); !f_.Q_NotasFiscais->eof(); f_.Q_NotasFiscais->next()) {
        const QString documento = QStringLiteral("Nota Fiscal Documento: ") + texto(f_.Q_NotasFiscais, "numero")
                                  + QStringLiteral(" Série: ") + texto(f_.Q_NotasFiscais, "serie");
        // Key for storing the invoice's id and for opening its items, so it is set before either
        // branch.
        f_.vSequencialNota = f_.Q_NotasFiscais->fieldByName(QStringLiteral("id_nota_fiscal"))->asFloat();
        // A new invoice sends its own items inside enviarNotasFiscais, hence the continue. An
        // invoice already stored skips that call, and only its items are checked below.
        if (f_.Q_NotasFiscais->fieldByName(QStringLiteral("id_monitoramento_nota"))->isNull()) {
            f_.exibirLog(documento, Qt::black);
            if (!enviarNotasFiscais(api, QStringLiteral("enviarNotasFiscais")))
                return;
            continue;
        }
        f_.exibirLog(documento + QStringLiteral(" já está integrado com Ravex"), destaque());
        abreItensNota(f_.vSequencialNota);
        f_.exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), Qt::black);
        // Finishes an invoice left incomplete. If two of its three items have ids, those two are
        // logged as integrated and only the third is sent. A failure here ends the walk, and the
        // invoices after it wait for the next run.
        if (!enviaItensPendentes(api))
            return;
    }
    // Also reached when the load has no active invoice, as the loop then has nothing to walk.
    f_.exibirLog(QStringLiteral("Notas Fiscal Concluída"), Qt::darkGreen);
}

// The form's operations.

void TF_IntegracaoMonitoramentoViagens::enviaViagemFaturadaRavex(double AIdAPI)
{
    // The whole walk, and the entry to use for a load: it opens the queries and sets the key
    // fields that the single steps below rely on.
    ravexViagemFaturada_->enviaViagemFaturadaRavex(AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->localizarViagemFaturadaIdentificador(AIdAPI, ARecurso);
}

// Called on its own, it sends without testing for a stored id; that test is in the walk.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->enviarViagemFaturada(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->localizarEntrega(AIdAPI, ARecurso);
}

// The caller must have placed Q_Entregas on the order and set vSequencialPedido to match.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->enviarEntrega(AIdAPI, ARecurso);
}

// Sends the invoice's items as well, and leaves the items query open on that invoice.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->enviarNotasFiscais(AIdAPI, ARecurso);
}

// Sends one item, the current row, and not the whole invoice as its name might suggest.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->enviarItensNotasFiscais(AIdAPI, ARecurso);
}

// Opens its own queries, so it can be called without a walk before it.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI, const QString &ARecurso)
{
    return ravexViagemFaturada_->cancelarViagemFaturada(AIdAPI, ARecurso);
}
