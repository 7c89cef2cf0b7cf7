// Exports of the route-integration plug-in. Each export runs its work through
// paraOHost, so no exception reaches the host: a failure goes to the
// library's error path and the library stays loaded.
#include "platform/core/Export.h"
#include "platform/soap/Registry.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/route_planning/U_RoterizacaoVisilogWS.h"
#include "routing/shell/Biblioteca.h"

#include <QApplication>

#include <cstdint>

namespace {

// The library's forms need the host's widget application; without it no
// export can do its work (nor show why), so it does nothing.
bool temAplicacao()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The library's start-up runs at the first call of the host, once the
// library's own static objects are surely set up.
void inicializa()
{
    // The routes service of the Visilog layout registers with the other
    // service declarations, when the services are first reached.
    static const bool adiada = [] {
        kv::soap::SoapRuntime::registerOnFirstUse(RegisterU_RoterizacaoVisilogWS);
        return true;
    }();
    (void)adiada;
    routing::InicializaBiblioteca();
}

} // namespace

KV_EXPORT void DBSync(std::intptr_t, std::intptr_t database, std::intptr_t)
{
    if (!temAplicacao())
        return;
    routing::paraOHost([database] {
        inicializa();
        routing::DBSync(reinterpret_cast<const char *>(database));
    });
}

KV_EXPORT void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t, std::intptr_t flags)
{
    if (!temAplicacao())
        return;
    routing::paraOHost([flags] {
        inicializa();
        routing::defineFabricaIntegracao([] { return new TF_IntegracaoPedidosRoteirizacao(); });
        routing::Ex_F_IntegracaoPedidosRoteirizacao(flags);
    });
}

KV_EXPORT void LibExit()
{
    if (!temAplicacao())
        return;
    routing::paraOHost([] { routing::LibExit(); });
}
