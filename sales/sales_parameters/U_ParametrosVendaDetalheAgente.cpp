#include "sales/sales_parameters/U_ParametrosVendaDetalheAgente.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/SubDialogos.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

QPointer<TF_ParametrosVendaDetalheAgente> F_ParametrosVendaDetalheAgente;

namespace {

struct Tipo {
    const char *caption;
    const char *column;
};
const Tipo kTipos[] = {
    {"Gerente", "GERENTE"}, {"Supervisor", "SUPERVISOR"}, {"Vendedor", "VENDEDOR"}, {"Representante", "REPRESENTANTE"},
    {"Revenda", "REVENDA"}, {"Suplente", "SUPLENTE"},     {"Promotor", "PROMOTOR"}, {"Demonstrador", "DEMONSTRADOR"}};

} // namespace

TF_ParametrosVendaDetalheAgente::TF_ParametrosVendaDetalheAgente(QWidget *parent) : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheAgente"));
    setWindowTitle(QStringLiteral("Detalhes Permissões Agentes"));

    auto *form = new QFormLayout();
    auto *linha = new QHBoxLayout();
    DBEdit1 = new kv::DbEdit(this, QStringLiteral("DBEdit1"));
    b_usuario = new kv::SpeedButton(QStringLiteral("b_usuario"), QStringLiteral("..."), QString(), this);
    linha->addWidget(DBEdit1, 1);
    linha->addWidget(b_usuario);
    form->addRow(QStringLiteral("Usuário"), linha);
    body()->addLayout(form);

    GroupBox1 = new QGroupBox(QStringLiteral("Tipos Permitidos"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grade = new QGridLayout(GroupBox1);
    int i = 0;
    for (const Tipo &t : kTipos) {
        auto *c = new kv::DbCheckBox(GroupBox1, QStringLiteral("chk") + QString::fromLatin1(t.column),
                                     QString::fromUtf8(t.caption));
        c->setValues(kv::Variant(1), kv::Variant(0));
        grade->addWidget(c, i / 2, i % 2);
        tipos.push_back(c);
        ++i;
    }
    body()->addWidget(GroupBox1);
    body()->addStretch(1);

    connect(b_usuario, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { b_usuarioClick(); }); });
    sales::subdialogos::f3(DBEdit1, b_usuario);
    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    OnActivate = [this] { FormActivate(); };
    FormCreate();
}

TF_ParametrosVendaDetalheAgente::~TF_ParametrosVendaDetalheAgente() = default;

void TF_ParametrosVendaDetalheAgente::vincula()
{
    // The controls stand on the editor's list the protocol was given.
    DBEdit1->setDataSource(MainTable, QStringLiteral("USUARIO"));
    for (size_t i = 0; i < tipos.size(); ++i)
        tipos[i]->setDataSource(MainTable, QString::fromLatin1(kTipos[i].column));
}

void TF_ParametrosVendaDetalheAgente::FormShow()
{
    vincula();
    TCF_DetailGridXE::FormShow();
}

QString TF_ParametrosVendaDetalheAgente::sqlUsuarios()
{
    return QStringLiteral("SELECT U.USERNAME \"UserName\", U.USER_ID \"User_Id\" "
                          "FROM DBA_USERS U JOIN DBA_ROLE_PRIVS R ON R.GRANTEE = U.USERNAME "
                          "WHERE R.GRANTED_ROLE = 'KARVO_USER'");
}

void TF_ParametrosVendaDetalheAgente::b_usuarioClick()
{
    DBEdit1->setFocus();
    const kv::Variant nome = sales::subdialogos::pesquisa(sqlUsuarios(), 1, 2, 1);
    if (nome.isNullOrEmpty() || !MainTable)
        return;
    if (!MainTable->isEditing())
        MainTable->edit();
    (*MainTable)[QStringLiteral("USUARIO")].setValue(nome);
}
