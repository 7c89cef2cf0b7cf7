// A vehicle sent to Ravex: its fleet type when Ravex does not know it, its
// owner looked up at Ravex as a carrier by CNPJ/CPF, then the vehicle itself.
// A vehicle goes only with a carrier Ravex knows; otherwise the log says why
// it was not sent.
#include "routing/trip_monitoring/RavexVeiculo.h"

#include "platform/db/Query.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace {

// The send and the update of a vehicle store the id Ravex answers on its row,
// with the same success line and log key.
void idDoVeiculo(ChamadaRecurso &c, kv::Query *veiculo)
{
    // The key is read from the row now and captured by value, so the id lands on this vehicle even
    // if the query is closed or opened again before the callback runs.
    const double equipamento = veiculo->fieldByName(QStringLiteral("codigo_equipamento"))->asFloat();
    c.gravaId = [equipamento](const QString &id) {
        gravaIdRavex("KARVO_FRO.EQUIPAMENTO", QStringLiteral("CODIGO_EQUIPAMENTO = :equipamento"),
                     {{"equipamento", equipamento}}, id);
    };
    c.textoSucesso = QStringLiteral("Veículo enviado com sucesso...");
    c.identificadorId = true;
    c.chave = numeroTexto(equipamento);
}

} // namespace

// Read from the form at each call, not kept here, so a vehicle changed on the form takes effect at
// the next abreVeiculo.
double RavexVeiculo::codigoEquipamento() const
{
    return f_.vCodigoEquipamento;
}

// Serves both Q_TipoVeiculo and Q_Veiculo, which take the same CODIGO_EQUIPAMENTO parameter. The
// close comes first so that a second open reads the row again, with the ids stored since the last
// one.
void RavexVeiculo::abreVeiculo(kv::Query *q)
{
    q->close();
    q->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(codigoEquipamento());
    q->open();
}

// Runs in a fixed order: type, carrier, vehicle. Each step stores a Ravex id that a later one may
// need, so every query is opened only after the step before it has finished. The steps read the
// current rows of the form's queries, and a type that fails to go ends the operation before the
// carrier is looked up.
void RavexVeiculo::OperacaoEnviaCarga()
{
    const double api = f_.vIdApi;
    if (!f_.iniciaOperacao())
        return;

    const QString veiculo = numeroTexto(codigoEquipamento());
    abreVeiculo(f_.Q_TipoVeiculo);
    // No row means there is nothing to build the type or the carrier lookup from. It counts as an
    // error on the form, unlike the vehicle that is already integrated further down.
    if (f_.Q_TipoVeiculo->isEmpty()) {
        f_.exibirLog(QStringLiteral("Atenção! Veículo ") + veiculo
                         + QStringLiteral(" sem tipo de frota ou sem proprietário, verifique o cadastro do veículo"),
                     Qt::red);
        f_.vErro = true;
        return;
    }
    // A type with a stored id is not sent again. With no id it goes first, and false from the send
    // ends the operation, as the vehicle's body names its type by tipoVeiculoId.
    if (nulo(f_.Q_TipoVeiculo, "id_integracao_ravex") && !enviarTipoVeiculo(api, QStringLiteral("enviarTipoVeiculo")))
        return;

    // Opened after the type step, so it reads the row as that step left it.
    abreVeiculo(f_.Q_Veiculo);
    // Cleared here because the lookup below is skipped for an owner without CNPJ/CPF, and the
    // field would then keep the answer of an earlier vehicle.
    f_.vExisteTransportadora = false;
    const bool consulta = !nulo(f_.Q_TipoVeiculo, "CNPJ_CPF");
    if (consulta) {
        // The lookup returns true even when the carrier is not found. Its outcome travels in
        // f_.vExisteTransportadora, which is read after the vehicle is opened again.
        if (!localizarTransportadora(api, QStringLiteral("localizarTransportadora")))
            return;
        abreVeiculo(f_.Q_Veiculo); // the carrier's id found
    }
    // The carrier Ravex knows: the one just found, or (without a CNPJ/CPF to
    // look for) the id stored earlier.
    const bool conhecida = consulta ? f_.vExisteTransportadora : !nulo(f_.Q_Veiculo, "transportadorid");
    // Tested after the carrier lookup, so the owner's Ravex id is refreshed even for a vehicle
    // that is already there. For instance, a vehicle with an equipamentoId and a CNPJ/CPF still
    // makes the lookup call, then stops here without marking an error.
    if (!nulo(f_.Q_Veiculo, "equipamentoId")) {
        f_.exibirLog(QStringLiteral("Veículo ") + veiculo + QStringLiteral(" já está integrado com Ravex"), destaque());
        return;
    }
    // With a CNPJ/CPF only the fresh answer counts: an owner with an old stored id that Ravex did
    // not find just now is refused. The message names the document searched for, or says that
    // there was none.
    if (!conhecida) {
        f_.exibirLog(QStringLiteral("Atenção! Transportadora não localizada no Ravex")
                         + (consulta
                                ? QStringLiteral(" (CNPJ/CPF ") + texto(f_.Q_TipoVeiculo, "CNPJ_CPF") + QLatin1Char(')')
                                : QStringLiteral(" (proprietário sem CNPJ/CPF)"))
                         + QStringLiteral(", veículo ") + veiculo
                         + QStringLiteral(" não enviado. Cadastre a transportadora no Ravex e envie novamente."),
                     Qt::red);
        f_.vErro = true;
        return;
    }
    enviarVeiculoRavex(api, QStringLiteral("enviarVeiculo"));
}

