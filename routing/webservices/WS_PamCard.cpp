// PamCard transaction service: one generic operation that takes and returns
// key/value fields.
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

constexpr NsRef kNs{NsRole::PamCard};

// xfUnbounded makes "fields" repeat directly inside requestTO without a wrapper element: two
// key/value pairs give two sibling "fields" elements. The last string names that repeating item.
constexpr ElementDecl kRequestTO[] = {
    {"context", "xs:string", xfOptional | xfUnqualified},
    {"fields", "responseTO", xfOptional | xfUnbounded | xfNillable | xfUnqualified, "fields"},
};
constexpr ElementDecl kFieldTO[] = {
    {"key", "xs:string", xfOptional | xfUnqualified},
    {"value", "xs:string", xfOptional | xfUnqualified},
};

// The types refer to one another by name, so responseTO may mention fieldTO before its entry.
constexpr TypeDecl kTypes[] = {
    {TypeKind::Array, "responseTO", nullptr, kNs, "fieldTO"},
    {TypeKind::Complex, "requestTO", nullptr, kNs, nullptr, kRequestTO},
    {TypeKind::Complex, "fieldTO", nullptr, kNs, nullptr, kFieldTO},
};
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes};

constexpr ParamDecl kExecute[] = {
    {"arg0", "requestTO", ParamMode::In, true, xfUnqualified},
};

// The answer has the same flattened shape: "return" is a responseTO whose items are called
// "fields", each a fieldTO. The return element is optional, so a reply may lack it.
constexpr OperationDecl kOps[] = {
    {.name = "execute",
     .params = kExecute,
     .result = "responseTO",
     .returnName = "return",
     .returnFlags = xfOptional | xfUnqualified,
     .returnParamFlags = xfUnqualified,
     .returnItemName = "fields"},
};

constexpr InterfaceDecl kInterfaces[] = {
    {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", kNs, "", false, "", true, true, kOps},
};

constexpr UnitDecl kUnit{"WS_PamCard", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl &WS_PamCardUnit()
{
    return kUnit;
}

void RegisterWS_PamCard()
{
    kv::soap::registerUnit(kUnit);
}
