// NF-e lookup service: the data of one NF-e by its key, and a list of NF-e by
// kind and month-year period.
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

constexpr NsRef kNs{NsRole::DotNetService};

// The operations refer to these two entries by name in their result column, so a renamed type must
// be renamed in kOps too. Both carry plain text.
constexpr TypeDecl kTypes[] = {
    {TypeKind::NamedText, "ObterDadosNFeResult", nullptr, kNs, "xs:string"},
    {TypeKind::NamedText, "ObterListagemNFeResult", nullptr, kNs, "xs:string"},
};
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes};

constexpr ParamDecl kObterDadosNFe[] = {
    {"userName", "xs:string"},
    {"Password", "xs:string"},
    {"chaveNFe", "xs:string"},
};
// tipoNfe is the only parameter of the unit that is not text; the period travels as a string.
constexpr ParamDecl kObterListagemNFe[] = {
    {"userName", "xs:string"},
    {"Password", "xs:string"},
    {"tipoNfe", "xs:int"},
    {"PeriodoMesAno", "xs:string"},
};

constexpr OperationDecl kOps[] = {
    {"ObterDadosNFe", kObterDadosNFe, "ObterDadosNFeResult"},
    {"ObterListagemNFe", kObterListagemNFe, "ObterListagemNFeResult"},
};

constexpr InterfaceDecl kInterfaces[] = {
    {"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", kNs, "utf-8", true, "%operationName%", true,
     false, kOps},
};

// Points at the arrays above without copying them. They have static storage, so the reference
// handed to registerUnit stays valid while the program runs.
constexpr UnitDecl kUnit{"InvoiceCareServices1", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl &InvoiceCareServices1Unit()
{
    return kUnit;
}

void RegisterInvoiceCareServices1()
{
    kv::soap::registerUnit(kUnit);
}
