/*
 * Builds the form for one user's allowed hours and ties its three inputs to USUARIO,
 * HORARIO_INICIAL and HORARIO_FINAL of MainTable. The binding is done in FormShow, before the base
 * class's own FormShow runs, while the constructor only lays out controls and connects handlers. A
 * user name can be typed or picked from a search; both ways end in edtUsuarioExit, which looks the
 * name up among the employees and writes the found value to the row.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoesHorario.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/SubDialogos.h"
#include "sales/shell/RotinasXE.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QHBoxLayout>

TF_ParametrosVendaDetalheExcecoesHorario::TF_ParametrosVendaDetalheExcecoesHorario(QWidget *parent)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoesHorario"));
    setWindowTitle(QStringLiteral("Detalhe Exceções"));

    auto *form = new QFormLayout();
    auto *linha = new QHBoxLayout();
    edtUsuario = new kv::DbEdit(this, QStringLiteral("edtUsuario"));
    btnUsuario = new kv::SpeedButton(QStringLiteral("btnUsuario"), QStringLiteral("..."), QString(), this);
    linha->addWidget(edtUsuario, 1);
    linha->addWidget(btnUsuario);
    form->addRow(QStringLiteral("Usuário"), linha);
    edtHoraInicial = new kv::DbHourEdit(this, QStringLiteral("edtHoraInicial"));
    edtHoraFinal = new kv::DbHourEdit(this, QStringLiteral("edtHoraFinal"));
    form->addRow(QStringLiteral("Hora Inicial"), edtHoraInicial);
    form->addRow(QStringLiteral("Hora Final"), edtHoraFinal);
    body()->addLayout(form);
    body()->addStretch(1);

    connect(btnUsuario, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { btnUsuarioClick(); }); });
    sales::subdialogos::f3(edtUsuario, btnUsuario);
    edtUsuario->setOnExit([this] { edtUsuarioExit(); });
    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    OnActivate = [this] { FormActivate(); };
    FormCreate();
}

void TF_ParametrosVendaDetalheExcecoesHorario::FormShow()
{
    edtUsuario->setDataSource(MainTable, QStringLiteral("USUARIO"));
    edtHoraInicial->setDataSource(MainTable, QStringLiteral("HORARIO_INICIAL"));
    edtHoraFinal->setDataSource(MainTable, QStringLiteral("HORARIO_FINAL"));
    TCF_DetailGridXE::FormShow();
}

void TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick()
{
    if (!MainTable)
        return;
    // The code goes through qint64 so that the SQL gets plain digits: QString::number on a double
    // of 1234567 would give 1.23457e+06.
    const QString empresa = QString::number(qint64((*MainTable)[QStringLiteral("CODIGO_EMPRESA")].asFloat()));
    // The search offers employees of the row's company that have a user name and no row yet in
    // USUARIO_EXCECAO_HORARIO, whatever the company of that row.
    const QString sql = QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM KARVO_RH.FUNCIONARIO F "
                                       "WHERE F.USERNAME IS NOT NULL AND F.CODIGO_EMPRESA = %1 "
                                       "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.USUARIO_EXCECAO_HORARIO U "
                                       "WHERE U.USUARIO = F.USERNAME)")
                            .arg(empresa);
    const kv::Variant nome = sales::subdialogos::pesquisa(sql, 1, 1, 1);
    // A search that returns nothing leaves the row as it was, without even putting it in edit
    // mode.
    if (nome.isNullOrEmpty())
        return;
    if (!MainTable->isEditing())
        MainTable->edit();
    (*MainTable)[QStringLiteral("USUARIO")].setValue(nome);
    edtUsuarioExit();
}

void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit()
{
    const QString typed = edtUsuario->text().trimmed();
    // An empty user passes here without a message.
    if (typed.isEmpty())
        return;
    const kv::Variant found = RotinasXE::BuscaValor(QStringLiteral("KARVO_RH.FUNCIONARIO"), QStringLiteral("USERNAME"),
                                                    QStringLiteral("USERNAME"), QString(), kv::Variant(typed));
    if (found.isNull()) {
        kv::dialogs().error(QStringLiteral("Usuário náo encontrado, por favor verifique"));
        // The exception ends the exit handling after the message, so this method writes nothing to
        // the row for an unknown name.
        throw kv::Abort();
    }
    if (MainTable) {
        if (!MainTable->isEditing())
            MainTable->edit();
        (*MainTable)[QStringLiteral("USUARIO")].setValue(found);
    }
}
