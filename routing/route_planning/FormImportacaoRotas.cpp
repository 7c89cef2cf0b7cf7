#include "routing/route_planning/FormImportacaoRotas.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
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
    qryInconsistencias->addField(QStringLiteral("DESCRICAO_INCONSISTENCIA"), kv::FieldType::String, 250);
    qryInconsistencias->addField(QStringLiteral("CODIGO_EMPRESA"), kv::FieldType::Float);
    qryInconsistencias->addField(QStringLiteral("DATA_IMPORTACAO"), kv::FieldType::DateTime);
    qryInconsistencias->addField(QStringLiteral("PLACA"), kv::FieldType::String, 20);
    qryInconsistencias->setCachedUpdates(true);

    auto *l = new QVBoxLayout;
    clientLayout()->addLayout(l, 1);
    cxGridPendentes = new kv::GridView(clientArea(), QStringLiteral("cxGridPendentes"));
    cxGridPendentes->setDataset(qryInconsistencias);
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
    if (ordem == Ordem::MaisRecentePrimeiro)
        std::reverse(linhas.begin(), linhas.end());
    else
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const auto &a, const auto &b) { return a.pedido < b.pedido; });
    qryInconsistencias->close();
    qryInconsistencias->open();
    for (const routing::Inconsistencia &i : linhas) {
        qryInconsistencias->append();
        qryInconsistencias->fieldByName(QStringLiteral("ID_INCONSISTENCIA"))->setAsFloat(i.id);
        qryInconsistencias->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->setAsFloat(i.romaneio);
        qryInconsistencias->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->setAsFloat(i.pedido);
        qryInconsistencias->fieldByName(QStringLiteral("DESCRICAO_INCONSISTENCIA"))->setAsString(i.descricao.left(250));
        qryInconsistencias->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsFloat(i.empresa);
        qryInconsistencias->fieldByName(QStringLiteral("DATA_IMPORTACAO"))->setAsDateTime(i.data);
        qryInconsistencias->fieldByName(QStringLiteral("PLACA"))->setAsString(i.placa);
        qryInconsistencias->post();
    }
    qryInconsistencias->first();
}

double FormImportacaoRotas::importaArquivo(routing::ImportacaoRotas &importacao, const QString &caminho,
                                           const QByteArray &bytes, int linhas,
                                           const std::function<void(kv::ProgressPanel *progresso)> &le)
{
    kv::ProgressPanel *progresso =
        F_IntegracaoPedidosRoteirizacao ? F_IntegracaoPedidosRoteirizacao->pnlProgressBar : nullptr;
    try {
        importacao.inicia(QFileInfo(caminho).fileName());
        if (progresso)
            progresso->start(linhas, QStringLiteral("Importando rotas..."));
        le(progresso);
        if (!importacao.conclui(bytes)) {
            if (progresso)
                progresso->finish();
            listaInconsistencias(importacao, Ordem::MaisRecentePrimeiro);
            kv::dialogs().error(
                QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos "
                               "dados! Favor verique."));
            return routing::kRetornoRecusado;
        }
    } catch (const std::exception &e) {
        importacao.desfaz();
        if (progresso)
            progresso->finish();
        const auto *erro = dynamic_cast<const kv::Error *>(&e);
        kv::dialogs().error(QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ")
                            + (erro ? erro->message() : QString::fromUtf8(e.what())));
        return routing::kRetornoFalhou;
    }
    if (progresso)
        progresso->finish();
    kv::dialogs().information(QStringLiteral("Arquivo importado com sucesso!"));
    return importacao.idRetorno();
}

bool FormImportacaoRotas::leArquivo(const QString &caminho, QByteArray &bytes, QStringList &linhas)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        kv::dialogs().error(QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ")
                            + arquivo.errorString());
        return false;
    }
    bytes = arquivo.readAll();
    linhas = kv::cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return true;
}
