// The per-load actions of the monitoring form ("Envia", "Resolve", "Cancela")
// and the monitoring state of a load (KARVO_VEN.ROMANEIO.status_monitoramento):
//
//   state  Pathfind               Trafegus
//   0      not sent (or reverted)  not sent
//   1      loading confirmed       trip created (scheduled)
//   2      release requested       trip made effective
//   3      release done            trip cancelled
//
// The state moves only through a provider call whose answer passed, and
// always together with that call's log row.
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

QString TF_IntegracaoMonitoramentoViagens::romaneioTexto() const
{
    return QString::number(qint64(vSequencialRomaneio));
}

void TF_IntegracaoMonitoramentoViagens::abreCarga(kv::Query *q)
{
    q->close();
    q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
    q->open();
}

void TF_IntegracaoMonitoramentoViagens::emTransacao(const std::function<void()> &escritas)
{
    kv::Database *db = Q_Parametros->database();
    if (!db) {
        escritas();
        return;
    }
    kv::Transaction transacao(*db);
    escritas();
    transacao.commit();
}

void TF_IntegracaoMonitoramentoViagens::gravaEstadoComLog(int estado, const QString *idViagem,
                                                          const std::function<void()> &log)
{
    emTransacao([&] {
        kv::Query up(QStringLiteral("Data_Base"));
        if (idViagem) {
            up.setSql(QStringList{
                QStringLiteral("UPDATE KARVO_VEN.ROMANEIO"),
                QStringLiteral("   SET status_monitoramento = :status_monitoramento, id_viagem_trafegus = :id_viagem"),
                QStringLiteral(" WHERE sequencial_romaneio = :sequencial_romaneio")});
            up.paramByName(QStringLiteral("id_viagem")).setAsString(*idViagem);
        } else {
            up.setSql(QStringList{QStringLiteral("UPDATE KARVO_VEN.ROMANEIO"),
                                  QStringLiteral("   SET status_monitoramento = :status_monitoramento"),
                                  QStringLiteral(" WHERE sequencial_romaneio = :sequencial_romaneio")});
        }
        up.paramByName(QStringLiteral("status_monitoramento")).setAsInteger(estado);
        up.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
        up.execSQL();
        log();
    });
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia()
{
    vErro = false;
    const double api = vIdApi;
    const QString layout = layoutIntegracao();
    if (!ValidaParametrizacao(api, layout) || !Autenticacao(api, QStringLiteral("Authenticate")))
        return;
    if (layout == QLatin1String("P")) {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), Qt::black);
        if (ConfirmarCarregamento(api, QStringLiteral("confirmarCarregamento")))
            LiberarViagem(api, QStringLiteral("consultarliberacaoViagem"));
    } else if (layout == QLatin1String("T")) {
        // Each step only while nothing failed.
        bool ok = true;
        auto passo = [&](bool (TF_IntegracaoMonitoramentoViagens::*op)(double, const QString &), const char *recurso) {
            if (ok && !vErro)
                ok = (this->*op)(api, QString::fromLatin1(recurso));
        };
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo");
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista");
        if (!Q_BuscaAjudanteRomaneio->active())
            abreCarga(Q_BuscaAjudanteRomaneio);
        if (!Q_BuscaAjudanteRomaneio->isEmpty()
            && Q_BuscaAjudanteRomaneio->fieldByName(QStringLiteral("possui_entregador"))->asInteger() == 1) {
            // Only the first assistant goes to Trafegus: a load without one
            // (a second assistant only) goes on without that step.
            if (Q_BuscaAjudanteRomaneio->fieldByName(QStringLiteral("cpf_cnpj_entregador"))
                    ->asString()
                    .trimmed()
                    .isEmpty()) {
                if (ok && !vErro)
                    exibirLog(QStringLiteral("Romaneio sem primeiro ajudante informado, ajudante não enviado"),
                              destaque());
            } else {
                passo(&TF_IntegracaoMonitoramentoViagens::BuscarAjudante, "BuscarAjudante");
            }
        }
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarTransportador, "BuscarTransportador");
        passo(&TF_IntegracaoMonitoramentoViagens::InserirViagem, "InserirViagem");
        passo(&TF_IntegracaoMonitoramentoViagens::AtualizarViagem, "AtualizarViagem");
    } else if (layout == QLatin1String("X")) {
        enviaViagemFaturadaRavex(api);
    }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve()
{
    const double api = vIdApi;
    const QString layout = layoutIntegracao();
    if (!ValidaParametrizacao(api, layout) || !Autenticacao(api, QStringLiteral("Authenticate")))
        return;
    // The state read by the checks: one Resolve makes at most one step.
    const int s = Q_ValidaStatusRomaneio->isEmpty()
                      ? 0
                      : Q_ValidaStatusRomaneio->fieldByName(QStringLiteral("status_monitoramento"))->asInteger();
    if (layout == QLatin1String("P")) {
        if (s == 1)
            LiberarViagem(api, QStringLiteral("liberarViagem"));
        else if (s == 2)
            ConsultarLiberacaoViagem(api, QStringLiteral("consultaliberacaoViagem"));
    } else if (layout == QLatin1String("T")) {
        if (s == 1)
            AtualizarViagem(api, QStringLiteral("AtualizarViagem"));
    }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela()
{
    const double api = vIdApi;
    const QString layout = layoutIntegracao();
    if (!ValidaParametrizacao(api, layout) || !Autenticacao(api, QStringLiteral("Authenticate")))
        return;
    const int s = Q_ValidaStatusRomaneio->isEmpty()
                      ? 0
                      : Q_ValidaStatusRomaneio->fieldByName(QStringLiteral("status_monitoramento"))->asInteger();
    if (layout == QLatin1String("P")) {
        ReverterLiberacaoViagem(api, QStringLiteral("reverterliberacaoViagem"));
    } else if (layout == QLatin1String("T")) {
        if (s == 1 || s == 2)
            CancelarViagem(api, QStringLiteral("cancelarViagem"));
    } else if (layout == QLatin1String("X")) {
        cancelarViagemFaturada(api, QStringLiteral("cancelarViagemFaturada"));
    }
}
