// The document-manager service: remote data-provider operations, a stored XML
// lookup and the list of NF-e addressed to a taxpayer.
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

constexpr NsRef kTypesNs{NsRole::Literal, "urn:U_VQT"};
constexpr NsRef kServiceNs{NsRole::Literal, "urn:U_VQT-IVQT"};

// Every element required (always written).
constexpr ElementDecl kNFeStruct[] = {
    {"chave", "xs:string"},
    {"situacao", "xs:string"},
    {"serie", "xs:string"},
    {"dtautorizacao", "xs:string"},
    {"dtemissao", "xs:string"},
    {"dtcancelamento", "xs:string"},
    {"docdestinatario", "xs:string"},
    {"nomedestinatario", "xs:string"},
    {"cnpj", "xs:string"},
    {"nnf", "xs:int"},
    {"codnf", "xs:int"},
    {"xmldestinatario", "xs:string"},
    {"eventos", "xs:int"},
    {"email", "xs:string"},
};

// NFeStructArray names its item type as the string "NFeStruct", so a renamed struct still compiles
// and the link between the two is lost silently.
constexpr TypeDecl kTypes[] = {
    {TypeKind::Complex, "NFeStruct", nullptr, kTypesNs, nullptr, kNFeStruct},
    {TypeKind::Array, "NFeStructArray", nullptr, kTypesNs, "NFeStruct"},
};
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes};

constexpr ParamDecl kXmlArmazenado[] = {
    {"grupo", "xs:string"},
    {"chave", "xs:string"},
};
// The two dates are plain xs:string, so no date format is enforced here.
constexpr ParamDecl kConsultaNotasDestinadas[] = {
    {"grupo", "xs:string"},     {"cnpj", "xs:string"}, {"datainicial", "xs:string"},
    {"datafinal", "xs:string"}, {"limit", "xs:int"},   {"customwhere", "xs:string"},
};

// XmlArmazenado returns a single xs:unsignedByte, a number from 0 to 255, and not the XML text.
constexpr OperationDecl kOwnOps[] = {
    {"XmlArmazenado", kXmlArmazenado, "xs:unsignedByte"},
    {"ConsultaNotasDestinadas", kConsultaNotasDestinadas, "NFeStructArray"},
};
// Combines the two operations above with the inherited ones at compile time. The result is a named
// constexpr object because kInterfaces refers to it below.
constexpr auto kOps = appserver::withInherited(kOwnOps);

// The action text is a template: with %operationName% replaced, XmlArmazenado gives
// urn:U_VQT-IVQT#XmlArmazenado.
constexpr InterfaceDecl kInterfaces[] = {
    {"IVQT", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", kServiceNs, "utf-8", false, "urn:U_VQT-IVQT#%operationName%",
     false, false, kOps},
};

constexpr UnitDecl kUnit{"WS_MDE", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl &WS_MDEUnit()
{
    return kUnit;
}

void RegisterWS_MDE()
{
    kv::soap::registerUnit(kUnit);
}
