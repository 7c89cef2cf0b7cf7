// The routes Ravex planned, brought back as route returns with their loads.
//
// The routes of one day are asked for, starting at the end of the last
// complete import. Each route becomes, in its own transaction, a route-return
// record, a load and the links of its acceptable orders: a route that fails
// leaves nothing, one imported before stays. A route already on a load is
// skipped. Refused orders are reported, and their log rows written once the
// route's transaction has ended, so they stay whatever happens to the route.
#include "routing/trip_monitoring/RavexRetorno.h"

#include "platform/core/Cleanup.h"
#include "platform/core/Secrets.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/shell/Rotinas.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

using routing::kDataBase;
// One format serves both reading the start of the period and writing the pointer back, so the two
// sides must change together. It holds no milliseconds: a pointer set to the current time is cut
// to the whole second, and the next period overlaps this one by that fraction.
const QString kFormatoPonteiro = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A date of the period as Ravex reads it (the time as it stands, marked Z).
QString dataPeriodo(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

// The member of an object by its name in any case.
const kv::Json *membro(const kv::Json &objeto, const char *nome)
{
    // Callers can pass any node of the answer: an array, a text or a null simply has no members.
    if (!objeto.is_object())
        return nullptr;
    // Keys are compared trimmed and without case, so "Veiculo " answers to "veiculo". When two
    // keys differ only in that, the first one met wins.
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (kv::fromUtf8(it.key()).trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

// A value of the object: its own member, else the first one of that name
// found depth first.
QString valorJson(const kv::Json &objeto, const char *nome)
{
    // A null member ends the search with an empty text: {"id": null, "x": {"id": 5}} gives "", not
    // 5.
    if (const kv::Json *v = membro(objeto, nome); v && !v->is_structured())
        return v->is_null() ? QString() : kv::scalarText(*v);
    // Reached when the member is missing or is itself an object or array. The whole text is then
    // searched, so {"x": {"id": 5}} gives "5"; a caller that must not take a nested value has to
    // test membro first.
    return camposJsonString(kv::jsonText(objeto), QString::fromLatin1(nome));
}

// A JSON number (or a number written as text): read without any locale.
std::optional<double> numeroJson(const kv::Json &objeto, const char *nome)
{
    // A missing member still goes through the deep search of valorJson. A null, an empty text or a
    // word gives nullopt, which callers treat as "no number", not as zero.
    const kv::Json *v = membro(objeto, nome);
    if (v && v->is_number())
        return v->get<double>();
    const QString texto = v && v->is_string() ? kv::fromUtf8(v->get<std::string>()) : valorJson(objeto, nome);
    bool ok = false;
    // Text such as "nan" or "inf" also parses, so a value from here can be non-finite and has to
    // pass cabeNaColuna before it is cast or bound.
    const double n = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// A number of the answer that a column will hold: finite and, with its
// fraction dropped, within the column's range (KM_FINAL is a NUMBER,
// ORDEM_CARREGAMENTO a NUMBER(5), SEQUENCIAL_PEDIDO a NUMBER(10)).
bool cabeNaColuna(double valor, double limite)
{
    // Finiteness comes first because a NaN has no usable order against the limit. With a limit of
    // 99999, 99999.9 is cut to 99999 and fits, while 100000 and -100000 do not.
    return std::isfinite(valor) && std::fabs(std::trunc(valor)) <= limite;
}

// The value as a refusal message shows it ("inf", "nan", "1e+27").
QString textoNumero(double valor)
{
    // Fifteen significant digits keep a long order number readable: 12345678901 is shown in full,
    // where the default six digits would give 1.23457e+10.
    return QString::number(valor, 'g', 15);
}

// Runs on the same database name that the route's transaction is opened for, which is how the
// writes made in obterItensRota end or stay together with the load.
void executa(const QString &sql, kv::Query::Binds valores)
{
    kv::execute(kDataBase, sql, valores);
}

} // namespace

// The API id is read before iniciaOperacao and handed down as an argument, so a change made to the
// form's field after that point does not reach this import. When iniciaOperacao refuses, nothing
// has been asked or written.
void RavexRetorno::OperacaoRoteirizadorRetorno()
{
    // A failed import leaves the period where it was.
    f_.falhaMovePonteiro_ = false;
    const double api = f_.vIdApi;
    if (!f_.iniciaOperacao())
        return;
    obterRotas(api, QStringLiteral("obterRotas"));
}

// Returns true or throws kv::Abort, never false. The first route that throws ends the loop: later
// routes are not tried and the pointer stays, while routes already committed remain. The next run
// asks for the same start again and importaRotaRavex skips those by their route id.
bool RavexRetorno::obterRotas(double AIdAPI, const QString &ARecurso)
{
    f_.exibirLog(QStringLiteral("Localizando Rotas"), Qt::black);
    f_.abreParametrosIntegracao(AIdAPI, ARecurso);
    // Thrown outside the try below, so a refused resource does not set vErro or add the failure
    // text of falhou.
    if (!f_.checaRecurso(AIdAPI, ARecurso, false))
        throw kv::Abort();

    // One day from the end of the last complete import; the first import
    // starts a day before now.
    const QDateTime agoraServidor = DataHoraServidor();
    // An empty or unreadable stored date gives an invalid QDateTime, which the next test turns
    // into one day before the server's time.
    QDateTime inicio = QDateTime::fromString(texto(f_.Q_ParametrosIntegracao, "dataInicial"), kFormatoPonteiro);
    if (!inicio.isValid())
        inicio = agoraServidor.addDays(-1);
    const QDateTime fim = inicio.addDays(1);
    // The parameters are appended directly to the stored resource, so its text must already end
    // where a query parameter can begin. The dates are encoded because they go inside a query
    // string.
    const QString endereco = texto(f_.Q_ParametrosIntegracao, "recurso") + QStringLiteral("pDataInicial=")
                             + kv::percentEncode(dataPeriodo(inicio)) + QStringLiteral("&pDataFinal=")
                             + kv::percentEncode(dataPeriodo(fim));
    // Read before the routes are handled: obterItensRota reopens the same form query for its own
    // resource, and reading the id at the UPDATE below could move the pointer of the wrong
    // resource.
    const double idRecurso = f_.Q_ParametrosIntegracao->fieldByName(QStringLiteral("id_integracao_recurso"))->asFloat();

    ChamadaRecurso c;
    c.recurso = ARecurso;
    RespostaRecurso r;
    const QString enviado = QStringLiteral("{}");
    // The failure's log: the answer, else the error's text (the silent abort
    // has none).
    const auto falhou = [&](const QString &erro) {
        // The lambda holds r by reference, so it sees whatever answer had arrived when the
        // exception was thrown. It leaves status, sent text and identifier on the form and raises
        // vErro; leaving the method is up to the code after the catch blocks.
        f_.vStatusCode = f_.statusFalha(r);
        f_.vJsonEnvio = enviado;
        f_.vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
        QString detalhe = textoSeguro(r.texto);
        if (detalhe.isEmpty())
            detalhe = erro;
        f_.exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas - ") + detalhe
                         + QStringLiteral(", verifique no console de integração"),
                     Qt::red);
        f_.vErro = true;
    };
    try {
        f_.executaChamada(c, endereco, enviado, r);
        // A negative answer is turned into an exception so that it shares one failure path with a
        // broken call.
        if (!respostaPositiva(r.status, r.texto))
            throw FalhaChamada(QStringLiteral("Resposta negativa"));
        f_.vStatusCode = r.status;
        // A missing "data" or one that is not an array counts as a failure, not as a day without
        // routes; otherwise the pointer would pass over a period whose routes were never read.
        const kv::Json *rotas = r.json ? membro(*r.json, "data") : nullptr;
        if (!rotas || !rotas->is_array())
            throw FalhaChamada(QStringLiteral("Resposta sem rotas"));
        // An empty list is a success: the message is shown and the pointer still moves on below.
        if (rotas->empty()) {
            f_.exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), destaque());
        } else {
            f_.exibirLog(QStringLiteral("Rotas Localizadas"), Qt::black);
            // The result is ignored on purpose of the flow: false means a route without accepted
            // orders, and that does not hold the period back. Only an exception does.
            for (const kv::Json &rota : *rotas)
                importaRotaRavex(AIdAPI, rota, r.texto);
        }
        // Every route handled: the next import starts where this period
        // ended (or now, for a period that reaches the future).
        f_.gravaLogIntegracao(ARecurso, 0, QStringLiteral("Rotas finalizada e Concluído"), r.texto, enviado,
                              rotas->empty() ? QString() : valorJson(rotas->front(), "id"), f_.vStatusCode, AIdAPI);
        // The earlier of the two times is stored. A period from 10:00 yesterday to 10:00 today,
        // imported at 08:00, leaves 08:00, so the two hours still to come are asked for next time.
        // When the start is three days old, each complete run moves it by one day. The server time
        // was taken before the call, so routes created during the import fall in the next period.
        executa(QStringLiteral("UPDATE karvo_mat.integracao_recurso SET ponteiro_integracao = :ponteiro\n"
                               " WHERE id_integracao_recurso = :id_integracao_recurso"),
                {{"ponteiro", kv::Variant(std::min(fim, agoraServidor).toString(kFormatoPonteiro))},
                 {"id_integracao_recurso", kv::Variant(idRecurso)}});
        return true;
    } catch (const kv::Abort &) {
        falhou(QString());
    } catch (const std::exception &e) {
        // The exception's text ends up in the visible log, so it goes through redactSecrets first.
        falhou(kv::redactSecrets(QString::fromUtf8(e.what())));
    }
    // Every failure leaves as the same silent abort, since its message has already been shown by
    // falhou.
    throw kv::Abort();
}

