// A code is read only from a 2xx answer, outside its "error" member: an
// error answer never leaves a code on a row.
#include "routing/trip_monitoring/ViagemTrafegus.h"

#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "routing/shell/Rotinas.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

using namespace routing::monitoramento;
using namespace routing::monitoramento::interno;

namespace routing::monitoramento {

// What distinguishes the lookups, sends and updates of the four entities.
struct CadastroTrafegus {
    // Texts shown while the lookup, the send and the update run. The carrier leaves the last one
    // empty, having no update.
    QString progressoBusca, progressoEnvio, progressoAtualiza;
    QString chaveBusca;         // appended to the lookup's address
    QString identificadorBusca; // of the lookup's log row
    QString chaveLog;           // key of the lookup's and send's log rows
    bool codigoNoTopo = false;  // the lookup's code at the top level only
    QString textoEncontrado;
    // Colour of the found message: dark green when true, black otherwise. naoEncontradoVerde does
    // the same for the not found message.
    bool encontradoVerde = true;
    QString textoNaoEncontrado;
    bool naoEncontradoVerde = false;
    bool falhaBusca999 = false; // a failed lookup leaves 999 (the vehicle)
    QString falhaBusca, falhaEnvio, falhaAtualiza;
    // The send: {membroEnvio: [objeto]}; the update sends the object alone.
    const char *membroEnvio = "";
    // Built once per record and used by both the send and the update, so the two carry the same
    // members.
    kv::Json objeto = kv::Json::object();
    const char *codigoEnvio = ""; // member of the code in the send's answer
    QString identificadorEnvio;
    QString chaveLogRecusa;  // key of the refused send's log row
    bool erroEmArray = true; // the refusal's text is the "error" array
    bool marcaErro = true;   // a refused send stops the chain
    bool logAntes = false;   // the send's log row comes before the answer is read
    QString textoEnviado;
    // The update: its address key, the code's place, its log row.
    QString chaveAtualiza;
    // Where the update's code is read: true takes the top level only, false searches the whole
    // answer outside "error".
    bool atualizaNoTopo = true;
    // When true, the update's progress text is shown a second time after a 200 answer.
    bool repeteProgresso = true;
    QString identificadorAtualiza, chaveLogAtualiza;
    // Stores the code; none for the carrier.
    std::function<void(const QString &)> grava;
    // The form's send method, called by buscaTrafegus when the lookup brings no code. It goes
    // through the form, which forwards back to enviaTrafegus for the same entity.
    bool (TF_IntegracaoMonitoramentoViagens::*envia)(double, const QString &) = nullptr;
    const char *recursoEnvio = "";
};

} // namespace routing::monitoramento

