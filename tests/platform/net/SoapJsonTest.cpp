#include "platform/net/Json.h"
#include "platform/net/SoapClient.h"
#include "standin/peers/FakeServer.h"

#include <QDomDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using standin::peers::Answer;
using standin::peers::FakeServer;

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

const char *kAsmxNs = "http://tempuri.org/";

// Element children of an element, as (local name, text).
std::vector<std::pair<QString, QString>> children(const QDomElement &e)
{
    std::vector<std::pair<QString, QString>> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out.emplace_back(c.localName(), c.text());
    return out;
}

QDomElement parsedOperation(const std::string &body)
{
    static QDomDocument doc; // keeps the nodes alive for the caller
    doc = QDomDocument();
    EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(body), true)) << body;
    const QDomElement env = doc.documentElement();
    EXPECT_EQ(env.localName(), "Envelope");
    EXPECT_EQ(env.namespaceURI(), "http://schemas.xmlsoap.org/soap/envelope/");
    return env.firstChildElement().firstChildElement();
}

} // namespace

TEST(Soap, DocumentLiteralCallSendsItsActionAndReadsTheResult)
{
    FakeServer server;
    server.script("POST", "/Visilog/Service/VisiLog_Rotas_PRO_WS.asmx",
                  Answer::xml(R"(<?xml version="1.0" encoding="utf-8"?>
<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>
<getRotasPerResponse xmlns="http://tempuri.org/"><getRotasPerResult>T;[{"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R&amp;1"}]</getRotasPerResult></getRotasPerResponse>
</soap:Body></soap:Envelope>)"));
    kv::SoapCall call;
    call.endpoint = q(server.url("/Visilog/Service/VisiLog_Rotas_PRO_WS.asmx"));
    call.ns = kAsmxNs;
    call.operation = "getRotasPer";
    call.soapAction = QString(kAsmxNs) + "getRotasPer";
    call.params = {{"SeacAut", R"([{"AUT_CONTA":123,"AUT_SENHA":"s&<>é"}])"},
                   {"Lote", ""},
                   {"status", ""},
                   {"codRota", ""},
                   {"dateI", "01/03/2024"},
                   {"dateF", "31/03/2024"}};
    kv::HttpClient http;
    const kv::SoapResponse r = kv::callSoap(http, call);
    EXPECT_EQ(r.response().localName(), "getRotasPerResponse");
    EXPECT_EQ(r.resultText(), R"(T;[{"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R&1"}])");

    const auto req = server.lastRequest();
    EXPECT_EQ(req.header("SOAPAction"), "\"http://tempuri.org/getRotasPer\"");
    EXPECT_EQ(req.header("Content-Type"), "text/xml; charset=utf-8");
    const QDomElement op = parsedOperation(req.body);
    EXPECT_EQ(op.localName(), "getRotasPer");
    EXPECT_EQ(op.namespaceURI(), kAsmxNs);
    const auto params = children(op);
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[0].first, "SeacAut");
    EXPECT_EQ(params[0].second, R"([{"AUT_CONTA":123,"AUT_SENHA":"s&<>é"}])");
    EXPECT_EQ(params[4], std::make_pair(QString("dateI"), QString("01/03/2024")));
    for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        EXPECT_EQ(c.namespaceURI(), kAsmxNs) << c.localName().toStdString();
}

