#pragma once
// SOAP clients of outside services that the library declares and registers
// while it loads. No operation of the library invokes them.

#include "platform/soap/Declarations.h"

#include <span>

// Runs every declaration unit's registration, once per load, in this order:
// WSIntegracaoRavex, WSIntegracaoSafeTrace, WSCargas, WSNFe, WSCTe, WSMDFe,
// InvoiceCareServices1, WS_MDE, WS_PamCard, U_AverbacaoSeguroATM.
// Namespace values come from kv::soap::SoapRuntime::global().settings().
void RegisterWebServiceDeclarations();

// The ten units' data in load order, for registering with a runtime of one's own.
std::span<const kv::soap::UnitDecl *const> WebServiceUnits();

void RegisterWSIntegracaoRavex();
void RegisterWSIntegracaoSafeTrace();
void RegisterInvoiceCareServices1();
void RegisterWS_MDE();
void RegisterWS_PamCard();
void RegisterU_AverbacaoSeguroATM();

const kv::soap::UnitDecl &WSIntegracaoRavexUnit();
const kv::soap::UnitDecl &WSIntegracaoSafeTraceUnit();
const kv::soap::UnitDecl &InvoiceCareServices1Unit();
const kv::soap::UnitDecl &WS_MDEUnit();
const kv::soap::UnitDecl &WS_PamCardUnit();
const kv::soap::UnitDecl &U_AverbacaoSeguroATMUnit();