namespace {

// Works on its own copy and removes "error" at every depth, through objects and arrays.
// {"error":{"codigo":5},"success":{"codigo":7}} becomes {"success":{"codigo":7}}, so a search for
// "codigo" cannot pick up the 5.
kv::Json semErro(kv::Json valor)
{
    if (valor.is_object()) {
        valor.erase("error");
        for (auto &v : valor)
            v = semErro(v);
    } else if (valor.is_array()) {
        for (auto &v : valor)
            v = semErro(v);
    }
    return valor;
}

// The answer as a JSON object: nothing when it is not JSON, a failure when
// it is JSON but not an object.
const kv::Json *objetoResposta(const RespostaRecurso &r)
{
    if (!r.json)
        return nullptr;
    if (!r.json->is_object())
        throw FalhaChamada(QStringLiteral("Resposta não é um objeto JSON"));
    // Points into r, so the result must not be used after r is gone.
    return &*r.json;
}

// A Trafegus code of the answer: the member at the top level, or anywhere
// (depth first) outside "error"; empty unless the answer is a 2xx object.
QString codigoResposta(const RespostaRecurso &r, const char *campo, bool topo)
{
    // Runs before the status test, so JSON that is not an object throws whatever the status. A 404
    // with an object gives an empty code, which buscaTrafegus takes as not found and answers with
    // a send.
    const kv::Json *json = objetoResposta(r);
    if (!json || r.status < 200 || r.status > 299)
        return {};
    QString codigo;
    if (topo) {
        // A null, an object or an array under the name counts as no code.
        if (json->contains(campo) && !(*json)[campo].is_null() && !(*json)[campo].is_structured())
            codigo = kv::scalarText((*json)[campo]);
    } else {
        codigo = camposJsonString(kv::jsonText(semErro(*json)), QString::fromLatin1(campo));
        // A JSON null can come back from the search as the word "null"; without this it would be
        // stored on the row as a code.
        if (codigo == QLatin1String("null"))
            codigo.clear();
    }
    // A code made only of blanks ends up empty and is treated as missing.
    return codigo.trimmed();
}

// The text of the answer's "error" member; when it must be an array, an
// answer without one is a failure.
QString erroResposta(const RespostaRecurso &r, bool array)
{
    const kv::Json *json = objetoResposta(r);
    const bool tem = json && json->contains("error");
    if (array) {
        // Throwing here sends the caller into its catch block, so an unreadable refusal ends as a
        // failed call and not as an ordinary refusal. With array false the same answer just gives
        // an empty text.
        if (!tem || !(*json)["error"].is_array())
            throw FalhaChamada(QStringLiteral("Resposta sem erro"));
        return kv::jsonText((*json)["error"]);
    }
    return tem ? kv::scalarText((*json)["error"]) : QString();
}

// An inactive or empty query gives an empty text, so cadastroTrafegus can build its record without
// a row. buscaTrafegus then stops on the empty key.
QString primeira(kv::Query *q, const char *campo)
{
    return q->active() && !q->isEmpty() ? texto(q, campo) : QString();
}

// Table and column names cannot be bound as parameters, so they are put into the SQL text and must
// be fixed names, as the callers' literals are. The code and the key are bound.
void gravaCodigo(const char *tabela, const char *coluna, const char *chave, const QString &valorChave,
                 const QString &codigo)
{
    kv::Query up(routing::kDataBase);
    up.setSql(
        QStringList{QStringLiteral("UPDATE %1 SET %2 = :codigo").arg(QLatin1String(tabela), QLatin1String(coluna)),
                    QStringLiteral(" WHERE %1 = :chave").arg(QLatin1String(chave))});
    up.paramByName(QStringLiteral("codigo")).setAsString(codigo);
    up.paramByName(QStringLiteral("chave")).setAsString(valorChave);
    up.execSQL();
}

} // namespace

// The part common to the Trafegus calls: resource, progress text and the application header, read
// from the settings each time. The caller still has to fill in the method and the body, and the
// address suffix or markers where the resource takes them.
ChamadaRecurso ViagemTrafegus::chamadaTrafegus(const QString &recurso, const QString &progresso) const
{
    ChamadaRecurso c;
    c.recurso = recurso;
    c.progresso = progresso;
    c.cabecalhos = {{QStringLiteral("X-App-Trafegus"),
                     kv::Settings::instance().value(QString::fromLatin1(kv::setting::TrafegusApplicationCode))}};
    return c;
}

