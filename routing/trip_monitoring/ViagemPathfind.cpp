/*
 * Runs a load's trip at Pathfind in stages, each one HTTP call followed by a change of the load's
 * monitoring state: 1 once the loading is confirmed, 2 once the release is accepted, 3 once the
 * release is done, 0 once it is reverted. Each operation builds a ChamadaRecurso, has the form f_
 * send it through chamaSemTeste, judges the answer itself, and writes state and log row together.
 * On a failure the state stays as it was, and the status, the text sent and a pending identifier
 * are left in the form's fields. envia, resolve and cancela choose which operation runs, and the
 * form's methods of the same names forward to the operations.
 */
#include "routing/trip_monitoring/ViagemPathfind.h"

#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// An answer Pathfind may give on success: empty or a JSON object.
bool respostaBemFormada(const RespostaRecurso &r)
{
    // Parsed JSON must be an object, so an answer of [] is refused. Without parsed JSON only blank
    // text passes; a plain "OK" is a failure even with the right HTTP status.
    if (r.json)
        return r.json->is_object();
    return r.texto.trimmed().isEmpty();
}

// The top-level "status" of the answer; throws when there is none.
QString statusResposta(const RespostaRecurso &r)
{
    // The tests run in this order because r.json may hold nothing and must not be dereferenced
    // before the first one. The exception sends the caller into its failure branch.
    if (!r.json || !r.json->is_object() || !r.json->contains("status"))
        throw FalhaChamada(QStringLiteral("Resposta sem status"));
    return kv::scalarText((*r.json)["status"]);
}

} // namespace

// Sends the load's points of interest as one document and moves the load to state 1. It returns
// true or throws kv::Abort, never false, so a caller that continues knows the state was written.
bool ViagemPathfind::ConfirmarCarregamento(double AIdAPI, const QString &ARecurso)
{
    f_.abreCarga(f_.Q_ValidaRotaMonitoramentoPOI);
    kv::Json pois = kv::Json::array();
    QString rota;
    for (f_.Q_ValidaRotaMonitoramentoPOI->first(); !f_.Q_ValidaRotaMonitoramentoPOI->eof();
         f_.Q_ValidaRotaMonitoramentoPOI->next()) {
        // recNo() counts from 0 here, so only the first row sets the route.
        if (f_.Q_ValidaRotaMonitoramentoPOI->recNo() == 0)
            rota = texto(f_.Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_id");
        pois.push_back(kv::utf8(texto(f_.Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_poi")));
    }
    // Every point of interest goes under the first route id.
    kv::JsonObjectWriter carga;
    carga.add(QStringLiteral("idRoute"), rota).addJson(QStringLiteral("pois"), pois);

    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Carregamento dos Pedidos");
    c.metodo = QStringLiteral("POST");
    // The body is an array holding a single object: rows (R1, A) and (R2, B) give one element with
    // idRoute R1 and pois A, B. Being non-empty, corpoTexto is sent in place of corpo.
    c.corpoTexto = QLatin1Char('[') + carga.text() + QLatin1Char(']');
    // Declared outside the try because the catch reads them. If the call fails before an answer
    // comes, r keeps status 0 and an empty text.
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (r.status != 200 || !respostaBemFormada(r))
            throw FalhaChamada(QStringLiteral("Carregamento não confirmado"));
        // Set before the write below, since the log lambda reads vStatusCode.
        f_.vStatusCode = r.status;
        // If either write throws, neither is kept and the catch runs although Pathfind has already
        // confirmed; statusFalha then turns the 200 into 999.
        f_.gravaEstadoComLog(1, nullptr, [&] {
            f_.gravaLogIntegracao(ARecurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"), r.texto,
                                  enviado, f_.romaneioTexto(), f_.vStatusCode, AIdAPI);
        });
        f_.exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), Qt::darkGreen);
        return true;
    } catch (const std::exception &) {
        f_.vStatusCode = f_.statusFalha(r);
        // No log row is written here: what was sent and the identifier stay in the form's fields
        // when the abort leaves this method.
        f_.vJsonEnvio = enviado;
        f_.vIdentificador = QStringLiteral("Confirmação de Careregamento Pendente");
        f_.exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + r.texto
                         + QStringLiteral(", verique no console de integração"),
                     Qt::red);
        throw kv::Abort();
    }
}

namespace {

// The release calls name the load's route: the route id of its first order.
ChamadaRecurso chamadaLiberacao(kv::Query *romaneio, const QString &recurso, const char *progresso, const char *metodo)
{
    ChamadaRecurso c;
    c.recurso = recurso;
    c.progresso = QString::fromUtf8(progresso);
    c.metodo = QString::fromLatin1(metodo);
    // Q_Romaneio must already be open on the load, as nothing here opens it. When it is closed or
    // empty the address gets route 0.
    const QString rota = romaneio->active() && !romaneio->isEmpty()
                             ? romaneio->fieldByName(QStringLiteral("rota_monitoramento_id"))->asString()
                             : QStringLiteral("0");
    // The marker is replaced in the resource's address, so an address ending in /:idRoute with
    // route 57 ends in /57.
    c.marcadores = {{QStringLiteral(":idRoute"), rota}};
    c.corpoTexto = QStringLiteral("{}");
    return c;
}

} // namespace

