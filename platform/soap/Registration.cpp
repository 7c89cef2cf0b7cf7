/*
 * Turns the constant tables of a declaration unit into linked type and interface information and
 * records them with the runtime's registries. Resolver first builds the whole UnitInfo, turning
 * textual type references into pointers and throwing on an unknown one. Only then does
 * registerUnit store the unit and fill the registries: interfaces, then operation details, then
 * types. NamespaceSettings::resolve supplies the namespace texts for both stages, so the settings
 * must be in place before a unit is registered.
 */
#include "platform/soap/Registration.h"

#include "platform/soap/Registry.h"

#include <stdexcept>
#include <unordered_map>

namespace kv::soap {

// Builds the namespace for a role from the configured values. The host parts are joined to paths
// that begin with a slash, so they should not end in one. For DataContract, the text
// "Dominio.Enumeradores" gives the host followed by "/2004/07/Dominio.Enumeradores". A null text
// counts as empty.
QString NamespaceSettings::resolve(const NsRef &ns) const
{
    switch (ns.role) {
    case NsRole::None: return {};
    case NsRole::Literal: return QString::fromUtf8(ns.text ? ns.text : "");
    case NsRole::DotNetService: return dotNetService;
    case NsRole::DataContract:
        return dataContractHost + QStringLiteral("/2004/07/") + QString::fromUtf8(ns.text ? ns.text : "");
    case NsRole::SerializationArrays: return microsoftSchemasHost + QStringLiteral("/2003/10/Serialization/Arrays");
    case NsRole::Message: return microsoftSchemasHost + QStringLiteral("/Message");
    case NsRole::Ravex: return ravexHost + QStringLiteral("/sivirafull/Service.asmx");
    case NsRole::PamCard: return pamCard;
    case NsRole::SafeTrace: return safeTrace;
    }
    return {};
}

namespace {

struct Builtin {
    const char *name;
    MemberKind kind;
};
// Looked up ahead of the unit's own types, so a declared type with one of these names would never
// be reached by reference.
constexpr Builtin kBuiltins[] = {
    {"xs:string", MemberKind::String},
    {"xs:int", MemberKind::Int},
    {"xs:short", MemberKind::Short},
    {"xs:long", MemberKind::Long},
    {"xs:double", MemberKind::Double},
    {"xs:boolean", MemberKind::Boolean},
    {"xs:unsignedByte", MemberKind::UnsignedByte},
    {"xs:decimal", MemberKind::Decimal},
    {"xs:dateTime", MemberKind::DateTime},
    {"xs:anyType", MemberKind::Variant},
    {"xml:document", MemberKind::XmlDocument},
};

const Builtin *builtin(const QString &ref)
{
    for (const auto &b : kBuiltins)
        if (ref == QLatin1String(b.name))
            return &b;
    return nullptr;
}

// Names the place as well as the reference, for example: WSExemplo: Retorno2.Itens names the
// unknown type "ArrayOfItm".
[[noreturn]] void bad(const QString &unit, const QString &where, const QString &ref)
{
    throw std::logic_error(QStringLiteral("%1: %2 names the unknown type \"%3\"").arg(unit, where, ref).toStdString());
}

// Fills one UnitInfo and is then discarded. What it stores there points into the declaration
// tables and at the unit's own TypeInfo objects, not into the resolver.
class Resolver {
public:
    Resolver(UnitInfo &unit, const NamespaceSettings &settings) : unit_(unit), settings_(settings) {}