// Builds the record anew for each operation from the queries' current rows, so a lookup and the
// send that follows it each read the data themselves. For the assistant and the carrier it may
// also open their query.
CadastroTrafegus ViagemTrafegus::cadastroTrafegus(EntidadeTrafegus entidade)
{
    const QString romaneio = f_.romaneioTexto();
    CadastroTrafegus c;
    switch (entidade) {
    case EntidadeTrafegus::Veiculo: {
        const QString placa = primeira(f_.Q_Romaneio, "placa_veiculo");
        const QString equipamento = primeira(f_.Q_Romaneio, "codigo_veiculo");
        c.progressoBusca = QStringLiteral("Buscando veículo");
        c.progressoEnvio = QStringLiteral("Enviando veículo");
        c.progressoAtualiza = QStringLiteral("Atualizando veículo");
        // The plate addresses both the lookup and the update, while the code found is stored on
        // the equipment row named by codigo_veiculo.
        c.chaveBusca = placa;
        c.identificadorBusca = QStringLiteral("BuscarVeiculo Placa: ") + placa;
        c.chaveLog = romaneio;
        c.textoEncontrado = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
        c.textoNaoEncontrado = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
        c.falhaBusca999 = true;
        c.falhaBusca = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
        c.falhaEnvio = QStringLiteral("Atenção! Falha no Envio de Veículo - ");
        c.membroEnvio = "veiculo";
        c.objeto = {{"placa", kv::utf8(placa)}, {"tipo_veiculo", kv::utf8(primeira(f_.Q_Romaneio, "tipo_rodado"))}};
        c.codigoEnvio = "codigo_veiculo";
        c.identificadorEnvio = QStringLiteral("EnviarVeiculo Placa: ") + placa;
        c.chaveLogRecusa = QStringLiteral("Romaneio: ") + romaneio;
        c.textoEnviado = QStringLiteral("Veículo enviado com sucesso!");
        c.chaveAtualiza = placa;
        c.atualizaNoTopo = false;
        c.identificadorAtualiza = placa;
        c.chaveLogAtualiza = romaneio;
        // Captures the key by value because the lambda leaves this block inside the returned
        // record; a reference to the local would dangle. The same holds for the driver and the
        // assistant.
        c.grava = [equipamento](const QString &codigo) {
            gravaCodigo("KARVO_FRO.EQUIPAMENTO", "id_integracao_trafegus", "codigo_equipamento", equipamento, codigo);
        };
        c.envia = &TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus;
        c.recursoEnvio = "EnviarVeiculo";
        break;
    }
    case EntidadeTrafegus::Motorista: {
        const QString cpf = primeira(f_.Q_Romaneio, "cpf_cnpj_motorista");
        const QString idEntidade = primeira(f_.Q_Romaneio, "id_entidade_motorista");
        c.progressoBusca = QStringLiteral("Buscando motorista");
        c.progressoEnvio = QStringLiteral("Enviando Motorista");
        c.progressoAtualiza = QStringLiteral("Atualizando motorista");
        // The CPF finds the driver at Trafegus; the row that receives the code is found by
        // id_entidade instead.
        c.chaveBusca = cpf;
        c.identificadorBusca = QStringLiteral("BuscarMotorista Romaneio: ") + romaneio;
        c.chaveLog = idEntidade;
        c.textoEncontrado = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
        c.textoNaoEncontrado = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
        c.falhaBusca = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
        c.falhaEnvio = QStringLiteral("Atenção! Falha no Envio do Motorista - ");
        c.falhaAtualiza = QStringLiteral("Atenção! Falha na Atualização do Motorista - ");
        c.membroEnvio = "motorista";
        c.objeto = {{"cpf_motorista", kv::utf8(cpf)}, {"nome", kv::utf8(primeira(f_.Q_Romaneio, "nome"))}};
        c.codigoEnvio = "codigo_motorista";
        c.identificadorEnvio = QStringLiteral("EnviarMotorista Romaneio: ") + romaneio;
        c.chaveLogRecusa = idEntidade;
        c.textoEnviado = QStringLiteral("Motorista enviado com sucesso!");
        // The update is addressed by the stored Trafegus id, unlike the lookup, which goes by CPF.
        c.chaveAtualiza = primeira(f_.Q_Romaneio, "id_motorista_trafegus");
        c.identificadorAtualiza = romaneio;
        c.chaveLogAtualiza = idEntidade;
        c.grava = [idEntidade](const QString &codigo) {
            gravaCodigo("KARVO_RH.FUNCIONARIO", "id_motorista_trafegus", "id_entidade", idEntidade, codigo);
        };
        c.envia = &TF_IntegracaoMonitoramentoViagens::EnviarMotorista;
        c.recursoEnvio = "EnviarMotorista";
        break;
    }
    case EntidadeTrafegus::Ajudante: {
        // Only the first assistant goes to Trafegus.
        if (!f_.Q_BuscaAjudanteRomaneio->active())
            f_.abreCarga(f_.Q_BuscaAjudanteRomaneio);
        const QString cpf = primeira(f_.Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
        const QString idEntidade = primeira(f_.Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
        c.progressoBusca = QStringLiteral("Buscando Ajudante");
        c.progressoEnvio = QStringLiteral("Enviando ajudante");
        c.progressoAtualiza = QStringLiteral("Atualizando judante");
        c.chaveBusca = cpf;
        c.identificadorBusca = QStringLiteral("BuscarAjudante Romaneio:") + romaneio;
        c.chaveLog = idEntidade;
        c.codigoNoTopo = true;
        c.textoEncontrado = QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante");
        c.encontradoVerde = false;
        c.textoNaoEncontrado = QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante");
        c.naoEncontradoVerde = true;
        c.falhaBusca = QStringLiteral("Atenção! Falha na Busca do Ajudante - ");
        c.falhaEnvio = QStringLiteral("Atenção! Falha no Envio do Ajudante - ");
        c.falhaAtualiza = QStringLiteral("Atenção! Falha na Atualização do Ajudante - ");
        c.membroEnvio = "ajudante";
        c.objeto = {{"cpf_ajudante", kv::utf8(cpf)},
                    {"nome", kv::utf8(primeira(f_.Q_BuscaAjudanteRomaneio, "entregador_nome"))}};
        c.codigoEnvio = "codigo_vazorovizi";
        c.identificadorEnvio = QStringLiteral("EnviarAjudante Romaneio: ") + romaneio;
        c.chaveLogRecusa = idEntidade;
        // A refusal without an "error" array is accepted here: it shows whatever text there is,
        // possibly none, and does not throw.
        c.erroEmArray = false;
        // A refused assistant does not set vErro, so envia goes on to the carrier and the trip.
        c.marcaErro = false;
        // The answer is logged even if reading its code then throws. A refusal therefore leaves
        // two rows: with a 422 answer, one with 422 and then one with 999.
        c.logAntes = true;
        c.textoEnviado = QStringLiteral("Ajudante enviado com sucesso!");
        c.chaveAtualiza = cpf;
        c.repeteProgresso = false;
        c.identificadorAtualiza = romaneio;
        c.chaveLogAtualiza = idEntidade;
        // Assistants are stored in the same table and column as drivers, told apart only by their
        // id_entidade.
        c.grava = [idEntidade](const QString &codigo) {
            gravaCodigo("KARVO_RH.FUNCIONARIO", "id_motorista_trafegus", "id_entidade", idEntidade, codigo);
        };
        c.envia = &TF_IntegracaoMonitoramentoViagens::EnviarAjudante;
        c.recursoEnvio = "EnviarAjudante";
        break;
    }
    case EntidadeTrafegus::Transportador: {
        // An open query is used as it stands, so it must already be on the current load.
        if (!f_.Q_InserirViagemTrafegus->active())
            f_.abreCarga(f_.Q_InserirViagemTrafegus);
        const QString documento = primeira(f_.Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
        const QString razao = primeira(f_.Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
        c.progressoBusca = QStringLiteral("Buscando Transportador");
        c.progressoEnvio = QStringLiteral("Enviando Transportador");
        c.chaveBusca = documento;
        c.identificadorBusca = QStringLiteral("BuscarTransportador Romaneio: ") + romaneio;
        c.chaveLog = documento;
        // The carrier's record sets no grava: finding it only shows this message, and no code is
        // kept on our side.
        c.textoEncontrado = QStringLiteral("Transportador encontrado");
        c.textoNaoEncontrado = QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador");
        c.naoEncontradoVerde = true;
        c.falhaBusca = QStringLiteral("Atenção! Falha na Busca do Transportador - ");
        c.falhaEnvio = QStringLiteral("Atenção! Falha no Envio do Transportador - ");
        c.membroEnvio = "transportador";
        c.objeto = {{"documento_transportador", kv::utf8(documento)},
                    {"tipo_pessoa", "pjur"},
                    {"nome", kv::utf8(razao)},
                    {"razao_social", kv::utf8(razao)}};
        c.codigoEnvio = "codigo_transportador";
        c.identificadorEnvio = QStringLiteral("EnviarTransportador Romaneio: ") + romaneio;
        c.chaveLogRecusa = documento;
        c.erroEmArray = false;
        c.textoEnviado = QStringLiteral("Transportador enviado com sucesso!");
        c.envia = &TF_IntegracaoMonitoramentoViagens::EnviarTransportador;
        c.recursoEnvio = "EnviarTransportador";
        break;
    }
    }
    return c;
}

// Looks the entity up by its key. A code in the answer is stored on our row; no code means the
// entity is unknown there, and it is sent at once through the form. This is why envia lists only
// lookups for the entities.
bool ViagemTrafegus::buscaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade)
{
    const CadastroTrafegus e = cadastroTrafegus(entidade);
    ChamadaRecurso c = chamadaTrafegus(recurso, e.progressoBusca);
    c.metodo = QStringLiteral("GET");
    c.corpoTexto = QStringLiteral("{}");
    c.sufixo = kv::percentEncode(e.chaveBusca);
    RespostaRecurso r;
    QString endereco, enviado;
    // Filled only for an empty key; the catch block uses it to tell that case from a failed call.
    QString motivo;
    try {
        if (e.chaveBusca.trimmed().isEmpty()) {
            // Without a key the lookup would list every entity.
            f_.exibirLog(e.progressoBusca, Qt::black);
            motivo = QStringLiteral("chave de busca vazia");
            throw FalhaChamada(motivo);
        }
        f_.chamaSemTeste(api, c, r, &endereco, &enviado);
        // Logged before the answer is interpreted, so an answer that is not a JSON object still
        // leaves its row.
        f_.gravaLogIntegracao(recurso, 2, e.identificadorBusca, r.texto, endereco, e.chaveLog, r.status, api);
        const QString codigo = codigoResposta(r, "codigo", e.codigoNoTopo);
        if (!codigo.isEmpty()) {
            f_.exibirLog(e.textoEncontrado, e.encontradoVerde ? QColor(Qt::darkGreen) : QColor(Qt::black));
            if (e.grava)
                e.grava(codigo);
        } else {
            f_.exibirLog(e.textoNaoEncontrado, e.naoEncontradoVerde ? QColor(Qt::darkGreen) : QColor(Qt::black));
            (f_.*e.envia)(api, QString::fromLatin1(e.recursoEnvio));
        }
        // True does not mean the entity was accepted: a refused send reports itself through vErro,
        // and a failure leaves by exception.
        return true;
    } catch (const std::exception &) {
        // 999 for any failed vehicle lookup and for an empty key of any entity; otherwise the
        // status worked out from the answer. A driver without CPF gives 999, a driver lookup that
        // fails on the call gives statusFalha.
        f_.vStatusCode = e.falhaBusca999 || !motivo.isEmpty() ? 999 : f_.statusFalha(r);
        f_.vIdentificador = e.identificadorBusca;
        f_.exibirLog(e.falhaBusca + (motivo.isEmpty() ? r.texto : motivo), Qt::red);
        // Leaving by exception ends the chain in envia, which does not catch it, so no later step
        // runs.
        throw kv::Abort();
    }
}

// Posts the entity and looks for its code in the answer. Three endings: a code is stored and
// logged, a refusal is shown and logged with 999, and an exception notes the details on the form
// and aborts.
bool ViagemTrafegus::enviaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade)
{
    const CadastroTrafegus e = cadastroTrafegus(entidade);
    ChamadaRecurso c = chamadaTrafegus(recurso, e.progressoEnvio);
    c.metodo = QStringLiteral("POST");
    kv::Json corpo = kv::Json::object();
    // The object goes inside a one-element array under the entity's name, for example
    // {"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"..."}]}.
    corpo[e.membroEnvio] = kv::Json::array({e.objeto});
    c.corpoTexto = kv::jsonText(corpo);
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(api, c, r, &endereco, &enviado);
        if (e.logAntes)
            f_.gravaLogIntegracao(recurso, 0, e.identificadorEnvio, r.texto, enviado, e.chaveLog, r.status, api);
        const QString codigo = codigoResposta(r, e.codigoEnvio, false);
        if (!codigo.isEmpty()) {
            // The code is stored before success is announced, so a failed write ends in the catch
            // block without the green message.
            if (e.grava)
                e.grava(codigo);
            f_.exibirLog(e.textoEnviado, Qt::darkGreen);
            if (!e.logAntes)
                f_.gravaLogIntegracao(recurso, 0, e.identificadorEnvio, r.texto, enviado, e.chaveLog, r.status, api);
        } else {
            // For vehicle and driver this throws when the answer has no "error" array; then
            // neither vErro nor the refusal's row below is reached, and the catch block aborts.
            f_.exibirLog(QStringLiteral("Falha! ") + erroResposta(r, e.erroEmArray), Qt::red);
            if (e.marcaErro)
                f_.vErro = true;
            // 999 replaces the real status, so a refusal that came with a 200 is still recorded as
            // a failure.
            f_.gravaLogIntegracao(recurso, 0, e.identificadorEnvio, r.texto, enviado, e.chaveLogRecusa, 999, api);
        }
        return true;
    } catch (const std::exception &) {
        // Status, sent text and identifier are left on the form before the abort, since this block
        // writes no log row itself.
        f_.vStatusCode = f_.statusFalha(r);
        f_.vJsonEnvio = enviado;
        f_.vIdentificador = e.identificadorEnvio;
        f_.exibirLog(e.falhaEnvio + r.texto, Qt::red);
        throw kv::Abort();
    }
}

// Sends the bare object with PUT to the entity's own address. Unlike the lookup and the send, it
// decides by the status and not by the presence of a code.
bool ViagemTrafegus::atualizaTrafegus(double api, const QString &recurso, EntidadeTrafegus entidade)
{
    const CadastroTrafegus e = cadastroTrafegus(entidade);
    ChamadaRecurso c = chamadaTrafegus(recurso, e.progressoAtualiza);
    c.metodo = QStringLiteral("PUT");
    c.sufixo = kv::percentEncode(e.chaveAtualiza);
    c.corpoTexto = kv::jsonText(e.objeto);
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(api, c, r, &endereco, &enviado);
        // Any status other than 200 ends here with true: no code is stored, and this method shows
        // no message and writes no row.
        if (r.status != 200)
            return true;
        if (e.repeteProgresso)
            f_.exibirLog(e.progressoAtualiza, Qt::black);
        const QString codigo = codigoResposta(r, "codigo", e.atualizaNoTopo);
        // The code is optional in an update's answer; without one the stored code stays and the
        // row is still logged.
        if (!codigo.isEmpty() && e.grava)
            e.grava(codigo);
        f_.gravaLogIntegracao(recurso, 1, e.identificadorAtualiza, r.texto, enviado, e.chaveLogAtualiza, r.status, api);
        return true;
    } catch (const std::exception &) {
        f_.vStatusCode = f_.statusFalha(r);
        f_.exibirLog(e.falhaAtualiza + r.texto, Qt::red);
        throw kv::Abort();
    }
}

