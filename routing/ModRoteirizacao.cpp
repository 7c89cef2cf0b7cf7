// Exports of the route-integration plug-in.
#include "platform/core/Export.h"

#include <cstdint>

KV_EXPORT void DBSync(std::intptr_t, std::intptr_t database, std::intptr_t)
{
    (void)database;
}

KV_EXPORT void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t, std::intptr_t flags)
{
    (void)flags;
}

KV_EXPORT void LibExit()
{
}
