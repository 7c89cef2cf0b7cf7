#pragma once
// The order sent to Ravex, worked for the monitoring form that owns it: the
// customer's type (a reference group), the customer (a reference point), the
// products of its items, the order and its items, each only when Ravex does
// not know it yet. Every call goes through the form's call frame and log.
#include <QString>

class TF_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

class RavexPedido {
public:
    explicit RavexPedido(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    void OperacaoEnviaPedido();
    bool enviarGrupoReferencia(double AIdAPI, const QString &ARecurso);
    bool enviarPontoReferencia(double AIdAPI, const QString &ARecurso);
    bool alterarPontoReferencia(double AIdAPI, const QString &ARecurso);
    bool enviarProdutos(double AIdAPI, const QString &ARecurso);
    bool enviarPedido(double AIdAPI, const QString &ARecurso);
    bool enviarItensPedido(double AIdAPI, const QString &ARecurso);

private:
    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
