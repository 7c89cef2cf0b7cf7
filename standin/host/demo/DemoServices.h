#pragma once
// The demo's loopback services that erp_host starts with --demo-edoc: the
// document manager (GerenciadorEdocDemo), the Visilog routes service
// (RotasVisilogDemo) and the Ravex service (RavexDemo). They are built into a module of their own
// (libErpHostDemo.so, beside the host), so that the host loads their HTTP
// server and its TLS and compression libraries only when asked. They answer
// while the object lives; delete it before the module is unloaded.
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <cstddef>

namespace standin::host {

class DemoServices {
public:
    virtual ~DemoServices() = default;
    // Where the document manager answers (the demo companies' NF-e parameters name it).
    virtual QString edocHost() const = 0;
    virtual int edocPort() const = 0;
    // The "[visilog]" section of the settings file that points the routing plug-in at the routes service.
    virtual QByteArray visilogSettings() const = 0;
    // The "[ravex]" section of the settings file (the deployment's Ravex account).
    virtual QByteArray ravexSettings() const = 0;
    // Points the demo's Ravex company at the Ravex service, which plans one
    // route with that company's closed orders, as the scripted walk does.
    virtual void pointRavex(const QSqlDatabase &db) = 0;
};

// The module's export: starts both services, the routes service answering
// the routes given (as the service writes them). A failure throws.
using MakeDemoServicesFn = DemoServices *(*)(const char *routes, std::size_t size);
inline constexpr char kMakeDemoServices[] = "MakeDemoServices";
inline constexpr char kDemoServicesModule[] = "ErpHostDemo";

} // namespace standin::host
