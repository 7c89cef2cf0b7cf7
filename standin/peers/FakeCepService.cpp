/*
 * Answers SOAP calls from scripted data. The server hands each POST to answerFor, which has
 * leChamada pick the operation and arguments out of the body, records the call, and then wraps
 * either a fault or an address list in the shared envelope. The scripting methods and answerFor
 * use the same maps and lists, so each holds mutex_ while touching them, and answers can be
 * changed between calls.
 */
#include "standin/peers/FakeCepService.h"

#include "standin/peers/XmlText.h"

#include <QString>
#include <QXmlStreamReader>

namespace standin::peers {

namespace {

const char kEnvelopeStart[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">";
// Closes Body and Envelope, which kEnvelopeStart leaves open; whatever goes between the two must
// be balanced XML.
const char kEnvelopeEnd[] = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

// The array type states the item count, so two addresses give CepStruct[2] and an empty list gives
// CepStruct[0] with no item. Address fields are escaped but operacao is not; answerFor passes only
// the two names it has matched.
std::string resposta(const std::string &operacao, const std::vector<EnderecoCep> &lista)
{
    std::string s = kEnvelopeStart;
    s += "<NS1:" + operacao + "Response xmlns:NS1=\"urn:U_VQT-IVQTCep\">";
    s += "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[" + std::to_string(lista.size())
         + "]\" xmlns:NS2=\"urn:ActionWebService\">";
    for (const auto &e : lista)
        s += "<item xsi:type=\"NS2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">" + escapeXml(e.cod_munic)
             + "</cod_munic><cep xsi:type=\"xsd:string\">" + escapeXml(e.cep)
             + "</cep><endereco xsi:type=\"xsd:string\">" + escapeXml(e.endereco)
             + "</endereco><uf xsi:type=\"xsd:string\">" + escapeXml(e.uf) + "</uf><nome_munic xsi:type=\"xsd:string\">"
             + escapeXml(e.nome_munic) + "</nome_munic><bairro xsi:type=\"xsd:string\">" + escapeXml(e.bairro)
             + "</bairro></item>";
    s += "</return></NS1:" + operacao + "Response>";
    return s + kEnvelopeEnd;
}

std::string fault(const std::string &texto)
{
    return std::string(kEnvelopeStart) + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
           + escapeXml(texto) + "</faultstring></SOAP-ENV:Fault>" + kEnvelopeEnd;
}

// The operation element of the Body and its arguments.
ChamadaCep leChamada(const std::string &body)
{
    ChamadaCep c;
    QXmlStreamReader xml(QByteArray::fromStdString(body));
    // Depth of the current element, with -1 for a level not yet met. In a plain envelope Envelope
    // is 1, Body 2, the operation 3 and its arguments 4.
    int nivel = 0, nivelBody = -1, nivelOperacao = -1;
    std::string nome;
    // A parse error also ends the loop, so a malformed body yields what was read up to that point,
    // possibly an empty operation.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++nivel;
            // Names are compared without their prefix, so any prefix for Body will do. For an
            // argument, readElementText consumes the end tag, so the branch below never sees it
            // and nivel is lowered here; otherwise the next argument would count as depth 5 and be
            // missed.
            if (xml.name() == QLatin1String("Body"))
                nivelBody = nivel;
            else if (nivelBody > 0 && nivel == nivelBody + 1)
                c.operacao = xml.name().toString().toStdString(), nivelOperacao = nivel;
            else if (nivelOperacao > 0 && nivel == nivelOperacao + 1)
                c.argumentos[xml.name().toString().toStdString()] =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString(),
                --nivel;
        } else if (xml.isEndElement()) {
            --nivel;
        }
    }
    return c;
}

// Turns "01310-100" into "01310100", the form used as key in ceps_.
std::string digits(const std::string &s)
{
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

} // namespace

FakeCepService::FakeCepService()
{
    // The handler keeps this, so the object must stay in place while serving. server_ is the last
    // member declared and hence the first destroyed, ahead of the data the handler uses.
    server_.respond("POST", "/soap/IVQTCep", [this](const Request &r) { return answerFor(r); });
}

void FakeCepService::cep(const std::string &cep, const std::vector<EnderecoCep> &enderecos)
{
    std::lock_guard lock(mutex_);
    ceps_[digits(cep)] = enderecos;
}

void FakeCepService::pesquisa(const std::vector<EnderecoCep> &enderecos)
{
    // One list serves every ConsultaEndereco, whatever its arguments.
    std::lock_guard lock(mutex_);
    pesquisa_ = enderecos;
}

void FakeCepService::falha(const std::string &texto)
{
    std::lock_guard lock(mutex_);
    falha_ = texto;
}

std::vector<ChamadaCep> FakeCepService::chamadas() const
{
    std::lock_guard lock(mutex_);
    return chamadas_;
}

Answer FakeCepService::answerFor(const Request &request)
{
    ChamadaCep c = leChamada(request.body);
    c.soapAction = request.header("SOAPAction");
    std::lock_guard lock(mutex_);
    // Recorded before an answer is chosen, so calls that end in a fault are listed too.
    chamadas_.push_back(c);
    if (!falha_.empty())
        return Answer::xml(fault(falha_), 500);
    if (c.operacao == "ConsultaCep") {
        // The CEP is looked up exactly as sent, against keys of digits only. A missing argument
        // becomes an empty key in the local c, leaving the recorded copy unchanged.
        const auto it = ceps_.find(c.argumentos["cep"]);
        return Answer::xml(resposta(c.operacao, it == ceps_.end() ? std::vector<EnderecoCep>{} : it->second));
    }
    if (c.operacao == "ConsultaEndereco")
        return Answer::xml(resposta(c.operacao, pesquisa_));
    return Answer::xml(fault("Operação desconhecida: " + c.operacao), 500);
}

} // namespace standin::peers
