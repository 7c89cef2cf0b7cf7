/*
 * Lists the workstations that hold one of two shipping permissions in a company, and lets the user
 * add or remove them. The show event settles the company and title, then reabre binds the filters
 * and opens the query behind the read-only grid. Adding picks a station from a search list, posts
 * a row and reopens the query; removing deletes the current row. The mode and the company drive
 * all of this, so both must be settled before the query is opened.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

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

// Builds the query, buttons and grid but opens nothing: the parameters have no values until reabre
// runs. The inherited new and save buttons are hidden because the two buttons made here do that
// work.
TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(QWidget *parent)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"));
    setWindowTitle(QStringLiteral("Estações de Trabalho - Expedição"));
    resize(520, 400);
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);

    auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
    q->setObjectName(QStringLiteral("Q_ParametrosEstacao"));
    // Each permission has a pair of parameters: with its FILTRA value at 0 the condition is true
    // for every row, with 1 the flag must equal the bound value. One statement thus serves both
    // modes.
    q->setSql(QStringList{
        QStringLiteral("SELECT E.ID_PARAMETRO_ESTACAO_EXPEDICAO, E.ID_PARAMETRO_BALANCA, E.CODIGO_EMPRESA,"),
        QStringLiteral("       E.PERMITE_CARNE_COM_OSSO, E.PERMITE_CAIXARIA, B.ESTACAO, B.NOME_ALIAS"),
        QStringLiteral("  FROM KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO E"),
        QStringLiteral("  JOIN KARVO_PCP.PARAMETRO_BALANCA B ON B.ID_PARAMETRO_BALANCA = E.ID_PARAMETRO_BALANCA"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (:FILTRA_CAIXARIA = 0 OR E.PERMITE_CAIXARIA = :PERMITE_CAIXARIA)"),
        QStringLiteral("   AND (:FILTRA_CARNE_OSSO = 0 OR E.PERMITE_CARNE_COM_OSSO = :PERMITE_CARNE_COM_OSSO)"),
        QStringLiteral(" ORDER BY B.ESTACAO"),
    });
    q->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO"));
    q->setKeyFields(QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO"));
    // These two columns come from the joined PARAMETRO_BALANCA, not from the update table, so they
    // get empty provider flags to stay out of the writes.
    q->afterOpen = [](kv::Dataset &d) {
        SetFlagField(&d, {QStringLiteral("ESTACAO"), QStringLiteral("NOME_ALIAS")}, kv::ProviderFlags());
    };
    // The company is read at the moment of the insert, so a value set after construction still
    // reaches the new row.
    q->afterInsert = [this](kv::Dataset &d) {
        d[QStringLiteral("CODIGO_EMPRESA")].setAsFloat(double(empresa));
        d[QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO")].setAsFloat(
            RotinasXE::ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_parametro_estacao_expedicao")));
    };
    Q_ParametrosEstacao = q;

    auto *botoes = new QHBoxLayout();
    btnAdicionar = new kv::SpeedButton(QStringLiteral("btnAdicionar"), QStringLiteral("Adiciona"),
                                       QStringLiteral("Inclui Estação de Trabalho"), this);
    btnExcluir = new kv::SpeedButton(QStringLiteral("btnExcluir"), QStringLiteral("Exclui"),
                                     QStringLiteral("Exclui Estação de Trabalho"), this);
    botoes->addWidget(btnAdicionar);
    botoes->addWidget(btnExcluir);
    botoes->addStretch(1);
    body()->addLayout(botoes);

    cxGrid1 = new kv::GridView(this, QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(q);
    cxGrid1->addColumn(QStringLiteral("ESTACAO"), QStringLiteral("Nome Computador"));
    cxGrid1->addColumn(QStringLiteral("NOME_ALIAS"), QStringLiteral("Estação de Trabalho"));
    cxGrid1->setReadOnly(true);
    body()->addWidget(cxGrid1, 1);

    // Exceptions must not escape into Qt's event loop, so the handlers run inside runGuarded.
    connect(btnAdicionar, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { btnAdicionarClick(); }); });
    connect(btnExcluir, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { btnExcluirClick(); }); });
    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    FormCreate();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::FormShow()
{
    TCF_DetailGridXE::FormShow();
    // 0 means not set. Once filled in, the company is kept, so a later show of the same form does
    // not ask the editor again.
    if (empresa == 0)
        empresa = sales::subdialogos::empresaDoEditor();
    setWindowTitle(v_caixaria == 1 ? QStringLiteral("Estações de Trabalho Permitidas - Caixaria")
                                   : QStringLiteral("Estações de Trabalho Permitidas - Carne com Osso"));
    reabre();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::reabre()
{
    const bool caixaria = v_caixaria == 1;
    kv::Query &q = *Q_ParametrosEstacao;
    q.close();
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
    // With v_caixaria = 1 the four values are 1, 1, 0, 0: boxed goods must be permitted and the
    // meat flag is ignored. Any other value gives 0, 0, 1, 1.
    q.paramByName(QStringLiteral("FILTRA_CAIXARIA")).setAsInteger(caixaria ? 1 : 0);
    q.paramByName(QStringLiteral("PERMITE_CAIXARIA")).setAsInteger(caixaria ? 1 : 0);
    q.paramByName(QStringLiteral("FILTRA_CARNE_OSSO")).setAsInteger(caixaria ? 0 : 1);
    q.paramByName(QStringLiteral("PERMITE_CARNE_COM_OSSO")).setAsInteger(caixaria ? 0 : 1);
    q.open();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnAdicionarClick()
{
    const QString permissao =
        v_caixaria == 1 ? QStringLiteral("PERMITE_CAIXARIA") : QStringLiteral("PERMITE_CARNE_COM_OSSO");
    // Only the permission of the current mode is tested, so a station that holds just the other
    // one is still offered. For company 5 and boxed goods, %1 becomes 5 and %2 becomes
    // PERMITE_CAIXARIA.
    const QString sql = QStringLiteral("SELECT B.ESTACAO \"Nome Computador\", B.NOME_ALIAS \"Estação de Trabalho\", "
                                       "B.ID_PARAMETRO_BALANCA \"Id\" FROM KARVO_PCP.PARAMETRO_BALANCA B "
                                       "WHERE B.CODIGO_EMPRESA = %1 "
                                       "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO E "
                                       "WHERE E.ID_PARAMETRO_BALANCA = B.ID_PARAMETRO_BALANCA AND E.%2 = 1) "
                                       "ORDER BY B.NOME_ALIAS")
                            .arg(empresa)
                            .arg(permissao);
    const kv::Variant id = sales::subdialogos::pesquisa(sql, 3, 2, 1);
    // A cancelled search leaves before the insert, so there is no row to undo.
    if (id.isNullOrEmpty())
        return;
    kv::Query &q = *Q_ParametrosEstacao;
    q.insert();
    // If a conversion, an assignment or the post throws, the guard cancels the half-filled row. It
    // is dismissed only after the post has succeeded.
    auto desfaz = qScopeGuard([&q] { q.cancel(); });
    q[QStringLiteral("ID_PARAMETRO_BALANCA")].setAsFloat(id.toString().toDouble());
    // Both flags are set to 0 first and the chosen one to 1 afterwards; in the reverse order the
    // zeros would wipe out the choice.
    q[QStringLiteral("PERMITE_CAIXARIA")].setAsInteger(0);
    q[QStringLiteral("PERMITE_CARNE_COM_OSSO")].setAsInteger(0);
    q[permissao].setAsInteger(1);
    q.post();
    desfaz.dismiss();
    // The insert did not fill the joined name columns; reading again brings them in and puts the
    // row in its sorted place.
    reabre();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnExcluirClick()
{
    kv::Query &q = *Q_ParametrosEstacao;
    // With a closed or empty query there is no current row, and the click does nothing.
    if (q.active() && !q.isEmpty())
        q.deleteRecord();
}
