// "Carga Inicial" of the route form: the master data a route planner needs
// before the first orders, sent as files (Pathfind, Roadnet) or, for Ravex,
// through the trip-monitoring form. Products go by the (family, group) pairs
// the user ticked, vehicles by code, customers by the customer period.
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include "platform/core/Cleanup.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRoteirizador.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

namespace {

using Self = TF_IntegracaoPedidosRoteirizacao;
using routing::liga;

const QString kSelecionado = QStringLiteral("SELECIONADO");

bool marcado(const kv::Dataset &d)
{
    const kv::Variant v = d.fieldByName(kSelecionado)->value();
    return !v.isNullOrEmpty() && v.toDouble() == 1;
}

// Puts the current row of a list back where it was when the guard ends, also
// after a failure.
auto restauraLinha(kv::Query *lista)
{
    const int linha = lista->active() ? lista->recNo() : -1;
    return qScopeGuard([lista, linha] {
        if (linha >= 0 && lista->active() && linha < lista->recordCount())
            lista->moveTo(linha);
    });
}

// The text of a product pair in key list 3, as the product file's query
// compares it.
QString chavePar(qint64 familia, qint64 grupo)
{
    return QString::number(familia) + QLatin1Char(';') + QString::number(grupo);
}

} // namespace

QStringList TF_IntegracaoPedidosRoteirizacao::sqlListaProdutos()
{
    return {
        QStringLiteral("SELECT G.CODIGO_GRUPO,"),
        QStringLiteral("       G.NOME GRUPO,"),
        QStringLiteral("       F.CODIGO_FAMILIA,"),
        QStringLiteral("       F.NOME FAMILIA,"),
        QStringLiteral("       0 SELECIONADO"),
        QStringLiteral("  FROM KARVO_MAT.GRUPO G"),
        QStringLiteral("  JOIN KARVO_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
        QStringLiteral(" WHERE G.ATIVO = 1"),
        QStringLiteral(" ORDER BY F.CODIGO_FAMILIA, G.CODIGO_GRUPO"),
    };
}

QStringList TF_IntegracaoPedidosRoteirizacao::sqlListaVeiculos()
{
    return {
        QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO CODIGO,"),
        QStringLiteral("       E.NUMERO_PLACA,"),
        QStringLiteral("       E.UF_PLACA,"),
        QStringLiteral("       MO.DESCRICAO MODELO,"),
        QStringLiteral("       PR.DESCRICAO PROPRIETARIO,"),
        QStringLiteral("       DE.DESCRICAO DENOMINACAO,"),
        QStringLiteral("       E.ID_INTEGRACAO_RAVEX,"),
        QStringLiteral("       0 SELECIONADO"),
        QStringLiteral("  FROM KARVO_FRO.EQUIPAMENTO E"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.MODELO MO ON MO.CODIGO_MODELO = E.CODIGO_MODELO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.DENOMINACAO DE ON DE.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO"),
        QStringLiteral(" WHERE E.CODIGO_EQUIPAMENTO IS NOT NULL"),
        QStringLiteral("   AND E.ATIVO_INATIVO = 'A'"),
        QStringLiteral(" ORDER BY E.CODIGO_EQUIPAMENTO"),
    };
}

void TF_IntegracaoPedidosRoteirizacao::ligaCargaInicial()
{
    // The lists open when their tab is seen, not while the form arranges its tabs.
    connect(pgCargaInicial, &kv::PageControl::pageShown, this, [this](QWidget *) {
        if (pgPrincipal->activePage() == tbCargaInicial)
            routing::guarded([this] { pgCargaInicialChange(); });
    });
    liga(btnSelecionarTodosProdutos.get(), &QAbstractButton::clicked, this, &Self::btnSelecionarTodosProdutosClick);
    liga(btnDesmarcarTodosProdutos.get(), &QAbstractButton::clicked, this, &Self::btnDesmarcarTodosProdutosClick);
    liga(btnInverterSelecaoProdutos.get(), &QAbstractButton::clicked, this, &Self::btnInverterSelecaoProdutosClick);
    liga(btnSelecionarTodosVeiculos.get(), &QAbstractButton::clicked, this, &Self::btnSelecionarTodosVeiculosClick);
    liga(btnDesmarcarTodosVeiculos.get(), &QAbstractButton::clicked, this, &Self::btnDesmarcarTodosVeiculosClick);
    liga(btnInverterSelecaoVeiculos.get(), &QAbstractButton::clicked, this, &Self::btnInverterSelecaoVeiculosClick);
    liga(btnCargaProdutos.get(), &QAbstractButton::clicked, this, &Self::btnCargaProdutosClick);
    liga(btnCargaVeiculos.get(), &QAbstractButton::clicked, this, &Self::btnCargaVeiculosClick);
    liga(SpeedButton2.get(), &QAbstractButton::clicked, this, &Self::SpeedButton2Click);
}

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange()
{
    if (layoutExportacao() == 5) {
        // Roadnet takes products and customers; its vehicles come from elsewhere.
        pgCargaInicial->setPageVisible(tbCargaClientes, true);
        pgCargaInicial->setPageVisible(tbProdutos, true);
        pgCargaInicial->setPageVisible(tbVeiculos, false);
    }
    pgCargaInicialChange();
}

void TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange()
{
    QWidget *aba = pgCargaInicial->activePage();
    if (aba == tbProdutos && !qryProdutos->active())
        qryProdutos->open();
    else if (aba == tbVeiculos && !qryVeiculos->active())
        qryVeiculos->open();
}

void TF_IntegracaoPedidosRoteirizacao::alteraSelecaoDataset(kv::GridView *view, int valor, int tipo, kv::Query *dataset)
{
    static const QString textos[] = {QStringLiteral("Desmarcando registros..."),
                                     QStringLiteral("Selecionando registros..."),
                                     QStringLiteral("Invertendo seleção de registros...")};
    if (!dataset->active())
        return;
    bool desligado = false;
    try {
        pnlProgressBar->start(0, textos[std::clamp(valor, 0, 2)]);
        if (QWidget *ativo = focusWidget())
            ativo->clearFocus();
        // The rows the view shows, in view order, read before the list stops
        // telling its views.
        const std::vector<int> linhas = view->viewRows();
        const int colGrupo = tipo == 1 ? dataset->fieldByName(QStringLiteral("CODIGO_GRUPO"))->index() : -1;
        const int colFamilia = tipo == 1 ? dataset->fieldByName(QStringLiteral("CODIGO_FAMILIA"))->index() : -1;
        const int colCodigo = tipo == 2 ? dataset->fieldByName(QStringLiteral("CODIGO"))->index() : -1;
        dataset->disableControls();
        desligado = true;
        pnlProgressBar->setMaximum(int(linhas.size()) - 1);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const int linha = linhas[i];
            bool achou = false;
            if (tipo == 1) {
                const kv::Variant grupo(dataset->valueAt(linha, colGrupo).toString().toInt());
                const kv::Variant familia(dataset->valueAt(linha, colFamilia).toString().toInt());
                achou = dataset->locate(QStringLiteral("CODIGO_GRUPO;CODIGO_FAMILIA"), {grupo, familia});
            } else {
                achou = dataset->locate(QStringLiteral("CODIGO"), dataset->valueAt(linha, colCodigo));
            }
            if (achou) {
                dataset->edit();
                kv::Field *f = dataset->fieldByName(kSelecionado);
                f->setValue(kv::Variant(valor == 2 ? (marcado(*dataset) ? 0 : 1) : valor));
                dataset->post();
            }
            if (i > 0)
                pnlProgressBar->step();
        }
        dataset->enableControls();
        desligado = false;
        cxLblProgressBar->clear();
        pnlProgressBar->finish();
    } catch (const kv::Error &e) {
        if (dataset->state() == kv::DatasetState::Edit || dataset->state() == kv::DatasetState::Insert)
            dataset->cancel();
        if (desligado)
            dataset->enableControls();
        cxLblProgressBar->clear();
        pnlProgressBar->hide();
        kv::dialogs().error(QStringLiteral("Ocorreu o seguinte erro: ") + e.message());
    }
}

void Self::btnSelecionarTodosProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 1, 1, qryProdutos);
}
void Self::btnDesmarcarTodosProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 0, 1, qryProdutos);
}
void Self::btnInverterSelecaoProdutosClick()
{
    alteraSelecaoDataset(cxGridCargaProduto, 2, 1, qryProdutos);
}
void Self::btnSelecionarTodosVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 1, 2, qryVeiculos);
}
void Self::btnDesmarcarTodosVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 0, 2, qryVeiculos);
}
void Self::btnInverterSelecaoVeiculosClick()
{
    alteraSelecaoDataset(cxGridCargaVeiculo, 2, 2, qryVeiculos);
}