// rpc/encoded answers may carry their structs as multiRef elements.
TEST(Soap, RpcEncodedCallWritesTypedArgumentsAndResolvesReferences)
{
    FakeServer server;
    server.script("POST", "/soap/IVQTCep", Answer::xml(R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">
<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
<NS1:ConsultaCepResponse xmlns:NS1="urn:U_VQT-IVQTCep"><return href="#1"/></NS1:ConsultaCepResponse>
<NS2:CepStructArray id="1" xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="NS2:CepStruct[2]" xmlns:NS2="urn:ActionWebService">
<item href="#2"/><item><cod_munic>4106902</cod_munic><cep>80010000</cep><endereco>Rua B &amp; C</endereco><uf>PR</uf><nome_munic>Curitiba</nome_munic><bairro xsi:nil="true"/></item>
</NS2:CepStructArray>
<NS2:CepStruct id="2" xsi:type="NS2:CepStruct" xmlns:NS2="urn:ActionWebService"><cod_munic>3550308</cod_munic><cep>01001000</cep><endereco>Praça da Sé</endereco><uf>SP</uf><nome_munic>São Paulo</nome_munic><bairro>Sé</bairro></NS2:CepStruct>
</SOAP-ENV:Body></SOAP-ENV:Envelope>)"));
    kv::SoapCall call;
    call.endpoint = q(server.url("/soap/IVQTCep"));
    call.ns = "urn:U_VQT-IVQTCep";
    call.operation = "ConsultaEndereco";
    call.soapAction = "urn:U_VQT-IVQTCep#ConsultaEndereco";
    call.style = kv::SoapStyle::RpcEncoded;
    call.params = {{"pHashAut", "ABCDEF"}, {"endereco", "Praça <1> & 2"}, {"limit", 30}, {"pInfo", QVariant()}};
    kv::HttpClient http;
    const kv::SoapResponse r = kv::callSoap(http, call);
    const auto items = r.items(r.result());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(r.field(items[0], "endereco"), "Praça da Sé");
    EXPECT_EQ(r.field(items[0], "cep"), "01001000");
    EXPECT_EQ(r.field(items[1], "endereco"), "Rua B & C");
    EXPECT_EQ(r.field(items[1], "bairro"), "");
    EXPECT_EQ(r.field(items[1], "missing"), "");

    const auto req = server.lastRequest();
    EXPECT_EQ(req.header("SOAPAction"), "\"urn:U_VQT-IVQTCep#ConsultaEndereco\"");
    const QDomElement op = parsedOperation(req.body);
    EXPECT_EQ(op.localName(), "ConsultaEndereco");
    EXPECT_EQ(op.namespaceURI(), "urn:U_VQT-IVQTCep");
    const auto params = children(op);
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[1].second, "Praça <1> & 2");
    const QString xsi = "http://www.w3.org/2001/XMLSchema-instance";
    QDomElement limit = op.firstChildElement("limit");
    EXPECT_EQ(limit.attributeNS(xsi, "type"), "xsd:int");
    EXPECT_EQ(limit.text(), "30");
    EXPECT_EQ(op.firstChildElement("pHashAut").attributeNS(xsi, "type"), "xsd:string");
    EXPECT_EQ(op.firstChildElement("pInfo").attributeNS(xsi, "nil"), "true");
    EXPECT_TRUE(limit.namespaceURI().isEmpty());
}

