#pragma once
// Base and value classes of the SOAP runtime: TRemotable, its per-thread data
// context, TXSDateTime, TXSDecimal and the reference-counted XML document.

#include <QDateTime>
#include <QDomDocument>
#include <QString>

#include <memory>
#include <unordered_set>

namespace kv::soap {

class TRemotable;

// Objects created on a thread while a context is open on it join the context;
// destroying an object takes it out again. Contexts nest per thread.
class TDataContext {
public:
    TDataContext();
    ~TDataContext();
    TDataContext(const TDataContext &) = delete;
    TDataContext &operator=(const TDataContext &) = delete;

    bool holds(const TRemotable *object) const { return objects_.count(object) != 0; }
    std::size_t size() const { return objects_.size(); }

    static TDataContext *current();

private:
    friend class TRemotable;
    std::unordered_set<const TRemotable *> objects_;
    TDataContext *previous_;
};

class TRemotable {
public:
    TRemotable();
    virtual ~TRemotable();
    TRemotable(const TRemotable &) = delete;
    TRemotable &operator=(const TRemotable &) = delete;

private:
    TDataContext *context_ = nullptr;
};

// A dateTime value; its holder frees it.
class TXSDateTime : public TRemotable {
public:
    TXSDateTime() = default;
    explicit TXSDateTime(QDateTime value) : value_(std::move(value)) {}
    const QDateTime &value() const { return value_; }
    void setValue(QDateTime value) { value_ = std::move(value); }
    QString toXml() const; // ISO 8601 with offset
private:
    QDateTime value_;
};

// A decimal value kept as its exact text; its holder frees it.
class TXSDecimal : public TRemotable {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(QString text) : text_(std::move(text)) {}
    const QString &text() const { return text_; }
    void setText(QString text) { text_ = std::move(text); }

private:
    QString text_ = QStringLiteral("0");
};

// An XML document shared by reference: it lives while anyone holds it.
class XmlDocument {
public:
    XmlDocument() = default;
    explicit XmlDocument(QDomDocument doc) : doc_(std::move(doc)) {}
    QDomDocument &dom() { return doc_; }
    const QDomDocument &dom() const { return doc_; }

private:
    QDomDocument doc_;
};
using IXMLDocument = std::shared_ptr<XmlDocument>;

} // namespace kv::soap
