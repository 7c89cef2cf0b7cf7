/*
 * Lists a company's logged values of the DANFE additional-data field and copies the one picked
 * into the open parameter editor. The constructor builds a read-only query with its grid; abre
 * then binds the company and runs it. The button and a double click on the grid both lead to
 * B_GravaClick, which reads the query's current row, writes to the editor through the global
 * F_ParametrosVendaDetalhe and closes the window. The code changes the editor's row and issues no
 * update of its own.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/U_Global_Library.h"

#include <QVBoxLayout>
#include <QAbstractButton>

QPointer<TF_ParametrosVendaDetalheHistoricoDadosAdicionais> F_ParametrosVendaDetalheHistoricoDadosAdicionais;

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget *parent)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheHistoricoDadosAdicionais"));
    setWindowTitle(QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
    resize(760, 420);
    B_Novo->setVisible(false);
    B_Grava->setText(QStringLiteral("&Retornar Observação para o Valor Selecionado"));

    Q_historico = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
    Q_historico->setObjectName(QStringLiteral("Q_historico"));
    Q_historico->setReadOnly(true);
    // The log key is compared as text: company 12 matches only a CHAVE_TABELA of "CODIGO_EMPRESA:
    // 12", so the code must be passed exactly as the log writes it. VALOR_ATUAL is read twice, cut
    // to 255 characters as VALOR_ANTERIOR and whole as VERSAO, which is what the grid and
    // B_GravaClick use.
    Q_historico->setSql(QStringList{
        QStringLiteral("/*PRG 8882*/"),
        QStringLiteral("SELECT USUARIO,"),
        QStringLiteral("       DATA_ALTERACAO,"),
        QStringLiteral("       SUBSTR(VALOR_ATUAL, 1, 255) VALOR_ANTERIOR,"),
        QStringLiteral("       VALOR_ATUAL VERSAO"),
        QStringLiteral("  FROM KARVO.PARAMETRO_LOG"),
        QStringLiteral(" WHERE NOME_TABELA = 'KARVO_VEN.PARAMETROS'"),
        QStringLiteral("   AND NOME_CAMPO = 'DADOS_ADICIONAIS_DANFE'"),
        QStringLiteral("   AND CHAVE_TABELA = 'CODIGO_EMPRESA: ' || :EMPRESA"),
        QStringLiteral(" ORDER BY DATA_ALTERACAO DESC"),
    });

    cxGrid1 = new kv::GridView(this, QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(Q_historico);
    cxGrid1->addColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"));
    cxGrid1->addColumn(QStringLiteral("DATA_ALTERACAO"), QStringLiteral("Data Alteração"));
    cxGrid1->addColumn(QStringLiteral("VERSAO"), QStringLiteral("Versão Anterior"));
    cxGrid1->setReadOnly(true);
    body()->addWidget(cxGrid1, 1);

    // Drops the connections the button already has to this form, so that a click runs B_GravaClick
    // and no handler connected earlier.
    B_Grava->disconnect(this);
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { B_GravaClick(); }); });
    connect(cxGrid1, &QAbstractItemView::doubleClicked, this, [this] { kv::runGuarded([this] { B_GravaClick(); }); });
    FormCreate();
}

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() = default;

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::abre(const QString &empresa)
{
    // The query is closed before the parameter changes, so a second call lists the new company
    // instead of keeping the old rows.
    Q_historico->close();
    Q_historico->paramByName(QStringLiteral("EMPRESA")).setAsString(empresa);
    Q_historico->open();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick()
{
    // Without an open query, a row or a live editor nothing is copied, and the window still
    // closes.
    if (Q_historico->active() && !Q_historico->isEmpty() && F_ParametrosVendaDetalhe) {
        const QString versao = (*Q_historico)[QStringLiteral("VERSAO")].asString();
        auto *memo = F_ParametrosVendaDetalhe->engine->find<kv::DbMemo>(QStringLiteral("mmDados"));
        if (memo) {
            // The memo's change reaches the row at once, as leaving the memo would.
            memo->setPlainText(versao);
            memo->updateRecord();
        } else {
            // With no memo to write through, the column is set directly, which needs the row in
            // edit state first.
            kv::Dataset &row = F_ParametrosVendaDetalhe->row();
            if (!row.isEditing())
                row.edit();
            row[QStringLiteral("DADOS_ADICIONAIS_DANFE")].setValue(kv::Variant(versao));
        }
    }
    close();
}
