#pragma once
// Resolved type information of a registered unit and the generic data object
// that stands for every data class.
//
// A data object holds one value field per element of its complex type, in
// declaration order, and one specified flag per optional element. The setter
// (set) stores the value and marks the element specified; the stored reader
// (specified) answers the flag; required elements are read and written through
// the field itself and are always written. The object owns its nested data
// objects, TXSDateTime and TXSDecimal members, the items of its arrays of data
// objects and its reference to an XML document.

#include "platform/soap/Declarations.h"
#include "platform/soap/Remotable.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

class QXmlStreamWriter;

namespace kv::soap {

class DataObject;
struct TypeInfo;
struct UnitInfo;

// How a member is held.
enum class MemberKind : std::uint8_t {
    String,
    Int,
    Short,
    Long,
    Double,
    Boolean,
    UnsignedByte,
    Enumeration,
    Decimal,
    DateTime,
    Object,
    ObjectArray,
    SimpleArray,
    Variant,
    XmlDocument,
};

struct ElementInfo {
    const ElementDecl *decl = nullptr;
    QString name;
    MemberKind kind = MemberKind::String;
    const TypeInfo *type = nullptr; // Object, ObjectArray (the array type), SimpleArray, Enumeration
    std::uint16_t flags = 0;
    QString itemName; // registered array item name; empty when none
    bool optional() const { return flags & xfOptional; }
    bool nillable() const { return flags & xfNillable; }
};

struct TypeInfo {
    const TypeDecl *decl = nullptr;
    const UnitInfo *unit = nullptr;
    QString name;    // internal name
    QString xmlName; // external name, else the internal name
    QString ns;      // resolved namespace
    TypeKind kind = TypeKind::Complex;
    const TypeInfo *base = nullptr;           // ElementClass: complex type; Array: item type (declared ones)
    MemberKind itemKind = MemberKind::String; // Array: how items are held
    std::vector<ElementInfo> elements;        // Complex only

    // The complex type whose members a data object of this type has.
    const TypeInfo &dataClass() const { return kind == TypeKind::ElementClass && base ? *base : *this; }
    const ElementInfo *element(std::string_view name) const;
    int elementIndex(std::string_view name) const;
};

using ObjectArray = std::vector<DataObject *>; // items owned by the holding object
using SimpleArray = std::vector<QVariant>;     // text, numbers, enumeration ordinals, variants, bytes

// Value of one member. Pointers passed in are owned by the data object from then on.
using Value =
    std::variant<std::monostate, QString, std::int32_t, std::int16_t, std::int64_t, double, bool, std::uint8_t,
                 TXSDecimal *, TXSDateTime *, DataObject *, ObjectArray, SimpleArray, QVariant, IXMLDocument>;

// What a setter hands back when it replaces owned members: the previous
// object, or the previous array's items that the new array does not hold.
struct Released {
    std::unique_ptr<TRemotable> object;
    std::vector<std::unique_ptr<DataObject>> items;
    bool empty() const { return !object && items.empty(); }
};

class DataObject : public TRemotable {
public:
    // type: a complex type or an element class (which behaves as its complex type).
    explicit DataObject(const TypeInfo &type);
    ~DataObject() override;

    const TypeInfo &type() const { return *type_; }
    const TypeInfo &dataClass() const { return type_->dataClass(); }

    // Set<Element>: optional elements only (throws std::logic_error otherwise, or
    // on a value of the wrong kind). Stores the value and marks it specified.
    // The index argument is the element's flag set; it is ignored.
    Released set(std::string_view element, Value value, std::uint16_t index = 0);
    // <Element>_Specified: optional elements only. The index is ignored.
    bool specified(std::string_view element, std::uint16_t index = 0) const;

    // The field itself (direct access; sets no flag).
    const Value &field(std::string_view element) const;
    Released setField(std::string_view element, Value value);

    // Whether the runtime writes the element: required, or optional and specified.
    bool written(std::string_view element) const;

    template <class T> const T &get(std::string_view element) const { return std::get<T>(field(element)); }

private:
    struct Slot {
        Value value;
        bool specified = false;
    };
    Released store(int index, Value value);
    int indexOf(std::string_view element) const;

    const TypeInfo *type_;
    std::vector<Slot> slots_;
};

// Creates a data object of a registered type (complex type or element class);
// nullptr when the type is not a data class.
std::unique_ptr<DataObject> createObject(const TypeInfo &type);

// Writes the object as the element `elementName`: elements in declaration
// order, required ones always, optional ones only when specified; null
// nillable members as nil.
void writeObject(QXmlStreamWriter &out, const DataObject &object, const QString &elementName);
QString objectToXml(const DataObject &object, const QString &elementName);

} // namespace kv::soap
