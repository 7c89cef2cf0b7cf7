// "Integração": route-planning and trip-monitoring integration settings.
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

namespace sales::abas {

Tab integracao(TF_ParametrosVendaDetalhe &f)
{
    f.novaLista("Q_LayoutIntegracao", {QStringLiteral("SELECT 1 CODIGO, 'Roteirizador' DESCRICAO FROM DUAL"),
                                       QStringLiteral("UNION ALL SELECT 2, 'Roteirizador Visilog' FROM DUAL"),
                                       QStringLiteral("UNION ALL SELECT 3, 'Pathfind' FROM DUAL"),
                                       QStringLiteral("UNION ALL SELECT 4, 'Ravex 2.0' FROM DUAL"),
                                       QStringLiteral("UNION ALL SELECT 5, 'Roadnet' FROM DUAL")});
    Tab t;
    t.name = QStringLiteral("tabRoteirizacao");
    t.caption = QStringLiteral("Integração");
    t.sections = {grupo("gbxRoteirizacao", "Roteirização")};
    t.fields = {
        lista("gbxRoteirizacao", "Layout Integração", "LAYOUT_EXPORTACAO_DADOS", "cbxLayoutIntegracao",
              "Q_LayoutIntegracao", "CODIGO", "DESCRICAO"),
    };
    return t;
}

} // namespace sales::abas
