#pragma once
// The Trafegus trip of a load, worked for the monitoring form that owns it.
// The vehicle, the driver, the driver's assistant and the carrier must exist
// at Trafegus before the trip: each is looked up and created when missing,
// and the codes Trafegus answers are stored on the ERP's rows. Then the trip
// is created from the load's documents, made effective, and possibly
// cancelled. Every call goes through the form's call frame and log.
#include <QString>

class TF_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

struct ChamadaRecurso;
// The four entities a Trafegus trip needs.
enum class EntidadeTrafegus { Veiculo, Motorista, Ajudante, Transportador };
struct CadastroTrafegus;

class ViagemTrafegus {
public:
    explicit ViagemTrafegus(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    // The load's steps of the form's actions: "Envia" looks up (or creates)
    // the vehicle, driver, first assistant and carrier, then creates the trip
    // and makes it effective, each step only while nothing failed; "Resolve"
    // makes a created trip (state 1) effective; "Cancela" cancels a created
    // or effective trip (state 1 or 2).
    void envia(double api);
    void resolve(double api, int estado);
    void cancela(double api, int estado);

    bool BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
    bool EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
    bool AtualizarVeiculo(double AIdAPI, const QString &ARecurso);
    bool BuscarMotorista(double AIdAPI, const QString &ARecurso);
    bool EnviarMotorista(double AIdAPI, const QString &ARecurso);
    bool AtualizarMotorista(double AIdAPI, const QString &ARecurso);
    bool BuscarAjudante(double AIdAPI, const QString &ARecurso);
    bool EnviarAjudante(double AIdAPI, const QString &ARecurso);
    bool AtualizarAjudante(double AIdAPI, const QString &ARecurso);
    bool BuscarTransportador(double AIdAPI, const QString &ARecurso);
    bool EnviarTransportador(double AIdAPI, const QString &ARecurso);
    bool InserirViagem(double AIdAPI, const QString &ARecurso);
    bool AtualizarViagem(double AIdAPI, const QString &ARecurso);
    bool CancelarViagem(double AIdAPI, const QString &ARecurso);
    // The trip document of the load (indented JSON), as InserirViagem sends it.
    QString documentoViagemTrafegus();

private:
    // Trafegus calls carry the application code header.
    ChamadaRecurso chamadaTrafegus(const QString &recurso, const QString &progresso) const;
    CadastroTrafegus cadastroTrafegus(EntidadeTrafegus entidade);
    // Lookup, send and update of one entity.
    bool buscaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade);
    bool enviaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade);
    bool atualizaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade);
    // PUT of the trip's new status at Trafegus (1 effective, 2 cancelled).
    bool mudaStatusViagemTrafegus(double api, const QString &recurso, bool cancela);

    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
