/*
 * Asks for a base date and has the database recalculate the largest exposure of the customer held
 * by the base dialog. FormShow proposes the server's current date; B_OKClick refuses a later one
 * and otherwise passes customer and date to a PL/SQL block run by executa.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/RotinasXE.h"

#include <QDateEdit>
#include <QFormLayout>

QPointer<TF_ParametrosVendaDetalheReprocessarMaiorExposicao> F_ParametrosVendaDetalheReprocessarMaiorExposicao;

TF_ParametrosVendaDetalheReprocessarMaiorExposicao::TF_ParametrosVendaDetalheReprocessarMaiorExposicao(QWidget *parent)
    : ReprocessamentoCliente(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorExposicao"));
    setWindowTitle(QStringLiteral("Reprocessar Maior Exposição Cliente"));
    edtDataBase = novaData(QStringLiteral("edtDataBase"));
    campos()->insertRow(0, QStringLiteral("Data Base"), edtDataBase);
}

TF_ParametrosVendaDetalheReprocessarMaiorExposicao::~TF_ParametrosVendaDetalheReprocessarMaiorExposicao() = default;

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::FormShow()
{
    edtDataBase->setDate(hojeNoServidor());
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::B_OKClick()
{
    // A date still being typed is taken over when its edit loses the focus, so this precedes the
    // reading.
    if (QWidget *w = focusWidget())
        w->clearFocus();
    const QDate base = edtDataBase->date();
    // Today is accepted here and tomorrow is not; the server's clock decides, not the
    // workstation's.
    if (base > hojeNoServidor()) {
        kv::dialogs().information(
            QStringLiteral("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema."));
        return;
    }
    kv::Query block;
    block.setDatabase(&sales::dbxConnection());
    // The block commits its own work, leaving nothing for the caller to confirm.
    block.setSql(QStringList{
        QStringLiteral(" BEGIN KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);"),
        QStringLiteral("  COMMIT; end;")});
    block.paramByName(QStringLiteral("CLIENTE")).setAsFloat(double(cliente()));
    block.paramByName(QStringLiteral("DATA_BASE")).setValue(kv::Variant::fromDate(base));
    executa(block);
}