// Builds the body from the current row of Q_TipoVeiculo, which must be open and not empty. The
// result is that of chamaRecurso, and OperacaoEnviaCarga goes on only when it is true.
bool RavexVeiculo::enviarTipoVeiculo(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Tipo Veículo...");
    c.metodo = QStringLiteral("POST");
    c.corpo["nome"] = kv::utf8(texto(f_.Q_TipoVeiculo, "nome"));
    c.corpo["peso"] = kv::utf8(texto(f_.Q_TipoVeiculo, "peso"));
    c.corpo["cubagem"] = kv::utf8(texto(f_.Q_TipoVeiculo, "cubagem"));
    c.corpo["tara"] = kv::utf8(texto(f_.Q_TipoVeiculo, "tara"));
    c.corpo["descricao"] = "";
    c.corpo["ehCavalo"] = false;
    // The same key serves the update and the log, and is captured by value like that of the
    // vehicle.
    const double tipo = f_.Q_TipoVeiculo->fieldByName(QStringLiteral("codigo_tipo"))->asFloat();
    c.gravaId = [tipo](const QString &id) {
        gravaIdRavex("KARVO_FRO.TIPO_FROTA", QStringLiteral("CODIGO_TIPO = :tipo"), {{"tipo", tipo}}, id);
    };
    c.textoSucesso = QStringLiteral("Tipo Veículo enviado com sucesso...");
    c.identificador = QStringLiteral("Envio de Tipo Veículo Concluído");
    c.chave = numeroTexto(tipo);
    c.identificadorPendente = QStringLiteral("Envio de Tipo Veículo Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

// Needs Q_TipoVeiculo open for the CNPJ/CPF. The id found is stored on the owner's row, not on the
// vehicle's, so the vehicle has to be read again to see it.
bool RavexVeiculo::localizarTransportadora(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Localizando Transportadora...");
    // A CNPJ is usually written with a slash, as in 00.000.000/0000-00, which would split the
    // address if it went unencoded.
    c.sufixo = kv::percentEncode(texto(f_.Q_TipoVeiculo, "CNPJ_CPF"));
    c.campoId = QStringLiteral("id");
    // The owner comes from the vehicle's row when there is one, else from the type's row, so the
    // lookup also works for a vehicle that Q_Veiculo does not return.
    const double proprietario = f_.Q_Veiculo->isEmpty()
                                    ? f_.Q_TipoVeiculo->fieldByName(QStringLiteral("codigo_proprietario"))->asFloat()
                                    : f_.Q_Veiculo->fieldByName(QStringLiteral("codigo_proprietario"))->asFloat();
    c.gravaId = [proprietario](const QString &id) {
        gravaIdRavex("KARVO_FRO.PROPRIETARIO", QStringLiteral("CODIGO_PROPRIETARIO = :proprietario"),
                     {{"proprietario", proprietario}}, id);
    };
    c.textoSucesso = QStringLiteral("Atualização Transportadora enviado com sucesso...");
    c.identificadorId = true;
    c.chave = numeroTexto(proprietario);
    c.identificadorPendente = QStringLiteral("Consulta de Transportadora Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    c.negativa = Negativa::Falso;
    // The result of the call is taken as "carrier found". A false only leaves the field false and
    // adds a log line, and the decision not to send the vehicle stays with the caller.
    f_.vExisteTransportadora = f_.chamaRecurso(AIdAPI, c);
    if (!f_.vExisteTransportadora)
        f_.exibirLog(QStringLiteral("Transportadora não localizada"), destaque());
    return true;
}

// Takes everything from the current row of Q_Veiculo, which must have been opened after the type
// and the carrier got their ids, since both go in the body.
bool RavexVeiculo::enviarVeiculoRavex(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Veículo");
    c.metodo = QStringLiteral("POST");
    // Every value passed through here goes into the body as text, numbers and ids included; only
    // the flags set directly below are JSON booleans.
    const auto campo = [&](const char *chave, const QString &valor) { c.corpo[chave] = kv::utf8(valor); };
    campo("transportadoraId", texto(f_.Q_Veiculo, "transportadorid"));
    campo("tipoVeiculoId", texto(f_.Q_Veiculo, "tipoVeiculoId"));
    campo("frota", texto(f_.Q_Veiculo, "frota"));
    campo("placa", texto(f_.Q_Veiculo, "placa"));
    campo("peso", comPonto(texto(f_.Q_Veiculo, "peso")));
    campo("cubagem", texto(f_.Q_Veiculo, "cubagem"));
    campo("tara", comPonto(texto(f_.Q_Veiculo, "tara")));
    campo("eixos", texto(f_.Q_Veiculo, "tipo_rodado"));
    c.corpo["spot"] = false;
    c.corpo["estrangeiro"] = false;
    idDoVeiculo(c, f_.Q_Veiculo);
    c.identificadorPendente = QStringLiteral("Envio de Veículo Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

// Sends a smaller body than the first send: carrier, plate, axles and the foreign flag are left
// out. Q_Veiculo must be on a row with an equipamentoId, because that id completes the address.
bool RavexVeiculo::alterarVeiculoRavex(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c;
    c.recurso = ARecurso;
    c.progresso = QStringLiteral("Enviando Atualização Veículo...");
    c.metodo = QStringLiteral("PUT");
    // The vehicle is addressed by its own Ravex id.
    c.sufixo = kv::percentEncode(texto(f_.Q_Veiculo, "equipamentoId"));
    const auto campo = [&](const char *chave, const QString &valor) { c.corpo[chave] = kv::utf8(valor); };
    campo("tipoVeiculoId", texto(f_.Q_Veiculo, "tipoVeiculoId"));
    campo("frota", texto(f_.Q_Veiculo, "frota"));
    campo("peso", texto(f_.Q_Veiculo, "peso"));
    campo("cubagem", texto(f_.Q_Veiculo, "cubagem"));
    campo("tara", texto(f_.Q_Veiculo, "tara"));
    c.corpo["spot"] = true;
    // Same callback as the first send, so the id answered to an update is written over the stored
    // one.
    idDoVeiculo(c, f_.Q_Veiculo);
    c.identificadorPendente = QStringLiteral("Atualização de Veículo Pendente");
    c.textoFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    c.textoFechamento = QStringLiteral(", verifique no console de integração");
    return f_.chamaRecurso(AIdAPI, c);
}

// The form's operations.

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga()
{
    // The form's entry points only pass the call on. Called singly, the steps need the form's
    // queries already open on the vehicle; OperacaoEnviaCarga opens them itself.
    ravexVeiculo_->OperacaoEnviaCarga();
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const QString &ARecurso)
{
    return ravexVeiculo_->enviarTipoVeiculo(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const QString &ARecurso)
{
    return ravexVeiculo_->localizarTransportadora(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const QString &ARecurso)
{
    return ravexVeiculo_->enviarVeiculoRavex(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const QString &ARecurso)
{
    return ravexVeiculo_->alterarVeiculoRavex(AIdAPI, ARecurso);
}
