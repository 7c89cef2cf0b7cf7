#pragma once
// The maker's address service (SOAP, rpc/encoded): postal codes (CEP) and
// addresses. Interface IVQTCep, namespace "urn:U_VQT-IVQTCep", action
// "urn:U_VQT-IVQTCep#<operation>", types of "urn:ActionWebService".
#include "platform/soap/Declarations.h"

#include <QList>
#include <QString>

#include <memory>

struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = QList<CepStruct>;

class IVQTCep {
public:
    virtual ~IVQTCep() = default;
    virtual CepStructArray ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) = 0;
    virtual CepStructArray ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                            const QString &nome_munic, const QString &uf, int limit,
                                            const QString &pInfo) = 0;
};

// The service's SOAP endpoint and WSDL address (deployment setting "cep/url").
QString EnderecoSoapIVQTCep();
QString EnderecoWsdlIVQTCep();

// The interface on Addr, or on the service's own address when Addr is empty
// (its WSDL address when UseWSDL is set: service "IVQTCepservice", port
// "IVQTCepPort", whose SOAP endpoint is the one called). Failures raise.
std::unique_ptr<IVQTCep> GetIVQTCep(bool UseWSDL = false, const QString &Addr = QString());

// The declaration of the interface and its types, registered with the SOAP
// runtime while the library loads (once per load).
const kv::soap::UnitDecl &WS_CEPUnit();
void RegisterWS_CEP();
