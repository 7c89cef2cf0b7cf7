#pragma once
// Registration of declaration units with the SOAP runtime's registries.

#include "platform/soap/Declarations.h"

#include <QString>

namespace kv::soap {

class SoapRuntime;

// Values of the namespaces that hold a host (deployment data). The fixed paths
// are added here; the settings hold only what a deployment may change.
struct NamespaceSettings {
    QString dotNetService = QStringLiteral("http://tempuri.org/");
    QString dataContractHost = QStringLiteral("http://schemas.datacontract.org"); // + "/2004/07/" + CLR namespace
    QString microsoftSchemasHost =
        QStringLiteral("http://schemas.microsoft.com");           // + "/2003/10/Serialization/Arrays", + "/Message"
    QString ravexHost = QStringLiteral("http://localhost");       // + "/sivirafull/Service.asmx"
    QString pamCard = QStringLiteral("http://localhost/pamcard"); // no trailing "/"
    QString safeTrace = QStringLiteral("http://localhost/safetrace/"); // ends in "/"

    QString resolve(const NsRef &ns) const;
};

// Registers the unit with the runtime (its two registries and its classes),
// once per runtime: a second call for the same unit returns at once and
// records nothing. Throws std::logic_error when a type reference of the unit
// names nothing (a declaration slip, found by the tests).
void registerUnit(const UnitDecl &unit);
void registerUnit(const UnitDecl &unit, SoapRuntime &runtime);

} // namespace kv::soap
