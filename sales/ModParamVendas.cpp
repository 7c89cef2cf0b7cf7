// Exports of the sales-parameters plug-in. Each export runs its work through
// the platform's plug-in life cycle: the first call starts the library, no
// exception reaches the host (a failure is shown with its message and the
// library stays loaded), and the unload frees what LibExit did not.
#include "platform/core/Export.h"
#include "platform/ui/PluginLife.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/shell/Biblioteca.h"

#include <cstdint>

namespace {

kv::PluginLife &biblioteca()
{
    static kv::PluginLife life({
        [] {
            sales::InicializaBiblioteca();
            sales::setParametrosVendaFactory([] { return new TF_ParametrosVenda(); });
        },
        [] { sales::LibExit(); },
        [] {
            sales::freeRemainingForms();
            sales::LibExit();
        },
        sales::showException,
    });
    return life;
}

} // namespace

KV_EXPORT void DBSyncXE(std::intptr_t, std::intptr_t, const char *connectionText)
{
    biblioteca().run([connectionText] { sales::DBSyncXE(connectionText); });
}

KV_EXPORT void SetEmpresa(double empresa)
{
    biblioteca().run([empresa] { sales::SetEmpresa(empresa); });
}

KV_EXPORT void Ex_F_ParametrosVenda(std::intptr_t, std::intptr_t flags)
{
    biblioteca().run([flags] { sales::Ex_F_ParametrosVenda(flags); });
}

KV_EXPORT void LibExit()
{
    biblioteca().exit();
}
