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

void TF_IntegracaoMonitoramentoViagens::enviaViagemFaturadaRavex(double api)
{
    // The trip.
    Q_ViagemFaturada->close();
    Q_ViagemFaturada->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
    Q_ViagemFaturada->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    Q_ViagemFaturada->open();
    if (Q_ViagemFaturada->isEmpty()) {
        // A cancelled load, one moved by transshipment or one with a returned
        // invoice has no invoiced trip to send.
        recusa(romaneioTexto(), QStringLiteral("Atenção! Romaneio ") + romaneioTexto()
                                    + QStringLiteral(" sem viagem faturada a enviar (romaneio cancelado, de transbordo "
                                                     "ou com nota fiscal devolvida)"));
        return;
    }
    if (!localizarViagemFaturadaIdentificador(api, QStringLiteral("localizarViagemFaturadaIdentificador")))
        return;
    if (Q_ViagemFaturada->fieldByName(QStringLiteral("id_monitoramento"))->asFloat() == 0) {
        if (!enviarViagemFaturada(api, QStringLiteral("enviarViagemFaturada")))
            return;
    } else {
        exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), destaque());
    }
    if (vErro)
        return;

    // Its deliveries, one per order. A failed step has written its own red
    // line and ends the walk.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas->first(); !Q_Entregas->eof(); Q_Entregas->next()) {
        vSequencialPedido = Q_Entregas->fieldByName(QStringLiteral("sequencial_pedido"))->asFloat();
        exibirLog(QStringLiteral("Localizando Entrega: ") + numeroTexto(vSequencialPedido), Qt::black);
        if (!localizarEntrega(api, QStringLiteral("localizarEntrega")) || vErro)
            return;
        exibirLog(QStringLiteral("Enviando Entrega"), Qt::black);
        if (!Q_Entregas->fieldByName(QStringLiteral("id_entrega_monitoramento"))->isNull()) {
            exibirLog(vSequencialPedido == 0 ? QStringLiteral("Entrega já está integrado com Ravex")
                                             : QStringLiteral("Entrega do pedido: ") + numeroTexto(vSequencialPedido)
                                                   + QStringLiteral(" já está integrado com Ravex"),
                      destaque());
            continue;
        }
        exibirLog(QStringLiteral("Entrega do pedido: ") + numeroTexto(vSequencialPedido), Qt::black);
        if (!enviarEntrega(api, QStringLiteral("enviarEntregas")) || vErro)
            return;
    }

    // Its invoices and their items.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(QStringLiteral("Enviando Notas Fiscais"), Qt::black);
    for (Q_NotasFiscais->first(); !Q_NotasFiscais->eof(); Q_NotasFiscais->next()) {
        const QString documento = QStringLiteral("Nota Fiscal Documento: ") + texto(Q_NotasFiscais, "numero")
                                  + QStringLiteral(" Série: ") + texto(Q_NotasFiscais, "serie");
        vSequencialNota = Q_NotasFiscais->fieldByName(QStringLiteral("id_nota_fiscal"))->asFloat();
        if (Q_NotasFiscais->fieldByName(QStringLiteral("id_monitoramento_nota"))->isNull()) {
            exibirLog(documento, Qt::black);
            if (!enviarNotasFiscais(api, QStringLiteral("enviarNotasFiscais")))
                return;
            continue;
        }
        exibirLog(documento + QStringLiteral(" já está integrado com Ravex"), destaque());
        abreItensNota(vSequencialNota);
        exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), Qt::black);
        if (!enviaItensPendentes(api))
            return;
    }
    exibirLog(QStringLiteral("Notas Fiscal Concluída"), Qt::darkGreen);
}
