// "Certificado Inspeção Sanitária": Inspection-certificate settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"

namespace sales::abas {

Tab certificado(TF_ParametrosVendaDetalhe &)
{
    Tab t;
    t.name = QStringLiteral("TabSheet10");
    t.caption = QStringLiteral("Certificado Inspeção Sanitária");
    return t;
}

} // namespace sales::abas
