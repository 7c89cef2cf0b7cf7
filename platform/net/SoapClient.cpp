#include "platform/net/SoapClient.h"

#include <QDateTime>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kv {

namespace {

constexpr QLatin1StringView kEnvNs("http://schemas.xmlsoap.org/soap/envelope/");
constexpr QLatin1StringView kEncNs("http://schemas.xmlsoap.org/soap/encoding/");
constexpr QLatin1StringView kXsdNs("http://www.w3.org/2001/XMLSchema");
constexpr QLatin1StringView kXsiNs("http://www.w3.org/2001/XMLSchema-instance");
constexpr QLatin1StringView kEnv12Ns("http://www.w3.org/2003/05/soap-envelope");

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

void checkXmlText(const QString &text)
{
    for (char32_t c : text.toUcs4())
        if (!isXmlChar(c))
            throw SoapError(QStringLiteral("Caractere inválido para XML no valor enviado"));
}

struct Typed {
    QString type; // xsd type without prefix
    QString text;
    bool nil = false;
};

Typed typed(const QVariant &v)
{
    if (v.isNull())
        return {QStringLiteral("string"), {}, true};
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return {QStringLiteral("boolean"), v.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar: return {QStringLiteral("int"), QString::number(v.toInt())};
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return {QStringLiteral("long"), QString::number(v.toLongLong())};
    case QMetaType::ULong:
    case QMetaType::ULongLong: return {QStringLiteral("unsignedLong"), QString::number(v.toULongLong())};
    case QMetaType::Double:
    case QMetaType::Float:
        return {QStringLiteral("double"), QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)};
    case QMetaType::QDateTime: return {QStringLiteral("dateTime"), v.toDateTime().toString(Qt::ISODateWithMs)};
    default: return {QStringLiteral("string"), v.toString()};
    }
}

QDomElement firstChildElement(const QDomNode &parent, const QString &localName = {})
{
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (localName.isEmpty() || e.localName() == localName || (e.localName().isEmpty() && e.tagName() == localName))
            return e;
    }
    return {};
}

bool isNil(const QDomElement &e)
{
    const QString nil = e.attributeNS(kXsiNs, QStringLiteral("nil"));
    return nil == u"true" || nil == u"1";
}

QString faultPart(const QDomElement &fault, const QString &name11, const QString &name12, const QString &inner12)
{
    QDomElement e = firstChildElement(fault, name11);
    if (!e.isNull())
        return e.text().trimmed();
    e = firstChildElement(fault, name12);
    if (e.isNull())
        return {};
    const QDomElement inner = firstChildElement(e, inner12);
    return (inner.isNull() ? e.text() : inner.text()).trimmed();
}

// True when no element of the text lies deeper than the limit, read as a
// stream before any document is built: the document builder's time grows with
// the square of the depth, and the call's timeout has ended by then. Text that
// is not well-formed is left to the builder, which names the fault.
bool nestsWithin(const QByteArray &xml, int limit)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limit)
                return false;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return true;
}

} // namespace

SoapFault::SoapFault(const QString &code, const QString &text, const QString &detail)
    : std::runtime_error((text.isEmpty() ? code : text).toStdString()), code_(code), text_(text), detail_(detail)
{}

SoapError::SoapError(const QString &text, int status) : std::runtime_error(text.toStdString()), status_(status) {}

