/*
 * Shows a grid of companies in which a click on the box column flips PARTICIPA_CREDITO_COBRANCA
 * for the current row. The constructor prepares the query and the grid and connects the click to
 * columnIncluirPropertiesEditValueChanged. That handler checks the user's right, writes the new
 * value with its own UPDATE, and then repeats it in the list held by Q_EmpresaFilial, so the grid
 * matches the database without running the query again.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QVBoxLayout>

// A QPointer turns null by itself when the form is destroyed, so test it before use.
QPointer<TF_ParametrosVendaDetalheParticipaCreditoCobranca> F_ParametrosVendaDetalheParticipaCreditoCobranca;

namespace {

const char *const kParticipa = "PARTICIPA_CREDITO_COBRANCA";

// The user may change records (the same right the record editor reads).
bool podeAlterar()
{
    kv::Query q;
    q.setDatabase(&sales::dbxConnection());
    q.setSql(QStringLiteral("SELECT NVL(karvo.pkg_karvo.get_NO_UPDATE,0) NO_UPDATE from DUAL"));
    q.open();
    const kv::Field *f = q.field(0);
    // Only a value of exactly 1 takes the right away: 0 or null gives true, 1 gives false. The
    // query runs on every call, so no answer is kept from one click to the next.
    return f->isNull() || f->asFloat() != 1;
}

} // namespace

TF_ParametrosVendaDetalheParticipaCreditoCobranca::TF_ParametrosVendaDetalheParticipaCreditoCobranca(QWidget *parent)
    : TCF_Single_FormXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheParticipaCreditoCobranca"));
    setWindowTitle(QStringLiteral("Participa Crédito e Cobrança"));
    resize(640, 420);

    Q_EmpresaFilial = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
    Q_EmpresaFilial->setObjectName(QStringLiteral("Q_EmpresaFilial"));
    // Head companies only, and only those the user may work for.
    Q_EmpresaFilial->setSql(QStringList{
        QStringLiteral("SELECT E.CODIGO_EMPRESA \"Codigo\", E.RAZAO_SOCIAL \"Razão_Social\","),
        QStringLiteral("       E.NOME_FANTASIA \"Nome Fantasia\", E.CGC, E.PARTICIPA_CREDITO_COBRANCA"),
        QStringLiteral("  FROM KARVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM KARVO_FIS.FILIAL F"),
        QStringLiteral("                   WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA)"),
        QStringLiteral("   AND KARVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY E.CODIGO_EMPRESA"),
    });
    // Only the update below writes; the list keeps what it shows.
    Q_EmpresaFilial->setCachedUpdates(true);

    gridEmpresaFilial = new kv::GridView(this, QStringLiteral("gridEmpresaFilial"));
    gridEmpresaFilial->setDataset(Q_EmpresaFilial);
    gridEmpresaFilial->addColumn(QStringLiteral("Codigo"), QStringLiteral("Filial"));
    gridEmpresaFilial->addColumn(QStringLiteral("Razão_Social"), QStringLiteral("Razão Social"));
    gridEmpresaFilial->addColumn(QStringLiteral("CGC"), QStringLiteral("CGC"));
    columnIncluir = gridEmpresaFilial->addColumn(QString::fromLatin1(kParticipa), QStringLiteral("Incluir"), true,
                                                 QStringLiteral("columnIncluir"));
    // The loop includes the box column itself, so the grid edits no cell and the click handler
    // stays the one path for changes. A column added after columnIncluir would not be covered.
    for (int c = 0; c <= columnIncluir; ++c)
        gridEmpresaFilial->column(c).readOnly = true;
    kv::GridColumn &incluir = gridEmpresaFilial->column(columnIncluir);
    incluir.checkBox = true;
    // These must match the 1 and 0 that the click handler writes. The column index comes from
    // addColumn, so the click test still holds if columns are added before this one.
    incluir.checkedValue = kv::Variant(1);
    incluir.uncheckedValue = kv::Variant(0);
    body()->addWidget(gridEmpresaFilial, 1);

    // A click on the box changes it (the column itself never writes into the list).
    connect(gridEmpresaFilial, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() != columnIncluir)
            return;
        kv::runGuarded([this] { columnIncluirPropertiesEditValueChanged(); });
    });
}

TF_ParametrosVendaDetalheParticipaCreditoCobranca::~TF_ParametrosVendaDetalheParticipaCreditoCobranca() = default;

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::columnIncluirPropertiesEditValueChanged()
{
    kv::Query &lista = *Q_EmpresaFilial;
    // Without an open list and at least one row there is no current company to update.
    if (!lista.active() || lista.isEmpty())
        return;
    if (!podeAlterar()) {
        kv::dialogs().warning(QStringLiteral("Usuário sem permissão para alterar registros."));
        return;
    }
    const kv::Field &atual = lista[QString::fromLatin1(kParticipa)];
    // The new value is derived from the list's copy, not from a fresh read of the table: null or 0
    // becomes 1, and 1 or any other nonzero value becomes 0.
    const int novo = (!atual.isNull() && atual.asFloat() != 0) ? 0 : 1;
    kv::Query update;
    update.setDatabase(&sales::dbxConnection());
    update.setSql(QStringList{
        QStringLiteral("UPDATE KARVO_FIS.EMPRESA SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    update.paramByName(QStringLiteral("PARTICIPA_CREDITO_COBRANCA")).setAsInteger(novo);
    // The key comes from the list's current row, because the handler receives no index from the
    // click.
    update.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(lista[QStringLiteral("Codigo")].value());
    // The database is written before the list. If this throws, the lines below are skipped and the
    // box keeps its old value.
    update.execSQL();
    lista.edit();
    lista[QString::fromLatin1(kParticipa)].setAsInteger(novo);
    lista.post();
    lista.commitUpdates();
}
