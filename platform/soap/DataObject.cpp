/*
 * Holds SOAP data objects as a row of typed value slots and writes them out as XML. The
 * constructor lays out one slot for each element of the object's data class, in the same order, so
 * an index from TypeInfo::elementIndex fits both the element table and slots_. Setters pass
 * through store, which checks the value and hands displaced owned objects back to the caller.
 * Writing starts at objectToXml or writeObject, which skips unspecified optional elements and
 * passes the rest to writeMember; nested objects lead back to writeObject. Errors in the use of
 * names, kinds or types are thrown as std::logic_error.
 */
#include "platform/soap/DataObject.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>

namespace kv::soap {

namespace {

// Used both for the nil attribute and for the declaration in objectToXml; the writer matches the
// two by this URI to choose the xsi prefix.
constexpr QLatin1StringView kXsi("http://www.w3.org/2001/XMLSchema-instance");

// Picks the variant alternative a slot keeps for its whole life, since store refuses a value with
// another index. The null pointers are cast so that each selects its own alternative. UnsignedByte
// and Enumeration share std::uint8_t, so the index check can't tell them apart.
Value defaultValue(MemberKind kind)
{
    switch (kind) {
    case MemberKind::String: return QString();
    case MemberKind::Int: return std::int32_t(0);
    case MemberKind::Short: return std::int16_t(0);
    case MemberKind::Long: return std::int64_t(0);
    case MemberKind::Double: return 0.0;
    case MemberKind::Boolean: return false;
    case MemberKind::UnsignedByte:
    case MemberKind::Enumeration: return std::uint8_t(0);
    case MemberKind::Decimal: return static_cast<TXSDecimal *>(nullptr);
    case MemberKind::DateTime: return static_cast<TXSDateTime *>(nullptr);
    case MemberKind::Object: return static_cast<DataObject *>(nullptr);
    case MemberKind::ObjectArray: return ObjectArray();
    case MemberKind::SimpleArray: return SimpleArray();
    case MemberKind::Variant: return QVariant();
    case MemberKind::XmlDocument: return IXMLDocument();
    }
    // Reached only by a kind outside the enumeration; the slot then holds std::monostate.
    return {};
}

// Kinds whose slot holds one owned raw pointer. The destructor deletes it and store releases it,
// so a new kind of that sort must be added here and in objectOf.
bool isSingleObject(MemberKind k)
{
    return k == MemberKind::Decimal || k == MemberKind::DateTime || k == MemberKind::Object;
}

// Returns the pointer as the common base whichever alternative is held, and null both for a null
// member and for a value of another kind.
TRemotable *objectOf(const Value &v)
{
    if (auto p = std::get_if<TXSDecimal *>(&v))
        return *p;
    if (auto p = std::get_if<TXSDateTime *>(&v))
        return *p;
    if (auto p = std::get_if<DataObject *>(&v))
        return *p;
    return nullptr;
}

[[noreturn]] void fail(const QString &what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace

const ElementInfo *TypeInfo::element(std::string_view name) const
{
    int i = elementIndex(name);
    return i < 0 ? nullptr : &dataClass().elements[std::size_t(i)];
}

// Linear, case-sensitive search by declared name. The first match wins, and -1 means there is
// none. An element class is searched through its complex type.
int TypeInfo::elementIndex(std::string_view name) const
{
    const auto &els = dataClass().elements;
    const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (std::size_t i = 0; i < els.size(); ++i)
        if (els[i].name == n)
            return int(i);
    return -1;
}

// Keeps only the address of the type, so the type information must outlive the object. Slots start
// with default values and unspecified, so a fresh object writes its required elements only.
DataObject::DataObject(const TypeInfo &type) : type_(&type)
{
    const auto &els = type.dataClass().elements;
    slots_.reserve(els.size());
    for (const auto &e : els)
        slots_.push_back({defaultValue(e.kind), false});
}

DataObject::~DataObject()
{
    const auto &els = dataClass().elements;
    // Arrays of data objects first, item by item, first to last.
    for (std::size_t i = 0; i < els.size(); ++i) {
        if (els[i].kind != MemberKind::ObjectArray)
            continue;
        auto &arr = std::get<ObjectArray>(slots_[i].value);
        // Each entry is nulled before its item is deleted, so the array never shows a pointer to
        // an object already being destroyed.
        for (auto &slot : arr) {
            DataObject *item = slot;
            slot = nullptr;
            delete item;
        }
        arr.clear();
    }
    // Then single objects, in declaration order; documents drop their reference.
    for (std::size_t i = 0; i < els.size(); ++i) {
        const MemberKind k = els[i].kind;
        if (isSingleObject(k)) {
            TRemotable *obj = objectOf(slots_[i].value);
            // The slot goes back to null before the delete, for the same reason as with array
            // items.
            slots_[i].value = defaultValue(k);
            delete obj;
        } else if (k == MemberKind::XmlDocument) {
            std::get<IXMLDocument>(slots_[i].value).reset();
        }
    }
}

// Turns the -1 of elementIndex into an exception, so callers can index slots_ and the element
// table without a check of their own.
int DataObject::indexOf(std::string_view element) const
{
    int i = type_->elementIndex(element);
    if (i < 0)
        fail(QStringLiteral("%1 has no element %2")
                 .arg(type_->xmlName, QString::fromUtf8(element.data(), qsizetype(element.size()))));
    return i;
}

// The flag is set after store returns, so a rejected value leaves both value and flag as they
// were. No method clears the flag again: an optional member set to null still counts as specified
// and is written.
Released DataObject::set(std::string_view element, Value value, std::uint16_t)
{
    int i = indexOf(element);
    if (!dataClass().elements[std::size_t(i)].optional())
        fail(QStringLiteral("%1.%2 is required and has no setter")
                 .arg(type_->xmlName, dataClass().elements[std::size_t(i)].name));
    Released r = store(i, std::move(value));
    slots_[std::size_t(i)].specified = true;
    return r;
}

bool DataObject::specified(std::string_view element, std::uint16_t) const
{
    int i = indexOf(element);
    if (!dataClass().elements[std::size_t(i)].optional())
        fail(QStringLiteral("%1.%2 is required and has no stored reader")
                 .arg(type_->xmlName, dataClass().elements[std::size_t(i)].name));
    return slots_[std::size_t(i)].specified;
}

const Value &DataObject::field(std::string_view element) const
{
    return slots_[std::size_t(indexOf(element))].value;
}

// Works for required and optional elements alike. An optional element changed only this way stays
// out of the XML until set marks it.
Released DataObject::setField(std::string_view element, Value value)
{
    return store(indexOf(element), std::move(value));
}

bool DataObject::written(std::string_view element) const
{
    int i = indexOf(element);
    return !dataClass().elements[std::size_t(i)].optional() || slots_[std::size_t(i)].specified;
}

// Replaces a slot's value after all checks have passed, so a throw leaves the slot unchanged.
// Displaced objects go into Released, whose unique_ptrs delete them if the caller drops the
// result.
Released DataObject::store(int index, Value value)
{
    const ElementInfo &e = dataClass().elements[std::size_t(index)];
    Slot &slot = slots_[std::size_t(index)];
    if (value.index() != slot.value.index())
        fail(QStringLiteral("%1.%2: value of the wrong kind").arg(type_->xmlName, e.name));

    // Compares the addresses of the data classes, so an element class and its complex type are
    // interchangeable. A null object or an undeclared type passes.
    auto sameClass = [](const DataObject *o, const TypeInfo *t) {
        return !o || !t || &o->dataClass() == &t->dataClass();
    };
    Released r;
    if (e.kind == MemberKind::Object) {
        if (!sameClass(std::get<DataObject *>(value), e.type))
            fail(QStringLiteral("%1.%2: object of another type").arg(type_->xmlName, e.name));
    }
    if (e.kind == MemberKind::ObjectArray) {
        // For an array member e.type is the array type, and its base is the item type.
        const TypeInfo *item = e.type ? e.type->base : nullptr;
        const auto &fresh = std::get<ObjectArray>(value);
        for (const DataObject *o : fresh)
            if (!sameClass(o, item))
                fail(QStringLiteral("%1.%2: item of another type").arg(type_->xmlName, e.name));
        // Releases only items the new array doesn't hold. With old {A, B, C} and new {B, D}, A and
        // C are released and B stays owned by the slot. This must run before the move below,
        // because fresh refers into value.
        for (DataObject *old : std::get<ObjectArray>(slot.value))
            if (old && std::find(fresh.begin(), fresh.end(), old) == fresh.end())
                r.items.emplace_back(old);
    } else if (isSingleObject(e.kind)) {
        TRemotable *old = objectOf(slot.value);
        // Storing the pointer already held releases nothing; otherwise the caller would delete an
        // object the slot still uses.
        if (old && old != objectOf(value))
            r.object.reset(old);
    }
    slot.value = std::move(value);
    return r;
}

// Arrays, enumerations and named texts have no members to hold, so they give nullptr.
std::unique_ptr<DataObject> createObject(const TypeInfo &type)
{
    if (type.kind != TypeKind::Complex && type.kind != TypeKind::ElementClass)
        return nullptr;
    return std::make_unique<DataObject>(type);
}

namespace {

// Gives the text of a simple value, turning an enumeration ordinal into its name. With values
// {"Pendente", "Sucesso"}, 1 gives "Sucesso", while 2 is out of range and gives an empty string.
QString simpleText(const QVariant &v, const TypeInfo *itemType)
{
    if (itemType && itemType->kind == TypeKind::Enumeration) {
        const auto &vals = itemType->decl->values;
        uint ord = v.toUInt();
        return ord < vals.size() ? QString::fromUtf8(vals[ord]) : QString();
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

// Writes a null member as an empty element, marked xsi:nil only if the element is declared
// nillable.
void writeNil(QXmlStreamWriter &out, const ElementInfo &e)
{
    out.writeStartElement(e.name);
    if (e.nillable())
        out.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
    out.writeEndElement();
}

// Chooses the tag for wrapped array items: the name registered for the member, then the XML name
// of the declared item type, then the built-in type without its prefix ("xs:string" becomes
// "string"), and "item" as the last resort.
QString defaultItemName(const ElementInfo &e)
{
    if (!e.itemName.isEmpty())
        return e.itemName;
    if (e.type && e.type->base)
        return e.type->base->xmlName;
    if (e.type && e.type->decl && e.type->decl->base) {
        QString b = QString::fromUtf8(e.type->decl->base);
        return b.startsWith(QLatin1String("xs:")) ? b.mid(3) : b;
    }
    return QStringLiteral("item");
}

// Copies a DOM subtree recursively. Only elements with their attributes, text and CDATA are
// carried over; other nodes, such as comments, are dropped.
void writeDom(QXmlStreamWriter &out, const QDomNode &node)
{
    if (node.isElement()) {
        const QDomElement el = node.toElement();
        out.writeStartElement(el.tagName());
        const QDomNamedNodeMap attrs = el.attributes();
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr a = attrs.item(i).toAttr();
            out.writeAttribute(a.name(), a.value());
        }
        for (QDomNode c = el.firstChild(); !c.isNull(); c = c.nextSibling())
            writeDom(out, c);
        // Tested ahead of plain text because the DOM counts a CDATA section as a kind of text
        // node.
        out.writeEndElement();
    } else if (node.isCDATASection()) {
        out.writeCDATA(node.nodeValue());
    } else if (node.isText()) {
        out.writeCharacters(node.nodeValue());
    }
}

// Writes one member by its kind. The std::get calls rely on the slot holding the alternative that
// defaultValue chose for that kind and store preserved.
void writeMember(QXmlStreamWriter &out, const ElementInfo &e, const Value &v)
{
    switch (e.kind) {
    case MemberKind::String: out.writeTextElement(e.name, std::get<QString>(v)); return;
    case MemberKind::Int: out.writeTextElement(e.name, QString::number(std::get<std::int32_t>(v))); return;
    case MemberKind::Short: out.writeTextElement(e.name, QString::number(std::get<std::int16_t>(v))); return;
    case MemberKind::Long: out.writeTextElement(e.name, QString::number(std::get<std::int64_t>(v))); return;
    // Seventeen significant digits let a double be read back exactly, at the price of longer text:
    // 0.1 becomes 0.10000000000000001.
    case MemberKind::Double: out.writeTextElement(e.name, QString::number(std::get<double>(v), 'g', 17)); return;
    case MemberKind::Boolean:
        out.writeTextElement(e.name, std::get<bool>(v) ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    case MemberKind::UnsignedByte: out.writeTextElement(e.name, QString::number(std::get<std::uint8_t>(v))); return;
    case MemberKind::Enumeration:
        out.writeTextElement(e.name, simpleText(QVariant(uint(std::get<std::uint8_t>(v))), e.type));
        return;
    case MemberKind::Decimal:
        if (auto *d = std::get<TXSDecimal *>(v))
            out.writeTextElement(e.name, d->text());
        else
            writeNil(out, e);
        return;
    case MemberKind::DateTime:
        if (auto *d = std::get<TXSDateTime *>(v))
            out.writeTextElement(e.name, d->toXml());
        else
            writeNil(out, e);
        return;
    case MemberKind::Object:
        if (auto *o = std::get<DataObject *>(v))
            writeObject(out, *o, e.name);
        else
            writeNil(out, e);
        return;
    case MemberKind::Variant: out.writeTextElement(e.name, std::get<QVariant>(v).toString()); return;
    case MemberKind::XmlDocument: {
        const auto &doc = std::get<IXMLDocument>(v);
        // The element is written even without a document; otherwise the document's root element
        // becomes its child.
        out.writeStartElement(e.name);
        if (doc && !doc->dom().documentElement().isNull())
            writeDom(out, doc->dom().documentElement());
        out.writeEndElement();
        return;
    }
    case MemberKind::ObjectArray:
    case MemberKind::SimpleArray: {
        const QString item = defaultItemName(e);
        // A run has no wrapper and each item carries the member's own name, so an empty run writes
        // nothing, while an empty wrapped array still writes its outer element.
        const bool run = e.flags & xfUnbounded; // a run of repeated member elements
        if (!run)
            out.writeStartElement(e.name);
        const QString itemTag = run ? e.name : item;
        if (e.kind == MemberKind::ObjectArray) {
            for (const DataObject *o : std::get<ObjectArray>(v)) {
                if (o)
                    writeObject(out, *o, itemTag);
                else {
                    // A null item is marked nil whatever the member's flags say, which keeps its
                    // position in the array.
                    out.writeStartElement(itemTag);
                    out.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
                    out.writeEndElement();
                }
            }
        } else {
            const TypeInfo *itemType = e.type ? e.type->base : nullptr;
            for (const QVariant &x : std::get<SimpleArray>(v))
                out.writeTextElement(itemTag, simpleText(x, itemType));
        }
        if (!run)
            out.writeEndElement();
        return;
    }
    }
}

} // namespace

// Writes an object and, through writeMember, everything nested in it. The names come from the
// object's own class, so the lookups in written and field can't fail.
void writeObject(QXmlStreamWriter &out, const DataObject &object, const QString &elementName)
{
    out.writeStartElement(elementName);
    const auto &els = object.dataClass().elements;
    for (const auto &e : els) {
        const std::string n = e.name.toStdString();
        if (!object.written(n))
            continue;
        writeMember(out, e, object.field(n));
    }
    out.writeEndElement();
}

// Returns the element alone, without an XML declaration.
QString objectToXml(const DataObject &object, const QString &elementName)
{
    QString text;
    QXmlStreamWriter out(&text);
    // Declared before any element is open, so the declaration lands on the root element and nested
    // nil attributes can share the prefix.
    out.writeNamespace(kXsi, QStringLiteral("xsi"));
    writeObject(out, object, elementName);
    return text;
}

} // namespace kv::soap