// Checks that need no write come first (id, distance, already imported), then the vehicle, and
// only then the transaction opens. Returns true for a route imported now or earlier and false when
// no order was accepted; an exception stops the whole import. It leaves vIdRota and
// vSequencialRomaneio on the form, where obterItensRota reads them.
bool RavexRetorno::importaRotaRavex(double api, const kv::Json &rota, const QString &)
{
    f_.exibirLog(QStringLiteral("Iniciando Roteirização"), Qt::black);
    const kv::Json *veiculo = membro(rota, "veiculo");
    // Without a "veiculo" member the plate is looked for in the whole route.
    const QString placa = veiculo ? valorJson(*veiculo, "placa") : valorJson(rota, "placa");
    const std::optional<double> metros = numeroJson(rota, "distanciaAjustadaemMetros");
    f_.vIdRota = valorJson(rota, "id").trimmed();
    // The id is both the key of the duplicate check and part of the address that fetches the
    // orders, so a route without one cannot go on.
    if (f_.vIdRota.isEmpty())
        throw FalhaChamada(QStringLiteral("Rota sem id"));
    // Metres become kilometres before the check because that is what KM_FINAL receives: 125400
    // gives 125.4. A route with no distance passes and stores a null.
    if (metros && !cabeNaColuna(*metros / 1000, routing::kLimiteNumber)) {
        f_.exibirLog(QStringLiteral("Atenção! Distância inválida na roteirização id: ") + f_.vIdRota
                         + QStringLiteral(" (distanciaAjustadaemMetros ") + textoNumero(*metros) + QLatin1Char(')'),
                     Qt::red);
        throw FalhaChamada(QStringLiteral("Distância inválida"));
    }

    // A route already on a load came back in an overlapping period.
    {
        kv::Query q(kDataBase);
        q.setSql(QStringList{QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM KARVO_VEN.ROMANEIO"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
                             QStringLiteral("   AND ID_INTEGRACAO_RAVEX = :id_integracao_ravex")});
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
        q.paramByName(QStringLiteral("id_integracao_ravex")).setAsString(f_.vIdRota);
        q.open();
        if (!q.isEmpty()) {
            f_.exibirLog(QStringLiteral("Roteirização id: ") + f_.vIdRota + QStringLiteral(" já importada no romaneio ")
                             + q.field(0)->asString(),
                         destaque());
            // Counted as handled, so an overlapping period can still complete and move the
            // pointer.
            return true;
        }
    }

    const QString frete = [this] {
        kv::Query q(kDataBase);
        q.setSql(
            QStringLiteral("SELECT FRETE_PADRAO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(f_.vCodigoEmpresa);
        q.open();
        // A company without a parameter row and one with a blank value both fall back to "0", so
        // the load's freight mode is not bound as an empty text.
        const QString f = q.isEmpty() ? QString() : q.field(0)->asString().trimmed();
        return f.isEmpty() ? QStringLiteral("0") : f;
    }();
    const int codigoVeiculo = routing::ImportacaoRotas::codigoVeiculo(placa);
    // A route refused for its plate leaves one refusal row with the load number
    // it was given. A retry finds that row: it adds no second one and draws no
    // other number, and once the vehicle is registered the route's load takes
    // that number (the refusal then goes with the load's transaction).
    const kv::Variant reservado = [&] {
        kv::Query q(kDataBase);
        // MIN returns one row even when nothing matches, holding a null, and that null is what
        // makes the code below draw a new number. NOT EXISTS leaves out numbers whose load was
        // written in the meantime. The description must stay equal to the one in the INSERT
        // further down, or a retry would not find its own refusal.
        q.setSql(QStringList{
            QStringLiteral("SELECT MIN(I.SEQUENCIAL_ROMANEIO) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS I"),
            QStringLiteral(" WHERE I.CODIGO_EMPRESA = :empresa AND I.SEQUENCIAL_PEDIDO = 0 AND I.PLACA = :placa"),
            QStringLiteral("   AND I.DESCRICAO_INCONSISTENCIA = 'Veículo não cadastrado.'"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.ROMANEIO R"),
            QStringLiteral("                    WHERE R.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO)")});
        q.paramByName(QStringLiteral("empresa")).setAsInteger(f_.vCodigoEmpresa);
        q.paramByName(QStringLiteral("placa")).setAsString(placa);
        q.open();
        return q.isEmpty() ? kv::Variant::null() : q.field(0)->value();
    }();
    f_.vSequencialRomaneio =
        reservado.isNull() ? f_.Sequence(QStringLiteral("KARVO_VEN.SQ_ROMANEIO")) : reservado.toDouble();
    // Zero is the code for a plate with no vehicle. The refusal is inserted before the route's
    // transaction object exists, so that object's rollback cannot remove it.
    if (codigoVeiculo == 0) {
        // The refusal stays; the load is never written.
        if (reservado.isNull())
            executa(
                QStringLiteral("INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\n"
                               "  (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA,\n"
                               "   DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)\n"
                               "VALUES (:id, :romaneio, 'Veículo não cadastrado.', :empresa, :data, 0, :placa)"),
                {{"id", kv::Variant(f_.Sequence(QStringLiteral("KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")))},
                 {"romaneio", kv::Variant(f_.vSequencialRomaneio)},
                 {"empresa", kv::Variant(f_.vCodigoEmpresa)},
                 {"data", kv::Variant::fromDateTime(DataHoraServidor())},
                 {"placa", kv::Variant(placa)}});
        f_.exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração (placa ")
                         + placa + QStringLiteral(", roteirização id: ") + f_.vIdRota + QLatin1Char(')'),
                     Qt::red);
        // Ends the whole import, which keeps the pointer in place; the route is therefore asked
        // for again after the vehicle is registered.
        throw kv::Abort();
    }

    // The transaction of one route (the session's own when one is open). The
    // refused orders' log rows are written once it has ended, on every path.
    kv::Transaction transacao(kv::Database::byName(kDataBase));
    // Set only after the commit, so the messages below the cleanup report a load only when it was
    // really kept.
    bool aceita = false;
    kv::thenAlways(
        [&] {
            // One reading of the clock gives the return record and the load the same date, and the
            // load the same DATA and DATA_SAIDA.
            const QDateTime agora = DataHoraServidor();
            if (!reservado.isNull())
                executa(
                    QStringLiteral("DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\n"
                                   " WHERE CODIGO_EMPRESA = :empresa AND SEQUENCIAL_ROMANEIO = :romaneio\n"
                                   "   AND SEQUENCIAL_PEDIDO = 0"),
                    {{"empresa", kv::Variant(f_.vCodigoEmpresa)}, {"romaneio", kv::Variant(f_.vSequencialRomaneio)}});
            // Drawn before either insert because the load and each accepted order's row refer to
            // it.
            const double idRetorno = f_.Sequence(QStringLiteral("KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
            executa(
                QStringLiteral("INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR\n"
                               "  (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)\n"
                               "VALUES (:id, :empresa, :data, 'Retorno Integração RAVEX', 'F')"),
                {{"id", kv::Variant(idRetorno)},
                 {"empresa", kv::Variant(f_.vCodigoEmpresa)},
                 {"data", kv::Variant::fromDateTime(agora)}});
            // The load must exist before the orders are handled: their query joins ROMANEIO to
            // tell whether an order is already taken, and their UPDATE points to this number.
            executa(
                QStringLiteral(
                    "INSERT INTO KARVO_VEN.ROMANEIO\n"
                    "  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, EXPEDIDO, VALOR_FRETE, "
                    "POSSUI_ROMANEIO_TRANSBORDO,\n"
                    "   KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO,\n"
                    "   NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, "
                    "LIBERADO,\n"
                    "   TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE, CODIGO_MODALIDADE_FRETE, KM_FINAL, VALOR_PEDAGIO,\n"
                    "   USUARIO_VISTO, CODIGO_VEICULO, DATA, DATA_SAIDA, ID_INTEGRACAO_RAVEX, "
                    "ID_RETORNO_ROTEIRIZADOR)\n"
                    "VALUES (:romaneio, :empresa, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,\n"
                    "   'PR', 'L', 'E', :frete, :km_final, 0, :usuario, :veiculo, :data, :data, :id_rota, "
                    ":id_retorno)"),
                {{"romaneio", kv::Variant(f_.vSequencialRomaneio)},
                 {"empresa", kv::Variant(f_.vCodigoEmpresa)},
                 {"frete", kv::Variant(frete)},
                 {"km_final", metros ? kv::Variant(*metros / 1000) : kv::Variant::null()},
                 {"usuario", kv::Variant(GetDbUser())},
                 {"veiculo", kv::Variant(codigoVeiculo)},
                 {"data", kv::Variant::fromDateTime(agora)},
                 {"id_rota", kv::Variant(f_.vIdRota)},
                 {"id_retorno", kv::Variant(idRetorno)}});

            // The counter is a member shared with obterItensRota, so it has to start at zero for
            // each route; a leftover count would commit a load without orders.
            pedidosAceitos_ = 0;
            obterItensRota(api, QStringLiteral("obterItensRota"), placa, idRetorno);
            // Leaving without a commit lets the cleanup undo the return record and the load. The
            // deletion of the refusal is undone as well, so a reserved number stays reserved.
            if (pedidosAceitos_ == 0)
                return;
            transacao.commit();
            aceita = true;
        },
        [&] {
            // Runs after a normal return, an early return and an exception alike; after a commit
            // there is nothing left to undo. The order matters: log rows written before the
            // rollback would be lost with the route.
            transacao.rollback();
            gravaLogsPendentes();
        });
    if (!aceita) {
        f_.exibirLog(QStringLiteral("Roteirização id: ") + f_.vIdRota
                         + QStringLiteral(" sem pedidos aceitos, nenhum romaneio gerado"),
                     destaque());
        return false;
    }
    f_.exibirLog(QStringLiteral("Roteirização id: ") + f_.vIdRota + QStringLiteral(" concluída... (romaneio ")
                     + numeroTexto(f_.vSequencialRomaneio) + QLatin1Char(')'),
                 Qt::darkGreen);
    return true;
}

// Must run inside the route's transaction, with vIdRota and vSequencialRomaneio already set. The
// result is false as soon as one order is refused, even if others were accepted, so
// importaRotaRavex decides by pedidosAceitos_ instead. A failed call or write throws and takes the
// whole route with it.
bool RavexRetorno::obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca,
                                  double idRetornoRoterizador)
{
    f_.exibirLog(QStringLiteral("Localizando Ítens Rotas..."), Qt::black);
    f_.abreParametrosIntegracao(AIdAPI, ARecurso);
    if (!f_.checaRecurso(AIdAPI, ARecurso, false))
        throw kv::Abort();
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.marcadores = {{QStringLiteral(":id_rota"), f_.vIdRota}};
    const QString endereco = f_.enderecoChamada(c);
    const QString enviado = QStringLiteral("{}");
    RespostaRecurso r;
    bool resultado = true;
    try {
        f_.executaChamada(c, endereco, enviado, r);
        if (!respostaPositiva(r.status, r.texto))
            throw FalhaChamada(QStringLiteral("Resposta negativa"));
        f_.vStatusCode = r.status;
        // Missing orders are a failure that stops the import, while an empty array runs no loop,
        // leaves the counter at zero and makes the caller drop the route.
        const kv::Json *itens = r.json ? membro(*r.json, "data") : nullptr;
        if (!itens || !itens->is_array())
            throw FalhaChamada(QStringLiteral("Resposta sem pedidos"));
        // The first "id" of the whole answer is the key of each log row written here, so rows of
        // different orders share it.
        const QString chave = camposJsonString(r.texto, QStringLiteral("id"));
        const QString usuario = GetDbUser();
        // Kept outside the loop so that an order without a position repeats the last valid one:
        // positions 1, 2, none, 4 are stored as 1, 2, 2, 4. Before the first valid position it is
        // 0.
        int ordem = 0;
        for (const kv::Json &item : *itens) {
            const kv::Json *dados = membro(item, "pedido");
            // Takes an item that wraps its order in "pedido" as well as one that is the order
            // itself.
            const kv::Json &pedidoJson = dados && dados->is_object() ? *dados : item;
            const std::optional<double> pedido = numeroJson(pedidoJson, "numero");
            const QString numero = pedido ? numeroTexto(*pedido) : valorJson(pedidoJson, "numero");
            f_.exibirLog(QStringLiteral("Pedido: ") + numero, Qt::black);

            // A number no column can hold refuses the order; a refused
            // position leaves the previous one in force.
            QString recusa;
            if (pedido && !cabeNaColuna(*pedido, routing::kLimiteNumber10))
                recusa = QStringLiteral("Número do pedido inválido: ") + textoNumero(*pedido);
            // The member is tested first because numeroJson would otherwise search deeper and
            // could pick up a position from a nested object.
            if (const kv::Json *o = membro(pedidoJson, "ordemCarregamento"); o && !o->is_null()) {
                const std::optional<double> n = numeroJson(pedidoJson, "ordemCarregamento");
                if (n && !cabeNaColuna(*n, routing::kLimiteNumber5)) {
                    // The first reason found is the one reported, so a bad order number is not
                    // replaced by a bad position.
                    if (recusa.isEmpty())
                        recusa = QStringLiteral("Ordem de carregamento inválida: ") + textoNumero(*n);
                } else if (n) {
                    // The range check above makes the cast to int defined; the fraction is
                    // dropped, so 3.9 becomes 3. This happens before the order itself is checked,
                    // so a refused order can still set the position that a following one without
                    // its own inherits.
                    ordem = int(*n);
                }
            }
            if (recusa.isEmpty() && !pedido) {
                recusa = QStringLiteral("Pedido não é da empresa corrente");
            } else if (recusa.isEmpty()) {
                kv::Query q(kDataBase);
                // The LEFT JOIN gives a null load both for an order with no load and for one whose
                // load no longer exists, so either can be taken by this route. An order listed
                // twice in one answer is refused the second time, because the UPDATE below has
                // already linked it.
                q.setSql(QStringList{
                    QStringLiteral("SELECT P.SITUACAO, R.SEQUENCIAL_ROMANEIO FROM KARVO_VEN.PEDIDO P"),
                    QStringLiteral("  LEFT JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
                    QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :pedido AND P.CODIGO_EMPRESA = :empresa")});
                q.paramByName(QStringLiteral("pedido")).setAsFloat(*pedido);
                q.paramByName(QStringLiteral("empresa")).setAsInteger(f_.vCodigoEmpresa);
                q.open();
                const QString situacao = q.isEmpty() ? QString() : q.field(0)->asString();
                // The link is tested before the situation, so a cancelled order that sits on a
                // load is reported as linked.
                if (q.isEmpty())
                    recusa = QStringLiteral("Pedido não é da empresa corrente");
                else if (!q.field(1)->isNull())
                    recusa = QStringLiteral("Pedido já está vinculado a um romaneio");
                else if (situacao == QLatin1String("C") || situacao == QLatin1String("R"))
                    recusa = QStringLiteral("Pedido cancelado");
            }
            if (!recusa.isEmpty()) {
                resultado = false;
                f_.exibirLog(recusa, Qt::red);
                // The row is queued with the status of this moment, since later calls change the
                // form's field before the queue is written. The loop goes on: one refused order
                // does not stop the others.
                logsPendentes_.push_back({ARecurso, QStringLiteral("Atualização de Ítens Rotas Pendente"), r.texto,
                                          enviado, chave, f_.vStatusCode, AIdAPI});
                continue;
            }
            executa(
                QStringLiteral("INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
                               "  (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA,\n"
                               "   ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)\n"
                               "VALUES (:id, :id_retorno, :empresa, :placa, :ordem, :pedido)"),
                {{"id", kv::Variant(f_.Sequence(QStringLiteral("KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")))},
                 {"id_retorno", kv::Variant(idRetornoRoterizador)},
                 {"empresa", kv::Variant(f_.vCodigoEmpresa)},
                 {"placa", kv::Variant(APlaca)},
                 {"ordem", kv::Variant(ordem)},
                 {"pedido", kv::Variant(*pedido)}});
            executa(QStringLiteral("UPDATE KARVO_VEN.PEDIDO\n"
                                   "   SET SEQUENCIAL_ROMANEIO = :romaneio, USUARIO_INCLUSAO_ROMANEIO = :usuario,\n"
                                   "       DATA_INCLUSAO_ROMANEIO = :data\n"
                                   " WHERE SEQUENCIAL_PEDIDO = :pedido"),
                    {{"romaneio", kv::Variant(f_.vSequencialRomaneio)},
                     {"usuario", kv::Variant(usuario)},
                     {"data", kv::Variant::fromDateTime(DataHoraServidor())},
                     {"pedido", kv::Variant(*pedido)}});
            // An accepted order's log row is written at once, inside the route's transaction,
            // unlike the queued rows of refused orders.
            f_.gravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização de Ítens Rotas Concluído"), r.texto, enviado,
                                  chave, f_.vStatusCode, AIdAPI);
            // Counted last, after both writes and the log row went through.
            ++pedidosAceitos_;
        }
        return resultado;
    } catch (const std::exception &e) {
        f_.vStatusCode = f_.statusFalha(r);
        f_.vJsonEnvio = enviado;
        f_.vIdentificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        QString detalhe = textoSeguro(r.texto);
        if (detalhe.isEmpty())
            detalhe = kv::redactSecrets(QString::fromUtf8(e.what()));
        f_.exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + detalhe
                         + QStringLiteral(", verifique no console de integração"),
                     Qt::red);
        // Passes through the cleanup in importaRotaRavex, which rolls the route back and writes
        // the queued rows, and then reaches obterRotas, which stops the import.
        throw kv::Abort();
    }
}

void RavexRetorno::gravaLogsPendentes()
{
    // The queue is emptied before the first write, so if one row fails the rest are not written
    // again under the next route.
    std::vector<LogPendente> pendentes;
    pendentes.swap(logsPendentes_);
    for (const LogPendente &l : pendentes)
        f_.gravaLogIntegracao(l.recurso, 0, l.identificador, l.recebido, l.enviado, l.chave, l.status, l.api);
}

void RavexRetorno::OperacaoRoteirizadorCancelaRotas()
{
    const double api = f_.vIdApi;
    if (!f_.iniciaOperacao())
        return;
    cancelarRota(api, QStringLiteral("cancelarRota"));
}

namespace {

// The vehicle of the route cancel's log rows.
QString equipamentoVeiculo(kv::Query *veiculo)
{
    // An unopened or empty vehicle query gives an empty key instead of a read from a row that is
    // not there.
    return veiculo->active() && !veiculo->isEmpty() ? texto(veiculo, "CODIGO_EQUIPAMENTO") : QString();
}

} // namespace

// Two remote steps in a fixed order: the route first, then its orders. A failure of the route call
// throws and the orders are left alone. Once the route is cancelled the result is true even if
// cancelarPedido fails; what is missing then is the route's own log row.
bool RavexRetorno::cancelarRota(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Cancelando Rota...");
    c.metodo = QStringLiteral("PUT");
    c.marcadores = {{QStringLiteral(":roteiro_integracao_ravex"), numeroTexto(f_.vidRetornoRoteirizador)}};
    RespostaRecurso r;
    // Declared outside the try so that the handler can still report what had been sent when the
    // call failed.
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (!respostaPositiva(r.status, r.texto))
            throw FalhaChamada(QStringLiteral("Resposta negativa"));
        f_.vStatusCode = r.status;
    } catch (const std::exception &) {
        f_.vStatusCode = f_.statusFalha(r);
        f_.vJsonEnvio = enviado;
        f_.vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        f_.exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ") + textoSeguro(r.texto)
                         + QStringLiteral(", verifique no console de integração"),
                     Qt::red);
        throw kv::Abort();
    }
    // The route is cancelled; its row is written once its orders are too.
    if (!cancelarPedido(AIdAPI, QStringLiteral("cancelarPedido")))
        return true;
    // The identifier comes from the "data" of the route's answer, still held in r after the
    // orders' call has run with its own response.
    f_.gravaLogIntegracao(ARecurso, 0, camposJsonString(r.texto, QStringLiteral("data")), r.texto, enviado,
                          equipamentoVeiculo(f_.Q_Veiculo), f_.vStatusCode, AIdAPI);
    return true;
}

// Fills in the description of the call and leaves sending, messages and logging to chamaRecurso.
// It uses the same route marker as cancelarRota, so one request covers the orders of that route;
// the result tells cancelarRota whether to write its row.
bool RavexRetorno::cancelarPedido(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Cancelando Pedidos...");
    c.metodo = QStringLiteral("PUT");
    c.marcadores = {{QStringLiteral(":roteiro_integracao_ravex"), numeroTexto(f_.vidRetornoRoteirizador)}};
    c.textoSucesso = QStringLiteral("Roteirização Cancelada com sucesso...");
    c.identificadorId = true;
    c.chave = equipamentoVeiculo(f_.Q_Veiculo);
    c.identificadorPendente = QStringLiteral("Cancelamento da Roteirização Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos() {}

// The form's operations.

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno()
{
    // The form's methods only forward. Counters and queued log rows live in the ravexRetorno_
    // object, so they are shared by calls made through any of these entries.
    ravexRetorno_->OperacaoRoteirizadorRetorno();
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas()
{
    ravexRetorno_->OperacaoRoteirizadorCancelaRotas();
}

bool TF_IntegracaoMonitoramentoViagens::obterRotas(double AIdAPI, const QString &ARecurso)
{
    // Skips iniciaOperacao and the reset of falhaMovePonteiro_, which belong to
    // OperacaoRoteirizadorRetorno.
    return ravexRetorno_->obterRotas(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca,
                                                       double idRetornoRoterizador)
{
    // Called this way it has no route transaction around it, and rows of refused orders wait in
    // the queue until gravaLogsPendentes runs.
    return ravexRetorno_->obterItensRota(AIdAPI, ARecurso, APlaca, idRetornoRoterizador);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const QString &ARecurso)
{
    return ravexRetorno_->cancelarRota(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const QString &ARecurso)
{
    // Sends the orders' cancel alone, without the route's cancel that comes before it in
    // cancelarRota.
    return ravexRetorno_->cancelarPedido(AIdAPI, ARecurso);
}
