// The order sent to Ravex: the customer's type (a reference group), the
// customer (a reference point), the products of its items, the order and its
// items, each only when Ravex does not know it yet. Every id Ravex answers is
// stored on the ERP's row at once, so a send stopped half-way goes on from
// there the next time; the order counts as sent (its integration record) only
// once every item is known to Ravex.
#include "routing/trip_monitoring/RavexPedido.h"
#include "routing/shell/Rotinas.h"

#include "platform/db/Query.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QRegularExpression>

#include <set>

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// A stored date as Ravex reads it: the date and time as stored, with
// milliseconds and the letter Z.
QString dataRavex(kv::Query *q, const char *campo)
{
    // A field without a date gives an invalid QDateTime, and the order then carries an empty text
    // instead of a made-up date.
    const QDateTime d = q->fieldByName(QString::fromLatin1(campo))->asDateTime();
    if (!d.isValid())
        return {};
    // No time zone is applied: a stored 08:30 goes out as 08:30:00.000Z.
    return d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

// "J" for a legal entity, "F" for a person: the customer's own kind, else the
// length of its tax number.
QString tipoPessoa(kv::Query *q)
{
    // Spaces and case are ignored, so " j" counts as "J". Any other value, blank included, falls
    // through to the tax number.
    const QString tipo = texto(q, "TIPO_PESSOA").trimmed().toUpper();
    if (tipo == QLatin1String("J") || tipo == QLatin1String("F"))
        return tipo;
    // Punctuation is dropped before counting, since the number may be stored with dots, slash and
    // dash.
    QString digitos = texto(q, "CGC");
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Only exactly 14 digits give "J"; 11 digits, an empty number or an incomplete one give "F".
    return digitos.size() == 14 ? QStringLiteral("J") : QStringLiteral("F");
}

} // namespace

