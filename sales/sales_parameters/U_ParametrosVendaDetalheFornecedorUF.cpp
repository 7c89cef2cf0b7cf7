/*
 * Keeps the supplier chosen for each state by one company, as rows of
 * KARVO_VEN.PARAMETROS_FORNECEDOR_UF. Showing the form takes the company from the editor and loads
 * its rows into a read-only grid, so the user changes them through two buttons. An addition runs
 * from search to insert, checks before posting and an immediate write; a removal is confirmed,
 * then written at once. Both pass through the cached updates of one query, whose events fill the
 * key and company and refuse a repeated or mismatched state.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheFornecedorUF.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/SubDialogos.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QHeaderView>

QPointer<TF_ParametrosVendaDetalheFornecedorUF> F_ParametrosVendaDetalheFornecedorUF;

namespace {

// The query is only prepared here. It is opened later by abre, which first has to fill the company
// parameter.
kv::Query *novaQuery(QObject *owner, const char *name, const QStringList &sql)
{
    auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), owner);
    q->setObjectName(QString::fromLatin1(name));
    q->setSql(sql);
    return q;
}

// The supplier's own column, read by its code.
kv::Variant doFornecedor(const kv::Variant &codigo, const char *coluna)
{
    // Each call is a lookup of its own: adding one supplier asks for the entity, the state and the
    // name, and the check before posting asks for the state again.
    return RotinasXE::BuscaValor(QStringLiteral("KARVO_MAT.FORNECEDOR"), QString::fromLatin1(coluna),
                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo);
}

} // namespace

TF_ParametrosVendaDetalheFornecedorUF::TF_ParametrosVendaDetalheFornecedorUF(QWidget *parent) : TF_Print_FormXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheFornecedorUF"));
    setWindowTitle(QStringLiteral("Fornecedores por UF"));
    resize(540, 400);

    Q_UF = novaQuery(this, "Q_UF", {QStringLiteral("SELECT UF FROM karvo_mat.estado ORDER BY UF")});
    Q_UF->setReadOnly(true);
    // The left join keeps a row in the list even when its supplier is not found; the name is then
    // empty.
    Q_parametros_uf = novaQuery(
        this, "Q_parametros_uf",
        {QStringLiteral("SELECT P.ID_PARAMETROS_FORNECEDOR_UF, P.CODIGO_EMPRESA, P.UF, P.CODIGO_FORNECEDOR,"),
         QStringLiteral("       F.RAZAO_SOCIAL"), QStringLiteral("  FROM KARVO_VEN.PARAMETROS_FORNECEDOR_UF P"),
         QStringLiteral("  LEFT JOIN KARVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
         QStringLiteral(" ORDER BY P.ID_PARAMETROS_FORNECEDOR_UF")});
    // With cached updates a post or a deletion stays in memory until applyUpdates. The select
    // joins two tables, so the one to be written has to be named.
    Q_parametros_uf->setCachedUpdates(true);
    Q_parametros_uf->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETROS_FORNECEDOR_UF"));
    Q_parametros_uf->afterOpen = [this](kv::Dataset &) { Q_parametros_ufAfterOpen(); };
    Q_parametros_uf->afterInsert = [this](kv::Dataset &) { Q_parametros_ufAfterInsert(); };
    Q_parametros_uf->beforePost = [this](kv::Dataset &) { Q_parametros_ufBeforePost(); };

    auto *botoes = new QHBoxLayout();
    btnAdiciona = new kv::SpeedButton(QStringLiteral("btnAdiciona"), QStringLiteral("Adiciona"),
                                      QStringLiteral("Adiciona Fornecedor de UF ainda não utilizada"), this);
    btnExcluir = new kv::SpeedButton(QStringLiteral("btnExcluir"), QStringLiteral("Exclui"),
                                     QStringLiteral("Exclui Fornecedor"), this);
    botoes->addWidget(btnAdiciona);
    botoes->addWidget(btnExcluir);
    botoes->addStretch(1);
    body()->addLayout(botoes);

    cxGrid1DBTableView1 = new kv::GridView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataset(Q_parametros_uf);
    const int uf = cxGrid1DBTableView1->addColumn(QStringLiteral("UF"), QStringLiteral("UF"));
    const int codigo = cxGrid1DBTableView1->addColumn(QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("Código"));
    const int razao = cxGrid1DBTableView1->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    cxGrid1DBTableView1->column(uf).width = 72;
    cxGrid1DBTableView1->column(codigo).width = 86;
    cxGrid1DBTableView1->column(razao).width = 318;
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    body()->addWidget(cxGrid1DBTableView1, 1);

    // The handlers throw kv::Abort and kv::Error, and Qt does not support exceptions leaving a
    // slot, so both clicks run inside the guard.
    connect(btnAdiciona, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { btnAdicionaClick(); }); });
    connect(btnExcluir, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { btnExcluirClick(); }); });
    OnShow = [this] { FormShow(); };
}

TF_ParametrosVendaDetalheFornecedorUF::~TF_ParametrosVendaDetalheFornecedorUF() = default;

void TF_ParametrosVendaDetalheFornecedorUF::FormShow()
{
    TF_Print_FormXE::FormShow();
    // No report, print or export is offered here.
    for (QWidget *w : {static_cast<QWidget *>(B_Visualiza), static_cast<QWidget *>(B_Imprime),
                       static_cast<QWidget *>(B_Envia), static_cast<QWidget *>(ToolButton1)})
        w->setVisible(false);
    // removeWidget takes the button out of the layout but does not delete it, so it can go back in
    // at position 0. With another kind of layout the button stays where it is.
    if (auto *bar = qobject_cast<QHBoxLayout *>(ToolBar1->layout())) {
        bar->removeWidget(B_Sair);
        bar->insertWidget(0, B_Sair);
    }
    // The company is read at each showing, so a form shown again follows the row the editor is on
    // by then.
    abre(sales::subdialogos::empresaDoEditor());
}

void TF_ParametrosVendaDetalheFornecedorUF::abre(qint64 codigoEmpresa)
{
    // Kept for later: the insert handler and the supplier search both read it, so neither may run
    // before this.
    empresa = codigoEmpresa;
    Q_UF->close();
    Q_UF->open();
    Q_parametros_uf->close();
    // The parameter is set between close and open, so the rows loaded are those of the new
    // company.
    Q_parametros_uf->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
    Q_parametros_uf->open();
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufAfterOpen()
{
    // The identifier alone locates a row for writing. RAZAO_SOCIAL comes from the joined table, so
    // its flags are emptied to keep it out of the statements for PARAMETROS_FORNECEDOR_UF.
    SetFlagKey(Q_parametros_uf, {QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")});
    SetFlagField(Q_parametros_uf, {QStringLiteral("RAZAO_SOCIAL")}, kv::ProviderFlags());
}

// The identifier is drawn as soon as the row is inserted, so an addition cancelled afterwards has
// already used up its number.
void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufAfterInsert()
{
    (*Q_parametros_uf)[QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")].setAsFloat(
        RotinasXE::ProximoSequencial(QStringLiteral("karvo_ven.seq_parametros_fornecedor_uf")));
    (*Q_parametros_uf)[QStringLiteral("CODIGO_EMPRESA")].setAsFloat(double(empresa));
}

// Refuses the row by showing a message and throwing kv::Abort, which stops the post; gravaLista
// then drops the row on its way out.
void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufBeforePost()
{
    const kv::Dataset &q = *Q_parametros_uf;
    const QString uf = q[QStringLiteral("UF")].asString();
    // Asks the database and not the loaded list, so a state taken from another session since the
    // list was opened is also found. The row's own identifier is left out, or an already stored
    // row would clash with itself.
    kv::Query outra;
    outra.setDatabase(&sales::dbxConnection());
    outra.setSql(QStringList{QStringLiteral("SELECT 1 FROM KARVO_VEN.PARAMETROS_FORNECEDOR_UF"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND UF = :UF"),
                             QStringLiteral("   AND ID_PARAMETROS_FORNECEDOR_UF <> :ID")});
    outra.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(q[QStringLiteral("CODIGO_EMPRESA")].value());
    outra.paramByName(QStringLiteral("UF")).setAsString(uf);
    outra.paramByName(QStringLiteral("ID")).setValue(q[QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")].value());
    outra.open();
    if (!outra.isEmpty()) {
        kv::dialogs().error(
            QStringLiteral("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"));
        throw kv::Abort();
    }
    // The texts must match exactly: a row for SP with a supplier of SP passes, while the same row
    // with a supplier of RJ is refused.
    const QString ufFornecedor = doFornecedor(q[QStringLiteral("CODIGO_FORNECEDOR")].value(), "uf").toString();
    if (ufFornecedor != uf) {
        kv::dialogs().error(QStringLiteral("UF escolhida ") + uf + QStringLiteral(" é diferente da UF ") + ufFornecedor
                            + QStringLiteral(" do Fornecedor! Por Favor Verifique!"));
        throw kv::Abort();
    }
}

// Writes the row being inserted in three steps: post runs the checks, applyUpdates sends it to the
// database, commitUpdates closes the cached change.
void TF_ParametrosVendaDetalheFornecedorUF::gravaLista()
{
    // What was not written leaves the list as it was.
    auto desfaz = qScopeGuard([this] {
        // cancel drops a row still being edited when post was refused; cancelUpdates drops one
        // already posted to the cache but not accepted by the database.
        Q_parametros_uf->cancel();
        Q_parametros_uf->cancelUpdates();
    });
    Q_parametros_uf->post();
    if (Q_parametros_uf->applyUpdates(-1) > 0)
        throw kv::Error(Q_parametros_uf->applyErrors().join(QLatin1Char('\n')));
    Q_parametros_uf->commitUpdates();
    // Dismissed last, so an exception in any step above still undoes the addition.
    desfaz.dismiss();
}

void TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick()
{
    const QString c = QString::number(empresa);
    // Offers suppliers not yet listed for the company and whose state is still free. QString::arg
    // replaces both %1 marks with one call: for company 3 both subqueries read CODIGO_EMPRESA = 3.
    const QString sql = QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\" "
                                       "FROM KARVO_MAT.FORNECEDOR F "
                                       "JOIN KARVO_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
                                       "WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_FORNECEDOR_UF P "
                                       "WHERE P.CODIGO_EMPRESA = %1 AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR) "
                                       "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_FORNECEDOR_UF P "
                                       "WHERE P.CODIGO_EMPRESA = %1 AND P.UF = F.UF) "
                                       "ORDER BY 1")
                            .arg(c);
    const kv::Variant codigo = sales::subdialogos::pesquisa(sql, 1, 3, 3);
    if (codigo.isNullOrEmpty())
        return;
    const kv::Variant entidade = doFornecedor(codigo, "id_entidade");
    // The search does not filter inactive entities, so they are refused here, before insert draws
    // an identifier.
    if (RotinasXE::EntidadeAtiva(entidade.toString().toDouble()) == 0) {
        kv::dialogs().error(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                           "Cadastro de Entidades! "));
        return;
    }
    Q_parametros_uf->insert();
    // Covers the three lookups below: if one throws, the half-filled row is not left in the list.
    // It is dismissed before gravaLista, which has a guard of its own.
    auto desfaz = qScopeGuard([this] { Q_parametros_uf->cancel(); });
    (*Q_parametros_uf)[QStringLiteral("CODIGO_FORNECEDOR")].setValue(codigo);
    (*Q_parametros_uf)[QStringLiteral("UF")].setValue(doFornecedor(codigo, "uf"));
    (*Q_parametros_uf)[QStringLiteral("RAZAO_SOCIAL")].setValue(doFornecedor(codigo, "razao_social"));
    desfaz.dismiss();
    gravaLista();
}

void TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick()
{
    if (!Q_parametros_uf->active() || Q_parametros_uf->isEmpty())
        return;
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja Realmente excluir este fornecedor?")))
        return;
    Q_parametros_uf->deleteRecord();
    if (Q_parametros_uf->applyUpdates(-1) > 0) {
        const QString erro = Q_parametros_uf->applyErrors().join(QLatin1Char('\n'));
        // The messages are joined before the cached deletion is undone, and the error is thrown
        // only once the list is back as it was.
        Q_parametros_uf->cancelUpdates();
        throw kv::Error(erro);
    }
    Q_parametros_uf->commitUpdates();
}
