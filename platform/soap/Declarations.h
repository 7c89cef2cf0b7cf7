#pragma once
// Declaration data of the SOAP clients that a library carries.
//
// A declaration unit describes one outside service as plain constant data:
// its service interface(s) with operations and parameters, and every type the
// service exchanges (data classes, element classes, arrays, enumerations, named
// text types). Nothing here runs at static initialisation: the library calls
// each unit's registration function once, explicitly, at start-up, in a fixed
// order, and that function hands its UnitDecl to kv::soap::registerUnit()
// (platform/soap/Registration.h), which records everything with the two
// registries (platform/soap/Registry.h) and makes the unit's data classes
// available for creating data objects (platform/soap/DataObject.h).
//
// How a unit declares itself (all tables constexpr, aggregates only):
//
//   namespace {
//   constexpr kv::soap::ElementDecl kRetornoEls[] = {
//       {"Id", "xs:int"},                                   // required
//       {"Mensagem", "xs:string", kv::soap::xfOptional},
//       {"Itens", "ArrayOfItem", kv::soap::xfOptional, "Item"},  // array item name
//   };
//   constexpr const char* kStatusValues[] = {"Pendente", "Sucesso"};
//   constexpr kv::soap::TypeDecl kTypes[] = {
//       // kind, internal name, external (XML) name or nullptr, namespace, base, elements, values
//       {kv::soap::TypeKind::Complex, "Retorno2", "Retorno", kNs, nullptr, kRetornoEls},
//       {kv::soap::TypeKind::ElementClass, "Retorno", nullptr, kNs, "Retorno2"},
//       {kv::soap::TypeKind::Enumeration, "Status", nullptr, kNs, nullptr, {}, kStatusValues},
//       {kv::soap::TypeKind::Array, "ArrayOfItem", nullptr, kNs, "Item"},
//   };
//   constexpr std::span<const kv::soap::TypeDecl> kTypeGroups[] = {kTypes};
//   constexpr kv::soap::UnitDecl kUnit{"WSExemplo", kInterfaces, kTypeGroups};
//   }
//   void RegisterWSExemplo() { kv::soap::registerUnit(kUnit); }
//
// Type references (element types, array item types, parameter and result
// types, element class bases) are text:
//   - a built-in XML Schema type: "xs:string", "xs:int", "xs:short", "xs:long",
//     "xs:double", "xs:boolean", "xs:unsignedByte", "xs:decimal",
//     "xs:dateTime", "xs:anyType";
//   - "xml:document" for a reference to an XML document;
//   - otherwise the INTERNAL name of a type declared in the same unit (unique
//     within the unit; the complex type's class, not its element class, for
//     members, parameters and results).
// They are resolved when the unit registers; registerUnit() rejects (throws)
// a unit with a reference that names nothing, so a test that registers every
// unit catches a transcription slip.
//
// Namespaces whose value holds a host are deployment data: tables name them by
// role (NsRef) and the registration resolves them from NamespaceSettings.
//
// Types may be split into several tables (type groups); they register group
// after group, each in table order. Only that order counts.

#include <array>
#include <cstdint>
#include <iterator>
#include <span>

