/*
 * Checks SOAP calls and JSON text from both ends: what is sent and what is made of the answer. The
 * call tests script an answer on a FakeServer, send through kv::callSoap() and parse the recorded
 * request again with parsedOperation(). The tests of bounds and references skip the network and
 * hand bytes straight to kv::SoapResponse::parse(). Their inputs are mostly computed from the kv
 * limits, while the expected messages are literal texts, some with the limit's number in them.
 * Tables of cases run under SCOPED_TRACE, so a failure names its case.
 */
#include "platform/net/Json.h"
#include "platform/net/SoapClient.h"
#include "standin/peers/FakeServer.h"

#include <QDomDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using standin::peers::Answer;
using standin::peers::FakeServer;

namespace {

// Decodes as UTF-8, which is how QString::fromStdString reads its input.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Serves both as the namespace sent and as the one expected back, so the trailing slash matters:
// the SOAPAction is this text with the operation name appended.
const char *kAsmxNs = "http://tempuri.org/";

// Element children of an element, as (local name, text).
std::vector<std::pair<QString, QString>> children(const QDomElement &e)
{
    // localName() is filled only when the document was parsed with namespace processing, as
    // parsedOperation() does; otherwise the names here would be null.
    std::vector<std::pair<QString, QString>> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out.emplace_back(c.localName(), c.text());
    return out;
}

// Checks the envelope of a recorded request and returns its operation element. The document is
// shared by all calls and replaced by the next one, so finish with one returned element before
// asking for another.
QDomElement parsedOperation(const std::string &body)
{
    static QDomDocument doc; // keeps the nodes alive for the caller
    doc = QDomDocument();
    // The true turns on namespace processing, which the localName() and namespaceURI() checks
    // depend on. EXPECT is used because ASSERT needs a function returning void; after a failed
    // parse the null elements simply lead to a null result.
    EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(body), true)) << body;
    const QDomElement env = doc.documentElement();
    EXPECT_EQ(env.localName(), "Envelope");
    EXPECT_EQ(env.namespaceURI(), "http://schemas.xmlsoap.org/soap/envelope/");
    // Takes the Envelope's first child as the Body and that one's first child as the operation. A
    // request with a Header ahead of the Body would yield the Header's child instead.
    return env.firstChildElement().firstChildElement();
}

} // namespace

