/*
 * Keeps a company's list of products that are exceptions to the weight confirmation. The opener
 * must call abre, which stores the company and opens the query; until then the grid has no data.
 * Adding starts a row, asks for a product, translates its code to the stored sequential, posts and
 * calls abre again. The stored company feeds the query, the new rows and the search list alike, so
 * they always refer to the same one.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoes.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/SubDialogos.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <QHBoxLayout>

// Sets up the query, grid and buttons without opening the query, because the company is not known
// yet.
TF_ParametrosVendaDetalheExcecoes::TF_ParametrosVendaDetalheExcecoes(QWidget *parent) : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoes"));
    setWindowTitle(QStringLiteral("Confirmação de Peso na Expedição de Tendal - Exceções"));
    resize(520, 400);
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);

    auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
    q->setObjectName(QStringLiteral("Q_ParametrosProdutoExpedicao"));
    q->setSql(QStringList{
        QStringLiteral("SELECT T.ID_PARAMETRO_EXPEDICAO_TENDAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       P.CODIGO_PRODUTO, P.DESCRICAO"),
        QStringLiteral("  FROM KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL T"),
        QStringLiteral("  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
    q->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL"));
    q->setKeyFields(QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL"));
    // The product code and description belong to the joined PRODUTO table; the exception row
    // stores just SEQUENCIAL_PRODUTO, so these two are flagged to stay out of the writes.
    q->afterOpen = [](kv::Dataset &d) {
        SetFlagField(&d, {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO")}, kv::ProviderFlags());
    };
    // Runs within insert(), so the company and the new key are already in the row before the user
    // has chosen a product.
    q->afterInsert = [this](kv::Dataset &d) {
        d[QStringLiteral("CODIGO_EMPRESA")].setAsFloat(double(empresa_));
        d[QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL")].setAsFloat(
            RotinasXE::ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL")));
    };
    Q_ParametrosProdutoExpedicao = q;

    auto *botoes = new QHBoxLayout();
    btnAdicionarProduto = new kv::SpeedButton(QStringLiteral("btnAdicionarProduto"), QStringLiteral("Adiciona"),
                                              QStringLiteral("Inclui Matéria-Prima"), this);
    btnExcluirProduto = new kv::SpeedButton(QStringLiteral("btnExcluirProduto"), QStringLiteral("Exclui"),
                                            QStringLiteral("Exclui Matéria-Prima"), this);
    botoes->addWidget(btnAdicionarProduto);
    botoes->addWidget(btnExcluirProduto);
    botoes->addStretch(1);
    body()->addLayout(botoes);

    cxGrid1 = new kv::GridView(this, QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(q);
    cxGrid1->addColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"));
    cxGrid1->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    cxGrid1->setReadOnly(true);
    body()->addWidget(cxGrid1, 1);

    connect(btnAdicionarProduto, &QAbstractButton::clicked, this,
            [this] { kv::runGuarded([this] { btnAdicionarProdutoClick(); }); });
    connect(btnExcluirProduto, &QAbstractButton::clicked, this,
            [this] { kv::runGuarded([this] { btnExcluirProdutoClick(); }); });
    FormCreate();
}

void TF_ParametrosVendaDetalheExcecoes::abre(qint64 codigoEmpresa)
{
    // Must be kept as well as bound to the query: the insert handler and the product search read
    // it later.
    empresa_ = codigoEmpresa;
    Q_ParametrosProdutoExpedicao->close();
    Q_ParametrosProdutoExpedicao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(codigoEmpresa));
    Q_ParametrosProdutoExpedicao->open();
}

// The row is created before the search opens, so leaving without a choice has to undo it; the
// guard covers that return as well as any exception.
void TF_ParametrosVendaDetalheExcecoes::btnAdicionarProdutoClick()
{
    kv::Query &q = *Q_ParametrosProdutoExpedicao;
    q.insert();
    // No product chosen, or a failure: the new row goes.
    auto desfaz = qScopeGuard([&q] { q.cancel(); });
    // Leaves out products already listed for this company; one listed only for another company is
    // still offered.
    const QString sql =
        QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" FROM KARVO_VEN.PRODUTO P "
                       "WHERE P.TIPO_CLASSIFICACAO = 'CCO' "
                       "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL T "
                       "WHERE T.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND T.CODIGO_EMPRESA = %1)")
            .arg(empresa_);
    const kv::Variant codigo = sales::subdialogos::pesquisa(sql, 1, 2, 1);
    if (codigo.isNullOrEmpty())
        return;
    // The search returns the product code, while the table refers to products by sequential, so
    // the code is translated before it is stored.
    const kv::Variant id =
        RotinasXE::BuscaValor(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                              QStringLiteral("CODIGO_PRODUTO"), QString(), codigo);
    q[QStringLiteral("SEQUENCIAL_PRODUTO")].setAsFloat(id.toString().toDouble());
    q.post();
    // Comes after the post: dismissed earlier, the guard would leave a failed row pending in the
    // query.
    desfaz.dismiss();
    // Reopening with the same company fetches the code and description of the new row through the
    // join and restores the order by product code.
    abre(empresa_);
}

void TF_ParametrosVendaDetalheExcecoes::btnExcluirProdutoClick()
{
    kv::Query &q = *Q_ParametrosProdutoExpedicao;
    // The active() test also covers a click made before abre has opened the query.
    if (q.active() && !q.isEmpty())
        q.deleteRecord();
}