namespace kv::soap {

// Element flag set (passed as the flags of members, parameters, return elements).
enum ElementFlag : std::uint16_t {
    xfNone = 0,
    xfOptional = 1,    // may be absent; written only when specified
    xfUnbounded = 2,   // repeats
    xfNillable = 4,    // may be written as nil
    xfUnqualified = 8, // written without a namespace
    xfAttribute = 16,
    xfText = 32,
    xfAny = 64,
    xfReference = 128, // refers to a schema element (XML document)
    xfQualified = 256,
};

// Where a namespace value comes from.
enum class NsRole : std::uint8_t {
    None,                // no namespace (parameter records without a Namespace attribute)
    Literal,             // text is the namespace itself, e.g. "urn:U_VQT"
    DotNetService,       // the default .NET service namespace
    DataContract,        // data-contract base + text (the CLR namespace, e.g. "Dominio.Enumeradores")
    SerializationArrays, // the serialization-arrays namespace
    Message,             // the message namespace
    Ravex,               // the Ravex service namespace
    PamCard,             // the PamCard service namespace
    SafeTrace,           // the SafeTrace service namespace
};

struct NsRef {
    NsRole role = NsRole::None;
    const char *text = nullptr; // Literal: the URI; DataContract: the CLR namespace
};

// One element (member) of a complex type, in schema order.
struct ElementDecl {
    const char *name;
    const char *type;               // type reference (see above)
    std::uint16_t flags = xfNone;   // ElementFlag sum; optional ones get setter + stored reader
    const char *itemName = nullptr; // array item name registered for this member, if any
};

enum class TypeKind : std::uint8_t {
    Complex,      // data class
    ElementClass, // class derived from a complex type's class, same XML name, no members
    Array,        // dynamic array of `base`
    Enumeration,  // one-byte ordinal of `values`
    NamedText,    // a string registered under its own XML name
};

struct TypeDecl {
    TypeKind kind;
    const char *name;         // internal name, unique within the unit
    const char *externalName; // XML name when it differs from `name`, else nullptr
    NsRef ns;
    const char *base = nullptr; // ElementClass: its complex type; Array: item type; NamedText: "xs:string"
    std::span<const ElementDecl> elements = {}; // Complex
    std::span<const char *const> values = {};   // Enumeration, in order (ordinal = index)
};

enum class ParamMode : std::uint8_t {
    In,       // read-only input
    ConstRef, // read-only, passed by reference
    Var,      // in and out (by reference)
    Out,      // output only
};

struct ParamDecl {
    const char *name;
    const char *type; // type reference
    ParamMode mode = ParamMode::In;
    bool record = false;            // registers a RegisterParamInfo record
    std::uint16_t flags = xfNone;   // record's flag set
    NsRef ns = {};                  // record's Namespace attribute (None: no attribute)
    const char *itemName = nullptr; // record's ArrayItemName attribute
};

struct OperationDecl {
    const char *name;
    std::span<const ParamDecl> params = {};
    const char *result = nullptr; // type reference; nullptr for a procedure
    // Operation details (registered only when the interface registers them):
    const char *returnName = nullptr;        // [ReturnName="..."] and the return element's record
    std::uint16_t returnFlags = xfNone;      // RegisterMethodInfo return flags
    std::uint16_t returnParamFlags = xfNone; // return element record flags
    NsRef returnNs = {};                     // return element record Namespace attribute
    const char *returnItemName = nullptr;    // return element record ArrayItemName attribute
};

struct InterfaceDecl {
    const char *name;
    const char *guid;     // "{XXXXXXXX-...}"
    NsRef ns;             // target namespace
    const char *encoding; // "" for none
    // Default SOAP action: the namespace value (when actionAfterNamespace) followed by actionText.
    bool actionAfterNamespace;
    const char *actionText; // may hold "%operationName%"; "" for an empty action
    bool document;          // registers ioDocument
    bool operationDetails;  // registers method and parameter records
    std::span<const OperationDecl> operations;
};

struct UnitDecl {
    const char *name;                                           // e.g. "WSIntegracaoRavex"
    std::span<const InterfaceDecl> interfaces;                  // in registration order
    std::span<const std::span<const TypeDecl>> typeGroups = {}; // registered group after group
};

// The operations every application-server interface inherits, in the order they are registered before its own.
namespace appserver {

inline constexpr ParamDecl kApplyUpdates[] = {
    {"ProviderName", "xs:string"},
    {"Delta", "xs:anyType", ParamMode::ConstRef},
    {"MaxErrors", "xs:int"},
    {"OwnerData", "xs:anyType", ParamMode::Var},
    {"ErrorCount", "xs:int", ParamMode::Out},
};
inline constexpr ParamDecl kGetRecords[] = {
    {"ProviderName", "xs:string"},
    {"Count", "xs:int"},
    {"Options", "xs:int"},
    {"CommandText", "xs:string"},
    {"Params", "xs:anyType", ParamMode::Var},
    {"OwnerData", "xs:anyType", ParamMode::Var},
    {"RecsOut", "xs:int", ParamMode::Out},
};
inline constexpr ParamDecl kDataRequest[] = {
    {"ProviderName", "xs:string"},
    {"Data", "xs:anyType", ParamMode::ConstRef},
};
inline constexpr ParamDecl kGetParams[] = {
    {"ProviderName", "xs:string"},
    {"OwnerData", "xs:anyType", ParamMode::Var},
};
inline constexpr ParamDecl kRowRequest[] = {
    {"ProviderName", "xs:string"},
    {"Row", "xs:anyType", ParamMode::ConstRef},
    {"RequestType", "xs:int"},
    {"OwnerData", "xs:anyType", ParamMode::Var},
};
inline constexpr ParamDecl kExecute[] = {
    {"ProviderName", "xs:string"},
    {"CommandText", "xs:string"},
    {"Params", "xs:anyType", ParamMode::Var},
    {"OwnerData", "xs:anyType", ParamMode::Var},
};
inline constexpr OperationDecl kOperations[] = {
    {"AS_ApplyUpdates", kApplyUpdates, "xs:anyType"},
    {"AS_GetRecords", kGetRecords, "xs:anyType"},
    {"AS_DataRequest", kDataRequest, "xs:anyType"},
    {"AS_GetProviderNames", {}, "xs:anyType"},
    {"AS_GetParams", kGetParams, "xs:anyType"},
    {"AS_RowRequest", kRowRequest, "xs:anyType"},
    {"AS_Execute", kExecute, nullptr},
};

// The inherited operations followed by the interface's own.
template <std::size_t N> constexpr auto withInherited(const OperationDecl (&own)[N])
{
    std::array<OperationDecl, std::size(kOperations) + N> all{};
    std::size_t k = 0;
    for (const OperationDecl &op : kOperations)
        all[k++] = op;
    for (const OperationDecl &op : own)
        all[k++] = op;
    return all;
}

} // namespace appserver

} // namespace kv::soap