    // Works in passes because a table may refer to a type declared further down: first all types
    // by name, then the bases, then members, and last the interfaces.
    void run()
    {
        const UnitDecl &d = *unit_.decl;
        for (const auto &group : d.typeGroups) {
            for (const TypeDecl &td : group) {
                auto t = std::make_unique<TypeInfo>();
                t->decl = &td;
                t->unit = &unit_;
                t->name = QString::fromUtf8(td.name);
                // An empty external name counts as none, so xmlName falls back to the internal
                // name.
                t->xmlName = td.externalName && *td.externalName ? QString::fromUtf8(td.externalName) : t->name;
                t->ns = settings_.resolve(td.ns);
                t->kind = td.kind;
                byName_.emplace(t->name, t.get()); // the first of a name wins; the registry refuses the next
                // Comes after the lookup entry because the move empties t. The TypeInfo keeps its
                // address when the vector grows, so pointers to it stay valid.
                unit_.types.push_back(std::move(t));
            }
        }
        // Bases first: element classes and arrays.
        for (auto &t : unit_.types) {
            const TypeDecl &td = *t->decl;
            // The base has to be a complex type itself, not another element class, so
            // TypeInfo::dataClass reaches the members in one step.
            if (td.kind == TypeKind::ElementClass) {
                const TypeInfo *b = declared(QString::fromUtf8(td.base ? td.base : ""));
                if (!b || b->kind != TypeKind::Complex)
                    bad(unit_.name, t->name, QString::fromUtf8(td.base ? td.base : ""));
                t->base = b;
            } else if (td.kind == TypeKind::Array) {
                const QString ref = QString::fromUtf8(td.base ? td.base : "");
                if (const Builtin *b = builtin(ref)) {
                    // An array of a built-in type keeps a null base; its itemKind alone tells how
                    // the items are held.
                    t->itemKind = b->kind;
                } else if (const TypeInfo *it = declared(ref)) {
                    // The base is kept for enumerations too, because writing an array needs the
                    // item type to turn ordinals into names. An array of a complex type gets
                    // itemKind Object, which memberKind later maps to ObjectArray.
                    t->base = it;
                    t->itemKind = (it->kind == TypeKind::Complex || it->kind == TypeKind::ElementClass)
                                      ? MemberKind::Object
                                  : it->kind == TypeKind::Enumeration ? MemberKind::Enumeration
                                                                      : MemberKind::String;
                } else {
                    bad(unit_.name, t->name, ref);
                }
            }
        }
        // Members come after the bases because memberKind reads the itemKind of array types.
        // Element classes keep an empty list and use that of their complex type.
        for (auto &t : unit_.types) {
            if (t->kind != TypeKind::Complex)
                continue;
            for (const ElementDecl &ed : t->decl->elements) {
                ElementInfo e;
                e.decl = &ed;
                e.name = QString::fromUtf8(ed.name);
                e.flags = ed.flags;
                e.itemName = QString::fromUtf8(ed.itemName ? ed.itemName : "");
                const QString ref = QString::fromUtf8(ed.type ? ed.type : "");
                // Also sets e.type, which stays null for a built-in reference. The joined name
                // serves only the error message.
                e.kind = memberKind(ref, &e.type, t->name + QLatin1Char('.') + e.name);
                t->elements.push_back(std::move(e));
            }
        }
        for (const InterfaceDecl &id : d.interfaces) {
            InterfaceInfo intf;
            intf.decl = &id;
            intf.name = QString::fromUtf8(id.name);
            intf.guid = QString::fromUtf8(id.guid);
            for (const OperationDecl &od : id.operations) {
                OperationInfo op;
                op.decl = &od;
                op.name = QString::fromUtf8(od.name);
                for (const ParamDecl &pd : od.params) {
                    ParamInfo p;
                    p.decl = &pd;
                    p.name = QString::fromUtf8(pd.name);
                    p.typeRef = QString::fromUtf8(pd.type ? pd.type : "");
                    p.mode = pd.mode;
                    // The returned kind isn't needed here; the call is made to fill p.type and to
                    // reject an unknown reference.
                    memberKind(p.typeRef, &p.type, intf.name + QLatin1Char('.') + op.name + QLatin1Char('.') + p.name);
                    op.params.push_back(std::move(p));
                }
                // A procedure has a null result, so there is no reference to resolve.
                if (od.result) {
                    op.resultRef = QString::fromUtf8(od.result);
                    memberKind(op.resultRef, &op.result, intf.name + QLatin1Char('.') + op.name);
                }
                intf.operations.push_back(std::move(op));
            }
            unit_.interfaces.push_back(std::move(intf));
        }
    }

private:
    // Gives nullptr for a name the unit doesn't declare; the callers turn that into an error.
    const TypeInfo *declared(const QString &ref) const
    {
        auto it = byName_.find(ref);
        return it == byName_.end() ? nullptr : it->second;
    }

    // Maps a type reference to the way a member is held and passes back the declared type, or null
    // for a built-in. Throws if the reference names nothing.
    MemberKind memberKind(const QString &ref, const TypeInfo **type, const QString &where) const
    {
        *type = nullptr;
        if (const Builtin *b = builtin(ref))
            return b->kind;
        const TypeInfo *t = declared(ref);
        if (!t)
            bad(unit_.name, where, ref);
        *type = t;
        switch (t->kind) {
        case TypeKind::Complex:
        case TypeKind::ElementClass: return MemberKind::Object;
        case TypeKind::Enumeration: return MemberKind::Enumeration;
        case TypeKind::NamedText: return MemberKind::String;
        case TypeKind::Array:
            // Only arrays of data objects hold owned pointers. Arrays of enumerations or built-in
            // types, xs:decimal included, become SimpleArray.
            return t->itemKind == MemberKind::Object ? MemberKind::ObjectArray : MemberKind::SimpleArray;
        }
        return MemberKind::String;
    }

