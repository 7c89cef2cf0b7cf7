/*
 * Writes a call as a SOAP envelope, posts it and turns the answer into a document that can be
 * queried. An answer passes through a fixed order of checks: byte size, a cheap scan of its
 * markup, the DOM builder, the envelope and Body, a fault, and last the HTTP status. Parsing also
 * indexes elements by id, and the reading methods of the response use that index to follow
 * references. Refusals are thrown as exceptions, so a returned response has an answer element.
 */
#include "platform/net/SoapClient.h"

#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>
#include <QXmlStreamWriter>

#include <optional>
#include <string_view>

namespace kv {

namespace {

constexpr QLatin1StringView kEnvNs("http://schemas.xmlsoap.org/soap/envelope/");
constexpr QLatin1StringView kEncNs("http://schemas.xmlsoap.org/soap/encoding/");
constexpr QLatin1StringView kXsdNs("http://www.w3.org/2001/XMLSchema");
constexpr QLatin1StringView kXsiNs("http://www.w3.org/2001/XMLSchema-instance");
// Accepted in answers only; calls are written with the 1.1 namespace.
constexpr QLatin1StringView kEnv12Ns("http://www.w3.org/2003/05/soap-envelope");

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Works on whole code points, so a character beyond U+FFFF is judged as one and not as two
// surrogates, which isXmlChar refuses.
void checkXmlText(const QString &text)
{
    for (char32_t c : text.toUcs4())
        if (!isXmlChar(c))
            throw SoapError(QStringLiteral("Caractere inválido para XML no valor enviado"));
}

// A parameter value ready to be written. When nil is set the text is empty and the envelope
// carries xsi:nil in place of a type.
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
    // Unsigned int goes out as long because its upper half does not fit xsd:int: 4294967295 is
    // above 2147483647. The smaller integer types above do fit.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return {QStringLiteral("long"), QString::number(v.toLongLong())};
    case QMetaType::ULong:
    case QMetaType::ULongLong: return {QStringLiteral("unsignedLong"), QString::number(v.toULongLong())};
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same double: 0.1 is sent as 0.1, without a tail
        // of rounding digits.
        return {QStringLiteral("double"), QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)};
    case QMetaType::QDateTime: return {QStringLiteral("dateTime"), v.toDateTime().toString(Qt::ISODateWithMs)};
    default: return {QStringLiteral("string"), v.toString()};
    }
}

// Finds a direct child only, skipping text and comments. An empty name matches the first element
// whatever it is called. The namespace is not compared, so a prefix chosen by the service makes no
// difference; the tag name counts only for an element without a local name.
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
    // Looked up by namespace, so any prefix bound to it works; xsd:boolean allows both "true" and
    // "1".
    const QString nil = e.attributeNS(kXsiNs, QStringLiteral("nil"));
    return nil == u"true" || nil == u"1";
}

// Tries the SOAP 1.1 child first, whose text is the value, then the 1.2 child, whose value sits
// one level down: Code holding Value "soap:Sender" gives "soap:Sender". With an empty inner name
// the first child element is read, and without such a child the text of the outer one. Gives an
// empty string when neither form is there.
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

