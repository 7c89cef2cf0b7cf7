/*
 * Gathers the ten declaration units in one fixed order, offered either as data or as registration
 * calls; a new unit has to be added to both lists at the same place.
 */
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"
#include "routing/webservices/freight/Freight.h"

std::span<const kv::soap::UnitDecl *const> WebServiceUnits()
{
    // Static, because the returned span only points at this array.
    static const kv::soap::UnitDecl *const units[] = {
        &WSIntegracaoRavexUnit(),
        &WSIntegracaoSafeTraceUnit(),
        &WSCargasUnit(),
        &WSNFeUnit(),
        &WSCTeUnit(),
        &WSMDFeUnit(),
        &InvoiceCareServices1Unit(),
        &WS_MDEUnit(),
        &WS_PamCardUnit(),
        &U_AverbacaoSeguroATMUnit(),
    };
    return units;
}

void RegisterWebServiceDeclarations()
{
    RegisterWSIntegracaoRavex();
    RegisterWSIntegracaoSafeTrace();
    RegisterWSCargas();
    RegisterWSNFe();
    RegisterWSCTe();
    RegisterWSMDFe();
    RegisterInvoiceCareServices1();
    RegisterWS_MDE();
    RegisterWS_PamCard();
    RegisterU_AverbacaoSeguroATM();
}
