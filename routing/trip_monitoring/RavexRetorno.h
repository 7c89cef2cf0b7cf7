#pragma once
// The routes Ravex planned, brought back as route returns with their loads,
// and the cancel of a planned route with its orders; worked for the
// monitoring form that owns it. Every call goes through the form's call frame
// and log.
#include "platform/net/Json.h"

#include <QString>

#include <vector>

class TF_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

class RavexRetorno {
public:
    explicit RavexRetorno(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    void OperacaoRoteirizadorRetorno();
    void OperacaoRoteirizadorCancelaRotas();
    // Ravex routes of the period, each a route return with its load.
    bool obterRotas(double AIdAPI, const QString &ARecurso);
    bool obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca, double idRetornoRoterizador);
    // Ravex route cancel, then the cancel of its orders.
    bool cancelarRota(double AIdAPI, const QString &ARecurso);
    bool cancelarPedido(double AIdAPI, const QString &ARecurso);

private:
    // The route of the route return: its return record, its load and its
    // orders in one transaction. False when the import must stop.
    bool importaRotaRavex(double api, const kv::Json &rota, const QString &resposta);
    void gravaLogsPendentes();
    // Log rows of refused orders, written once the route's transaction ended.
    struct LogPendente {
        QString recurso, identificador, recebido, enviado, chave;
        int status;
        double api;
    };
    std::vector<LogPendente> logsPendentes_;
    int pedidosAceitos_ = 0; // orders of the route being imported

    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
