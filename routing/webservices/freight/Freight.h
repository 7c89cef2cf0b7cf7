#pragma once
// The freight platform's four SOAP services: loads (ICargas), NF-e (INFe),
// CT-e (ICTe) and MDF-e (IMDFe). Each unit declares its interface and its own
// copy of every type the service exchanges (the element and value tables of
// the types several units carry are shared: FreightShared.h); its registration
// routine records them with the SOAP runtime once per load. The library calls
// the four routines in this order: WSCargas, WSNFe, WSCTe, WSMDFe.

#include "platform/soap/Declarations.h"

void RegisterWSCargas();
void RegisterWSNFe();
void RegisterWSCTe();
void RegisterWSMDFe();

// The units' declaration data, for registering with a runtime of one's own.
const kv::soap::UnitDecl &WSCargasUnit();
const kv::soap::UnitDecl &WSNFeUnit();
const kv::soap::UnitDecl &WSCTeUnit();
const kv::soap::UnitDecl &WSMDFeUnit();
