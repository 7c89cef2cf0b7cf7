// The Pathfind trip of a load: confirm the loading of its orders on their
// planned route (state 1), request the release of the trip (2), ask whether
// the release is done (3), revert a release (0).
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// An answer Pathfind may give on success: empty or a JSON object.
bool respostaBemFormada(const RespostaRecurso &r)
{
    if (r.json)
        return r.json->is_object();
    return r.texto.trimmed().isEmpty();
}

// The top-level "status" of the answer; throws when there is none.
QString statusResposta(const RespostaRecurso &r)
{
    if (!r.json || !r.json->is_object() || !r.json->contains("status"))
        throw FalhaChamada(QStringLiteral("Resposta sem status"));
    return kv::scalarText((*r.json)["status"]);
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const QString &ARecurso)
{
    abreCarga(Q_ValidaRotaMonitoramentoPOI);
    kv::Json pois = kv::Json::array();
    QString rota;
    for (Q_ValidaRotaMonitoramentoPOI->first(); !Q_ValidaRotaMonitoramentoPOI->eof();
         Q_ValidaRotaMonitoramentoPOI->next()) {
        if (Q_ValidaRotaMonitoramentoPOI->recNo() == 0)
            rota = texto(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_id");
        pois.push_back(kv::utf8(texto(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_poi")));
    }
    // Every point of interest goes under the first route id.
    kv::JsonObjectWriter carga;
    carga.add(QStringLiteral("idRoute"), rota).addJson(QStringLiteral("pois"), pois);

    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Carregamento dos Pedidos");
    c.metodo = QStringLiteral("POST");
    c.corpoTexto = QLatin1Char('[') + carga.text() + QLatin1Char(']');
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (r.status != 200 || !respostaBemFormada(r))
            throw FalhaChamada(QStringLiteral("Carregamento não confirmado"));
        vStatusCode = r.status;
        gravaEstadoComLog(1, nullptr, [&] {
            gravaLogIntegracao(ARecurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"), r.texto, enviado,
                               romaneioTexto(), vStatusCode, AIdAPI);
        });
        exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), Qt::darkGreen);
        return true;
    } catch (const kv::Abort &) {
        throw;
    } catch (const std::exception &) {
        vStatusCode = statusFalha(r);
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Confirmação de Careregamento Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + r.texto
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
    const QString rota = romaneio->active() && !romaneio->isEmpty()
                             ? romaneio->fieldByName(QStringLiteral("rota_monitoramento_id"))->asString()
                             : QStringLiteral("0");
    c.marcadores = {{QStringLiteral(":idRoute"), rota}};
    c.corpoTexto = QStringLiteral("{}");
    return c;
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(Q_Romaneio, ARecurso, "Enviando Liberação de Viagem", "POST");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (r.status != 202 || !respostaBemFormada(r))
            throw FalhaChamada(QStringLiteral("Liberação não aceita"));
        vStatusCode = r.status;
        gravaEstadoComLog(2, nullptr, [&] {
            gravaLogIntegracao(ARecurso, 0, QStringLiteral("Liberação de Viagem Concluído"), r.texto, endereco,
                               romaneioTexto(), vStatusCode, AIdAPI);
        });
        exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                 "Liberada pelo sistema de monitoramento"),
                  destaque());
        return true;
    } catch (const kv::Abort &) {
        throw;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco, QStringLiteral("Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha na Liberação da Viagem - "));
        throw kv::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(Q_Romaneio, ARecurso, "Consultando Liberação de Viagem", "GET");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (statusResposta(r) != QLatin1String("DONE")) {
            exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), destaque());
            return true;
        }
        vStatusCode = r.status;
        gravaEstadoComLog(3, nullptr, [&] {
            gravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), r.texto,
                               endereco, romaneioTexto(), vStatusCode, AIdAPI);
        });
        exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), Qt::darkGreen);
        return true;
    } catch (const kv::Abort &) {
        throw;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco,
                   QStringLiteral("Processo de Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha na Liberação da Viagem - "));
        throw kv::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso)
{
    const ChamadaRecurso c = chamadaLiberacao(Q_Romaneio, ARecurso, "Cancelando Liberação de Viagem", "POST");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        if (statusResposta(r) != QLatin1String("REVERTED")) {
            exibirLog(QStringLiteral("statuscode: ") + QString::number(r.status) + QStringLiteral(" error: ") + r.texto,
                      Qt::red);
            return true;
        }
        vStatusCode = r.status;
        gravaEstadoComLog(0, nullptr, [&] {
            gravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"),
                               r.texto, endereco, romaneioTexto(), vStatusCode, AIdAPI);
        });
        exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), Qt::darkGreen);
        return true;
    } catch (const kv::Abort &) {
        throw;
    } catch (const std::exception &) {
        anotaFalha(r, QStringLiteral("Apenas url: ") + endereco,
                   QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"),
                   QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - "));
        return false;
    }
}

void TF_IntegracaoMonitoramentoViagens::anotaFalha(const routing::monitoramento::RespostaRecurso &r,
                                                   const QString &enviado, const QString &identificador,
                                                   const QString &falha)
{
    vStatusCode = statusFalha(r);
    vJsonEnvio = enviado;
    vIdentificador = identificador;
    exibirLog(falha + r.texto, Qt::red);
}