int TF_IntegracaoPedidosRoteirizacao::carregaProdutosSelecionados(kv::Query *query)
{
    LimpaClausulaIn(3);
    LimpaClausulaIn(4);
    if (!query->active() || query->isEmpty())
        return 0;
    // Families in list 3 and groups in list 4, and each ticked row as its own
    // pair, so a family ticked with one group and another family with
    // another group never send the crossed combinations.
    int marcados = 0;
    for (int linha = 0, n = query->recordCount(); linha < n; ++linha) {
        query->moveTo(linha);
        if (!marcado(*query))
            continue;
        const qint64 familia = query->fieldByName(QStringLiteral("CODIGO_FAMILIA"))->asInteger();
        const qint64 grupo = query->fieldByName(QStringLiteral("CODIGO_GRUPO"))->asInteger();
        GravaClausulaIn(3, kv::Variant(double(familia)));
        GravaClausulaIn(4, kv::Variant(double(grupo)));
        GravaClausulaIn(3, kv::Variant(chavePar(familia, grupo)));
        ++marcados;
    }
    return marcados;
}

int TF_IntegracaoPedidosRoteirizacao::carregaVeiculosSelecionados()
{
    LimpaClausulaIn(2);
    if (!qryVeiculos->active() || qryVeiculos->isEmpty())
        return 0;
    int marcados = 0;
    for (int linha = 0, n = qryVeiculos->recordCount(); linha < n; ++linha) {
        qryVeiculos->moveTo(linha);
        if (!marcado(*qryVeiculos))
            continue;
        GravaClausulaIn(2, kv::Variant(double(qryVeiculos->fieldByName(QStringLiteral("CODIGO"))->asInteger())));
        ++marcados;
    }
    return marcados;
}

