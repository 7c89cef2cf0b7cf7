#pragma once
// Visilog's routes web service (SOAP, document style, ASMX): the planned
// routes of a period as a JSON text. Interface VisiLog_Rotas_PRO_WSSoap in the
// service's default namespace, action = namespace + operation; every
// parameter and result is a string.
#include <QString>

#include <memory>

class VisiLog_Rotas_PRO_WSSoap {
public:
    virtual ~VisiLog_Rotas_PRO_WSSoap() = default;
    virtual QString getRotas(const QString &SeacAut, const QString &Lote, const QString &status, const QString &codRota,
                             const QString &date) = 0;
    virtual QString deletePedidosLote(const QString &SeacAut, const QString &Lote, const QString &Justificativa) = 0;
    virtual QString getRotasPer(const QString &SeacAut, const QString &Lote, const QString &status,
                                const QString &codRota, const QString &dateI, const QString &dateF) = 0;
};

// The service's ".asmx" address from the deployment setting "visilog/url": a
// server address gets the service's path; a whole ".asmx" address is kept.
// Empty when the setting is missing.
QString EnderecoVisiLog_Rotas_PRO_WS();

// The interface on Addr, or on the deployment's address when Addr is empty
// (with UseWSDL, its WSDL address "...asmx?wsdl", whose SOAP endpoint is the
// ".asmx" address itself). Raises when no address is configured.
std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(bool UseWSDL = false,
                                                                      const QString &Addr = QString());

// Registers the interface with the SOAP runtime (once per load).
void RegisterU_RoterizacaoVisilogWS();