// This and the next ten methods only choose the entity; the behaviour comes from its record in
// cadastroTrafegus and from the three shared methods above.
bool ViagemTrafegus::BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso)
{
    return buscaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Veiculo);
}
bool ViagemTrafegus::EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso)
{
    return enviaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Veiculo);
}
bool ViagemTrafegus::AtualizarVeiculo(double AIdAPI, const QString &ARecurso)
{
    return atualizaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Veiculo);
}
bool ViagemTrafegus::BuscarMotorista(double AIdAPI, const QString &ARecurso)
{
    return buscaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Motorista);
}
bool ViagemTrafegus::EnviarMotorista(double AIdAPI, const QString &ARecurso)
{
    return enviaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Motorista);
}
bool ViagemTrafegus::AtualizarMotorista(double AIdAPI, const QString &ARecurso)
{
    return atualizaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Motorista);
}
bool ViagemTrafegus::BuscarAjudante(double AIdAPI, const QString &ARecurso)
{
    return buscaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Ajudante);
}
bool ViagemTrafegus::EnviarAjudante(double AIdAPI, const QString &ARecurso)
{
    return enviaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Ajudante);
}
bool ViagemTrafegus::AtualizarAjudante(double AIdAPI, const QString &ARecurso)
{
    return atualizaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Ajudante);
}
// The carrier has a lookup and a send but no update, which is why its record leaves the update
// fields at their defaults.
bool ViagemTrafegus::BuscarTransportador(double AIdAPI, const QString &ARecurso)
{
    return buscaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Transportador);
}
bool ViagemTrafegus::EnviarTransportador(double AIdAPI, const QString &ARecurso)
{
    return enviaTrafegus(AIdAPI, ARecurso, EntidadeTrafegus::Transportador);
}

