// Cargo-insurance endorsement service: endorsement of CT-e, NF-e and of a trip
// described field by field, the error list and a mail request. Every parameter
// and result is text.
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

// The names are the element names of the message, and XML tells upper from lower case, so spelling
// and case are part of the contract. The first three parameters open each operation of this unit.
constexpr ParamDecl kaverbaCTe[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
    {"xmlCTe", "xs:string"},
};
// The same parameters as averbaCTe under a table of its own, so a change to one operation does not
// reach the other. The NF-e pair below is arranged the same way.
constexpr ParamDecl kaverbaCTe20[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
    {"xmlCTe", "xs:string"},
};
constexpr ParamDecl kaverbaNFe[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
    {"xmlNFe", "xs:string"},
};
constexpr ParamDecl kaverbaNFe20[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
    {"xmlNFe", "xs:string"},
};
// Dates, times, amounts and flags are all declared as text, so the declaration converts and checks
// nothing: the caller has to format each value beforehand.
constexpr ParamDecl kaverbaATM[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
    {"Serie", "xs:string"},
    {"Numero", "xs:string"},
    {"UFOrigem", "xs:string"},
    {"UFDestino", "xs:string"},
    {"Urbano", "xs:string"},
    {"TipoMercadoria", "xs:string"},
    {"ValorMercadoria", "xs:string"},
    {"Placa", "xs:string"},
    {"CodigoLiberacao", "xs:string"},
    {"CPFMotorista", "xs:string"},
    {"CNPJEmissor", "xs:string"},
    {"OCD", "xs:string"},
    {"IC", "xs:string"},
    {"RI", "xs:string"},
    {"TranspProprio", "xs:string"},
    {"DataEmissao", "xs:string"},
    {"TipoDocto", "xs:string"},
    {"TipoTransporte", "xs:string"},
    {"TipoMovimento", "xs:string"},
    {"TaxaRCFDC", "xs:string"},
    {"PercursoComplementar", "xs:string"},
    {"PercursoComplementarTransporte", "xs:string"},
    {"PercursoComplementarUFOrigem", "xs:string"},
    {"PercursoComplementarUFDestino", "xs:string"},
    {"RGMotorista", "xs:string"},
    {"Ramo", "xs:string"},
    {"Filial", "xs:string"},
    {"Rastreado", "xs:string"},
    {"Escolta", "xs:string"},
    {"Observacoes", "xs:string"},
    {"ValorContainner", "xs:string"},
    {"ValorAcessorios", "xs:string"},
    {"MeiosProprios", "xs:string"},
    {"DataEmbarque", "xs:string"},
    {"ValorFrete", "xs:string"},
    {"ValorDespesas", "xs:string"},
    {"ValorImpostos", "xs:string"},
    {"ValorLucrosEsperados", "xs:string"},
    {"ValorAvarias", "xs:string"},
    {"CodigoDaMercadoria", "xs:string"},
    {"HoraEmbarque", "xs:string"},
    {"CEPOrigem", "xs:string"},
    {"CEPDestino", "xs:string"},
    {"CNPJDDR", "xs:string"},
    {"MercadoriaNova", "xs:string"},
    {"TipoDeViagem", "xs:string"},
};
constexpr ParamDecl klistaErros[] = {
    {"usuario", "xs:string"},
    {"senha", "xs:string"},
    {"codatm", "xs:string"},
};
// Sender, recipients and body follow the three common parameters, again as single texts.
constexpr ParamDecl kAddBackMail[] = {
    {"usuario", "xs:string"}, {"senha", "xs:string"},      {"codatm", "xs:string"},        {"aplicacao", "xs:string"},
    {"assunto", "xs:string"}, {"remetentes", "xs:string"}, {"destinatarios", "xs:string"}, {"corpo", "xs:string"},
    {"chave", "xs:string"},   {"chaveresp", "xs:string"},
};

// The results name xs:string directly instead of a declared type, which is why this unit needs no
// type table.
constexpr OperationDecl kOps[] = {
    {"averbaCTe", kaverbaCTe, "xs:string"},     {"averbaCTe20", kaverbaCTe20, "xs:string"},
    {"averbaNFe", kaverbaNFe, "xs:string"},     {"averbaNFe20", kaverbaNFe20, "xs:string"},
    {"averbaATM", kaverbaATM, "xs:string"},     {"listaErros", klistaErros, "xs:string"},
    {"AddBackMail", kAddBackMail, "xs:string"},
};

// The namespace is given literally here, not through a service role. The action is a template
// filled with the operation's name: averbaCTe goes as "urn:ATMWebSvr#averbaCTe". The messages are
// declared as ISO-8859-1, so characters outside that set have no direct encoding.
constexpr InterfaceDecl kInterfaces[] = {
    {"ATMWebSvrPortType",
     "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
     {NsRole::Literal, "urn:ATMWebSvr"},
     "ISO-8859-1",
     false,
     "urn:ATMWebSvr#%operationName%",
     false,
     false,
     kOps},
};

// The type groups are left to their default, as no type is declared above.
constexpr UnitDecl kUnit{"U_AverbacaoSeguroATM", kInterfaces};

} // namespace

// Returns the same object that the registration below passes on, not a copy.
const kv::soap::UnitDecl &U_AverbacaoSeguroATMUnit()
{
    return kUnit;
}

// Kept as a function, so the unit is registered when this is called and not by merely linking the
// file.
void RegisterU_AverbacaoSeguroATM()
{
    kv::soap::registerUnit(kUnit);
}
