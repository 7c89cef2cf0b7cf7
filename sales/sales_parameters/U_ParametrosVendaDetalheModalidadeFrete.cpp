/*
 * Builds the form that edits one freight modality through three data-bound controls. The
 * constructor creates the controls without a data source, and FormShow later ties each one to its
 * MainTable column. FormShow therefore depends on the constructor having run, and on MainTable
 * being set by the time the form is shown.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheModalidadeFrete.h"

#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/UiErrors.h"

#include <QFormLayout>
#include <QVBoxLayout>

TF_ParametrosVendaDetalheModalidadeFrete::TF_ParametrosVendaDetalheModalidadeFrete(QWidget *parent)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheModalidadeFrete"));
    setWindowTitle(QStringLiteral("Detalhes Modalidade Frete"));

    auto *form = new QFormLayout();
    edtCodigo = new kv::DbEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->setDigitsOnly(true);
    edtDescricao = new kv::DbEdit(this, QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(120);
    rgTipoTransporte =
        new kv::DbRadioGroup(this, QStringLiteral("rgTipoTransporte"), QStringLiteral("Tipo Transporte"));
    // Labels and stored values pair up by position, so the second button, "Terceiro", stands for
    // "T". Keep both lists in the same order and of the same length.
    rgTipoTransporte->setItems({QStringLiteral("Próprio"), QStringLiteral("Terceiro"), QStringLiteral("-")},
                               {kv::Variant("P"), kv::Variant("T"), kv::Variant("X")});
    rgTipoTransporte->setColumns(3);
    form->addRow(QStringLiteral("Código"), edtCodigo);
    form->addRow(QStringLiteral("Descrição"), edtDescricao);
    form->addRow(rgTipoTransporte);
    body()->addLayout(form);
    body()->addStretch(1);

    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    OnActivate = [this] { FormActivate(); };
    // Called last, so the controls and both handlers already exist when FormCreate starts.
    FormCreate();
}

void TF_ParametrosVendaDetalheModalidadeFrete::FormShow()
{
    edtCodigo->setDataSource(MainTable, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    edtDescricao->setDataSource(MainTable, QStringLiteral("DESCRICAO"));
    rgTipoTransporte->setDataSource(MainTable, QStringLiteral("TIPO_TRANSPORTE"));
    // Set before the base FormShow, which then runs with all three controls bound.
    FirstTabField = edtCodigo;
    TCF_DetailGridXE::FormShow();
}