void TF_IntegracaoMonitoramentoViagens::criaQueriesRavex()
{
    // The address comes from the delivery place when the order names one.
    const auto endereco = [](const char *coluna) {
        // The order's key decides, not the column: with a delivery place, CEP becomes L.CEP even
        // when that column is null, with no return to the customer's value. Both %1 marks take the
        // same column name.
        return QStringLiteral("CASE WHEN NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 THEN L.%1 ELSE C.%1 END")
            .arg(QLatin1String(coluna));
    };
    // The customer is the one of CODIGO_CLIENTE_REMESSA when the order has it, else
    // CODIGO_CLIENTE. The outer joins keep the order's row when there is no customer type or
    // delivery place. Street and number are joined as "Rua A, 10", or just "Rua A" when the number
    // is null. The three Ravex ids at the end tell the send what is already known there.
    Q_Pedido = criaQuery(
        "Q_Pedido",
        {QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR,"),
         QStringLiteral("       P.OBSERVACAO_PEDIDO OBSERVACAO, C.CODIGO_CLIENTE, C.CGC, C.TIPO_PESSOA,"),
         QStringLiteral("       C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,"),
         QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(KARVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), "
                        "1, 20) TELEFONE,"),
         QStringLiteral("       C.E_MAIL, C.CONTATO,"),
         QStringLiteral("       %1 || CASE WHEN %2 IS NOT NULL THEN ', ' || %2 END AS ENDERECO,")
             .arg(endereco("ENDERECO"), endereco("NUMERO")),
         QStringLiteral("       NVL(%1, ' ') BAIRRO,").arg(endereco("BAIRRO")),
         QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(%1), 1, 10) CEP,").arg(endereco("CEP")),
         QStringLiteral("       TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID, C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,"),
         QStringLiteral("       P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX"),
         QStringLiteral("  FROM KARVO_VEN.PEDIDO P"),
         QStringLiteral(
             "  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"),
         QStringLiteral("  LEFT JOIN KARVO_FIN.TIPO_CLIENTE TC ON TC.CODIGO_TIPO_CLIENTE = C.CODIGO_TIPO_CLIENTE"),
         QStringLiteral(
             "  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido")});
    // The type is an outer join, so a customer without one still gives a row, with a null
    // SEQUENCIAL_TIPO_CLIENTE. OperacaoEnviaPedido relies on this to tell a missing type from a
    // missing customer.
    Q_ValidaClienteRavex = criaQuery(
        "Q_ValidaClienteRavex",
        {QStringLiteral("SELECT C.CODIGO_CLIENTE, TC.CODIGO_TIPO_CLIENTE SEQUENCIAL_TIPO_CLIENTE,"),
         QStringLiteral("       C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,"),
         QStringLiteral(
             "       TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX, TC.DESCRICAO DESCRICAO_TIPO_CLIENTE"),
         QStringLiteral("  FROM KARVO_FIN.CLIENTE C"),
         QStringLiteral("  LEFT JOIN KARVO_FIN.TIPO_CLIENTE TC ON TC.CODIGO_TIPO_CLIENTE = C.CODIGO_TIPO_CLIENTE"),
         QStringLiteral(" WHERE C.CODIGO_CLIENTE = :codigo_cliente")});
    // TOTAL_REGISTRO counts the order's items without looking at the products, while the row
    // itself needs its product to exist. With three items of which one has no product row, two
    // rows come back, each saying 3, and OperacaoEnviaPedido notices the difference.
    // SEQUENCIAL_PRODUTO falls back to CODIGO_PRODUTO when null.
    Q_ItemPedido = criaQuery(
        "Q_ItemPedido",
        {QStringLiteral("SELECT IT.QUANTIDADE, IT.VALOR_UNITARIO, IT.SEQUENCIAL_ITEM SEQUENCIAL_ITEM_PEDIDO,"),
         QStringLiteral(
             "       IT.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,"),
         QStringLiteral("       PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO,"),
         QStringLiteral("       NVL(PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO) SEQUENCIAL_PRODUTO, PR.DESCRICAO,"),
         QStringLiteral("       PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO, PR.PRECO_VENDA,"),
         QStringLiteral("       (SELECT COUNT(*) FROM KARVO_VEN.ITEM_PEDIDO X"),
         QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TOTAL_REGISTRO"),
         QStringLiteral("  FROM KARVO_VEN.ITEM_PEDIDO IT"),
         QStringLiteral("  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO"),
         QStringLiteral("  JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
         QStringLiteral(" ORDER BY IT.SEQUENCIAL_ITEM")});
    // The weight of the goods of each product of the order: shipped items by
    // their weighed quantity, unit items by their average weight.
    const QString peso = QStringLiteral(
        "SUM(CASE WHEN IT.EXPEDIDO = 1 AND NVL(UPPER(IT.MODO_EMBARQUE), ' ') <> 'B' THEN"
        "          CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0 THEN IT.QUANTIDADE ELSE IT.QUANTIDADE_PESO END"
        "        WHEN UPPER(IT.TIPO_UNIDADE_MEDIDA) = 'U' THEN"
        "          IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"
        "        ELSE IT.QUANTIDADE END)");
    // A shipped item of quantity 10 and weighed quantity 250 counts 250, or 10 when the weighed
    // quantity is null or zero. An unshipped item of type 'U' with quantity 10 and average stock
    // weight 25 also counts 250; without that average the product's net weight is used, then zero.
    // PESO_BRUTO and PESO_LIQUIDO are the same sum. The product is an outer join, so an item
    // without a product row is still weighed.
    Q_Peso = criaQuery(
        "Q_Peso",
        {QStringLiteral("SELECT IT.CODIGO_PRODUTO, NVL(%1, 0) PESO_BRUTO, NVL(%1, 0) PESO_LIQUIDO,").arg(peso),
         QStringLiteral("       SUM(IT.QUANTIDADE) QUANTIDADE_CAIXA, 0 VOLUME"),
         QStringLiteral("  FROM KARVO_VEN.ITEM_PEDIDO IT"),
         QStringLiteral("  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
         QStringLiteral(" GROUP BY IT.CODIGO_PRODUTO"), QStringLiteral(" ORDER BY IT.CODIGO_PRODUTO")});
    // Ordered by id because the send looks only at the first row: if an order has several records,
    // the one with the lowest id is updated.
    Q_PedidoIntegracao =
        criaQuery("Q_PedidoIntegracao", {QStringLiteral("SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO"),
                                         QStringLiteral("  FROM KARVO_VEN.PEDIDO_INTEGRACAO"),
                                         QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"),
                                         QStringLiteral(" ORDER BY ID_PEDIDO_INTEGRACAO")});
    // The vehicle with its fleet type and owner (a vehicle without either has
    // no row). The type's kilogram capacity is its weight, the cubic-metre
    // capacity its cubage.
    const QStringList deVeiculo = {
        QStringLiteral("  FROM KARVO_FRO.EQUIPAMENTO E"),
        QStringLiteral("  JOIN KARVO_FRO.TIPO_FROTA T ON T.CODIGO_TIPO = E.CODIGO_TIPO"),
        QStringLiteral("  JOIN KARVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
        QStringLiteral(" WHERE E.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO")};
    // TARA here is the largest tare among all vehicles of the type, as this query describes the
    // type; Q_Veiculo below gives the vehicle's own. Both share deVeiculo and so take the same
    // :CODIGO_EQUIPAMENTO parameter.
    Q_TipoVeiculo =
        criaQuery("Q_TipoVeiculo",
                  QStringList{QStringLiteral("SELECT PR.CNPJ_CPF, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID,"),
                              QStringLiteral("       T.ID_INTEGRACAO_RAVEX TIPOVEICULOID, E.NUMERO_PATRIMONIO FROTA,"),
                              QStringLiteral("       E.NUMERO_PLACA, T.CAPACIDADE_KG PESO, T.CAPACIDADE_M3 CUBAGEM,"),
                              QStringLiteral("       (SELECT MAX(X.TARA_KG) FROM KARVO_FRO.EQUIPAMENTO X"),
                              QStringLiteral("         WHERE X.CODIGO_TIPO = T.CODIGO_TIPO) TARA,"),
                              QStringLiteral("       T.CODIGO_TIPO, PR.DESCRICAO NOME, PR.CODIGO_PROPRIETARIO,"),
                              QStringLiteral("       T.ID_INTEGRACAO_RAVEX")}
                      + deVeiculo);
    // TIPO_RODADO is reduced to two values: '02' and '05' give 2, anything else gives 3, a null
    // included.
    Q_Veiculo = criaQuery(
        "Q_Veiculo",
        QStringList{
            QStringLiteral("SELECT PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, T.ID_INTEGRACAO_RAVEX TIPOVEICULOID,"),
            QStringLiteral("       E.NUMERO_PATRIMONIO FROTA, E.NUMERO_PLACA PLACA, T.CAPACIDADE_KG PESO,"),
            QStringLiteral("       T.CAPACIDADE_M3 CUBAGEM, E.TARA_KG TARA,"),
            QStringLiteral("       CASE WHEN E.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,"),
            QStringLiteral("       PR.ID_INTEGRACAO_RAVEX, PR.CODIGO_PROPRIETARIO, PR.CNPJ_CPF,"),
            QStringLiteral("       E.CODIGO_EQUIPAMENTO, E.ID_INTEGRACAO_RAVEX EQUIPAMENTOID")}
            + deVeiculo);
}

// The order of the steps follows the ids: the reference point carries the group's id, the order
// carries the point's, and an item carries those of the order and of its product. Each step stores
// its id on the table, not in the open queries, so these are opened again before the next step
// reads them. Any step that answers false ends the send.
void RavexPedido::OperacaoEnviaPedido()
{
    // Copied before the operation starts, so every call below uses the same API id even if the
    // form's field changes meanwhile.
    const double api = f_.vIdApi;
    if (!f_.iniciaOperacao())
        return;

    f_.openQuerys(QStringLiteral("EnviaPedidoRavex"));
    // Must come before the test of the customer's type: nulo is also true for an empty query, so a
    // missing order would otherwise be reported as a customer without a type.
    if (f_.Q_Pedido->isEmpty() || f_.Q_ValidaClienteRavex->isEmpty()) {
        f_.exibirLog(QStringLiteral("Atenção! Pedido ") + numeroTexto(f_.vSequencialPedido)
                         + QStringLiteral(" não encontrado na empresa ") + QString::number(f_.vCodigoEmpresa),
                     Qt::red);
        f_.vErro = true;
        return;
    }
    // Without a type there is no reference group to send, and the reference point would go out
    // without a group id. The send stops before anything reaches Ravex.
    if (nulo(f_.Q_ValidaClienteRavex, "sequencial_tipo_cliente")) {
        f_.exibirLog(QStringLiteral("Atenção! Cliente ") + texto(f_.Q_ValidaClienteRavex, "codigo_cliente")
                         + QStringLiteral(" sem tipo de cliente, verifique o cadastro do cliente"),
                     Qt::red);
        f_.vErro = true;
        return;
    }

    // The customer's type, then the customer.
    if (nulo(f_.Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex")
        && !enviarGrupoReferencia(api, QStringLiteral("enviarGrupoReferencia")))
        return;
    // Q_Pedido was read before the group was sent; the reference point takes grupoReferenciaId
    // from it, so a group id stored a moment ago has to be read now.
    f_.openQuerys(QStringLiteral("EnviaPedidoRavex"));
    if (nulo(f_.Q_ValidaClienteRavex, "cliente_integracao_ravex")
        && !enviarPontoReferencia(api, QStringLiteral("enviarPontoReferencia")))
        return;

    // The products of the items, each once.
    auto abreItens = [this] {
        // Closed first so that opening runs the query again, with the form's current order and the
        // ids stored since the last time.
        f_.Q_ItemPedido->close();
        f_.Q_ItemPedido->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
        f_.Q_ItemPedido->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(f_.vSequencialPedido);
        f_.Q_ItemPedido->open();
    };
    abreItens();
    // The rows keep the product ids they had when the query was opened, so a product sent in this
    // loop still looks unknown on a later row. With product 15 on two items, the first row sends
    // it and the second finds 15 in this set and skips it.
    std::set<double> enviados;
    for (f_.Q_ItemPedido->first(); !f_.Q_ItemPedido->eof(); f_.Q_ItemPedido->next()) {
        // Set before the test because enviarProdutos reads the field for its messages and log key.
        f_.vSequencialProduto = f_.Q_ItemPedido->fieldByName(QStringLiteral("sequencial_produto"))->asFloat();
        if (!nulo(f_.Q_ItemPedido, "prod_integracao_ravex") || enviados.count(f_.vSequencialProduto))
            continue;
        // Products already sent keep their stored ids, so the next run passes over them and
        // resumes at the one that failed.
        if (!enviarProdutos(api, QStringLiteral("enviarProdutos")))
            return;
        enviados.insert(f_.vSequencialProduto);
    }

    // The order, then its items.
    f_.openQuerys(QStringLiteral("EnviaPedidoRavex"));
    // An order that already has its Ravex id is not sent a second time; only the items still
    // missing follow. The queries were just reopened because the order's body needs the reference
    // point's id.
    if (nulo(f_.Q_Pedido, "ped_integracao_ravex") && !enviarPedido(api, QStringLiteral("enviarPedido")))
        return;
    // The first pass read the items before the products and the order had their ids.
    // enviarItensPedido takes both from the current row, so the items are read again here.
    abreItens();
    // The total is a column repeated on each row, so with no row there is nothing to read and it
    // is taken as 0.
    const int total =
        f_.Q_ItemPedido->isEmpty() ? 0 : f_.Q_ItemPedido->fieldByName(QStringLiteral("total_registro"))->asInteger();
    int contados = 0;
    for (f_.Q_ItemPedido->first(); !f_.Q_ItemPedido->eof(); f_.Q_ItemPedido->next()) {
        // Also the key under which enviarItensPedido stores the id, so it has to follow the
        // current row before the call.
        f_.vSequencialItemPedido = f_.Q_ItemPedido->fieldByName(QStringLiteral("sequencial_item_pedido"))->asFloat();
        if (nulo(f_.Q_ItemPedido, "item_integracao_ravex")
            && !enviarItensPedido(api, QStringLiteral("enviarItensPedido")))
            return;
        // Counts items known from an earlier run as well as those sent now, because the total
        // covers them all.
        ++contados;
    }
    // With three items on the order and two rows walked, 2 differs from 3 and the order gets
    // neither its integration record nor the success message.
    if (contados != total)
        return;

    // The order is sent.
    f_.Q_PedidoIntegracao->close();
    f_.Q_PedidoIntegracao->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(f_.vSequencialPedido);
    f_.Q_PedidoIntegracao->open();
    kv::Query grava(routing::kDataBase);
    if (!f_.Q_PedidoIntegracao->isEmpty()) {
        // A record already at 'E' is left alone, so repeating the send of a finished order writes
        // nothing here.
        if (texto(f_.Q_PedidoIntegracao, "situacao_integracao") != QLatin1String("E")) {
            grava.setSql(QStringList{QStringLiteral("UPDATE KARVO_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E'"),
                                     QStringLiteral(" WHERE ID_PEDIDO_INTEGRACAO = :id_pedido_integracao")});
            grava.paramByName(QStringLiteral("id_pedido_integracao"))
                .setAsFloat(f_.Q_PedidoIntegracao->fieldByName(QStringLiteral("id_pedido_integracao"))->asFloat());
            grava.execSQL();
        }
    } else {
        grava.setSql(QStringList{
            QStringLiteral("INSERT INTO KARVO_VEN.PEDIDO_INTEGRACAO"),
            QStringLiteral(
                "  (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)"),
            QStringLiteral("VALUES (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API')")});
        // The new record's key comes from the database sequence through the form.
        grava.paramByName(QStringLiteral("id_pedido_integracao"))
            .setAsFloat(f_.Sequence(QStringLiteral("karvo_ven.sq_pedido_integracao")));
        grava.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(f_.vSequencialPedido);
        grava.execSQL();
    }
    // Reached by all three ways through the block above: record updated, record inserted, or
    // record already at 'E'.
    f_.exibirLog(QStringLiteral("Pedido integrado com sucesso..."), Qt::darkGreen);
}

// Like the steps below, this one only describes the call in a ChamadaRecurso (resource, method,
// body, texts and how to store the id) and leaves the sending to the form's chamaRecurso. Its
// answer tells OperacaoEnviaPedido whether to go on.
bool RavexPedido::enviarGrupoReferencia(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Tipo de Cliente...");
    c.metodo = QStringLiteral("POST");
    c.corpo["nome"] = kv::utf8(texto(f_.Q_ValidaClienteRavex, "descricao_tipo_cliente"));
    // Copied so that the lambda stores the id on the type this call was built for, without reading
    // the form's field again later.
    const double tipo = f_.vSequencialTipoCliente;
    // gravaIdRavex checks the id before it runs the update: an empty one or the text "null" raises
    // FalhaChamada, so such an id never reaches the table.
    c.gravaId = [tipo](const QString &id) {
        gravaIdRavex("KARVO_FIN.TIPO_CLIENTE", QStringLiteral("CODIGO_TIPO_CLIENTE = :tipo"), {{"tipo", tipo}}, id);
    };
    c.textoSucesso = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    c.identificador = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    // This step and those of the reference point and the order set chaveId; products and items
    // give their own number in chave instead.
    c.chaveId = true;
    c.identificadorPendente = QStringLiteral("Envio de Grupo de Referência Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

namespace {

// The reference point of the order's customer (send and update alike).
kv::Json corpoPontoReferencia(kv::Query *q)
{
    kv::Json j = kv::Json::object();
    // Every value is written as JSON text, numbers too: the latitude below is "0" in quotes, not
    // the number 0.
    const auto campo = [&](const char *chave, const QString &valor) { j[chave] = kv::utf8(valor); };
    campo("codigo", texto(q, "CODIGO_CLIENTE"));
    campo("tipoPessoa", tipoPessoa(q));
    campo("cnPjCpf", texto(q, "CGC"));
    campo("numeroIdentificacao", texto(q, "INSCRICAO_ESTADUAL"));
    campo("nome", texto(q, "RAZAO_SOCIAL"));
    campo("telefone", texto(q, "TELEFONE"));
    campo("email", texto(q, "E_MAIL"));
    campo("contato", texto(q, "CONTATO"));
    campo("endereco", texto(q, "ENDERECO"));
    // Q_Pedido selects no such column, so the member goes out present but empty.
    campo("complemento", QString());
    campo("bairro", texto(q, "BAIRRO"));
    campo("cep", texto(q, "CEP"));
    // The query has no coordinates either; both are sent as a fixed zero.
    campo("latitude", QStringLiteral("0"));
    campo("longitude", QStringLiteral("0"));
    // The customer type's Ravex id, which is why the group has to be sent, and Q_Pedido reopened,
    // before this body is built.
    campo("grupoReferenciaId", texto(q, "grupoReferenciaId"));
    return j;
}

} // namespace

// The id is stored on the customer, not the order, so later orders of the same customer skip this
// step.
bool RavexPedido::enviarPontoReferencia(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Ponto de Referencia...");
    c.metodo = QStringLiteral("POST");
    c.corpo = corpoPontoReferencia(f_.Q_Pedido);
    // The row to update comes from the form's field while the body comes from Q_Pedido, so both
    // must stand for the same customer when this is called.
    const double cliente = f_.vCodigoCliente;
    c.gravaId = [cliente](const QString &id) {
        gravaIdRavex("KARVO_FIN.CLIENTE", QStringLiteral("CODIGO_CLIENTE = :cliente"), {{"cliente", cliente}}, id);
    };
    c.textoSucesso = QStringLiteral("Ponto de Referência enviado com sucesso...");
    c.identificador = QStringLiteral("Envio de Ponto de Referência Concluído");
    c.chaveId = true;
    c.identificadorPendente = QStringLiteral("Envio de Ponto de Referência Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

// Not part of OperacaoEnviaPedido, which only sends customers without an id. It sends the same
// body as enviarPontoReferencia, but for a point Ravex already knows, so Q_Pedido must hold a
// pontoReferenciaId.
bool RavexPedido::alterarPontoReferencia(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Alterando Ponto de Referência...");
    c.metodo = QStringLiteral("PUT");
    // Names the point to change by its Ravex id, not the ERP's customer code. It is
    // percent-encoded because it goes into the address.
    c.sufixo = kv::percentEncode(texto(f_.Q_Pedido, "pontoReferenciaId"));
    c.corpo = corpoPontoReferencia(f_.Q_Pedido);
    // The only step here that names the answer's id member itself; the others keep the default of
    // ChamadaRecurso.
    c.campoId = QStringLiteral("id");
    const double cliente = f_.vCodigoCliente;
    c.gravaId = [cliente](const QString &id) {
        gravaIdRavex("KARVO_FIN.CLIENTE", QStringLiteral("CODIGO_CLIENTE = :cliente"), {{"cliente", cliente}}, id);
    };
    c.textoSucesso = QStringLiteral("Ponto de Referência alterado com sucesso...");
    c.identificador = QStringLiteral("Update de Ponto de Referência Concluído");
    c.chaveId = true;
    // The pending entry takes the form's romaneioTexto instead of a fixed text, as this change is
    // not tied to the sending of one order.
    c.identificadorPendente = f_.romaneioTexto();
    c.textoFalha = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    return f_.chamaRecurso(AIdAPI, c);
}

// Works on the current row of Q_ItemPedido, so the caller must have it open and positioned on an
// item of the product, with vSequencialProduto set from the same row.
bool RavexPedido::enviarProdutos(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    // numeroTexto writes a whole double without decimals: 1024.0 shows as 1024.
    c.progresso = QStringLiteral("Enviando Produto: ") + numeroTexto(f_.vSequencialProduto);
    c.metodo = QStringLiteral("POST");
    c.corpo["codigo"] = kv::utf8(texto(f_.Q_ItemPedido, "codigo_produto"));
    c.corpo["descricao"] = kv::utf8(texto(f_.Q_ItemPedido, "descricao"));
    c.corpo["unidade"] = kv::utf8(texto(f_.Q_ItemPedido, "unidade_medida_indea"));
    c.corpo["pesoLiquido"] = kv::utf8(texto(f_.Q_ItemPedido, "peso_liquido"));
    c.corpo["pesoBruto"] = kv::utf8(texto(f_.Q_ItemPedido, "peso_bruto"));
    // The update goes by CODIGO_PRODUTO, read from the row, because vSequencialProduto may hold
    // the product's SEQUENCIAL_PRODUTO, a different number.
    const double produto = f_.Q_ItemPedido->fieldByName(QStringLiteral("codigo_produto"))->asFloat();
    c.gravaId = [produto](const QString &id) {
        gravaIdRavex("KARVO_VEN.PRODUTO", QStringLiteral("CODIGO_PRODUTO = :produto"), {{"produto", produto}}, id);
    };
    c.textoSucesso =
        QStringLiteral("Produto: ") + numeroTexto(f_.vSequencialProduto) + QStringLiteral(" enviado com sucesso!");
    c.identificador = QStringLiteral("Envio de Produto Concluído");
    // Each product has its own log key, so several products of one order can be told apart.
    c.chave = numeroTexto(f_.vSequencialProduto);
    c.identificadorPendente = QStringLiteral("Envio de Produto Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    // Set for products, the order and its items; the group and reference point steps keep the
    // default.
    c.excecao = Excecao::Falso;
    return f_.chamaRecurso(AIdAPI, c);
}

// Needs Q_Pedido reopened after the reference point was stored, since the body names the point by
// its Ravex id. The weights are not in that query and are summed from Q_Peso first.
bool RavexPedido::enviarPedido(double AIdAPI, const QString &ARecurso)
{
    // Written directly because this step gives ChamadaRecurso no progress text, and it appears
    // before the weights are queried.
    f_.exibirLog(QStringLiteral("Enviando Pedido"), Qt::black);
    // The order's weights: the sums over its products.
    f_.Q_Peso->close();
    f_.Q_Peso->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
    f_.Q_Peso->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(f_.vSequencialPedido);
    f_.Q_Peso->open();
    // Both start at zero, so an order without weight rows is sent with "0.00". Product rows of
    // 250.5 and 100.25 add up to 350.75.
    double bruto = 0, liquido = 0;
    for (f_.Q_Peso->first(); !f_.Q_Peso->eof(); f_.Q_Peso->next()) {
        bruto += f_.Q_Peso->fieldByName(QStringLiteral("peso_bruto"))->asFloat();
        liquido += f_.Q_Peso->fieldByName(QStringLiteral("peso_liquido"))->asFloat();
    }

    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.metodo = QStringLiteral("POST");
    const auto campo = [&](const char *chave, const QString &valor) { c.corpo[chave] = kv::utf8(valor); };
    campo("numero", texto(f_.Q_Pedido, "SEQUENCIAL_PEDIDO"));
    campo("estimativaEntrega", dataRavex(f_.Q_Pedido, "DATA_ENTREGA"));
    campo("dataPedido", dataRavex(f_.Q_Pedido, "DATA_EMISSAO"));
    // Fixed at two decimals and with a decimal point whatever the workstation's format: 1234.5
    // becomes "1234.50".
    campo("pesoBruto", QString::number(bruto, 'f', 2));
    campo("pesoLiquido", QString::number(liquido, 'f', 2));
    campo("valorPedido", texto(f_.Q_Pedido, "valor"));
    campo("observacoes", texto(f_.Q_Pedido, "OBSERVACAO"));
    // Comes from the parameters query rather than from the order, so Q_Parametros must be open and
    // on its row by now.
    campo("unidadeId", texto(f_.Q_Parametros, "id_empresa_ravex"));
    campo("pontoReferenciaId", texto(f_.Q_Pedido, "pontoReferenciaId"));
    // Once this id is stored, a send that fails among the items resumes with them and does not
    // create the order again.
    const double pedido = f_.vSequencialPedido;
    c.gravaId = [pedido](const QString &id) {
        gravaIdRavex("KARVO_VEN.PEDIDO", QStringLiteral("SEQUENCIAL_PEDIDO = :pedido"), {{"pedido", pedido}}, id);
    };
    c.identificador = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    c.chaveId = true;
    c.identificadorPendente = QStringLiteral("Envio de Pedido Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    c.textoFechamento = QStringLiteral(", verique no console de integração");
    c.excecao = Excecao::Falso;
    return f_.chamaRecurso(AIdAPI, c);
}

// Needs the current row of Q_ItemPedido to carry the Ravex ids of both the order and the product,
// hence the second abreItens in OperacaoEnviaPedido.
bool RavexPedido::enviarItensPedido(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Item: ") + numeroTexto(f_.vSequencialItemPedido);
    c.metodo = QStringLiteral("POST");
    // The marker is replaced by the order's Ravex id, not by SEQUENCIAL_PEDIDO.
    c.marcadores = {{QStringLiteral(":id_pedido"), texto(f_.Q_ItemPedido, "ped_integracao_ravex")}};
    c.corpo["quantidade"] = kv::utf8(texto(f_.Q_ItemPedido, "quantidade"));
    // The field's text may carry a decimal comma: "12,50" is sent as "12.50".
    c.corpo["valorUnitario"] = kv::utf8(comPonto(texto(f_.Q_ItemPedido, "valor_unitario")));
    c.corpo["produtoId"] = kv::utf8(texto(f_.Q_ItemPedido, "prod_integracao_ravex"));
    const double pedido = f_.vSequencialPedido, item = f_.vSequencialItemPedido;
    // The update names order and item together, so it reaches only the row of this order. Both
    // numbers are copies, unaffected when the loop moves to the next item.
    c.gravaId = [pedido, item](const QString &id) {
        gravaIdRavex("KARVO_VEN.ITEM_PEDIDO", QStringLiteral("SEQUENCIAL_PEDIDO = :pedido AND SEQUENCIAL_ITEM = :item"),
                     {{"pedido", pedido}, {"item", item}}, id);
    };
    c.textoSucesso = QStringLiteral("Itens do Pedido: ") + numeroTexto(f_.vSequencialItemPedido)
                     + QStringLiteral(" enviado com sucesso...");
    c.identificador = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    // The item's own number, so each item of the order has a separate log key.
    c.chave = numeroTexto(f_.vSequencialItemPedido);
    c.identificadorPendente = QStringLiteral("Envio de Itens do Pedido Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    // A refused item stops the send; the order stays pending and says why.
    c.negativa = Negativa::Excecao;
    c.excecao = Excecao::Falso;
    return f_.chamaRecurso(AIdAPI, c);
}

// The form's operations.

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido()
{
    // The form only forwards; the work is in RavexPedido, which reads and writes the form's
    // queries and fields through f_. ravexPedido_ must therefore exist before any of these
    // operations is called.
    ravexPedido_->OperacaoEnviaPedido();
}

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const QString &ARecurso)
{
    // Called on its own, this skips the checks of OperacaoEnviaPedido: Q_ValidaClienteRavex must
    // already be open and vSequencialTipoCliente set.
    return ravexPedido_->enviarGrupoReferencia(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const QString &ARecurso)
{
    // A direct call does not look whether the customer already has a Ravex id; that test is made
    // in OperacaoEnviaPedido.
    return ravexPedido_->enviarPontoReferencia(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const QString &ARecurso)
{
    // For a customer that already has its Ravex id; enviarPontoReferencia is the one for a new
    // customer.
    return ravexPedido_->alterarPontoReferencia(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const QString &ARecurso)
{
    // Sends the product of the current item row only; walking the items and skipping repeated
    // products is the caller's part.
    return ravexPedido_->enviarProdutos(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const QString &ARecurso)
{
    // Sends the order without its items and does not touch PEDIDO_INTEGRACAO.
    return ravexPedido_->enviarPedido(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const QString &ARecurso)
{
    // Sends one item, the current row, despite the plural name.
    return ravexPedido_->enviarItensPedido(AIdAPI, ARecurso);
}
