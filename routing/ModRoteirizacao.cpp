// Exports of the route-integration plug-in. Each export runs its work through
// the platform's plug-in life cycle: the first call starts the library, no
// exception reaches the host (a failure goes to the library's error path and
// the library stays loaded), and the unload frees what LibExit did not.
#include "platform/core/Export.h"
#include "platform/soap/Registry.h"
#include "platform/ui/PluginLife.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/route_planning/U_RoterizacaoVisilogWS.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Biblioteca.h"

#include <cstdint>

namespace {

kv::PluginLife &biblioteca()
{
    static kv::PluginLife life({
        [] {
            // The routes service of the Visilog layout registers with the
            // other service declarations, when the services are first reached.
            static const bool adiada = [] {
                kv::soap::SoapRuntime::registerOnFirstUse(RegisterU_RoterizacaoVisilogWS);
                return true;
            }();
            (void)adiada;
            routing::InicializaBiblioteca();
            routing::defineFabricaIntegracao([] { return new TF_IntegracaoPedidosRoteirizacao(); });
        },
        [] { routing::LibExit(); },
        [] { routing::DescarregaBiblioteca(); },
        routing::reportaExcecao,
    });
    return life;
}

} // namespace

KV_EXPORT void DBSync(std::intptr_t, std::intptr_t database, std::intptr_t)
{
    biblioteca().run([database] { routing::DBSync(reinterpret_cast<const char *>(database)); });
}

KV_EXPORT void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t, std::intptr_t flags)
{
    biblioteca().run([flags] { routing::Ex_F_IntegracaoPedidosRoteirizacao(flags); });
}

KV_EXPORT void LibExit()
{
    biblioteca().exit();
}