QString TF_IntegracaoPedidosRoteirizacao::pastaExportacao()
{
    const QString pasta = Q_Parametros->active() && !Q_Parametros->isEmpty()
                              ? Q_Parametros->fieldByName(QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP"))->asString()
                              : QString();
    if (pasta.trimmed().isEmpty()) {
        pnlProgressBar->hide();
        kv::dialogs().error(routing::mensagemSemPastaExportacao());
        throw kv::Abort();
    }
    return pasta;
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja gerar a carga inicial dos produtos selecionados?"), windowTitle()))
        return;
    const auto restaura = restauraLinha(qryProdutos);
    try {
        pnlProgressBar->start(0, QString());
        cxLblProgressBar->clear();
        if (carregaProdutosSelecionados(qryProdutos) < 1) {
            kv::dialogs().error(QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique."));
            pnlProgressBar->hide();
            return;
        }
        const QString pasta = pastaExportacao();
        const int empresa = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger();
        const auto progresso = routing::ProgressoRemessa::daTela(this);
        if (layoutExportacao() == 5)
            GeraRemessaProdutosRoadnet(pasta, empresa, 1, *qryCargaInicialProduto, progresso);
        else
            GeraRemessaProdutosPathFind(pasta, empresa, 1, *qryCargaInicialProduto, progresso);
    } catch (const kv::Abort &) {
        // The step that stopped has said why.
        pnlProgressBar->hide();
    }
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja gerar a carga inicial dos veículos selecionados?"), windowTitle()))
        return;
    const auto restaura = restauraLinha(qryVeiculos);
    try {
        pnlProgressBar->start(0, QString());
        cxLblProgressBar->clear();
        if (carregaVeiculosSelecionados() < 1) {
            kv::dialogs().error(QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique."));
            pnlProgressBar->hide();
            return;
        }
        if (layoutExportacao() == 4) {
            enviaVeiculosRavex();
            return;
        }
        GeraRemessaVeiculosPathFind(pastaExportacao(), *qryRemessaVeiculo, routing::ProgressoRemessa::daTela(this));
    } catch (const kv::Abort &) {
        pnlProgressBar->hide();
    }
}

void TF_IntegracaoPedidosRoteirizacao::enviaVeiculosRavex()
{
    pnlProgressBar->hide();
    const kv::Variant chave = cmbEmpresa->keyValue();
    const int empresa = chave.isNullOrEmpty() ? 0 : chave.toInt();
    // Each ticked vehicle is its own action: one that fails does not stop the
    // next. The list is read again afterwards, also after a failure.
    kv::thenAlways(
        [this, empresa] {
            routing::monitoramento::executaAcaoRavex(this, empresa, [this](TF_IntegracaoMonitoramentoViagens &f) {
                for (qryVeiculos->first(); !qryVeiculos->eof(); qryVeiculos->next())
                    if (qryVeiculos->fieldByName(QStringLiteral("SELECIONADO"))->asInteger() == 1) {
                        f.vCodigoEquipamento = qryVeiculos->fieldByName(QStringLiteral("CODIGO"))->asFloat();
                        f.btnEnviaCargaClick();
                    }
            });
        },
        [this] {
            qryVeiculos->close();
            qryVeiculos->open();
        });
}

void TF_IntegracaoPedidosRoteirizacao::vinculaPeriodoClientes()
{
    Q_CargaIinicialCliente->close();
    Q_CargaIinicialCliente->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    // The customer period as it stands (not cut to the day).
    Q_CargaIinicialCliente->paramByName(QStringLiteral("DATA_FATURAMENTO_INICIAL"))
        .setAsDateTime(cxDtInicialCargaDados->date().startOfDay());
    Q_CargaIinicialCliente->paramByName(QStringLiteral("DATA_FATURAMENTO_FINAL"))
        .setAsDateTime(cxDtFinalCargaDados->date().startOfDay());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click()
{
    try {
        const QString pasta = pastaExportacao();
        const int empresa = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger();
        // The file takes the customers of the period on screen now, whatever
        // the last search left in the list.
        vinculaPeriodoClientes();
        QString nome;
        const auto progresso = routing::ProgressoRemessa::daTela(this);
        if (layoutExportacao() == 5)
            GeraRemessaClientesRoadnet(pasta, empresa, *Q_CargaIinicialCliente, nome, progresso);
        else
            GeraRemessaClientesPathFind(pasta, empresa, *Q_CargaIinicialCliente, nome, progresso);
        pnlProgressBar->hide();
    } catch (const kv::Abort &) {
        pnlProgressBar->hide();
    }
    localizaCargaClientes();
}
