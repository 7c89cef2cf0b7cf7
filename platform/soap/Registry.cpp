/*
 * Keeps the metadata of registered units and a log of the calls that registered them. Both
 * registries take the current unit and the next sequence number from the runtime that owns them,
 * so their separate logs can be merged back into one order. Interface entries are keyed by
 * interface name, type entries by unit and then internal name. The process-wide runtime runs
 * queued registrations before it hands itself out, and the registry accessors go through it.
 */
#include "platform/soap/Registry.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace kv::soap {

// Exact, case-sensitive search; the first match wins. The result points into the vector, so it
// lasts only while operations is left unchanged.
const OperationInfo *InterfaceInfo::operation(const QString &n) const
{
    for (const auto &op : operations)
        if (op.name == n)
            return &op;
    return nullptr;
}

// The types sit behind unique_ptr, so a returned address stays valid when the vector grows.
const TypeInfo *UnitInfo::type(const QString &internalName) const
{
    for (const auto &t : types)
        if (t->name == internalName)
            return t.get();
    return nullptr;
}

const InterfaceInfo *UnitInfo::interface(const QString &n) const
{
    for (const auto &i : interfaces)
        if (i.name == n)
            return &i;
    return nullptr;
}

// ---- invokable registry

void TInvokableClassRegistry::record(const QString &method, QStringList args)
{
    // The number is raised before use: the first call of a runtime gets 1, and no number occurs
    // twice across the two logs.
    calls_.push_back({++rt_.seq_, rt_.currentUnit_, method, std::move(args)});
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceInfo &intf, const QString &ns, const QString &encoding,
                                                const QString &doc, const QString &externalName)
{
    record(QStringLiteral("RegisterInterface"), {intf.name, intf.guid, ns, encoding, doc, externalName});
    // Creates the entry or reuses the one of that name. A repeated registration replaces the
    // fields below but leaves an action and options set earlier.
    Entry &e = entries_[intf.name];
    // Only the address is kept, so the InterfaceInfo must stay in place for as long as the entry
    // is used.
    e.info = &intf;
    e.ns = ns;
    e.encoding = encoding;
    e.doc = doc;
    e.externalName = externalName;
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceInfo &intf, const QString &action)
{
    record(QStringLiteral("RegisterDefaultSOAPAction"), {intf.name, action});
    Entry &e = entries_[intf.name];
    e.soapAction = action;
    // Tells an action registered as empty text from one that was never registered.
    e.hasSoapAction = true;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceInfo &intf, const QString &option)
{
    record(QStringLiteral("RegisterInvokeOptions"), {intf.name, option});
    entries_[intf.name].options.insert(option);
}

// Only the log receives this, as with RegisterParamInfo: no entry is created or changed.
void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceInfo &intf, const QString &method,
                                                 const QString &externalName, const QString &returnAttrs,
                                                 std::uint16_t returnFlags)
{
    record(QStringLiteral("RegisterMethodInfo"),
           {intf.name, method, externalName, returnAttrs, QString::number(returnFlags)});
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceInfo &intf, const QString &method, const QString &param,
                                                const QString &externalName, const QString &attrs, std::uint16_t flags)
{
    record(QStringLiteral("RegisterParamInfo"),
           {intf.name, method, param, externalName, attrs, QString::number(flags)});
}

const TInvokableClassRegistry::Entry *TInvokableClassRegistry::entry(const QString &interfaceName) const
{
    auto it = entries_.find(interfaceName);
    return it == entries_.end() ? nullptr : &it->second;
}

QString TInvokableClassRegistry::soapAction(const QString &interfaceName, const QString &operation) const
{
    const Entry *e = entry(interfaceName);
    if (!e || !e->hasSoapAction)
        return {};
    // replace() edits in place, so it works on a copy and the stored template survives. With
    // "urn:demo#%operationName%" and "Login" the result is "urn:demo#Login"; an action without the
    // placeholder comes back unchanged.
    QString a = e->soapAction;
    return a.replace(QStringLiteral("%operationName%"), operation);
}

// ---- remotable type registry

void TRemotableTypeRegistry::record(const QString &method, QStringList args)
{
    calls_.push_back({++rt_.seq_, rt_.currentUnit_, method, std::move(args)});
}

// Files the type under the unit registering now, so currentUnit_ has to be set first. Two units
// may hold the same internal name; within one unit the first holder stays and the newcomer is
// refused.
bool TRemotableTypeRegistry::add(const TypeInfo &type, const QString &ns, const QString &internalName,
                                 const QString &externalName)
{
    auto &unitEntries = entries_[rt_.currentUnit_];
    if (unitEntries.count(internalName)) {
        qWarning("SOAP type registry: %s already holds the internal name %s", qUtf8Printable(rt_.currentUnit_),
                 qUtf8Printable(internalName));
        return false;
    }
    Entry &e = unitEntries[internalName];
    e.type = &type;
    e.ns = ns;
    e.internalName = internalName;
    e.externalName = externalName;
    return true;
}