TEST(Soap, FaultsAndBrokenAnswersThrow)
{
    FakeServer server;
    kv::HttpClient http;
    kv::SoapCall call;
    call.endpoint = q(server.url("/ws"));
    call.ns = kAsmxNs;
    call.operation = "getRotasPer";
    call.soapAction = "x";

    server.script(
        "POST", "/ws",
        Answer::xml(
            R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Usuário inválido</faultstring><detail>d</detail></soap:Fault></soap:Body></soap:Envelope>)",
            500));
    try {
        kv::callSoap(http, call);
        FAIL();
    } catch (const kv::SoapFault &f) {
        EXPECT_EQ(f.code(), "soap:Server");
        EXPECT_EQ(f.text(), "Usuário inválido");
        EXPECT_EQ(QString::fromStdString(f.what()), "Usuário inválido");
    }
    struct Case {
        int status;
        std::string body;
    };
    for (const Case &c :
         {Case{500, "Internal error"}, Case{404, "<html/>"}, Case{200, "not xml"}, Case{200, "<a/>"},
          Case{200, R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body/></s:Envelope>)"}}) {
        server.script("POST", "/ws", Answer::xml(c.body, c.status));
        try {
            kv::callSoap(http, call);
            FAIL() << c.body;
        } catch (const kv::SoapError &e) {
            EXPECT_EQ(e.status(), c.status) << c.body;
        }
    }
    // Text that XML cannot carry is refused before anything is sent.
    server.clearRequests();
    call.params = {{"x", QString("a") + QChar(1)}};
    EXPECT_THROW(kv::callSoap(http, call), kv::SoapError);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(Json, WriterKeepsOrderAndWritesStringsUnlessTold)
{
    const QByteArray body = kv::JsonObjectWriter()
                                .add("operationCode", "OP")
                                .add("userCode", "usuário")
                                .add("uuid", "1234")
                                .addNumber("peso", 12.5)
                                .addInteger("AUT_CONTA", 123)
                                .addBool("ativo", false)
                                .addNull("obs")
                                .addJson("itens", kv::Json::array({kv::Json::object({{"b", "1"}, {"a", "2"}})}))
                                .add("userCode", "outro")
                                .bytes();
    EXPECT_EQ(
        body.toStdString(),
        R"({"operationCode":"OP","userCode":"outro","uuid":"1234","peso":12.5,"AUT_CONTA":123,"ativo":false,"obs":null,"itens":[{"b":"1","a":"2"}]})");

    EXPECT_FALSE(kv::parseJson(QByteArray("{\"a\":")).has_value());
    EXPECT_FALSE(kv::parseJson(QByteArray("")).has_value());
    const auto v = kv::parseJson(QString::fromUtf8(R"({"s":"Sé","n":5,"b":true,"z":null})"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(kv::scalarText((*v)["s"]), "Sé");
    EXPECT_EQ(kv::scalarText((*v)["n"]), "5");
    EXPECT_EQ(kv::scalarText((*v)["b"]), "true");
    EXPECT_EQ(kv::scalarText((*v)["z"]), "null");
}

TEST(Json, IsoDateTimeCarriesMillisecondsAndOffset)
{
    // The tests run in America/Sao_Paulo (UTC-3 in 2024).
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 20, 30, 45));
    EXPECT_EQ(kv::isoDateTime(local), "2024-03-01T10:20:30.045-03:00");
    const QDateTime utc(QDate(2024, 3, 1), QTime(13, 0), QTimeZone::utc());
    EXPECT_EQ(kv::isoDateTime(utc), "2024-03-01T10:00:00.000-03:00");
}

// Arrays and objects nested deeper than the bound are no JSON: refused before
// anything is built. Brackets inside strings are text.
TEST(Json, NestingBeyondTheBoundIsRefused)
{
    const auto nested = [](int depth, const std::string &open, const std::string &close) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += open;
        for (int i = 0; i < depth; ++i)
            s += close;
        return s;
    };
    const int bound = kv::kMaxJsonDepth;
    const struct {
        const char *name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"arrays at the bound", nested(bound, "[", "]"), true},
        {"arrays past the bound", nested(bound + 1, "[", "]"), false},
        {"objects at the bound", nested(bound, "{\"a\":", "}").insert(5 * bound, "1"), true},
        {"objects past the bound", nested(bound + 1, "{\"a\":", "}").insert(5 * (bound + 1), "1"), false},
        {"100,000 levels then a member", "{\"a\":" + nested(100000, "[", "]") + ",\"b\":1}", false},
        {"brackets in strings",
         "{\"s\":\"" + std::string(1000, '[') + "\",\"t\":\"\\\"" + std::string(1000, '{') + "\"}", true},
        {"escaped quote keeps the string open", "[\"\\\"" + std::string(300, '[') + "\"]", true},
        {"unbalanced closers", std::string(300, ']') + nested(300, "[", "]"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = kv::parseJson(QByteArray::fromStdString(c.text));
        EXPECT_EQ(v.has_value(), c.accepted);
        // The deepest accepted value is written and read back alike.
        if (v) {
            EXPECT_EQ(kv::jsonBytes(*kv::parseJson(kv::jsonBytes(*v))), kv::jsonBytes(*v));
        }
    }
}

// An answer nesting elements deeper than the bound is refused by a streaming
// pass before the document is built (the builder's time grows with the square
// of the depth, beyond the call's timeout).
TEST(Soap, AnswersNestedBeyondTheBoundAreRefusedBeforeTheDocumentIsBuilt)
{
    const auto answer = [](int depth) {
        // Envelope, Body and the answer element are three levels.
        QByteArray inner;
        for (int i = 3; i < depth; ++i)
            inner += "<a>";
        inner += "x";
        for (int i = 3; i < depth; ++i)
            inner += "</a>";
        return R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><R>)" + inner
               + "</R></soap:Body></soap:Envelope>";
    };
    const struct {
        const char *name;
        QByteArray xml;
        int status;
        bool accepted;
        const char *error;
    } cases[] = {
        {"at the bound", answer(kv::kMaxSoapDepth), 200, true, ""},
        {"past the bound", answer(kv::kMaxSoapDepth + 1), 200, false, "aninhados em mais de 256"},
        {"100,000 levels", answer(100000), 200, false, "aninhados em mais de 256"},
        {"past the bound, HTTP error", answer(kv::kMaxSoapDepth + 1), 500, false, "Erro HTTP 500"},
        {"broken, shallow", "<soap:Envelope><a>", 200, false, "Resposta SOAP inválida"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const kv::SoapResponse r = kv::SoapResponse::parse(c.xml, c.status);
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(r.response().localName(), "R");
        } catch (const kv::SoapError &e) {
            EXPECT_FALSE(c.accepted) << e.what();
            EXPECT_EQ(e.status(), c.status);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.error))) << e.what();
        }
    }
}