TEST(Soap, DocumentLiteralCallSendsItsActionAndReadsTheResult)
{
    FakeServer server;
    // The result text holds an escaped ampersand, so a correct read turns R&amp;1 into R&1. The
    // quotes and brackets around it are plain text to XML and must come through unchanged.
    server.script("POST", "/Visilog/Service/VisiLog_Rotas_PRO_WS.asmx",
                  Answer::xml(R"(<?xml version="1.0" encoding="utf-8"?>
<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>
<getRotasPerResponse xmlns="http://tempuri.org/"><getRotasPerResult>T;[{"ROT_PLACA":"ABC-1234","ROT_CODROTA":"R&amp;1"}]</getRotasPerResult></getRotasPerResponse>
</soap:Body></soap:Envelope>)"));
    kv::SoapCall call;
    call.endpoint = q(server.url("/Visilog/Service/VisiLog_Rotas_PRO_WS.asmx"));
    // No style is set on this call, so it exercises the default one; the rpc test below sets its
    // style explicitly.
    call.ns = kAsmxNs;
    call.operation = "getRotasPer";
    call.soapAction = QString(kAsmxNs) + "getRotasPer";
    // The password carries the characters XML must escape plus a non-ASCII letter. The three empty
    // values must still be sent as elements, which the count of six below checks.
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
    // The header value includes its own double quotes around the action.
    EXPECT_EQ(req.header("SOAPAction"), "\"http://tempuri.org/getRotasPer\"");
    EXPECT_EQ(req.header("Content-Type"), "text/xml; charset=utf-8");
    const QDomElement op = parsedOperation(req.body);
    EXPECT_EQ(op.localName(), "getRotasPer");
    EXPECT_EQ(op.namespaceURI(), kAsmxNs);
    const auto params = children(op);
    // ASSERT stops the test here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[0].first, "SeacAut");
    EXPECT_EQ(params[0].second, R"([{"AUT_CONTA":123,"AUT_SENHA":"s&<>é"}])");
    EXPECT_EQ(params[4], std::make_pair(QString("dateI"), QString("01/03/2024")));
    // In this style the parameters themselves must be in the operation's namespace, not just the
    // operation; the rpc test expects the opposite.
    for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        EXPECT_EQ(c.namespaceURI(), kAsmxNs) << c.localName().toStdString();
}

// rpc/encoded answers may carry their structs as multiRef elements.
TEST(Soap, RpcEncodedCallWritesTypedArgumentsAndResolvesReferences)
{
    FakeServer server;
    // The result is reached through two hops: return points to #1, the array, whose first item
    // points to #2, a struct placed after the array. The second item is written inline, so both
    // forms are met in one list.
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
    // Each value picks a different encoding: text becomes xsd:string, the integer 30 becomes
    // xsd:int, and an invalid QVariant becomes an element marked xsi:nil.
    call.params = {{"pHashAut", "ABCDEF"}, {"endereco", "Praça <1> & 2"}, {"limit", 30}, {"pInfo", QVariant()}};
    kv::HttpClient http;
    const kv::SoapResponse r = kv::callSoap(http, call);
    // The order is that of the array's items, not of the structs in the document: the referenced
    // struct comes first although it stands last in the Body.
    const auto items = r.items(r.result());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(r.field(items[0], "endereco"), "Praça da Sé");
    EXPECT_EQ(r.field(items[0], "cep"), "01001000");
    EXPECT_EQ(r.field(items[1], "endereco"), "Rua B & C");
    // A nil field and one that is absent both read as empty text, so a caller of field() cannot
    // tell them apart.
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
    // Arguments of an rpc call are unqualified: only the operation element has the namespace.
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

    // The fault arrives with status 500, so the body has to be looked at before the status is
    // reported; otherwise the caller would lose the code and text of the fault.
    server.script(
        "POST", "/ws",
        Answer::xml(
            R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Usuário inválido</faultstring><detail>d</detail></soap:Fault></soap:Body></soap:Envelope>)",
            500));
    try {
        kv::callSoap(http, call);
        // Reached only if the call did not throw; FAIL() then records the failure and leaves the
        // test.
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
    // Two HTTP errors, then three answers of status 200 that are unusable: no XML, XML with
    // another root, and an envelope whose Body is empty.
    for (const Case &c :
         {Case{500, "Internal error"}, Case{404, "<html/>"}, Case{200, "not xml"}, Case{200, "<a/>"},
          Case{200, R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body/></s:Envelope>)"}}) {
        server.script("POST", "/ws", Answer::xml(c.body, c.status));
        try {
            kv::callSoap(http, call);
            FAIL() << c.body;
        } catch (const kv::SoapError &e) {
            // The error keeps the HTTP status even when that was 200 and only the content was
            // wrong.
            EXPECT_EQ(e.status(), c.status) << c.body;
        }
    }
    // Text that XML cannot carry is refused before anything is sent.
    server.clearRequests();
    // U+0001 cannot appear in XML 1.0, not even as a character reference, so escaping is no way
    // out.
    call.params = {{"x", QString("a") + QChar(1)}};
    EXPECT_THROW(kv::callSoap(http, call), kv::SoapError);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(Json, WriterKeepsOrderAndWritesStringsUnlessTold)
{
    // userCode is added twice: the later value replaces the first but stays in its place, second
    // in the output. The nested object keeps b before a, so keys are not sorted there either.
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

    // Truncated text and empty text both give no value rather than an exception or a null value.
    EXPECT_FALSE(kv::parseJson(QByteArray("{\"a\":")).has_value());
    EXPECT_FALSE(kv::parseJson(QByteArray("")).has_value());
    const auto v = kv::parseJson(QString::fromUtf8(R"({"s":"Sé","n":5,"b":true,"z":null})"));
    ASSERT_TRUE(v.has_value());
    // A string comes back without quotes, while a number, a boolean and null come back as their
    // JSON spelling; null is therefore the text "null", not empty text.
    EXPECT_EQ(kv::scalarText((*v)["s"]), "Sé");
    EXPECT_EQ(kv::scalarText((*v)["n"]), "5");
    EXPECT_EQ(kv::scalarText((*v)["b"]), "true");
    EXPECT_EQ(kv::scalarText((*v)["z"]), "null");
}

TEST(Json, IsoDateTimeCarriesMillisecondsAndOffset)
{
    // The tests run in America/Sao_Paulo (UTC-3 in 2024).
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 20, 30, 45));
    // The 45 milliseconds are padded to three digits, .045.
    EXPECT_EQ(kv::isoDateTime(local), "2024-03-01T10:20:30.045-03:00");
    const QDateTime utc(QDate(2024, 3, 1), QTime(13, 0), QTimeZone::utc());
    // A UTC time is converted to local time before it is written: 13:00 UTC becomes 10:00 with
    // offset -03:00. The milliseconds are written even when zero.
    EXPECT_EQ(kv::isoDateTime(utc), "2024-03-01T10:00:00.000-03:00");
}

// Arrays and objects nested deeper than the bound are no JSON: refused before
// anything is built. Brackets inside strings are text.
TEST(Json, NestingBeyondTheBoundIsRefused)
{
    // Writes all openers and then all closers, with nothing between them. That is complete for
    // arrays, as the innermost is just empty, but objects still need a value inserted in the
    // middle.
    const auto nested = [](int depth, const std::string &open, const std::string &close) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += open;
        for (int i = 0; i < depth; ++i)
            s += close;
        return s;
    };
    const int bound = kv::kMaxJsonDepth;
    // The opener {"a": is five characters long, so offset 5 * depth falls right after the last
    // one: at depth 2, inserting 1 at offset 10 gives {"a":{"a":1}}. The string cases hold
    // brackets that must not count, also after an escaped quote. In the last case 300 closers come
    // first: a counter allowed to fall to -300 would only climb back to 0 over the openers that
    // follow.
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
            // Compares the written bytes instead of the values, so key order and number format are
            // covered too.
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
        // Counting starts at 3 for the levels already there: answer(5) puts two nested a elements
        // inside R, making five levels.
        for (int i = 3; i < depth; ++i)
            inner += "<a>";
        inner += "x";
        for (int i = 3; i < depth; ++i)
            inner += "</a>";
        return R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><R>)" + inner
               + "</R></soap:Body></soap:Envelope>";
    };
    // The past-the-bound answer appears twice, with status 200 and 500: with an HTTP error the
    // message names the status and not the nesting. The expected texts spell out 256, while the
    // inputs follow kMaxSoapDepth.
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
            // Both outcomes are checked: an input wrongly read fails here, and one wrongly refused
            // fails at the first check of the handler.
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(r.response().localName(), "R");
        } catch (const kv::SoapError &e) {
            EXPECT_FALSE(c.accepted) << e.what();
            EXPECT_EQ(e.status(), c.status);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.error))) << e.what();
        }
    }
}

