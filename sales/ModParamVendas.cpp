// Exports of the sales-parameters plug-in. Each export runs its work through
// runForHost, so no exception reaches the host: a failure is shown with its
// message and the library stays loaded.
#include "platform/core/Export.h"
#include "platform/core/Settings.h"
#include "sales/shell/Biblioteca.h"

#include <QApplication>

#include <cstdint>

namespace {

// The library's forms need the host's widget application; without it no
// export can do its work (nor show why), so it does nothing.
bool canCreateForms()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// Library load: floating-point exceptions masked on the loading thread, and
// nothing more. The global objects are created at the first call of the host
// (each export starts the library), once the library's own static objects
// are surely set up.
__attribute__((constructor)) void libraryLoaded()
{
    sales::maskFloatingPointExceptions();
}

// Library unload: what the host did not free with LibExit goes now, while the
// code of its objects is still loaded.
__attribute__((destructor)) void libraryUnloaded()
{
    if (QCoreApplication::instance()) {
        sales::freeRemainingForms();
        sales::LibExit();
    }
    kv::Settings::freeInstance();
}

} // namespace

KV_EXPORT void DBSyncXE(std::intptr_t, std::intptr_t, const char *connectionText)
{
    if (!canCreateForms())
        return;
    sales::runForHost([connectionText] {
        sales::InicializaBiblioteca();
        sales::DBSyncXE(connectionText);
    });
}

KV_EXPORT void SetEmpresa(double empresa)
{
    if (!canCreateForms())
        return;
    sales::runForHost([empresa] {
        sales::InicializaBiblioteca();
        sales::SetEmpresa(empresa);
    });
}

KV_EXPORT void Ex_F_ParametrosVenda(std::intptr_t, std::intptr_t flags)
{
    if (!canCreateForms())
        return;
    sales::runForHost([flags] {
        sales::InicializaBiblioteca();
        sales::Ex_F_ParametrosVenda(flags);
    });
}

KV_EXPORT void LibExit()
{
    if (!canCreateForms())
        return;
    sales::runForHost([] { sales::LibExit(); });
}