// Creates the trip. Only an answer with a cod_viagem moves the load to state 1; a refusal or a
// failure leaves state and trip id as they were.
bool ViagemTrafegus::InserirViagem(double AIdAPI, const QString &ARecurso)
{
    ChamadaRecurso c = chamadaTrafegus(ARecurso, QStringLiteral("Enviando Viagem"));
    c.metodo = QStringLiteral("POST");
    c.corpoTexto = documentoViagemTrafegus();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + f_.romaneioTexto();
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(AIdAPI, c, r, &endereco, &enviado);
        const QString viagem = codigoResposta(r, "cod_viagem", false);
        if (!viagem.isEmpty()) {
            // Set before the transaction because the log row written inside it takes its status
            // from vStatusCode.
            f_.vStatusCode = r.status;
            // Trip id, state 1 and log row are stored together. The later status changes address
            // the trip by this id, so state 1 without it would leave nothing to make effective or
            // cancel.
            f_.gravaEstadoComLog(1, &viagem, [&] {
                f_.gravaLogIntegracao(ARecurso, 0, identificador, r.texto, enviado, f_.romaneioTexto(), f_.vStatusCode,
                                      AIdAPI);
            });
            f_.exibirLog(QStringLiteral("Viagem enviado com sucesso!"), Qt::darkGreen);
        } else {
            f_.exibirLog(erroResposta(r, true), Qt::red);
            // Stops envia before AtualizarViagem, which would otherwise run for a trip that was
            // not created.
            f_.vErro = true;
            f_.gravaLogIntegracao(ARecurso, 0, identificador, r.texto, enviado, f_.romaneioTexto(), 999, AIdAPI);
        }
        return true;
    } catch (const std::exception &) {
        f_.vStatusCode = f_.statusFalha(r);
        // Taken from the request and not from enviado, which may still be empty if the call failed
        // early.
        f_.vJsonEnvio = c.corpoTexto;
        f_.vIdentificador = identificador;
        f_.exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + r.texto
                         + QStringLiteral(", verique no console de integração"),
                     Qt::red);
        throw kv::Abort();
    }
}