    UnitInfo &unit_;
    const NamespaceSettings &settings_;
    // Internal type name to type, for this unit only; references never reach into another unit.
    std::unordered_map<QString, const TypeInfo *> byName_;
};

// Formats the attributes of a parameter record, leaving out empty ones. "urn:U_VQT" and "Item"
// give [Namespace="urn:U_VQT", ArrayItemName="Item"]; with both empty the result is empty, without
// brackets.
QString attrText(const QString &ns, const QString &itemName)
{
    QStringList parts;
    if (!ns.isEmpty())
        parts << QStringLiteral("Namespace=\"%1\"").arg(ns);
    if (!itemName.isEmpty())
        parts << QStringLiteral("ArrayItemName=\"%1\"").arg(itemName);
    return parts.isEmpty() ? QString() : QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString text(const char *s)
{
    return QString::fromUtf8(s ? s : "");
}

} // namespace

void registerUnit(const UnitDecl &unit)
{
    registerUnit(unit, SoapRuntime::global());
}

// The UnitInfo keeps pointers into decl and its tables, so these must live as long as the runtime;
// constexpr tables at namespace scope do. A second call with the same unit name does nothing.
void registerUnit(const UnitDecl &decl, SoapRuntime &rt)
{
    const QString name = QString::fromUtf8(decl.name);
    if (rt.units_.count(name))
        return; // once per load

    auto unit = std::make_unique<UnitInfo>();
    unit->decl = &decl;
    unit->name = name;
    // Runs before the runtime is changed, so a bad reference throws with no trace of the unit left
    // behind.
    Resolver(*unit, rt.settings_).run();
    // Taken before the move, which leaves the local pointer empty.
    UnitInfo &u = *unit;
    rt.units_.emplace(name, std::move(unit));

    // currentUnit_ names this unit while the registries are being filled; the earlier value is put
    // back at the end.
    const QString previousUnit = rt.currentUnit_;
    rt.currentUnit_ = name;
    auto &inv = rt.inv_;
    auto &rem = rt.rem_;
    const NamespaceSettings &ns = rt.settings_;

    // Interfaces, one after the other.
    for (const InterfaceInfo &intf : u.interfaces) {
        const InterfaceDecl &d = *intf.decl;
        const QString target = ns.resolve(d.ns);
        inv.RegisterInterface(intf, target, text(d.encoding), QString(), QString());
        // The two parts are joined without a separator, so actionText must bring its own: "urn:x"
        // and "/%operationName%" give "urn:x/%operationName%". Without actionAfterNamespace the
        // text stands alone.
        inv.RegisterDefaultSOAPAction(intf, (d.actionAfterNamespace ? target : QString()) + text(d.actionText));
        if (d.document)
            inv.RegisterInvokeOptions(intf, QStringLiteral("ioDocument"));
    }
    // Operation details.
    for (const InterfaceInfo &intf : u.interfaces) {
        if (!intf.decl->operationDetails)
            continue;
        for (const OperationInfo &op : intf.operations) {
            const OperationDecl &od = *op.decl;
            const QString returnName = text(od.returnName);
            inv.RegisterMethodInfo(intf, op.name, QString(),
                                   returnName.isEmpty() ? QString()
                                                        : QStringLiteral("[ReturnName=\"%1\"]").arg(returnName),
                                   od.returnFlags);
            for (const ParamInfo &p : op.params) {
                // A parameter without a record was still resolved, so a wrong type in it has
                // already been rejected.
                if (!p.decl->record)
                    continue;
                inv.RegisterParamInfo(intf, op.name, p.name, QString(),
                                      attrText(ns.resolve(p.decl->ns), text(p.decl->itemName)), p.decl->flags);
            }
            // The return element is recorded like a parameter, under its return name and after the
            // real ones. Without a return name there is neither this record nor a ReturnName
            // attribute.
            if (!returnName.isEmpty())
                inv.RegisterParamInfo(intf, op.name, returnName, QString(),
                                      attrText(ns.resolve(od.returnNs), text(od.returnItemName)), od.returnParamFlags);
        }
    }
    // Types, in declaration order.
    for (const auto &t : u.types) {
        const QString external = t->decl->externalName ? text(t->decl->externalName) : QString();
        // An external name equal to the internal one is passed as empty. "Retorno2" with the XML
        // name "Retorno" passes "Retorno".
        const QString ext = external == t->name ? QString() : external;
        if (t->kind == TypeKind::Complex || t->kind == TypeKind::ElementClass) {
            // When the registry turns the class down, its array item names are skipped as well.
            if (!rem.RegisterXSClass(*t, t->ns, t->name, ext, false))
                continue;
            // Does nothing for an element class, whose own list is empty; the item names are
            // recorded with its complex type.
            for (const ElementInfo &e : t->elements)
                if (!e.itemName.isEmpty())
                    rem.RegisterExternalPropName(*t, e.name, QStringLiteral("[ArrayItemName=\"%1\"]").arg(e.itemName));
        } else {
            // Arrays, enumerations and named texts have no members, so one record is enough.
            rem.RegisterXSInfo(*t, t->ns, t->name, ext);
        }
    }
    rt.currentUnit_ = previousUnit;
}

} // namespace kv::soap
