/*
 * Calls the IVQTCep address service over SOAP and describes that interface to the SOAP runtime.
 * GetIVQTCep settles the endpoint from its argument or the deployment setting and returns an
 * object whose two operations only build their parameter lists. Both then go through chama, which
 * sends the request and turns the answer into a CepStructArray. The declaration tables are
 * separate from that path: they are compile-time data that RegisterWS_CEP hands to the runtime.
 */
#include "routing/shell/WS_CEP.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/net/SoapClient.h"
#include "platform/soap/Registration.h"

namespace {

// The declaration registered with the SOAP runtime at load.
namespace decl {

using namespace kv::soap;

constexpr NsRef kTypesNs{NsRole::Literal, "urn:ActionWebService"};
constexpr NsRef kServiceNs{NsRole::Literal, "urn:U_VQT-IVQTCep"};

constexpr ElementDecl kCepStruct[] = {
    {"cod_munic", "xs:string"}, {"cep", "xs:string"},        {"endereco", "xs:string"},
    {"uf", "xs:string"},        {"nome_munic", "xs:string"}, {"bairro", "xs:string"},
};

// The array names its element type by text, so "CepStruct" here must match the name of the complex
// type above it.
constexpr TypeDecl kTypes[] = {
    {TypeKind::Complex, "CepStruct", nullptr, kTypesNs, nullptr, kCepStruct},
    {TypeKind::Array, "CepStructArray", nullptr, kTypesNs, "CepStruct"},
};
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes};

constexpr ParamDecl kConsultaCep[] = {
    {"pHashAut", "xs:string"},
    {"cep", "xs:string"},
    {"pInfo", "xs:string"},
};
constexpr ParamDecl kConsultaEndereco[] = {
    {"pHashAut", "xs:string"}, {"endereco", "xs:string"}, {"bairro", "xs:string"}, {"nome_munic", "xs:string"},
    {"uf", "xs:string"},       {"limit", "xs:int"},       {"pInfo", "xs:string"},
};

// Names, parameter order and types repeat what IVQTCepSoap sends by hand; a change to one side
// needs the same change on the other.
constexpr OperationDecl kOwnOps[] = {
    {"ConsultaCep", kConsultaCep, "CepStructArray"},
    {"ConsultaEndereco", kConsultaEndereco, "CepStructArray"},
};
constexpr auto kOps = appserver::withInherited(kOwnOps);

constexpr InterfaceDecl kInterfaces[] = {
    {"IVQTCep", "{548A8CF5-08FB-4FA4-91AB-24D848A932D8}", kServiceNs, "utf-8", false,
     "urn:U_VQT-IVQTCep#%operationName%", false, false, kOps},
};

constexpr UnitDecl kUnit{"WS_CEP", kInterfaces, kTypeGroups};

} // namespace decl

const QString kNamespace = QStringLiteral("urn:U_VQT-IVQTCep");
const QString kSoap = QStringLiteral("/soap/IVQTCep");
const QString kWsdl = QStringLiteral("/wsdl/IVQTCep");

// Holds only the endpoint, so one object can serve several calls and each call stands alone.
class IVQTCepSoap : public IVQTCep {
public:
    explicit IVQTCepSoap(QString endpoint) : endpoint_(std::move(endpoint)) {}

    CepStructArray ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) override
    {
        return chama(
            QStringLiteral("ConsultaCep"),
            {{QStringLiteral("pHashAut"), pHashAut}, {QStringLiteral("cep"), cep}, {QStringLiteral("pInfo"), pInfo}});
    }

    CepStructArray ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                    const QString &nome_munic, const QString &uf, int limit,
                                    const QString &pInfo) override
    {
        return chama(QStringLiteral("ConsultaEndereco"), {{QStringLiteral("pHashAut"), pHashAut},
                                                          {QStringLiteral("endereco"), endereco},
                                                          {QStringLiteral("bairro"), bairro},
                                                          {QStringLiteral("nome_munic"), nome_munic},
                                                          {QStringLiteral("uf"), uf},
                                                          {QStringLiteral("limit"), limit},
                                                          {QStringLiteral("pInfo"), pInfo}});
    }

private:
    // Shared by both operations. The parameter names must be the declared ones, since they are
    // written into the request as given.
    CepStructArray chama(const QString &operacao, std::vector<kv::SoapParam> params)
    {
        kv::SoapCall call;
        call.endpoint = endpoint_;
        call.ns = kNamespace;
        call.operation = operacao;
        // The action is namespace, "#" and operation, for instance urn:U_VQT-IVQTCep#ConsultaCep,
        // the pattern declared in kInterfaces.
        call.soapAction = kNamespace + QLatin1Char('#') + operacao;
        call.style = kv::SoapStyle::RpcEncoded;
        call.params = std::move(params);
        const kv::SoapResponse r = kv::callSoap(kv::HttpClient(), call);
        CepStructArray lista;
        // The fields are filled by position, so their order must stay that of CepStruct: uf comes
        // before nome_munic and bairro is last. An answer with no items gives an empty list.
        for (const QDomElement &item : r.items(r.result()))
            lista.append({r.field(item, QStringLiteral("cod_munic")), r.field(item, QStringLiteral("cep")),
                          r.field(item, QStringLiteral("endereco")), r.field(item, QStringLiteral("uf")),
                          r.field(item, QStringLiteral("nome_munic")), r.field(item, QStringLiteral("bairro"))});
        return lista;
    }

    QString endpoint_;
};

} // namespace

QString EnderecoSoapIVQTCep()
{
    return kv::Settings::instance().value(QString::fromLatin1(kv::setting::CepUrl));
}

QString EnderecoWsdlIVQTCep()
{
    QString soap = EnderecoSoapIVQTCep();
    // Only the ending is swapped: a setting ending in /soap/IVQTCep comes back ending in
    // /wsdl/IVQTCep. An address with another ending, or an empty one, is returned unchanged.
    if (soap.endsWith(kSoap))
        soap.replace(soap.size() - kSoap.size(), kSoap.size(), kWsdl);
    return soap;
}

std::unique_ptr<IVQTCep> GetIVQTCep(bool UseWSDL, const QString &Addr)
{
    QString endereco = Addr;
    if (endereco.isEmpty())
        endereco = UseWSDL ? EnderecoWsdlIVQTCep() : EnderecoSoapIVQTCep();
    // The calls need the SOAP endpoint, so a WSDL address is turned back into it here, whether it
    // came from Addr or from the setting. Without UseWSDL the address is used exactly as given.
    if (UseWSDL && endereco.endsWith(kWsdl))
        endereco.replace(endereco.size() - kWsdl.size(), kWsdl.size(), kSoap);
    // Tested last because an empty setting passes through both replacements still empty. The error
    // is raised here, before an object without an endpoint can exist.
    if (endereco.isEmpty())
        throw kv::Error(QStringLiteral("Endereço do serviço de CEP não configurado"));
    return std::make_unique<IVQTCepSoap>(endereco);
}

const kv::soap::UnitDecl &WS_CEPUnit()
{
    return decl::kUnit;
}

void RegisterWS_CEP()
{
    // The unit is constexpr, so it is complete before dynamic initialisation starts and can be
    // registered while the library loads.
    kv::soap::registerUnit(decl::kUnit);
}