namespace {

// Adds three elements and one attribute, the namespace declaration, around the content; the node
// arithmetic of the next test relies on exactly that.
QByteArray envelope(const QByteArray &inner)
{
    return R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><R>)" + inner
           + "</R></soap:Body></soap:Envelope>";
}

// Reserves the full size first, as some callers build tens of megabytes from four-byte pieces.
QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// An element of that many attributes a0="" a1="" ...
QByteArray attributes(int count, const char *prefix = "a")
{
    // A count of 2 gives <x a0="v" a1="v"/>. With the prefix xmlns:p the same loop writes
    // namespace declarations, xmlns:p0 and so on.
    QByteArray out = "<x";
    for (int i = 0; i < count; ++i)
        out += ' ' + QByteArray(prefix) + QByteArray::number(i) + "=\"v\"";
    return out + "/>";
}

} // namespace

// Answers whose size makes the document builder slow or large are refused
// from a first reading of their markup; answers within the bounds are read.
TEST(Soap, HostileAnswersAreRefusedBeforeTheDocumentIsBuilt)
{
    // Envelope, Body and R are three elements, and the Envelope has an attribute.
    const int free = kv::kMaxSoapNodes - 4 - kv::kSoapAttributeTableWeight;
    // An element with an attribute costs one node for itself, one for the attribute and a fixed
    // weight for having attributes at all. The Envelope pays that weight too, hence its
    // subtraction from free, which is what remains for the content.
    const int attributed = 2 + kv::kSoapAttributeTableWeight; // <a b="1"/>
    QByteArray namespaces;
    // The elements stay open, so every declaration is still in scope when the innermost is
    // reached, one more than the limit even without the Envelope's own.
    for (int i = 0; i < kv::kMaxSoapNamespacesInScope + 1; ++i)
        namespaces += "<n xmlns:p" + QByteArray::number(i) + "=\"urn:" + QByteArray::number(i) + "\">";
    QByteArray closers = repeated("</n>", kv::kMaxSoapNamespacesInScope + 1);
    // A bare <a/> costs one node, so free of them land on the bound and one more passes it; free /
    // attributed rounds down, staying within it. Each <a/>x costs two, so free / 2 + 1 pieces
    // always exceed free. The flat body is 7,864,320 times four bytes, 30 MiB: it breaks the node
    // limit as well, but the size must be what is reported. The largest accepted text makes the
    // whole answer exactly kMaxSoapAnswerBytes long. The last case has > and /> inside quoted
    // values, which must not end the tag.
    const struct {
        const char *name;
        QByteArray xml;
        const char *error; // empty: read
    } cases[] = {
        {"attributes at the bound", envelope(attributes(kv::kMaxSoapAttributes - 1)), ""},
        {"attributes past the bound", envelope(attributes(kv::kMaxSoapAttributes + 1)), "mais de 64 atributos"},
        {"20,000 attributes", envelope(attributes(20000)), "mais de 64 atributos"},
        {"20,000 namespace declarations", envelope(attributes(20000, "xmlns:p")), "espaços de nomes"},
        {"namespaces declared by nested elements", envelope(namespaces + closers), "espaços de nomes"},
        {"namespaces declared by siblings",
         envelope(repeated("<n xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><a:x b:y=\"1\"/></n>", 2000)), ""},
        {"nodes at the bound", envelope(repeated("<a/>", free)), ""},
        {"nodes past the bound", envelope(repeated("<a/>", free + 1)), "documento de mais de 100000 nós"},
        {"elements with attributes at the bound", envelope(repeated("<a b=\"1\"/>", free / attributed)), ""},
        {"elements with attributes past the bound", envelope(repeated("<a b=\"1\"/>", free / attributed + 1)),
         "documento de mais de 100000 nós"},
        {"text counted as nodes", envelope(repeated("<a/>x", free / 2 + 1)), "documento de mais de 100000 nós"},
        {"comments counted as nodes", envelope(repeated("<!---->", free + 1)), "documento de mais de 100000 nós"},
        {"a 30 MB flat body", envelope(repeated("<a/>", 30 * 1024 * 256)), "maior que 8 MiB"},
        {"text just under the size cap", envelope(QByteArray(int(kv::kMaxSoapAnswerBytes) - envelope({}).size(), 'x')),
         ""},
        {"text over the size cap", envelope(QByteArray(int(kv::kMaxSoapAnswerBytes), 'x')), "maior que 8 MiB"},
        {"document type declaration",
         R"(<!DOCTYPE e [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)" + envelope("&b;"),
         "declaração de tipo"},
        {"markup in comments, CDATA and values is text",
         envelope("<!--<a><a><a>--><![CDATA[<b c=\"1\" d=\"2\">]]><?p <a><a>?><c d='>' e=\"/>\"/>"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const kv::SoapResponse r = kv::SoapResponse::parse(c.xml, 200);
            // An empty expected error means the input should be read, so getting here with any
            // other text is a failure.
            EXPECT_STREQ(c.error, "");
            EXPECT_EQ(r.response().localName(), "R");
        } catch (const kv::SoapError &e) {
            EXPECT_STRNE(c.error, "") << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.error))) << e.what();
            // Every refusal shares this opening, and the reason checked above is found within the
            // same message.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Resposta SOAP inválida")) << e.what();
        }
    }
    // An HTTP error's body is not described, whatever it holds.
    try {
        kv::SoapResponse::parse(envelope(attributes(20000)), 502);
        FAIL();
    } catch (const kv::SoapError &e) {
        // Compared whole, unlike the messages above: nothing about the 20,000 attributes may be
        // added to the status.
        EXPECT_EQ(QString::fromUtf8(e.what()), "Erro HTTP 502");
        EXPECT_EQ(e.status(), 502);
    }
}

