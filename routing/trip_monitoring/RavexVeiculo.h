#pragma once
// A vehicle sent to Ravex, worked for the monitoring form that owns it: its
// fleet type when Ravex does not know it, its owner looked up at Ravex as a
// carrier, then the vehicle itself. Every call goes through the form's call
// frame and log.
#include <QString>

class TF_IntegracaoMonitoramentoViagens;

namespace kv {
class Query;
} // namespace kv

namespace routing::monitoramento {

class RavexVeiculo {
public:
    explicit RavexVeiculo(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    void OperacaoEnviaCarga();
    bool enviarTipoVeiculo(double AIdAPI, const QString &ARecurso);
    bool localizarTransportadora(double AIdAPI, const QString &ARecurso);
    bool enviarVeiculoRavex(double AIdAPI, const QString &ARecurso);
    bool alterarVeiculoRavex(double AIdAPI, const QString &ARecurso);

private:
    // The vehicle of the vehicle send.
    double codigoEquipamento() const;
    void abreVeiculo(kv::Query *q);

    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
