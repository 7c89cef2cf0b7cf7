#pragma once
// SOAP 1.1 calls over HttpClient: the envelope is written with
// QXmlStreamWriter and the answer read with QDomDocument.
//
// Two message styles are spoken: document/literal (ASMX services: the
// operation element in the service's namespace, parameters as plain child
// elements) and rpc/encoded (SOAP encoding: typed parameters, answers whose
// structs and arrays may be written as multiRef elements reached by href).

#include "platform/net/HttpClient.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QVariant>

#include <stdexcept>
#include <vector>

namespace kv {

enum class SoapStyle { DocumentLiteral, RpcEncoded };

// Deepest nesting of elements accepted in an answer (the Envelope is level 1).
// The services answer a few levels deep.
inline constexpr int kMaxSoapDepth = 256;
// Largest answer read: the services answer a few hundred kilobytes at most.
inline constexpr qint64 kMaxSoapAnswerBytes = qint64(8) * 1024 * 1024;
// Most attributes on one element (namespace declarations included).
inline constexpr int kMaxSoapAttributes = 64;
// Most namespaces declared at once (on an element and the elements around it).
inline constexpr int kMaxSoapNamespacesInScope = 64;
// Most nodes of the document built from an answer: elements, attributes, runs
// of text, comments and processing instructions count one each, and an element
// with attributes counts kSoapAttributeTableWeight more for the table that holds
// them (its largest part). The document then stays under about 40 MB and is
// built within a second.
inline constexpr int kMaxSoapNodes = 100000;
inline constexpr int kSoapAttributeTableWeight = 7;

struct SoapParam {
    QString name;
    QVariant value; // QString, integers, double, bool, QDateTime; a null QVariant is sent as nil
};

struct SoapCall {
    QString endpoint;   // service address
    QString soapAction; // sent quoted in the SOAPAction header
    QString ns;         // namespace of the operation element
    QString operation;
    SoapStyle style = SoapStyle::DocumentLiteral;
    std::vector<SoapParam> params;
    HttpHeaders headers;
    HttpAuth auth;
    int timeoutMs = 30000;
    QString caFile;
};

// The service answered with a SOAP fault.
class SoapFault : public std::runtime_error {
public:
    SoapFault(const QString &code, const QString &text, const QString &detail);
    QString code() const { return code_; }
    QString text() const { return text_; }
    QString detail() const { return detail_; }

private:
    QString code_, text_, detail_;
};

// The answer was not a SOAP message (or an HTTP error without a fault).
class SoapError : public std::runtime_error {
public:
    SoapError(const QString &text, int status = 0);
    int status() const { return status_; }

private:
    int status_;
};

class SoapResponse {
public:
    // The operation's answer element (first element of the Body).
    QDomElement response() const { return response_; }
    // The first element inside the answer element (the return or Result element).
    QDomElement result() const;
    // Text of the result element; empty when nil or absent.
    QString resultText() const;
    // Follows href="#id" to the element carrying that id; other elements as they are.
    QDomElement resolve(const QDomElement &element) const;
    // Child elements of an array (or struct) element, each resolved.
    QList<QDomElement> items(const QDomElement &array) const;
    // Text of the child of that local name (resolved); empty when absent or nil.
    QString field(const QDomElement &parent, const QString &name) const;

    QDomDocument document() const { return doc_; }

    // Reads an answer body; throws SoapFault or SoapError. An answer past the
    // bounds above (size, depth, attributes, namespaces, nodes) or with a
    // document type declaration is refused before anything is built.
    static SoapResponse parse(const QByteArray &xml, int httpStatus);

private:
    QDomDocument doc_;
    QDomElement body_;
    QDomElement response_;
    // The elements of the Body and beside it by their id, the first one of an
    // id winning (those of the Body before those beside it).
    QHash<QString, QDomElement> ids_;
};

// The envelope of a call (UTF-8). Throws SoapError for text that XML cannot
// carry (control characters).
QByteArray buildSoapEnvelope(const SoapCall &call);

// Sends the call and reads its answer. Throws HttpError (no answer),
// SoapFault or SoapError.
SoapResponse callSoap(const HttpClient &http, const SoapCall &call);

} // namespace kv