// UTF-16 answers are read, and held to the same bounds.
TEST(Soap, WideAnswersAreReadWithinTheSameBounds)
{
    // Puts a declaration and a byte order mark before the text, so the XML passed in must not have
    // a declaration of its own. The code units are copied in the machine's byte order, and the
    // mark FF FE announces little-endian.
    const auto utf16 = [](const QByteArray &xml) {
        const QString text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + QString::fromUtf8(xml);
        QByteArray out("\xFF\xFE", 2);
        out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        return out;
    };
    const kv::SoapResponse r = kv::SoapResponse::parse(utf16(envelope("<v>Sé</v>")), 200);
    EXPECT_EQ(r.resultText(), "Sé");
    try {
        // In UTF-16 every ASCII character has a zero byte beside it, so the limits hold here only
        // if the markup is scanned as decoded characters.
        kv::SoapResponse::parse(utf16(envelope(attributes(20000))), 200);
        FAIL();
    } catch (const kv::SoapError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("atributos")) << e.what();
    }
}

// multiRef references resolve to the first element of their id, the Body's
// before those beside it, in an answer of many items as in a small one.
TEST(Soap, ReferencesResolveInLargeArrays)
{
    const int count = 4000;
    QByteArray refs, multiRefs;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        refs += "<item href=\"#r" + n + "\"/>";
        multiRefs += "<multiRef id=\"r" + n + "\"><v>" + n + "</v></multiRef>";
    }
    // The list names r0 to r3999, then beside, which exists only after the Body, and twice, which
    // exists in both places with different text. All targets stand after the items that refer to
    // them.
    const QByteArray xml =
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><R><return href="#list"/></R>)"
        "<list id=\"list\">"
        + refs + "<item href=\"#beside\"/><item href=\"#twice\"/></list>" + multiRefs
        + "<multiRef id=\"twice\"><v>body</v></multiRef></soap:Body>"
          "<multiRef id=\"beside\"><v>envelope</v></multiRef><multiRef id=\"twice\"><v>envelope</v></multiRef>"
          "</soap:Envelope>";
    const kv::SoapResponse r = kv::SoapResponse::parse(xml, 200);
    const QList<QDomElement> items = r.items(r.result());
    // The 4000 numbered items plus the two special ones.
    ASSERT_EQ(items.size(), count + 2);
    EXPECT_EQ(r.field(items[0], "v"), "0");
    EXPECT_EQ(r.field(items[count - 1], "v"), QString::number(count - 1));
    EXPECT_EQ(r.field(items[count], "v"), "envelope");
    // Both elements with the id twice could answer; the one in the Body has to win.
    EXPECT_EQ(r.field(items[count + 1], "v"), "body");
    // The closing quote is part of the pattern, so only #r7 is replaced and not #r70 or #r700.
    const QByteArray missing = QByteArray(xml).replace("href=\"#r7\"", "href=\"#r-none\"");
    const kv::SoapResponse m = kv::SoapResponse::parse(missing, 200);
    // Parsing stays outside the check, so an answer with a dangling reference must still parse;
    // the error comes when the items are asked for.
    EXPECT_THROW(m.items(m.result()), kv::SoapError);
}
