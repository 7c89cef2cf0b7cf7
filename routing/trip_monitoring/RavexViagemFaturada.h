#pragma once
// The invoiced trip of a load at Ravex, worked for the monitoring form that
// owns it: the trip, its deliveries (one per order), its invoices and their
// items, and the cancel of the trip. Every call goes through the form's call
// frame and log.
#include <QString>

class TF_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

class RavexViagemFaturada {
public:
    explicit RavexViagemFaturada(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    // The trip, its deliveries, invoices and items.
    void enviaViagemFaturadaRavex(double AIdAPI);
    bool localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso);
    bool enviarViagemFaturada(double AIdAPI, const QString &ARecurso);
    bool localizarEntrega(double AIdAPI, const QString &ARecurso);
    bool enviarEntrega(double AIdAPI, const QString &ARecurso);
    bool enviarNotasFiscais(double AIdAPI, const QString &ARecurso);
    bool enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso);
    bool cancelarViagemFaturada(double AIdAPI, const QString &ARecurso);

private:
    // The items of an invoice of the load (Q_ItensNotasFiscais).
    void abreItensNota(double idNotaFiscal);
    // The items of the open invoice not yet known to Ravex, each sent under
    // its own invoice; false when a send failed (the walk stops there).
    bool enviaItensPendentes(double api);

    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
