// The load's data sets of the Trafegus trip and the trip document built from
// them: the load, its carrier, vehicle and driver, the company's address as
// the origin, each delivery place with the transport documents (CT-e) of its
// customer and their invoices, and the last delivery as the destination.
#include "routing/trip_monitoring/ViagemTrafegus.h"

#include "platform/core/Format.h"
#include "routing/shell/Rotinas.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// A column of the delivery address: the delivery place's when the order has
// one, else the customer's.
QString endereco(const char *coluna)
{
    // QString::arg replaces both occurrences of %1 with the same column name, so "cep" gives l.cep
    // or c.cep. The choice rests on the delivery place row existing, not on the column: an empty
    // column of an existing place stays empty and does not fall back to the customer's. The SQL
    // that uses this must name the tables l and c.
    return QStringLiteral("CASE WHEN l.sequencial_local_entrega IS NOT NULL THEN l.%1 ELSE c.%1 END")
        .arg(QLatin1String(coluna));
}

// The delivery places of the load's orders (the order's delivery customer,
// else its customer), by loading order; `condicao` narrows them.
QStringList locaisEntrega(const QString &condicao)
{
    // Only the address follows the delivery place; name and CNPJ stay the customer's. The replaces
    // run before the cut, so "AÇÃO" goes as "ACAO", while other accented letters pass unchanged.
    // DISTINCT merges orders that share customer, address and loading order, and
    // ordem_carregamento has to be selected because the query sorts by it. A customer with orders
    // at loading orders 1 and 3 therefore gives two rows. The city is matched by name and state
    // through a left join, so an unmatched city only loses its IBGE code.
    return {
        QStringLiteral("SELECT DISTINCT c.codigo_cliente CODIGO_CLIENTE,"),
        QStringLiteral("       SUBSTR(REPLACE(REPLACE(REPLACE(c.nome_fantazia, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O'), 1, 30)"
                       " NOME_FANTASIA,"),
        QStringLiteral("       SUBSTR(TRIM(%1) || ',' || TRIM(%2), 1, 50) ENDERECO,")
            .arg(endereco("endereco"), endereco("numero")),
        QStringLiteral("       %1 NUMERO,").arg(endereco("numero")),
        QStringLiteral("       SUBSTR(%1, 1, 30) MUNICIPIO,").arg(endereco("cidade")),
        QStringLiteral("       SUBSTR(%1, 1, 30) BAIRRO,").arg(endereco("bairro")),
        QStringLiteral("       %1 ESTADO,").arg(endereco("uf")),
        QStringLiteral("       REPLACE(REPLACE(%1, '-', ''), '.', '') CEP,").arg(endereco("cep")),
        QStringLiteral("       SUBSTR(%1, 1, 10) LATITUDE,").arg(endereco("latitude")),
        QStringLiteral("       SUBSTR(%1, 1, 10) LONGITUDE,").arg(endereco("longitude")),
        QStringLiteral("       SUBSTR(REPLACE(REPLACE(REPLACE(c.cgc, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,"),
        QStringLiteral("       cid.codigo_municipio_ibge CODIGO_MUNICIPIO_IBGE, p.ordem_carregamento"),
        QStringLiteral("  FROM KARVO_VEN.PEDIDO p"),
        QStringLiteral(
            "  JOIN KARVO_FIN.CLIENTE c ON c.codigo_cliente = NVL(p.codigo_cliente_remessa, p.codigo_cliente)"),
        QStringLiteral(
            "  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA l ON l.sequencial_local_entrega = p.sequencial_local_entrega"),
        QStringLiteral("  LEFT JOIN KARVO_FIN.CIDADE cid ON cid.descricao = %1 AND cid.uf = %2")
            .arg(endereco("cidade"), endereco("uf")),
        QStringLiteral(" WHERE p.sequencial_romaneio = :sequencial_romaneio"),
        QStringLiteral("   AND (p.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)"),
        condicao,
        QStringLiteral(" ORDER BY p.ordem_carregamento, c.codigo_cliente"),
    };
}