// Asks for the release and moves the load to state 2, meaning requested, not yet granted.
bool ViagemPathfind::LiberarViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(f_.Q_Romaneio, ARecurso, "Enviando Liberação de Viagem", "POST");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        // 202 means accepted for processing, so even a 200 counts as a failure here. The outcome
        // is learned later through ConsultarLiberacaoViagem.
        if (r.status != 202 || !respostaBemFormada(r))
            throw FalhaChamada(QStringLiteral("Liberação não aceita"));
        f_.vStatusCode = r.status;
        f_.gravaEstadoComLog(2, nullptr, [&] {
            // The address is logged as the text sent, because the body is just {} and the route
            // appears only in the address.
            f_.gravaLogIntegracao(ARecurso, 0, QStringLiteral("Liberação de Viagem Concluído"), r.texto, endereco,
                                  f_.romaneioTexto(), f_.vStatusCode, AIdAPI);
        });
        f_.exibirLog(
            QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                           "Liberada pelo sistema de monitoramento"),
            destaque());
        return true;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco, QStringLiteral("Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha na Liberação da Viagem - "));
        throw kv::Abort();
    }
}

bool ViagemPathfind::ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(f_.Q_Romaneio, ARecurso, "Consultando Liberação de Viagem", "GET");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        // Any other status is a normal wait: it returns true with no state or log written, so the
        // load stays in state 2 and the next resolve asks again. An answer without a status throws
        // instead.
        if (statusResposta(r) != QLatin1String("DONE")) {
            f_.exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), destaque());
            return true;
        }
        f_.vStatusCode = r.status;
        f_.gravaEstadoComLog(3, nullptr, [&] {
            f_.gravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), r.texto,
                                  endereco, f_.romaneioTexto(), f_.vStatusCode, AIdAPI);
        });
        f_.exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), Qt::darkGreen);
        return true;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco,
                   QStringLiteral("Processo de Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha na Liberação da Viagem - "));
        throw kv::Abort();
    }
}

// Returns true also when Pathfind answers with a status other than REVERTED, so true alone does
// not prove the release was undone. Only REVERTED puts the state back to 0.
bool ViagemPathfind::ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(f_.Q_Romaneio, ARecurso, "Cancelando Liberação de Viagem", "POST");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (statusResposta(r) != QLatin1String("REVERTED")) {
            f_.exibirLog(QStringLiteral("statuscode: ") + QString::number(r.status) + QStringLiteral(" error: ")
                             + r.texto,
                         Qt::red);
            return true;
        }
        f_.vStatusCode = r.status;
        f_.gravaEstadoComLog(0, nullptr, [&] {
            f_.gravaLogIntegracao(ARecurso, 0,
                                  QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), r.texto,
                                  endereco, f_.romaneioTexto(), f_.vStatusCode, AIdAPI);
        });
        f_.exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), Qt::darkGreen);
        return true;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco,
                   QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - "));
        // Unlike the other operations, a failure ends in false rather than kv::Abort, and cancela
        // does not look at the result.
        return false;
    }
}

// Shared by the three release operations. The status left is the answer's own, 999 for a 2xx
// answer that did not pass, or 0 without an answer; the caller then aborts or returns false.
void ViagemPathfind::anotaFalha(const RespostaRecurso &r, const QString &enviado, const QString &identificador,
                                const QString &falha)
{
    f_.vStatusCode = f_.statusFalha(r);
    f_.vJsonEnvio = enviado;
    f_.vIdentificador = identificador;
    f_.exibirLog(falha + r.texto, Qt::red);
}

void ViagemPathfind::envia(double api)
{
    f_.exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), Qt::black);
    // The release needs a confirmed loading. A failed confirmation leaves by exception, so the
    // release is not requested.
    if (ConfirmarCarregamento(api, QStringLiteral("confirmarCarregamento")))
        LiberarViagem(api, QStringLiteral("consultarliberacaoViagem"));
}

void ViagemPathfind::resolve(double api, int estado)
{
    // Picks up where the load stopped: state 1 requests the release, state 2 asks whether it is
    // done. In any other state, such as 0 or 3, nothing is called.
    if (estado == 1)
        LiberarViagem(api, QStringLiteral("liberarViagem"));
    else if (estado == 2)
        ConsultarLiberacaoViagem(api, QStringLiteral("consultaliberacaoViagem"));
}

void ViagemPathfind::cancela(double api)
{
    ReverterLiberacaoViagem(api, QStringLiteral("reverterliberacaoViagem"));
}

// The form's Pathfind operations.

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const QString &ARecurso)
{
    // These forwards add no handling, so a kv::Abort from the operation reaches whoever called the
    // form. pathfind_ must already be created.
    return pathfind_->ConfirmarCarregamento(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const QString &ARecurso)
{
    return pathfind_->LiberarViagem(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    return pathfind_->ConsultarLiberacaoViagem(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    return pathfind_->ReverterLiberacaoViagem(AIdAPI, ARecurso);
}
