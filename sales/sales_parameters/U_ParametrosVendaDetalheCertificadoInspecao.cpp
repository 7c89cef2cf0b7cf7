#include "sales/sales_parameters/U_ParametrosVendaDetalheCertificadoInspecao.h"

#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/UiErrors.h"

#include <QLabel>
#include <QVBoxLayout>

QPointer<TF_ParametrosVendaDetalheCertificadoInspecao> F_ParametrosVendaDetalheCertificadoInspecao;

TF_ParametrosVendaDetalheCertificadoInspecao::TF_ParametrosVendaDetalheCertificadoInspecao(QWidget *parent)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheCertificadoInspecao"));
    setWindowTitle(QStringLiteral("Detalhes Observação Certificado Inspeção Sanitária"));
    resize(560, 420);

    DBEdit1 = new kv::DbEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->setReadOnly(true);
    DBMemo1 = new kv::DbMemo(this, QStringLiteral("DBMemo1"));
    DBMemo2 = new kv::DbMemo(this, QStringLiteral("DBMemo2"));
    body()->addWidget(new QLabel(QStringLiteral("Código"), this));
    body()->addWidget(DBEdit1);
    body()->addWidget(new QLabel(QStringLiteral("Observação Geral"), this));
    body()->addWidget(DBMemo1, 1);
    body()->addWidget(new QLabel(QStringLiteral("Observação Corpo"), this));
    body()->addWidget(DBMemo2, 1);

    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    OnActivate = [this] { FormActivate(); };
    FormCreate();
}

TF_ParametrosVendaDetalheCertificadoInspecao::~TF_ParametrosVendaDetalheCertificadoInspecao() = default;

void TF_ParametrosVendaDetalheCertificadoInspecao::FormShow()
{
    DBEdit1->setDataSource(MainTable, QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
    DBMemo1->setDataSource(MainTable, QStringLiteral("OBSERVACAO_GERAL"));
    DBMemo2->setDataSource(MainTable, QStringLiteral("OBSERVACAO_CORPO"));
    FirstTabField = DBMemo1;
    TCF_DetailGridXE::FormShow();
}