// The active transport documents linked to the load's invoices.
QStringList conhecimentos(const QString &juncao, const QString &condicao, const QString &ordem)
{
    // One CT-e can reach several orders and invoices of the load, so DISTINCT keeps it from
    // repeating for each. The joins and the sort differ by caller: `ordem` extends the select
    // list, since a DISTINCT query can sort only by what it selects, and the callers append the
    // ORDER BY themselves.
    return {
        QStringLiteral("SELECT DISTINCT ct.numero_documento NUMERO_DOCUMENTO,"),
        QStringLiteral("       ct.valor_prestacao_servico_total VALOR_PRESTACAO_SERVICO_TOTAL, ct.id_cte ID_CTE")
            + ordem,
        QStringLiteral("  FROM KARVO_FIS.CTE ct"),
        QStringLiteral("  JOIN KARVO_FIS.CTE_VIAGEM cv ON cv.id_cte = ct.id_cte"),
        QStringLiteral("  JOIN KARVO_FIS.CTE_VIAGEM_PEDIDO cp ON cp.id_cte_viagem = cv.id_cte_viagem"),
        QStringLiteral("  JOIN KARVO_MAT.NOTA_SAIDA n ON n.sequencial_pedido = cp.sequencial_pedido"),
        juncao,
        QStringLiteral(" WHERE ct.situacao = 'A' AND n.sequencial_romaneio = :sequencial_romaneio"),
        condicao,
    };
}

// Builds a place object from the row the query stands on, without moving it. With temLinha false
// no field is read and the same keys go out with empty text, so the shape of the document does not
// depend on the data.
kv::Json local(kv::Query *q, bool temLinha)
{
    auto v = [&](const char *campo) { return kv::utf8(temLinha ? texto(q, campo) : QString()); };
    kv::Json o = kv::Json::object();
    o["vloc_descricao"] = v("NOME_FANTASIA");
    o["logradouro"] = v("ENDERECO");
    o["complemento"] = "";
    o["cep"] = v("CEP");
    o["numero"] = v("NUMERO");
    o["bairro"] = v("BAIRRO");
    o["cida_descricao_ibge"] = v("CODIGO_MUNICIPIO_IBGE");
    o["sigla_estado"] = v("ESTADO");
    o["pais"] = "";
    o["refe_latitude"] = v("LATITUDE");
    o["refe_longitude"] = v("LONGITUDE");
    return o;
}

// Numbers of the database go as their text in the workstation's format.
std::string numero(kv::Query *q, const char *campo)
{
    // A null becomes empty text rather than "0", so a missing value stays distinguishable from a
    // real zero. The value passes through a double, which holds whole numbers exactly up to 2^53.
    const kv::Field *f = q->fieldByName(QString::fromLatin1(campo));
    return kv::utf8(f->isNull() ? QString() : kv::floatToStr(f->asFloat()));
}

} // namespace

