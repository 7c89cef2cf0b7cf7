#pragma once
// The SOAP runtime's two registries and the runtime that holds them.
//
// Every registration call is recorded with its arguments, in order, with the
// unit that made it; the registries also keep what each call means (interface
// namespaces, actions, options; types by internal name).

#include "platform/soap/DataObject.h"
#include "platform/soap/Registration.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kv::soap {

struct ParamInfo {
    const ParamDecl *decl = nullptr;
    QString name;
    const TypeInfo *type = nullptr; // nullptr for built-in types
    QString typeRef;                // as declared ("xs:string", internal name)
    ParamMode mode = ParamMode::In;
};

struct OperationInfo {
    const OperationDecl *decl = nullptr;
    QString name;
    std::vector<ParamInfo> params;
    const TypeInfo *result = nullptr; // declared result type; nullptr for built-ins and procedures
    QString resultRef;                // empty for a procedure
    bool isFunction() const { return !resultRef.isEmpty(); }
};

// An interface's metadata, available at run time.
struct InterfaceInfo {
    const InterfaceDecl *decl = nullptr;
    QString name;
    QString guid;
    std::vector<OperationInfo> operations;
    const OperationInfo *operation(const QString &name) const;
};

struct UnitInfo {
    const UnitDecl *decl = nullptr;
    QString name;
    std::vector<std::unique_ptr<TypeInfo>> types; // in registration order
    std::vector<InterfaceInfo> interfaces;
    const TypeInfo *type(const QString &internalName) const;
    const InterfaceInfo *interface(const QString &name) const;
};

struct RegistryCall {
    std::uint64_t seq = 0; // order across both registries
    QString unit;          // the unit registering
    QString method;        // "RegisterInterface", "RegisterXSClass", ...
    QStringList args;      // arguments as text, in order
};

class SoapRuntime;

class TInvokableClassRegistry {
public:
    struct Entry {
        const InterfaceInfo *info = nullptr;
        QString ns, encoding, doc, externalName;
        QString soapAction;
        bool hasSoapAction = false;
        std::set<QString> options;
    };

    explicit TInvokableClassRegistry(SoapRuntime &rt) : rt_(rt) {}

    void RegisterInterface(const InterfaceInfo &intf, const QString &ns, const QString &encoding,
                           const QString &doc = {}, const QString &externalName = {});
    void RegisterDefaultSOAPAction(const InterfaceInfo &intf, const QString &action);
    void RegisterInvokeOptions(const InterfaceInfo &intf, const QString &option);
    void RegisterMethodInfo(const InterfaceInfo &intf, const QString &method, const QString &externalName,
                            const QString &returnAttrs, std::uint16_t returnFlags);
    void RegisterParamInfo(const InterfaceInfo &intf, const QString &method, const QString &param,
                           const QString &externalName, const QString &attrs, std::uint16_t flags);

    const Entry *entry(const QString &interfaceName) const;
    // The operation's SOAP action: the default action with "%operationName%" replaced.
    QString soapAction(const QString &interfaceName, const QString &operation) const;
    const std::vector<RegistryCall> &calls() const { return calls_; }

private:
    void record(const QString &method, QStringList args);
    SoapRuntime &rt_;
    std::map<QString, Entry> entries_;
    std::vector<RegistryCall> calls_;
};

class TRemotableTypeRegistry {
public:
    struct Entry {
        const TypeInfo *type = nullptr;
        QString ns, internalName, externalName;
        std::map<QString, QString> externalPropNames; // member -> attribute text
        QString xmlName() const { return externalName.isEmpty() ? internalName : externalName; }
    };

    explicit TRemotableTypeRegistry(SoapRuntime &rt) : rt_(rt) {}

    // Each refuses (returns false, records nothing) an internal name that the
    // registering unit already holds.
    bool RegisterXSClass(const TypeInfo &cls, const QString &ns, const QString &internalName,
                         const QString &externalName = {}, bool scalar = false,
                         const QString &multiRef = QStringLiteral("default"));
    bool RegisterXSInfo(const TypeInfo &type, const QString &ns, const QString &internalName,
                        const QString &externalName = {});
    void RegisterExternalPropName(const TypeInfo &cls, const QString &member, const QString &attrs);

    const Entry *entry(const QString &unit, const QString &internalName) const;
    const std::vector<RegistryCall> &calls() const { return calls_; }

private:
    bool add(const TypeInfo &type, const QString &ns, const QString &internalName, const QString &externalName);
    void record(const QString &method, QStringList args);
    SoapRuntime &rt_;
    std::map<QString, std::map<QString, Entry>> entries_; // unit -> internal name -> entry
    std::vector<RegistryCall> calls_;
};

// The runtime of one library: settings, the two registries, the registered units.
class SoapRuntime {
public:
    explicit SoapRuntime(NamespaceSettings settings = {});
    ~SoapRuntime();
    SoapRuntime(const SoapRuntime &) = delete;
    SoapRuntime &operator=(const SoapRuntime &) = delete;

    // The library's runtime. Registrations deferred with registerOnFirstUse run,
    // in their order, before it is first handed out.
    static SoapRuntime &global();
    static void registerOnFirstUse(std::function<void()> registration);

    const NamespaceSettings &settings() const { return settings_; }
    void setSettings(NamespaceSettings s) { settings_ = std::move(s); }

    TInvokableClassRegistry &invokable() { return inv_; }
    TRemotableTypeRegistry &remotable() { return rem_; }
    const TInvokableClassRegistry &invokable() const { return inv_; }
    const TRemotableTypeRegistry &remotable() const { return rem_; }

    const UnitInfo *unit(const QString &name) const;
    // Every call of both registries in order.
    std::vector<RegistryCall> allCalls() const;
    std::vector<RegistryCall> callsOf(const QString &unit) const;

    // The unit registering now (recorded with each call).
    const QString &currentUnit() const { return currentUnit_; }

private:
    friend class TInvokableClassRegistry;
    friend class TRemotableTypeRegistry;
    friend void registerUnit(const UnitDecl &, SoapRuntime &);

    NamespaceSettings settings_;
    TInvokableClassRegistry inv_;
    TRemotableTypeRegistry rem_;
    std::map<QString, std::unique_ptr<UnitInfo>> units_;
    QString currentUnit_;
    std::uint64_t seq_ = 0;
};

TInvokableClassRegistry &InvRegistry();
TRemotableTypeRegistry &RemClassRegistry();

// Creates a data object of a registered unit's type (by internal name).
std::unique_ptr<DataObject> createObject(const QString &unit, const QString &type,
                                         const SoapRuntime &rt = SoapRuntime::global());

} // namespace kv::soap
