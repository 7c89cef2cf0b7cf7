/*
 * Asks for a period and has the database recalculate the accumulated debt of the customer held by
 * the base dialog. FormShow proposes a single day counted back from the server's date, and
 * B_OKClick checks the period and hands a PL/SQL block to the inherited executa. Both ends must
 * lie before today, again by the server's date.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/RotinasXE.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

QPointer<TF_ParametrosVendaDetalheReprocessarMaiorAcumulo> F_ParametrosVendaDetalheReprocessarMaiorAcumulo;

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(QWidget *parent)
    : ReprocessamentoCliente(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorAcumulo"));
    setWindowTitle(QStringLiteral("Reprocessar Maior Acúmulo"));
    edtDataInicial = novaData(QStringLiteral("edtDataInicial"));
    edtDataFinal = novaData(QStringLiteral("edtDataFinal"));
    auto *periodo = new QHBoxLayout();
    periodo->addWidget(edtDataInicial);
    periodo->addWidget(new QLabel(QStringLiteral("até"), this));
    periodo->addWidget(edtDataFinal);
    periodo->addStretch(1);
    // Row 0 puts the period above the fields the base class has already laid out.
    campos()->insertRow(0, QStringLiteral("Período"), periodo);
}

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::~TF_ParametrosVendaDetalheReprocessarMaiorAcumulo() = default;

QDate TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::inicioProposto(const QDate &hoje)
{
    // Sunday goes back 3 days to Thursday, Monday 4 to Thursday and Tuesday 4 to Friday. The rest
    // go back 2, so Wednesday gives Monday and Saturday gives Thursday; no result falls on a
    // weekend.
    switch (hoje.dayOfWeek()) {
    case Qt::Sunday: return hoje.addDays(-3);
    case Qt::Monday:
    case Qt::Tuesday: return hoje.addDays(-4);
    default: return hoje.addDays(-2);
    }
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::FormShow()
{
    const QDate inicio = inicioProposto(hojeNoServidor());
    edtDataInicial->setDate(inicio);
    edtDataFinal->setDate(inicio);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::B_OKClick()
{
    // Leaving the focused edit makes it take over a date still being typed before the dates are
    // read.
    if (QWidget *w = focusWidget())
        w->clearFocus();
    const QDate hoje = hojeNoServidor();
    const QDate inicio = edtDataInicial->date(), fim = edtDataFinal->date();
    // Today itself is refused at either end; yesterday is the latest date accepted.
    if (inicio >= hoje || fim >= hoje) {
        kv::dialogs().information(
            QStringLiteral("Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe "
                           "outro período e repita a operação!"));
        return;
    }
    if (inicio > fim) {
        kv::dialogs().information(QStringLiteral("A data inicial não pode ser maior que a data final. Por favor, "
                                                 "informe outro período e repita a operação!"));
        return;
    }
    kv::Query block;
    block.setDatabase(&sales::dbxConnection());
    // The COMMIT is part of the block, so the calculation is already permanent when the block
    // ends.
    block.setSql(QStringList{
        QStringLiteral(" BEGIN KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
                       ":DATA_FIM);"),
        QStringLiteral("  COMMIT; end;")});
    block.paramByName(QStringLiteral("CLIENTE")).setAsFloat(double(cliente()));
    block.paramByName(QStringLiteral("DATA_INICIO")).setValue(kv::Variant::fromDate(inicio));
    block.paramByName(QStringLiteral("DATA_FIM")).setValue(kv::Variant::fromDate(fim));
    executa(block);
}