// Fills the form's query members with their SQL and has to run before documentoViagemTrafegus,
// which opens and reads them. The column aliases are the names that the document code looks up, so
// an alias and its reader change together.
void TF_IntegracaoMonitoramentoViagens::criaQueriesTrafegus()
{
    // Shared filter of the queries that start at the load, which must alias ROMANEIO as r. Company
    // 0 means any company; another value must match the load's own.
    const QString daCarga = QStringLiteral(" WHERE r.sequencial_romaneio = :sequencial_romaneio"
                                           " AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)");
    // The left joins keep the load's row when the carrier, the driver or either assistant is
    // missing. possui_entregador is 1 as soon as one of the two assistant codes is filled, even if
    // that code finds no ENTIDADE row.
    Q_BuscaAjudanteRomaneio = criaQuery(
        "Q_BuscaAjudanteRomaneio",
        {QStringLiteral("SELECT t.razao_social, m.nome motorista_nome,"),
         QStringLiteral("       a1.id_entidade id_entidade_entregador, a1.cpf_cnpj cpf_cnpj_entregador,"
                        " a1.nome entregador_nome,"),
         QStringLiteral("       a2.id_entidade id_entidade_entregador2, a2.cpf_cnpj cpf_cnpj_entregador2,"
                        " a2.nome entregador_nome2,"),
         QStringLiteral("       SUBSTR(KARVO_FRO.DESCRICAO_EQUIPAMENTO(r.codigo_veiculo), 1, 100) veiculo_descricao,"),
         QStringLiteral("       CASE WHEN r.codigo_entregador IS NOT NULL OR r.codigo_entregador2 IS NOT NULL"
                        " THEN 1 ELSE 0 END possui_entregador"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.TRANSPORTADORA t ON t.sequencial_transportadora = "
                        "r.sequencial_transportadora"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.ENTIDADE m ON m.codigo_entidade = r.codigo_motorista"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.ENTIDADE a1 ON a1.codigo_entidade = r.codigo_entregador"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.ENTIDADE a2 ON a2.codigo_entidade = r.codigo_entregador2"), daCarga});
    // One row for a load that has invoices and is not cancelled.
    Q_InserirViagemTrafegus = criaQuery(
        "Q_InserirViagemTrafegus",
        {QStringLiteral("SELECT r.sequencial_romaneio viag_codigo_externo,"),
         QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM KARVO_MAT.NOTA_SAIDA ni"),
         QStringLiteral("                          WHERE ni.sequencial_romaneio = r.sequencial_romaneio"),
         QStringLiteral("                            AND ni.uf_dest <> ni.uf) THEN '2' ELSE '1' END viag_ttra_codigo,"),
         QStringLiteral("       pa.codigo_pgr_padrao viag_pgpg_codigo, t.cgc DOCUMENTO_TRANSPORTADOR,"),
         QStringLiteral("       t.razao_social RAZAO_SOCIAL, t.id_entidade"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
         QStringLiteral("  JOIN KARVO_VEN.PARAMETROS pa ON pa.codigo_empresa = r.codigo_empresa"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.TRANSPORTADORA t ON t.sequencial_transportadora = "
                        "r.sequencial_transportadora"),
         daCarga, QStringLiteral("   AND NVL(r.situacao, ' ') <> 'C'"),
         QStringLiteral("   AND EXISTS (SELECT 1 FROM KARVO_MAT.NOTA_SAIDA n"),
         QStringLiteral("                WHERE n.sequencial_romaneio = r.sequencial_romaneio)")});
    // The inner join gives no row for a load without a vehicle, and the document then carries an
    // empty veiculos array. The driver query below behaves the same way for motoristas.
    Q_VeiculoTrafegus = criaQuery(
        "Q_VeiculoTrafegus",
        {QStringLiteral("SELECT e.numero_placa placa, e.uf_placa UF_PLACA"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
         QStringLiteral("  JOIN KARVO_FRO.EQUIPAMENTO e ON e.codigo_equipamento = r.codigo_veiculo"), daCarga});
    Q_MotoristaTrafegus =
        criaQuery("Q_MotoristaTrafegus",
                  {QStringLiteral("SELECT m.nome motorista_nome, m.cpf_cnpj cpf_moto"),
                   QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
                   QStringLiteral("  JOIN KARVO_VEN.ENTIDADE m ON m.codigo_entidade = r.codigo_motorista"), daCarga});
    // The company's coordinates come from the customer record with the same cgc. Without such a
    // record the left join still returns the address, with null coordinates that the document
    // sends as empty text.
    Q_OrigemEmpresaTrafegus =
        criaQuery("Q_OrigemEmpresaTrafegus",
                  {QStringLiteral("SELECT e.nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, e.cidade, e.uf,"),
                   QStringLiteral("       c.latitude refe_latitude, c.longitude refe_longitude"),
                   QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
                   QStringLiteral("  JOIN KARVO_FIS.EMPRESA e ON e.codigo_empresa = r.codigo_empresa"),
                   QStringLiteral("  LEFT JOIN KARVO_FIN.CLIENTE c ON c.cgc = e.cgc"), daCarga});
    // Places whose state is 'EX' are left out of the delivery list. NVL matters here: a null state
    // compared directly with 'EX' would not be true and would drop the row, while ' ' <> 'EX'
    // keeps it. The last-delivery query below has no such condition.
    Q_LocalEntregaTrafegus = criaQuery(
        "Q_LocalEntregaTrafegus", locaisEntrega(QStringLiteral("   AND NVL(%1, ' ') <> 'EX'").arg(endereco("uf"))));
    // The customer loaded first is the last to be delivered.
    Q_ClienteUltimaEntregaTrafegus =
        criaQuery("Q_ClienteUltimaEntregaTrafegus",
                  locaisEntrega(QStringLiteral(
                      "   AND p.ordem_carregamento = (SELECT MIN(pu.ordem_carregamento)"
                      " FROM KARVO_VEN.PEDIDO pu WHERE pu.sequencial_romaneio = :sequencial_romaneio)")));
    // CODIGO_CLIENTE is bound again for each delivery place, so this query is opened inside the
    // loop over the places and not together with the load's queries.
    Q_ConhecimentosTrafegus =
        criaQuery("Q_ConhecimentosTrafegus",
                  conhecimentos(QString(), QStringLiteral("   AND n.codigo_cliente = :CODIGO_CLIENTE"), QString())
                      + QStringList{QStringLiteral(" ORDER BY ct.id_cte")});
    // The extra join to the order supplies the loading order for the sort. A CT-e covering orders
    // at loading orders 1 and 2 comes back twice, which does no harm because the document takes
    // only the first row.
    Q_ConhecimentoUltimaEntregaTrafegus = criaQuery(
        "Q_ConhecimentoUltimaEntregaTrafegus",
        conhecimentos(QStringLiteral("  JOIN KARVO_VEN.PEDIDO p ON p.sequencial_pedido = n.sequencial_pedido"),
                      QString(), QStringLiteral(", p.ordem_carregamento"))
            + QStringList{QStringLiteral(" ORDER BY p.ordem_carregamento, ct.id_cte")});
    // The filter on the load is needed besides the CT-e: its orders are reached through
    // CTE_VIAGEM_PEDIDO, and invoices of those orders that belong to another load must not enter
    // this trip.
    Q_NFeConhecimentosTrafegus = criaQuery(
        "Q_NFeConhecimentosTrafegus",
        {QStringLiteral("SELECT nf.numero_documento vnfi_numero, n.sequencial_pedido vnfi_pedido,"
                        " nf.valor_total vnfi_valor"),
         QStringLiteral("  FROM KARVO_FIS.CTE_VIAGEM cv"),
         QStringLiteral("  JOIN KARVO_FIS.CTE_VIAGEM_PEDIDO cp ON cp.id_cte_viagem = cv.id_cte_viagem"),
         QStringLiteral("  JOIN KARVO_MAT.NOTA_SAIDA n ON n.sequencial_pedido = cp.sequencial_pedido"),
         QStringLiteral("  JOIN KARVO_NFE.NOTA_FISCAL nf ON nf.sequencial_nota_saida = n.sequencial_nota_saida"),
         QStringLiteral(" WHERE cv.id_cte = :ID_CTE AND n.sequencial_romaneio = :sequencial_romaneio"),
         QStringLiteral(" ORDER BY nf.numero_documento")});
}

// Opens the load's queries first, then walks them inside one pass over the trip row, nesting
// places, CT-e and invoices. It relies on the form's vSequencialRomaneio being set to the load and
// moves the cursors of the form's shared queries, so a caller must not count on their positions
// afterwards.
QString ViagemTrafegus::documentoViagemTrafegus()
{
    // These six depend only on the load and are opened once. The two CT-e queries and the invoice
    // query are left out because they are bound and opened further down, the customer's CT-e and
    // the invoices once per parent row.
    for (kv::Query *q : {f_.Q_InserirViagemTrafegus, f_.Q_VeiculoTrafegus, f_.Q_MotoristaTrafegus,
                         f_.Q_OrigemEmpresaTrafegus, f_.Q_ClienteUltimaEntregaTrafegus, f_.Q_LocalEntregaTrafegus})
        f_.abreCarga(q);

    // The transport documents of a query, each with its invoices.
    auto listaConhecimentos = [this](kv::Query *q, bool soPrimeiro) {
        kv::Json lista = kv::Json::array();
        for (q->first(); !q->eof(); q->next()) {
            // One invoice query serves all the CT-e, so it is closed, bound to the current CT-e
            // and opened again on each turn. Without the reopening the previous CT-e's invoices
            // would be listed again.
            f_.Q_NFeConhecimentosTrafegus->close();
            f_.Q_NFeConhecimentosTrafegus->paramByName(QStringLiteral("ID_CTE"))
                .setAsFloat(q->fieldByName(QStringLiteral("ID_CTE"))->asFloat());
            f_.Q_NFeConhecimentosTrafegus->paramByName(QStringLiteral("sequencial_romaneio"))
                .setAsFloat(f_.vSequencialRomaneio);
            f_.Q_NFeConhecimentosTrafegus->open();
            kv::Json notas = kv::Json::array();
            for (f_.Q_NFeConhecimentosTrafegus->first(); !f_.Q_NFeConhecimentosTrafegus->eof();
                 f_.Q_NFeConhecimentosTrafegus->next())
                notas.push_back({{"vnfi_numero", numero(f_.Q_NFeConhecimentosTrafegus, "vnfi_numero")},
                                 {"vnfi_pedido", numero(f_.Q_NFeConhecimentosTrafegus, "vnfi_pedido")},
                                 {"vnfi_valor", numero(f_.Q_NFeConhecimentosTrafegus, "vnfi_valor")}});
            lista.push_back({{"vlco_numero", numero(q, "NUMERO_DOCUMENTO")},
                             {"vlco_valor", numero(q, "VALOR_PRESTACAO_SERVICO_TOTAL")},
                             {"notas_fiscais", notas}});
            // Stops after the first CT-e in the query's own order. Sorted by loading order, then
            // id, CT-e 90 at loading order 1 wins over CT-e 40 at loading order 2.
            if (soPrimeiro)
                break;
        }
        return lista;
    };

    // Stays an empty object when the trip query has no row, as for a cancelled load or one without
    // invoices; the result is then a document whose viagem array holds {}.
    kv::Json viagem = kv::Json::object();
    // Each row writes the same keys of the same object, so this counts on the query giving one
    // row; with more, the last would remain.
    for (f_.Q_InserirViagemTrafegus->first(); !f_.Q_InserirViagemTrafegus->eof(); f_.Q_InserirViagemTrafegus->next()) {
        viagem["viag_codigo_externo"] = numero(f_.Q_InserirViagemTrafegus, "viag_codigo_externo");
        viagem["viag_ttra_codigo"] = kv::utf8(texto(f_.Q_InserirViagemTrafegus, "viag_ttra_codigo"));
        viagem["viag_pgpg_codigo"] = kv::utf8(texto(f_.Q_InserirViagemTrafegus, "viag_pgpg_codigo"));
        viagem["documento_transportador"] = kv::utf8(texto(f_.Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"));

        kv::Json veiculos = kv::Json::array();
        for (f_.Q_VeiculoTrafegus->first(); !f_.Q_VeiculoTrafegus->eof(); f_.Q_VeiculoTrafegus->next())
            veiculos.push_back({{"placa", kv::utf8(texto(f_.Q_VeiculoTrafegus, "placa"))}});
        viagem["veiculos"] = veiculos;
        kv::Json motoristas = kv::Json::array();
        for (f_.Q_MotoristaTrafegus->first(); !f_.Q_MotoristaTrafegus->eof(); f_.Q_MotoristaTrafegus->next())
            motoristas.push_back({{"cpf_moto", kv::utf8(texto(f_.Q_MotoristaTrafegus, "cpf_moto"))}});
        viagem["motoristas"] = motoristas;

        // The server's clock is read once, so both forecasts share a base. At 08:00 the start goes
        // as 08:10 and the end as 08:00 of the next day.
        const QDateTime agora = DataHoraServidor();
        viagem["viag_previsao_inicio"] = kv::utf8(kv::isoDateTime(agora.addSecs(600)));
        viagem["viag_previsao_fim"] = kv::utf8(kv::isoDateTime(agora.addSecs(24 * 3600)));
        // The route comes from the form's own load query, which is not opened here. active() is
        // tested before isEmpty(), so a closed query is not asked for its rows and the field goes
        // out empty.
        viagem["coordenadas"] = kv::utf8(f_.Q_Romaneio->active() && !f_.Q_Romaneio->isEmpty()
                                             ? texto(f_.Q_Romaneio, "polyline_roteirizador")
                                             : QString());

        // Guards every read of the origin: without a company row the keys are still sent, as empty
        // text. The coordinates test it again because numero() reads the field without asking
        // whether there is a row.
        const bool temOrigem = !f_.Q_OrigemEmpresaTrafegus->isEmpty();
        auto o = [&](const char *campo) {
            return kv::utf8(temOrigem ? texto(f_.Q_OrigemEmpresaTrafegus, campo) : QString());
        };
        kv::Json origem = kv::Json::object();
        origem["vloc_descricao"] = o("nome_fantasia");
        origem["logradouro"] = o("endereco");
        origem["complemento"] = "";
        origem["cep"] = o("cep");
        origem["numero"] = o("numero");
        origem["bairro"] = o("bairro");
        origem["cida_descricao_ibge"] = o("cidade");
        origem["sigla_estado"] = o("uf");
        origem["pais"] = "";
        origem["refe_latitude"] = temOrigem ? numero(f_.Q_OrigemEmpresaTrafegus, "refe_latitude") : std::string();
        origem["refe_longitude"] = temOrigem ? numero(f_.Q_OrigemEmpresaTrafegus, "refe_longitude") : std::string();
        viagem["origem"] = origem;

        kv::Json locais = kv::Json::array();
        for (f_.Q_LocalEntregaTrafegus->first(); !f_.Q_LocalEntregaTrafegus->eof(); f_.Q_LocalEntregaTrafegus->next()) {
            kv::Json l = local(f_.Q_LocalEntregaTrafegus, true);
            // Bound to the customer of the current place, so two places of one customer receive
            // the same CT-e. The query must be reopened here for each place.
            f_.Q_ConhecimentosTrafegus->close();
            f_.Q_ConhecimentosTrafegus->paramByName(QStringLiteral("CODIGO_CLIENTE"))
                .setAsFloat(f_.Q_LocalEntregaTrafegus->fieldByName(QStringLiteral("CODIGO_CLIENTE"))->asFloat());
            f_.Q_ConhecimentosTrafegus->paramByName(QStringLiteral("sequencial_romaneio"))
                .setAsFloat(f_.vSequencialRomaneio);
            f_.Q_ConhecimentosTrafegus->open();
            // The conhecimentos key is present only when the customer has CT-e; otherwise it is
            // absent rather than an empty array. The same holds for the destination.
            if (!f_.Q_ConhecimentosTrafegus->isEmpty())
                l["conhecimentos"] = listaConhecimentos(f_.Q_ConhecimentosTrafegus, false);
            locais.push_back(l);
        }
        viagem["locais"] = locais;

        // Takes the single row the query stands on. When several customers share the lowest
        // loading order, the sort by codigo_cliente decides which one is the destination. That
        // delivery is not removed from locais, so it can appear in both.
        kv::Json destino = local(f_.Q_ClienteUltimaEntregaTrafegus, !f_.Q_ClienteUltimaEntregaTrafegus->isEmpty());
        f_.Q_ConhecimentoUltimaEntregaTrafegus->close();
        f_.Q_ConhecimentoUltimaEntregaTrafegus->paramByName(QStringLiteral("sequencial_romaneio"))
            .setAsFloat(f_.vSequencialRomaneio);
        f_.Q_ConhecimentoUltimaEntregaTrafegus->open();
        if (!f_.Q_ConhecimentoUltimaEntregaTrafegus->isEmpty())
            destino["conhecimentos"] = listaConhecimentos(f_.Q_ConhecimentoUltimaEntregaTrafegus, true);
        viagem["destino"] = destino;
    }
    kv::Json documento = kv::Json::object();
    // The trip goes as the only element of an array, even though one load is sent at a time.
    documento["viagem"] = kv::Json::array({viagem});
    // Two-space indentation. fromStdString reads the bytes as UTF-8, which matches the kv::utf8
    // conversion of the values put in above.
    return QString::fromStdString(documento.dump(2));
}

QString TF_IntegracaoMonitoramentoViagens::documentoViagemTrafegus()
{
    // The work is done by trafegus_, which reads this same form's queries through its reference,
    // so it must exist before this is called.
    return trafegus_->documentoViagemTrafegus();
}
