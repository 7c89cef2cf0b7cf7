// SafeTrace service: one operation taking an XML text, a company code and a password.
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

// All three values travel as xs:string, the password included, so the schema enforces neither a
// format nor a length on them.
constexpr ParamDecl kXmlParams[] = {
    {"xml", "xs:string"},
    {"codigoEmpresa", "xs:string"},
    {"senha", "xs:string"},
};

constexpr OperationDecl kOps[] = {
    {"xml", kXmlParams, "xs:string"},
};

// Fields are positional, so their order must follow InterfaceDecl.
constexpr InterfaceDecl kInterfaces[] = {
    {"LeitorCarnesWS",
     "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
     {NsRole::SafeTrace},
     "UTF-8",
     false,
     "",
     true,
     false,
     kOps},
};

// With only built-in xs: types exchanged, the unit passes no type groups.
constexpr UnitDecl kUnit{"WSIntegracaoSafeTrace", kInterfaces};

} // namespace

const kv::soap::UnitDecl &WSIntegracaoSafeTraceUnit()
{
    return kUnit;
}

void RegisterWSIntegracaoSafeTrace()
{
    kv::soap::registerUnit(kUnit);
}