QByteArray buildSoapEnvelope(const SoapCall &call)
{
    checkXmlText(call.ns);
    checkXmlText(call.operation);
    for (const auto &p : call.params) {
        checkXmlText(p.name);
        if (!p.value.isNull())
            checkXmlText(typed(p.value).text);
    }
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    const bool rpc = call.style == SoapStyle::RpcEncoded;
    const QString env = rpc ? QStringLiteral("SOAP-ENV") : QStringLiteral("soap");
    w.writeNamespace(kEnvNs, env);
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    if (rpc)
        w.writeNamespace(kEncNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvNs, QStringLiteral("Body"));
    if (rpc) {
        w.writeAttribute(kEnvNs, QStringLiteral("encodingStyle"), kEncNs);
        w.writeNamespace(call.ns, QStringLiteral("NS1"));
        w.writeStartElement(call.ns, call.operation);
        for (const auto &p : call.params) {
            const Typed t = typed(p.value);
            w.writeStartElement(p.name);
            if (t.nil)
                w.writeAttribute(kXsiNs, QStringLiteral("nil"), QStringLiteral("true"));
            else
                w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("xsd:") + t.type);
            w.writeCharacters(t.text);
            w.writeEndElement();
        }
        w.writeEndElement();
    } else {
        w.writeStartElement(call.operation);
        if (!call.ns.isEmpty())
            w.writeDefaultNamespace(call.ns);
        for (const auto &p : call.params) {
            const Typed t = typed(p.value);
            w.writeStartElement(call.ns, p.name);
            if (t.nil)
                w.writeAttribute(kXsiNs, QStringLiteral("nil"), QStringLiteral("true"));
            w.writeCharacters(t.text);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

SoapResponse SoapResponse::parse(const QByteArray &xml, int httpStatus)
{
    SoapResponse r;
    if (!nestsWithin(xml, kMaxSoapDepth)) {
        if (httpStatus != 200)
            throw SoapError(QStringLiteral("Erro HTTP %1").arg(httpStatus), httpStatus);
        throw SoapError(
            QStringLiteral("Resposta SOAP inválida: elementos aninhados em mais de %1 níveis").arg(kMaxSoapDepth),
            httpStatus);
    }
    QString error;
    if (!r.doc_.setContent(xml, true, &error)) {
        if (httpStatus != 200)
            throw SoapError(QStringLiteral("Erro HTTP %1").arg(httpStatus), httpStatus);
        throw SoapError(QStringLiteral("Resposta SOAP inválida: %1").arg(error), httpStatus);
    }
    const QDomElement envelope = r.doc_.documentElement();
    if (envelope.localName() != u"Envelope"
        || (envelope.namespaceURI() != kEnvNs && envelope.namespaceURI() != kEnv12Ns))
        throw SoapError(QStringLiteral("Resposta sem envelope SOAP"), httpStatus);
    r.body_ = firstChildElement(envelope, QStringLiteral("Body"));
    if (r.body_.isNull())
        throw SoapError(QStringLiteral("Resposta SOAP sem corpo"), httpStatus);
    const QDomElement first = firstChildElement(r.body_);
    if (!first.isNull() && first.localName() == u"Fault") {
        const QString code =
            faultPart(first, QStringLiteral("faultcode"), QStringLiteral("Code"), QStringLiteral("Value"));
        const QString text =
            faultPart(first, QStringLiteral("faultstring"), QStringLiteral("Reason"), QStringLiteral("Text"));
        QString detail = faultPart(first, QStringLiteral("detail"), QStringLiteral("Detail"), {});
        throw SoapFault(code, text, detail);
    }
    if (httpStatus != 200)
        throw SoapError(QStringLiteral("Erro HTTP %1").arg(httpStatus), httpStatus);
    if (first.isNull())
        throw SoapError(QStringLiteral("Resposta SOAP vazia"), httpStatus);
    r.response_ = first;
    return r;
}

QDomElement SoapResponse::result() const
{
    return resolve(firstChildElement(response_));
}

QString SoapResponse::resultText() const
{
    const QDomElement e = result();
    return e.isNull() || isNil(e) ? QString() : e.text();
}

QDomElement SoapResponse::resolve(const QDomElement &element) const
{
    QDomElement e = element;
    for (int depth = 0; depth < 16 && !e.isNull(); ++depth) {
        const QString href = e.attribute(QStringLiteral("href"));
        if (!href.startsWith(u'#'))
            return e;
        const QString id = href.mid(1);
        QDomElement target;
        for (QDomNode n = body_.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isElement() && n.toElement().attribute(QStringLiteral("id")) == id) {
                target = n.toElement();
                break;
            }
        }
        if (target.isNull()) {
            // multiRef elements may also stand beside the Body
            for (QDomNode n = body_.parentNode().firstChild(); !n.isNull() && target.isNull(); n = n.nextSibling())
                if (n.isElement() && n.toElement().attribute(QStringLiteral("id")) == id)
                    target = n.toElement();
        }
        if (target.isNull())
            throw SoapError(QStringLiteral("Referência SOAP não encontrada: ") + href);
        e = target;
    }
    return e;
}

QList<QDomElement> SoapResponse::items(const QDomElement &array) const
{
    QList<QDomElement> out;
    const QDomElement a = resolve(array);
    for (QDomNode n = a.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement())
            out.append(resolve(n.toElement()));
    return out;
}

QString SoapResponse::field(const QDomElement &parent, const QString &name) const
{
    const QDomElement e = resolve(firstChildElement(resolve(parent), name));
    return e.isNull() || isNil(e) ? QString() : e.text();
}

SoapResponse callSoap(const HttpClient &http, const SoapCall &call)
{
    HttpRequest req;
    req.method = QStringLiteral("POST");
    req.url = call.endpoint;
    req.body = buildSoapEnvelope(call);
    req.contentType = QStringLiteral("text/xml; charset=utf-8");
    req.headers = call.headers;
    req.headers.emplace_back(QStringLiteral("SOAPAction"), u'"' + call.soapAction + u'"');
    req.auth = call.auth;
    req.timeoutMs = call.timeoutMs;
    req.caFile = call.caFile;
    const HttpResponse answer = http.send(req);
    return SoapResponse::parse(answer.body, answer.status);
}

} // namespace kv
