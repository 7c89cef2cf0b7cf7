/*
 * Imports a planner's return file and shows the orders that were refused. importaArquivo runs the
 * whole sequence of opening, starting, reading, concluding or undoing, and reporting, while the
 * reading of each file layout comes from the caller as a function. Refused orders go through
 * listaInconsistencias into the form's own dataset, and ajustaTamanho then fits the grid and the
 * window to them. The progress panel and the default freight are taken from
 * F_IntegracaoPedidosRoteirizacao when that form exists.
 */
#include "routing/route_planning/FormImportacaoRotas.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

FormImportacaoRotas::FormImportacaoRotas(const QString &nome, const QString &titulo, QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);

    qryInconsistencias = new kv::Dataset(this);
    qryInconsistencias->setObjectName(QStringLiteral("qryInconsistencias"));
    qryInconsistencias->addField(QStringLiteral("ID_INCONSISTENCIA"), kv::FieldType::Float);
    qryInconsistencias->addField(QStringLiteral("SEQUENCIAL_ROMANEIO"), kv::FieldType::Float);
    qryInconsistencias->addField(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::FieldType::Float);
    // listaInconsistencias cuts the text to this same 250; change both together.
    qryInconsistencias->addField(QStringLiteral("DESCRICAO_INCONSISTENCIA"), kv::FieldType::String, 250);
    qryInconsistencias->addField(QStringLiteral("CODIGO_EMPRESA"), kv::FieldType::Float);
    qryInconsistencias->addField(QStringLiteral("DATA_IMPORTACAO"), kv::FieldType::DateTime);
    qryInconsistencias->addField(QStringLiteral("PLACA"), kv::FieldType::String, 20);
    qryInconsistencias->setCachedUpdates(true);

    auto *l = new QVBoxLayout;
    clientLayout()->addLayout(l, 1);
    cxGridPendentes = new kv::GridView(clientArea(), QStringLiteral("cxGridPendentes"));
    cxGridPendentes->setDataset(qryInconsistencias);
    // Only three of the fields are shown. The message goes last because ajustaTamanho lets the
    // last column stretch.
    cxGridPendentes->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    cxGridPendentes->addColumn(QStringLiteral("PLACA"), QStringLiteral("Placa"));
    cxGridPendentes->addColumn(QStringLiteral("DESCRICAO_INCONSISTENCIA"), QStringLiteral("Mensagem"));
    cxGridPendentes->setReadOnly(true);
    l->addWidget(cxGridPendentes, 1);
    auto *rodape = new QHBoxLayout;
    btnExportarExcel = new kv::SpeedButton(QStringLiteral("btnExportarExcel"), QStringLiteral("Exportar"),
                                           QStringLiteral("Exportar"), clientArea());
    rodape->addWidget(btnExportarExcel);
    rodape->addStretch(1);
    l->addLayout(rodape);
    routing::liga(btnExportarExcel, &QAbstractButton::clicked, this, &FormImportacaoRotas::btnExportarExcelClick);
}

FormImportacaoRotas::~FormImportacaoRotas() = default;

void FormImportacaoRotas::btnExportarExcelClick()
{
    ExportaGridExcel(cxGridPendentes);
}

// The freight of the parameter row. With zeroQuandoVazio false, an empty result tells the caller
// that there is no form, no row or no value; with true, all three give "0".
QString FormImportacaoRotas::fretePadrao(bool zeroQuandoVazio)
{
    QString frete;
    if (F_IntegracaoPedidosRoteirizacao && F_IntegracaoPedidosRoteirizacao->Q_Parametros->active()
        && !F_IntegracaoPedidosRoteirizacao->Q_Parametros->isEmpty())
        frete = F_IntegracaoPedidosRoteirizacao->Q_Parametros->fieldByName(QStringLiteral("FRETE_PADRAO"))->asString();
    if (frete.isEmpty() && zeroQuandoVazio)
        frete = QStringLiteral("0");
    return frete;
}