// What a first reading of an answer's markup found, before any document is
// built: the builder's time and memory grow with the depth, the attributes of
// an element (each checked against the others), the namespaces in scope
// (looked up one by one) and the number of nodes.
enum class Shape { Fits, TooDeep, TooManyAttributes, TooManyNamespaces, TooManyNodes, Doctype };

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Reads the markup once, in time proportional to the text. Only the ASCII
// characters of markup matter, so the bytes of an ASCII-compatible encoding
// and UTF-16 text are read alike. At the first place where the text is not
// well-formed the reading stops: everything before it was counted, and the
// builder fails there at the latest, naming the fault.
template <typename Char> Shape shapeOf(const Char *text, qsizetype size)
{
    qsizetype i = 0;
    int depth = 0;
    qint64 nodes = 0;
    int namespaces = 0;
    // A stack with one entry for each open element, zeros included, so that an end tag can give
    // back exactly what its start tag added to namespaces.
    std::vector<int> declared; // namespaces declared by each open element
    // Reading past the end gives 0, which isNameEnd takes as the end of a name. The look-ahead and
    // the name loops below therefore stop at the end without tests of their own.
    const auto at = [&](qsizetype k) -> char16_t { return k < size ? char16_t(text[k]) : char16_t(0); };
    const auto startsWith = [&](qsizetype k, std::string_view s) {
        for (char c : s)
            if (at(k++) != char16_t(c))
                return false;
        return true;
    };
    // Index just past the first occurrence of s at or after k; -1 when none.
    const auto pastNext = [&](qsizetype k, std::string_view s) -> qsizetype {
        for (; k + qsizetype(s.size()) <= size; ++k)
            if (startsWith(k, s))
                return k + qsizetype(s.size());
        return -1;
    };
    const auto skipBlanks = [&](qsizetype k) {
        while (k < size && isBlank(char16_t(text[k])))
            ++k;
        return k;
    };
    const auto isNameEnd = [](char16_t c) {
        return c == 0 || isBlank(c) || c == u'/' || c == u'>' || c == u'=' || c == u'<' || c == u'"' || c == u'\'';
    };
    // Each pass takes one run of text up to the next '<' and then one piece of markup, and leaves
    // i just past it.
    for (;;) {
        const qsizetype textStart = i;
        while (i < size && text[i] != Char('<'))
            ++i;
        // Checked here as well as at the bottom, because text that runs to the end leaves the loop
        // on the next test.
        if (i > textStart && ++nodes > kMaxSoapNodes)
            return Shape::TooManyNodes;
        if (i >= size)
            return Shape::Fits;
        qsizetype next = -1;
        // Comments and CDATA must be recognized before the plain "<!" test, which would take them
        // for a document type. The search for the end starts after the opening mark, so the dashes
        // of "<!-->" do not close it.
        if (startsWith(i, "<!--")) {
            next = pastNext(i + 4, "-->");
            ++nodes;
        } else if (startsWith(i, "<![CDATA[")) {
            next = pastNext(i + 9, "]]>");
            ++nodes;
        } else if (startsWith(i, "<?")) {
            next = pastNext(i + 2, "?>");
            ++nodes;
        } else if (startsWith(i, "<!")) {
            // Without a document type no entities can be declared, so none can expand into content
            // that this count did not see.
            return Shape::Doctype;
        } else if (startsWith(i, "</")) {
            next = pastNext(i + 2, ">");
            // An end tag with nothing open is malformed; leaving here also keeps back() and
            // pop_back() off an empty stack. Whether the names of the two tags match is left to
            // the builder.
            if (depth == 0)
                return Shape::Fits;
            --depth;
            namespaces -= declared.back();
            declared.pop_back();
        } else {
            // A start tag: its name, then name="value" pairs, then > or />.
            qsizetype k = i + 1;
            if (isNameEnd(at(k)))
                return Shape::Fits;
            while (!isNameEnd(at(k)))
                ++k;
            int attributes = 0, ownNamespaces = 0;
            bool empty = false;
            for (;;) {
                const qsizetype name = skipBlanks(k);
                if (at(name) == u'>') {
                    k = name + 1;
                    break;
                }
                if (at(name) == u'/' && at(name + 1) == u'>') {
                    k = name + 2;
                    empty = true;
                    break;
                }
                // name == k means that no blank stands before the attribute, as in a="1"b="2",
                // which XML does not allow. The second test catches a missing name and the end of
                // the text.
                if (name == k || isNameEnd(at(name)))
                    return Shape::Fits;
                k = name;
                while (!isNameEnd(at(k)))
                    ++k;
                // Must be worked out before k moves past the blanks, since k - name is the length
                // of the name. The exact length keeps a name such as xmlnsx from counting as a
                // declaration.
                const bool xmlns = (k - name == 5 && startsWith(name, "xmlns")) || startsWith(name, "xmlns:");
                k = skipBlanks(k);
                if (at(k) != u'=')
                    return Shape::Fits;
                k = skipBlanks(k + 1);
                const char16_t quote = at(k);
                if (quote != u'"' && quote != u'\'')
                    return Shape::Fits;
                ++k;
                // A '>' inside the quotes belongs to the value and does not end the tag, while a
                // bare '<' is not allowed there and stops the reading.
                while (k < size && char16_t(text[k]) != quote && text[k] != Char('<'))
                    ++k;
                if (at(k) != quote)
                    return Shape::Fits;
                ++k;
                if (++attributes > kMaxSoapAttributes)
                    return Shape::TooManyAttributes;
                // Adds this element's declarations to those of the open elements around it: with
                // 60 in scope, four more reach 64 and pass, and a fifth is refused.
                if (xmlns && namespaces + ++ownNamespaces > kMaxSoapNamespacesInScope)
                    return Shape::TooManyNamespaces;
            }
            // An element with three attributes counts 1 + 3 + 7 = 11 nodes, one without attributes
            // counts 1.
            nodes += 1 + attributes + (attributes > 0 ? kSoapAttributeTableWeight : 0);
            if (depth + 1 > kMaxSoapDepth)
                return Shape::TooDeep;
            // An empty element closes at once, so its namespaces never reach the elements after it
            // and nothing is pushed for an end tag to pop.
            if (!empty) {
                ++depth;
                namespaces += ownNamespaces;
                declared.push_back(ownNamespaces);
            }
            next = k;
        }
        if (nodes > kMaxSoapNodes)
            return Shape::TooManyNodes;
        // No closing mark was found for a comment, CDATA section, instruction or end tag; the
        // builder will report it.
        if (next < 0)
            return Shape::Fits;
        i = next;
    }
}

