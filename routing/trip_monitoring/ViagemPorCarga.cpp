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
#include "routing/trip_monitoring/ViagemPathfind.h"
#include "routing/trip_monitoring/ViagemTrafegus.h"
#include "routing/shell/Rotinas.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

// Plain digits of the load's number, used in log identifiers, log keys and messages. The cast to
// qint64 matters: QString::number on a double would turn 1234567 into 1.23457e+06.
QString TF_IntegracaoMonitoramentoViagens::romaneioTexto() const
{
    return QString::number(qint64(vSequencialRomaneio));
}

// Closes before binding, so an already open query is read again for the current load. The query
// must have both parameters, codigo_empresa and sequencial_romaneio.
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
    // Without a database on Q_Parametros the writes run directly, with no transaction around them.
    if (!db) {
        escritas();
        return;
    }
    kv::Transaction transacao(*db);
    // An exception from the writes skips the commit below and goes on to the caller.
    escritas();
    transacao.commit();
}

// The state change and its log row are written as one unit. A null idViagem leaves
// id_viagem_trafegus as it is, so a trip made effective or cancelled keeps the id stored when it
// was created.
void TF_IntegracaoMonitoramentoViagens::gravaEstadoComLog(int estado, const QString *idViagem,
                                                          const std::function<void()> &log)
{
    emTransacao([&] {
        kv::Query up(routing::kDataBase);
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
        // Runs inside the same transaction as the UPDATE: if the log row cannot be written, the
        // new state is not committed either.
        log();
    });
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia()
{
    // ViagemTrafegus::envia skips its steps while vErro is set, so a refusal from an earlier send
    // must be cleared here.
    vErro = false;
    // Copied before the checks, so the whole action works with the id it started with.
    const double api = vIdApi;
    if (!iniciaOperacao())
        return;
    const QString layout = layoutIntegracao();
    if (layout == QLatin1String("P"))
        pathfind_->envia(api);
    else if (layout == QLatin1String("T"))
        trafegus_->envia(api);
    else if (layout == QLatin1String("X"))
        enviaViagemFaturadaRavex(api);
}

bool TF_IntegracaoMonitoramentoViagens::iniciaOperacao()
{
    // The short circuit means no authentication is tried when the parameters do not pass.
    return ValidaParametrizacao(vIdApi, layoutIntegracao()) && Autenticacao(vIdApi, QStringLiteral("Authenticate"));
}

int TF_IntegracaoMonitoramentoViagens::estadoMonitoramento() const
{
    // A load without a row counts as state 0, not sent.
    return Q_ValidaStatusRomaneio->isEmpty()
               ? 0
               : Q_ValidaStatusRomaneio->fieldByName(QStringLiteral("status_monitoramento"))->asInteger();
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve()
{
    const double api = vIdApi;
    if (!iniciaOperacao())
        return;
    const QString layout = layoutIntegracao();
    // The state read by the checks: one Resolve makes at most one step.
    const int estado = estadoMonitoramento();
    // Layout X has no step here; Resolve ends for it after the checks.
    if (layout == QLatin1String("P"))
        pathfind_->resolve(api, estado);
    else if (layout == QLatin1String("T"))
        trafegus_->resolve(api, estado);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela()
{
    const double api = vIdApi;
    if (!iniciaOperacao())
        return;
    const QString layout = layoutIntegracao();
    // Only Trafegus needs the state, because its cancel applies to states 1 and 2 alone; the
    // Pathfind and X branches go ahead without it.
    const int estado = estadoMonitoramento();
    if (layout == QLatin1String("P"))
        pathfind_->cancela(api);
    else if (layout == QLatin1String("T"))
        trafegus_->cancela(api, estado);
    else if (layout == QLatin1String("X"))
        cancelarViagemFaturada(api, QStringLiteral("cancelarViagemFaturada"));
}
