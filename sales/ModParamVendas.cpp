// Exports of the sales-parameters plug-in.
#include "platform/core/Export.h"

#include <cstdint>

KV_EXPORT void DBSyncXE(std::intptr_t, std::intptr_t, const char *connectionText)
{
    (void)connectionText;
}

KV_EXPORT void SetEmpresa(double empresa)
{
    (void)empresa;
}

KV_EXPORT void Ex_F_ParametrosVenda(std::intptr_t, std::intptr_t flags)
{
    (void)flags;
}

KV_EXPORT void LibExit()
{
}