// Makes the trip effective or cancels it. The two differ in body, texts and resulting state:
// id_novo_status 1 leads to our state 2, and id_novo_status 2 leads to our state 3.
bool ViagemTrafegus::mudaStatusViagemTrafegus(double api, const QString &recurso, bool cancela)
{
    // Read again because InserirViagem may have written id_viagem_trafegus a moment ago in the
    // same chain; the rows opened earlier would not show it.
    f_.abreCarga(f_.Q_Romaneio);
    ChamadaRecurso c =
        chamadaTrafegus(recurso, cancela ? QStringLiteral("CancelarViagem") : QStringLiteral("Efetivando Viagem"));
    c.metodo = QStringLiteral("PUT");
    const QString viagem = primeira(f_.Q_Romaneio, "id_viagem_trafegus");
    // Fills the :id_viagem marker of the resource. A load without a trip id sends 0, so the marker
    // is not replaced by nothing.
    c.marcadores = {{QStringLiteral(":id_viagem"), viagem.isEmpty() ? QStringLiteral("0") : viagem}};
    c.corpoTexto = cancela ? QStringLiteral(R"( {"status_viagem": {"id_novo_status": 2}})")
                           : QStringLiteral(R"( {"status_viagem": {"id_novo_status": 1}})");
    const QString identificador = cancela ? QStringLiteral("Cancelamento viagem") : QStringLiteral("Efetivando viagem");
    RespostaRecurso r;
    QString endereco, enviado;
    try {
        f_.chamaSemTeste(api, c, r, &endereco, &enviado);
        // Only 201 counts as done. Any other status, 200 included, shows the answer in red and
        // leaves the state unchanged.
        if (r.status == 201) {
            f_.vStatusCode = 201;
            // The null id keeps the stored trip id: after state 2 it is still needed to cancel the
            // trip.
            f_.gravaEstadoComLog(cancela ? 3 : 2, nullptr, [&] {
                f_.gravaLogIntegracao(recurso, 0, identificador, r.texto, enviado, f_.romaneioTexto(), 201, api);
            });
            f_.exibirLog(cancela ? QStringLiteral("Viagem Cancelada com sucesso!")
                                 : QStringLiteral("Viagem Efetivada com sucesso!"),
                         Qt::darkGreen);
            return true;
        }
        f_.exibirLog(r.texto, Qt::red);
        // This row carries the answer's own status, where a refused send or trip creation is
        // logged with 999.
        if (!cancela)
            f_.gravaLogIntegracao(recurso, 0, identificador, r.texto, enviado, f_.romaneioTexto(), r.status, api);
        return true;
    } catch (const std::exception &) {
        f_.vStatusCode = f_.statusFalha(r);
        f_.vJsonEnvio = c.corpoTexto;
        f_.vIdentificador = identificador + QStringLiteral(" Pendente");
        f_.exibirLog((cancela ? QStringLiteral("Atenção! Falha no cancelamento da viagem - ")
                              : QStringLiteral("Atenção! Falha na efetivação da viagem - "))
                         + r.texto + QStringLiteral(", verique no console de integração"),
                     Qt::red);
        // Cancelling is the single step of its action, so there is no chain to break and false is
        // enough. Making the trip effective throws, like the other steps of envia.
        if (cancela)
            return false;
        throw kv::Abort();
    }
}

