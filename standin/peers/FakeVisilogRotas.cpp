/*
 * Answers SOAP posts as a small routes service, keeping what was asked for later inspection. A
 * request arriving on the server's thread is parsed into an operation and its arguments, recorded,
 * and then checked in a fixed order: scripted fault, operation name, authentication. The first
 * check that fails becomes a SOAP fault with status 500; otherwise the scripted text goes back,
 * escaped, inside the result element. The test's thread changes the script and reads the record
 * under the same mutex that the answering side holds.
 */
#include "standin/peers/FakeVisilogRotas.h"

#include "standin/peers/XmlText.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <nlohmann/json.hpp>

namespace standin::peers {

namespace {

const char kEnvelopeStart[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>";
const char kEnvelopeEnd[] = "</soap:Body></soap:Envelope>";

std::string resposta(const std::string &operacao, const std::string &resultado)
{
    return std::string(kEnvelopeStart) + "<" + operacao + "Response xmlns=\"http://tempuri.org/\"><" + operacao
           + "Result>" + escapeXml(resultado) + "</" + operacao + "Result></" + operacao + "Response>" + kEnvelopeEnd;
}

std::string fault(const std::string &texto)
{
    return std::string(kEnvelopeStart) + "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>"
           + escapeXml(texto) + "</faultstring><detail /></soap:Fault>" + kEnvelopeEnd;
}

// The operation element of the Body and its arguments.
ChamadaVisilog leChamada(const std::string &body)
{
    // Depth is counted by hand. In Envelope 1, Body 2, getRotasPer 3, SeacAut 4, the element one
    // below Body is the operation and those one below that are its arguments. Malformed XML ends
    // the loop, leaving whatever was read so far.
    ChamadaVisilog c;
    QXmlStreamReader xml(QByteArray::fromStdString(body));
    int nivel = 0, nivelBody = -1, nivelOperacao = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++nivel;
            if (xml.name() == QLatin1String("Body")) {
                nivelBody = nivel;
            } else if (nivelBody > 0 && nivel == nivelBody + 1) {
                c.operacao = xml.name().toString().toStdString();
                nivelOperacao = nivel;
            } else if (nivelOperacao > 0 && nivel == nivelOperacao + 1) {
                const std::string nome = xml.name().toString().toStdString();
                // readElementText also consumes the argument's end tag, so the end branch never
                // sees it. The level is lowered here instead; without that, the next argument
                // would count as 5 and be missed.
                c.argumentos[nome] = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
                --nivel;
            }
        } else if (xml.isEndElement()) {
            --nivel;
        }
    }
    return c;
}

} // namespace

FakeVisilogRotas::FakeVisilogRotas()
{
    server_.respond("POST", kCaminho, [this](const Request &r) { return answerFor(r); });
}

void FakeVisilogRotas::conta(long long conta, const std::string &local, const std::string &usuario,
                             const std::string &senha)
{
    std::lock_guard lock(mutex_);
    temConta_ = true;
    conta_ = conta;
    local_ = local;
    usuario_ = usuario;
    senha_ = senha;
}

void FakeVisilogRotas::rotas(const std::string &resultado)
{
    std::lock_guard lock(mutex_);
    rotas_ = resultado;
}

void FakeVisilogRotas::falha(const std::string &texto)
{
    std::lock_guard lock(mutex_);
    falha_ = texto;
}

std::vector<ChamadaVisilog> FakeVisilogRotas::chamadas() const
{
    std::lock_guard lock(mutex_);
    return chamadas_;
}

bool FakeVisilogRotas::autenticado(const std::string &seacAut) const
{
    // Reads the account without locking: answerFor already holds mutex_, which is not recursive.
    if (!temConta_)
        return true;
    // With exceptions off, unparsable text gives a discarded value, which is no array and so is
    // refused.
    const nlohmann::json aut = nlohmann::json::parse(seacAut, nullptr, false);
    if (!aut.is_array() || aut.size() != 1 || !aut[0].is_object())
        return false;
    const nlohmann::json &a = aut[0];
    const auto texto = [&a](const char *membro, const std::string &esperado) {
        return a.contains(membro) && a[membro].is_string() && a[membro].get<std::string>() == esperado;
    };
    // The JSON type counts too: an account sent as "123" in quotes is refused, even when conta_ is
    // 123.
    return a.contains("AUT_CONTA") && a["AUT_CONTA"].is_number_integer() && a["AUT_CONTA"].get<long long>() == conta_
           && texto("AUT_LOCAL", local_) && texto("AUT_USUARIO", usuario_) && texto("AUT_SENHA", senha_);
}

Answer FakeVisilogRotas::answerFor(const Request &request)
{
    ChamadaVisilog c = leChamada(request.body);
    c.soapAction = request.header("SOAPAction");
    std::lock_guard lock(mutex_);
    // Recorded before any check, so refused calls are listed as well.
    chamadas_.push_back(c);
    if (!falha_.empty())
        return Answer::xml(fault(falha_), 500);
    if (c.operacao != "getRotasPer")
        return Answer::xml(fault("Operação não disponível: " + c.operacao), 500);
    if (!autenticado(c.argumentos["SeacAut"]))
        return Answer::xml(fault("Usuário ou senha inválidos."), 500);
    return Answer::xml(resposta(c.operacao, rotas_));
}

} // namespace standin::peers