void FormImportacaoRotas::listaInconsistencias(const routing::ImportacaoRotas &importacao, Ordem ordem)
{
    std::vector<routing::Inconsistencia> linhas = importacao.inconsistencias();
    // The list is a copy, so reordering it leaves the import untouched. Messages in the order 30,
    // 10a, 10b become 10b, 10a, 30 when reversed; sorted by order they become 10a, 10b, 30, as the
    // stable sort keeps the messages of one order in sequence.
    if (ordem == Ordem::MaisRecentePrimeiro)
        std::reverse(linhas.begin(), linhas.end());
    else
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const auto &a, const auto &b) { return a.pedido < b.pedido; });
    qryInconsistencias->close();
    qryInconsistencias->open();
    // The grid is rebuilt once the rows are in, not filtered again at every row.
    qryInconsistencias->disableControls();
    {
        // The guard turns the controls back on even if a row throws. Its block ends before
        // ajustaTamanho, which has to measure the grid with the rows already in it.
        const auto mostra = qScopeGuard([this] { qryInconsistencias->enableControls(); });
        for (const routing::Inconsistencia &i : linhas) {
            qryInconsistencias->append();
            qryInconsistencias->fieldByName(QStringLiteral("ID_INCONSISTENCIA"))->setAsFloat(i.id);
            qryInconsistencias->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->setAsFloat(i.romaneio);
            qryInconsistencias->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->setAsFloat(i.pedido);
            qryInconsistencias->fieldByName(QStringLiteral("DESCRICAO_INCONSISTENCIA"))
                ->setAsString(i.descricao.left(250));
            qryInconsistencias->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsFloat(i.empresa);
            qryInconsistencias->fieldByName(QStringLiteral("DATA_IMPORTACAO"))->setAsDateTime(i.data);
            qryInconsistencias->fieldByName(QStringLiteral("PLACA"))->setAsString(i.placa);
            qryInconsistencias->post();
        }
        qryInconsistencias->first();
    }
    ajustaTamanho();
}

void FormImportacaoRotas::ajustaTamanho()
{
    // Order and plate fitted to their rows; the message as wide as the longest
    // one, and the last column takes whatever room the window has over.
    kv::GridView *g = cxGridPendentes;
    g->fitColumns();
    const int mensagem = g->columnOf(QStringLiteral("DESCRICAO_INCONSISTENCIA"));
    const QFontMetrics fm(g->font());
    // Starting from the header's own width keeps the caption whole when the messages are short or
    // there are none. The three average characters added to each text leave room for the cell's
    // margins.
    int largura = g->horizontalHeader()->sectionSizeHint(mensagem);
    for (int r = 0; r < g->viewRowCount(); ++r)
        largura = std::max(largura,
                           fm.horizontalAdvance(g->viewValue(r, QStringLiteral("DESCRICAO_INCONSISTENCIA")).toString())
                               + 3 * fm.averageCharWidth());
    g->column(mensagem).width = largura;
    g->setColumnWidth(mensagem, largura);
    g->horizontalHeader()->setStretchLastSection(true);

    // The window shows every column and up to 15 rows, within the screen, and
    // never so narrow that its title is cut. What the window adds around the
    // grid is told by the layout's size hints.
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // Window hint minus grid hint gives what surrounds the grid, and the wanted grid size is added
    // to that. Both hints are read after the columns are set.
    const QSize grade = g->sizeHint();
    const QSize janela = sizeHint();
    int colunas = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    if (g->verticalHeader()->isVisible())
        colunas += g->verticalHeader()->sizeHint().width();
    for (int c : g->visibleColumns())
        colunas += g->columnWidth(c);
    const int titulo = fontMetrics().horizontalAdvance(windowTitle()) + 160;
    // With hints of 700 and 600 and columns adding up to 900, the window wants 100 + 900 = 1000.
    // Columns of 1500 would want 1600, which a screen 1366 wide cuts to 1326.
    const int w = std::min(std::max({janela.width() - grade.width() + colunas, titulo, 560}), tela.width() - 40);
    // Two rows still get the height of five, and forty get that of fifteen, with the rest reached
    // by scrolling.
    const int linhas = std::clamp(g->viewRowCount(), 5, 15);
    const int alturaGrade = 2 * g->frameWidth() + g->horizontalHeader()->sizeHint().height()
                            + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            + linhas * g->verticalHeader()->defaultSectionSize() + 4;
    const int h = std::min(janela.height() - grade.height() + alturaGrade, tela.height() - 80);
    // The minimum height is applied after the screen limit, so it wins if the two conflict.
    resize(w, std::max(h, 300));
}