bool ViagemTrafegus::AtualizarViagem(double AIdAPI, const QString &ARecurso)
{
    return mudaStatusViagemTrafegus(AIdAPI, ARecurso, false);
}

bool ViagemTrafegus::CancelarViagem(double AIdAPI, const QString &ARecurso)
{
    return mudaStatusViagemTrafegus(AIdAPI, ARecurso, true);
}

// The full chain for a load: vehicle, driver, assistant if there is one, carrier, then the trip
// itself and its start. The entities come first, and the trip is created only if none of them set
// vErro or threw.
void ViagemTrafegus::envia(double api)
{
    // Each step only while nothing failed.
    bool ok = true;
    // A step is skipped after an earlier one returned false or set vErro. Both tests are needed,
    // since a refused send still returns true.
    auto passo = [&](bool (TF_IntegracaoMonitoramentoViagens::*op)(double, const QString &), const char *recurso) {
        if (ok && !f_.vErro)
            ok = (f_.*op)(api, QString::fromLatin1(recurso));
    };
    passo(&TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo");
    passo(&TF_IntegracaoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista");
    kv::Query *ajudante = f_.Q_BuscaAjudanteRomaneio;
    // Opened here because the next test needs its row; cadastroTrafegus then finds it active and
    // uses the same one.
    if (!ajudante->active())
        f_.abreCarga(ajudante);
    if (!ajudante->isEmpty() && ajudante->fieldByName(QStringLiteral("possui_entregador"))->asInteger() == 1) {
        // Only the first assistant goes to Trafegus: a load without one
        // (a second assistant only) goes on without that step.
        if (ajudante->fieldByName(QStringLiteral("cpf_cnpj_entregador"))->asString().trimmed().isEmpty()) {
            if (ok && !f_.vErro)
                f_.exibirLog(QStringLiteral("Romaneio sem primeiro ajudante informado, ajudante não enviado"),
                             destaque());
        } else {
            passo(&TF_IntegracaoMonitoramentoViagens::BuscarAjudante, "BuscarAjudante");
        }
    }
    passo(&TF_IntegracaoMonitoramentoViagens::BuscarTransportador, "BuscarTransportador");
    // Brings the load to state 1, and the next step to state 2. If only the next one fails, the
    // trip stays created at state 1 and Resolve can take it from there.
    passo(&TF_IntegracaoMonitoramentoViagens::InserirViagem, "InserirViagem");
    passo(&TF_IntegracaoMonitoramentoViagens::AtualizarViagem, "AtualizarViagem");
}

void ViagemTrafegus::resolve(double api, int estado)
{
    // State 1 is the only one with a step left: at 0 there is no trip yet, and 2 and 3 are reached
    // by finished steps.
    if (estado == 1)
        AtualizarViagem(api, QStringLiteral("AtualizarViagem"));
}

void ViagemTrafegus::cancela(double api, int estado)
{
    // Only a created or effective trip can be cancelled; at 0 there is none and at 3 it is already
    // cancelled, so both do nothing.
    if (estado == 1 || estado == 2)
        CancelarViagem(api, QStringLiteral("cancelarViagem"));
}

// The form's Trafegus operations.

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso)
{
    // The form's methods hold no logic of their own. They exist as members of the form so that
    // envia and the records' envia pointer can call them by member pointer; trafegus_ must be set
    // before any of them runs.
    return trafegus_->BuscarVeiculoTrafegus(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso)
{
    // Reached from buscaTrafegus when the vehicle lookup brings no code, so one lookup can pass
    // through the form twice.
    return trafegus_->EnviarVeiculoTrafegus(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->AtualizarVeiculo(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->BuscarMotorista(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->EnviarMotorista(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->AtualizarMotorista(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->BuscarAjudante(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->EnviarAjudante(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->AtualizarAjudante(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->BuscarTransportador(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->EnviarTransportador(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const QString &ARecurso)
{
    // True also after a refusal; the caller has to look at vErro to know whether a trip was
    // created.
    return trafegus_->InserirViagem(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const QString &ARecurso)
{
    return trafegus_->AtualizarViagem(AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const QString &ARecurso)
{
    // The one Trafegus operation that reports a failed call by returning false; the others throw
    // kv::Abort. A refused cancel still returns true, so the result alone does not prove that the
    // trip was cancelled.
    return trafegus_->CancelarViagem(AIdAPI, ARecurso);
}