bool TRemotableTypeRegistry::RegisterXSClass(const TypeInfo &cls, const QString &ns, const QString &internalName,
                                             const QString &externalName, bool scalar, const QString &multiRef)
{
    // add() goes before record(), so a refused type leaves no trace in the log.
    if (!add(cls, ns, internalName, externalName))
        return false;
    record(QStringLiteral("RegisterXSClass"), {cls.name, ns, internalName, externalName,
                                               scalar ? QStringLiteral("true") : QStringLiteral("false"), multiRef});
    return true;
}

bool TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo &type, const QString &ns, const QString &internalName,
                                            const QString &externalName)
{
    if (!add(type, ns, internalName, externalName))
        return false;
    record(QStringLiteral("RegisterXSInfo"), {type.name, ns, internalName, externalName});
    return true;
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo &cls, const QString &member, const QString &attrs)
{
    // Logged in either case, but the attributes are kept only if the current unit already has an
    // entry under cls.name. The class therefore has to be registered before its members.
    record(QStringLiteral("RegisterExternalPropName"), {cls.name, member, attrs});
    auto &unitEntries = entries_[rt_.currentUnit_];
    auto it = unitEntries.find(cls.name);
    if (it != unitEntries.end())
        it->second.externalPropNames[member] = attrs;
}

const TRemotableTypeRegistry::Entry *TRemotableTypeRegistry::entry(const QString &unit,
                                                                   const QString &internalName) const
{
    auto u = entries_.find(unit);
    if (u == entries_.end())
        return nullptr;
    auto it = u->second.find(internalName);
    return it == u->second.end() ? nullptr : &it->second;
}

// ---- runtime

SoapRuntime::SoapRuntime(NamespaceSettings settings) : settings_(std::move(settings)), inv_(*this), rem_(*this) {}

SoapRuntime::~SoapRuntime() = default;

namespace {

struct Deferred {
    // Recursive because a registration run under the lock may call global() or
    // registerOnFirstUse() on the same thread.
    std::recursive_mutex mutex;
    std::vector<std::function<void()>> registrations;
    std::atomic<bool> pending{false};
    // Read and written under the mutex; stops a nested global() from starting the list again.
    bool running = false;
};

Deferred &deferred()
{
    // Built on first call, so registrations can be queued from static initialisers whatever order
    // those run in.
    static Deferred d;
    return d;
}

} // namespace

SoapRuntime &SoapRuntime::global()
{
    static SoapRuntime rt;
    Deferred &d = deferred();
    // Once nothing is pending, callers pass without locking. The acquire pairs with the release
    // store below, so a thread that sees false also sees what the registrations wrote.
    if (d.pending.load(std::memory_order_acquire)) {
        const std::lock_guard lock(d.mutex);
        // The registrations themselves reach the runtime: they find it as it is.
        if (!d.running) {
            d.running = true;
            for (size_t i = 0; i < d.registrations.size(); ++i)
                d.registrations[i]();
            d.registrations.clear();
            // Cleared only after the whole list has run. Until then other threads find it true and
            // wait at the mutex instead of getting a half-filled runtime.
            d.pending.store(false, std::memory_order_release);
            d.running = false;
        }
    }
    return rt;
}

void SoapRuntime::registerOnFirstUse(std::function<void()> registration)
{
    Deferred &d = deferred();
    const std::lock_guard lock(d.mutex);
    d.registrations.push_back(std::move(registration));
    // Also works after the runtime has been handed out: the next global() call runs the addition.
    d.pending.store(true, std::memory_order_release);
}

const UnitInfo *SoapRuntime::unit(const QString &name) const
{
    auto it = units_.find(name);
    return it == units_.end() ? nullptr : it->second.get();
}

std::vector<RegistryCall> SoapRuntime::allCalls() const
{
    std::vector<RegistryCall> all = inv_.calls();
    all.insert(all.end(), rem_.calls().begin(), rem_.calls().end());
    // Each log is ordered in itself, but appending breaks the overall order: calls 1 and 3 in one
    // and 2 in the other give 1, 3, 2 until sorted.
    std::sort(all.begin(), all.end(), [](const RegistryCall &a, const RegistryCall &b) { return a.seq < b.seq; });
    return all;
}

std::vector<RegistryCall> SoapRuntime::callsOf(const QString &unitName) const
{
    std::vector<RegistryCall> out;
    // allCalls() returns a copy, so moving elements out of it leaves the registries' logs intact.
    for (auto &c : allCalls())
        if (c.unit == unitName)
            out.push_back(std::move(c));
    return out;
}

TInvokableClassRegistry &InvRegistry()
{
    return SoapRuntime::global().invokable();
}

TRemotableTypeRegistry &RemClassRegistry()
{
    return SoapRuntime::global().remotable();
}

// Gives nullptr for an unknown unit or type.
std::unique_ptr<DataObject> createObject(const QString &unitName, const QString &type, const SoapRuntime &rt)
{
    const UnitInfo *u = rt.unit(unitName);
    const TypeInfo *t = u ? u->type(type) : nullptr;
    return t ? createObject(*t) : nullptr;
}

} // namespace kv::soap