// Returns the import's id on success, kRetornoRecusado when the data has inconsistencies, and
// kRetornoFalhou when the file cannot be opened or the import is abandoned. The function le may
// throw to give up: ArquivoRecusado for a failed check of the file, another std::exception for
// other errors. Both are reported here and go no further.
double FormImportacaoRotas::importaArquivo(
    routing::ImportacaoRotas &importacao, const QString &caminho,
    const std::function<void(routing::ArquivoRetorno &arquivo, kv::ProgressPanel *progresso)> &le)
{
    const QString falha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
    routing::ArquivoRetorno arquivo(caminho);
    try {
        // Opened in a try of its own: at this point no import has started and no progress is
        // shown, so a failure has nothing to undo.
        arquivo.abre();
    } catch (const kv::Error &e) {
        kv::dialogs().error(falha + e.message());
        return routing::kRetornoFalhou;
    }
    kv::ProgressPanel *progresso =
        F_IntegracaoPedidosRoteirizacao ? F_IntegracaoPedidosRoteirizacao->pnlProgressBar : nullptr;
    try {
        // As this call is inside the try, desfaz also runs when inicia itself throws, and must
        // cope with an import only partly started.
        importacao.inicia(QFileInfo(caminho).fileName());
        // The panel's full scale is the value of tamanho, so le has to advance it in the same
        // unit.
        if (progresso)
            progresso->start(int(arquivo.tamanho()), QStringLiteral("Importando rotas..."));
        le(arquivo, progresso);
        // A false result is a refusal, not an error: the reasons are read from importacao, and
        // this branch makes no call to desfaz. The panel is finished before the list and the
        // message, so it does not stay running while the user reads.
        if (!importacao.conclui(arquivo.conteudo())) {
            if (progresso)
                progresso->finish();
            listaInconsistencias(importacao, Ordem::MaisRecentePrimeiro);
            kv::dialogs().error(
                QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos "
                               "dados! Favor verique."));
            return routing::kRetornoRecusado;
        }
    } catch (const routing::ArquivoRecusado &e) {
        // The check's reason, then the import's failure: the file was abandoned.
        importacao.desfaz();
        if (progresso)
            progresso->finish();
        kv::dialogs().error(QStringLiteral("Não foi possível importar o arquivo!") + QLatin1Char('\r') + e.message());
        kv::dialogs().error(falha + QStringLiteral("Operação abortada."));
        return routing::kRetornoFalhou;
    } catch (const std::exception &e) {
        // The import is undone before the message box opens, so nothing is left pending while the
        // box waits for an answer.
        importacao.desfaz();
        if (progresso)
            progresso->finish();
        // A kv::Error carries its text as a QString. Other exceptions offer only what(), which is
        // read as UTF-8.
        const auto *erro = dynamic_cast<const kv::Error *>(&e);
        kv::dialogs().error(falha + (erro ? erro->message() : QString::fromUtf8(e.what())));
        return routing::kRetornoFalhou;
    }
    if (progresso)
        progresso->finish();
    kv::dialogs().information(QStringLiteral("Arquivo importado com sucesso!"));
    // The id is read only here, after conclui has accepted the data.
    return importacao.idRetorno();
}
