#pragma once
// The Pathfind trip of a load, worked for the monitoring form that owns it:
// confirm the loading of its orders on their planned route (state 1), request
// the release of the trip (2), ask whether the release is done (3), revert a
// release (0). Every call goes through the form's call frame and log.
#include <QString>

class TF_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

struct RespostaRecurso;

class ViagemPathfind {
public:
    explicit ViagemPathfind(TF_IntegracaoMonitoramentoViagens &form) : f_(form) {}

    // The load's steps of the form's actions: "Envia" confirms the loading
    // and requests the release; "Resolve" moves one step from the load's
    // state (1 release, 2 release query); "Cancela" reverts the release.
    void envia(double api);
    void resolve(double api, int estado);
    void cancela(double api);

    bool ConfirmarCarregamento(double AIdAPI, const QString &ARecurso);
    bool LiberarViagem(double AIdAPI, const QString &ARecurso);
    bool ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso);
    bool ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso);

private:
    // Notes a failed step for the frame's log row (status, what was sent, the
    // pending identifier) and shows the failure text followed by the answer
    // in red.
    void anotaFalha(const RespostaRecurso &r, const QString &enviado, const QString &identificador,
                    const QString &falha);

    TF_IntegracaoMonitoramentoViagens &f_;
};

} // namespace routing::monitoramento