QString shapeFault(Shape shape)
{
    switch (shape) {
    case Shape::TooDeep: return QStringLiteral("elementos aninhados em mais de %1 níveis").arg(kMaxSoapDepth);
    case Shape::TooManyAttributes: return QStringLiteral("elemento com mais de %1 atributos").arg(kMaxSoapAttributes);
    case Shape::TooManyNamespaces:
        return QStringLiteral("mais de %1 espaços de nomes declarados de uma vez").arg(kMaxSoapNamespacesInScope);
    case Shape::TooManyNodes: return QStringLiteral("documento de mais de %1 nós").arg(kMaxSoapNodes);
    case Shape::Doctype: return QStringLiteral("declaração de tipo de documento não é aceita");
    case Shape::Fits: break;
    }
    return {};
}

// Text in UTF-16 or UTF-32 (bytes 0 between the ASCII ones of markup, which
// no ASCII-compatible encoding of XML holds) is decoded first; the other
// encodings are left to the builder, which reads their declaration.
std::optional<QString> wideText(const QByteArray &xml)
{
    if (!xml.contains('\0'))
        return std::nullopt;
    // Judged by a byte order mark or by how the expected first character '<' is laid out: bytes 3C
    // 00 point to little-endian UTF-16.
    const auto encoding = QStringConverter::encodingForData(xml, u'<');
    if (!encoding || *encoding == QStringConverter::Utf8)
        return std::nullopt;
    QStringDecoder decoder(*encoding);
    QString text = decoder.decode(xml);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

// what() carries the fault's text, or its code when the service sent no text, so that a log line
// is not left blank for want of the text alone.
SoapFault::SoapFault(const QString &code, const QString &text, const QString &detail)
    : std::runtime_error((text.isEmpty() ? code : text).toStdString()), code_(code), text_(text), detail_(detail)
{}

SoapError::SoapError(const QString &text, int status) : std::runtime_error(text.toStdString()), status_(status) {}

QByteArray buildSoapEnvelope(const SoapCall &call)
{
    // All names and values are checked before the writer starts, so a bad character throws without
    // a half-written envelope.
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
    // Namespaces declared while no element is open go onto the next one started, here the
    // Envelope, and hold for everything inside it.
    w.writeNamespace(kEnvNs, env);
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    if (rpc)
        w.writeNamespace(kEncNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvNs, QStringLiteral("Body"));
    if (rpc) {
        // Both lines apply to the Body, whose start tag is still open for attributes. With NS1
        // declared there, the operation gets that prefix, while parameters stay without a
        // namespace: x = 5 becomes <x xsi:type="xsd:int">5</x> inside NS1:operation.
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
        // The default namespace is declared on the operation just started, so it and its
        // parameters are written without prefixes. Parameters name call.ns explicitly and find
        // that declaration; x = 5 becomes <x>5</x>, with no type.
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
    // Always throws. A status other than 200 takes the place of the reason, so an HTML error page
    // sent with status 500 is reported as HTTP 500 and not as bad XML.
    const auto refuse = [httpStatus](const QString &why) {
        if (httpStatus != 200)
            throw SoapError(QStringLiteral("Erro HTTP %1").arg(httpStatus), httpStatus);
        throw SoapError(QStringLiteral("Resposta SOAP inválida: ") + why, httpStatus);
    };
    if (xml.size() > kMaxSoapAnswerBytes)
        refuse(QStringLiteral("maior que %1 MiB").arg(kMaxSoapAnswerBytes / (1024 * 1024)));
    // When the text was decoded, the scan and the builder both read the decoded form, so the
    // counts describe what is built.
    const std::optional<QString> wide = wideText(xml);
    const Shape shape = wide ? shapeOf(wide->utf16(), wide->size()) : shapeOf(xml.constData(), xml.size());
    if (shape != Shape::Fits)
        refuse(shapeFault(shape));
    QString error;
    // The true turns on namespace processing, which localName() and namespaceURI() below depend
    // on.
    if (!(wide ? r.doc_.setContent(*wide, true, &error) : r.doc_.setContent(xml, true, &error)))
        refuse(error);
    const QDomElement envelope = r.doc_.documentElement();
    if (envelope.localName() != u"Envelope"
        || (envelope.namespaceURI() != kEnvNs && envelope.namespaceURI() != kEnv12Ns))
        throw SoapError(QStringLiteral("Resposta sem envelope SOAP"), httpStatus);
    r.body_ = firstChildElement(envelope, QStringLiteral("Body"));
    if (r.body_.isNull())
        throw SoapError(QStringLiteral("Resposta SOAP sem corpo"), httpStatus);
    // The fault is looked for before the status is judged: SOAP 1.1 over HTTP sends faults with
    // status 500, and testing the status first would lose the service's own message.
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
    // multiRef elements stand in the Body or beside it.
    for (const QDomNode &parent : {QDomNode(r.body_), QDomNode(envelope)})
        for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling())
            if (n.isElement()) {
                const QDomElement e = n.toElement();
                // Only direct children of the Body and the Envelope are indexed; an id deeper in
                // the tree cannot be reached by href.
                if (const QString id = e.attribute(QStringLiteral("id")); !id.isEmpty() && !r.ids_.contains(id))
                    r.ids_.insert(id, e);
            }
    return r;
}

QDomElement SoapResponse::result() const
{
    // A missing child gives a null element, which resolve passes through unchanged.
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
    // The bound ends a circle such as #a to #b to #a. After 16 steps the element reached is
    // returned even if it still has an href.
    for (int depth = 0; depth < 16 && !e.isNull(); ++depth) {
        const QString href = e.attribute(QStringLiteral("href"));
        // Only references within the document are followed; an element with another kind of href
        // is returned as it is.
        if (!href.startsWith(u'#'))
            return e;
        const QDomElement target = ids_.value(href.mid(1));
        // A dangling reference throws, so it cannot be mistaken for an absent or nil value.
        if (target.isNull())
            throw SoapError(QStringLiteral("Referência SOAP não encontrada: ") + href);
        e = target;
    }
    return e;
}

QList<QDomElement> SoapResponse::items(const QDomElement &array) const
{
    QList<QDomElement> out;
    // The array may itself be a reference, so it is resolved before its children are walked. A
    // null array gives an empty list, and nil items stay in the list.
    const QDomElement a = resolve(array);
    for (QDomNode n = a.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement())
            out.append(resolve(n.toElement()));
    return out;
}

QString SoapResponse::field(const QDomElement &parent, const QString &name) const
{
    // Resolved twice because either level may be a reference: the parent can be an item pointing
    // at a struct, and the field inside that struct can point on to its value.
    const QDomElement e = resolve(firstChildElement(resolve(parent), name));
    return e.isNull() || isNil(e) ? QString() : e.text();
}

SoapResponse callSoap(const HttpClient &http, const SoapCall &call)
{
    HttpRequest req;
    req.method = QStringLiteral("POST");
    req.url = call.endpoint;
    // Built before anything is sent, so text that XML cannot carry throws without a request going
    // out.
    req.body = buildSoapEnvelope(call);
    req.contentType = QStringLiteral("text/xml; charset=utf-8");
    req.headers = call.headers;
    req.headers.emplace_back(QStringLiteral("SOAPAction"), u'"' + call.soapAction + u'"');
    req.auth = call.auth;
    req.timeoutMs = call.timeoutMs;
    req.caFile = call.caFile;
    // The same bound that parse applies, handed to the HTTP client as its limit for the body.
    req.maxBodyBytes = kMaxSoapAnswerBytes;
    const HttpResponse answer = http.send(req);
    // The status goes along with the body because parse needs both to tell a fault from a plain
    // HTTP error.
    return SoapResponse::parse(answer.body, answer.status);
}

} // namespace kv
