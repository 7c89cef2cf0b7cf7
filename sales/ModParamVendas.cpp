// Exports of the sales-parameters plug-in. Each export runs its work through
// runForHost, so no exception reaches the host: a failure is shown with its
// message and the library stays loaded.
#include "platform/core/Export.h"
#include "sales/shell/Biblioteca.h"

#include <QApplication>

#include <cstdint>

namespace {

bool canCreateForms()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// Library load: floating-point exceptions masked on the loading thread, then
// the global objects (when the host's application is up; else at the first call).
__attribute__((constructor)) void libraryLoaded()
{
    sales::maskFloatingPointExceptions();
    if (canCreateForms())
        sales::runForHost([] { sales::InicializaBiblioteca(); });
}

// Library unload: what the host did not free with LibExit goes now, while the
// code of its objects is still loaded.
__attribute__((destructor)) void libraryUnloaded()
{
    if (!QCoreApplication::instance())
        return;
    sales::freeRemainingForms();
    sales::LibExit();
}

} // namespace

KV_EXPORT void DBSyncXE(std::intptr_t, std::intptr_t, const char *connectionText)
{
    sales::runForHost([connectionText] { sales::DBSyncXE(connectionText); });
}

KV_EXPORT void SetEmpresa(double empresa)
{
    sales::runForHost([empresa] { sales::SetEmpresa(empresa); });
}

KV_EXPORT void Ex_F_ParametrosVenda(std::intptr_t, std::intptr_t flags)
{
    sales::runForHost([flags] { sales::Ex_F_ParametrosVenda(flags); });
}

KV_EXPORT void LibExit()
{
    sales::runForHost([] { sales::LibExit(); });
}
