// "&Gerar" of the route form: the ticked orders of the pending (or sent) list
// go to the company's route planner as files, and each order sent gets its
// integration record. The files are written under temporary names, every
// record of the generation is written in one transaction, and the files are
// published before it commits; the lists are searched again once.
#include "routing/route_planning/GeracaoRemessa.h"

#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/ArquivoRoteirizador.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/ContextoRota.h"
#include "routing/route_planning/ListasPedidos.h"
#include "routing/route_planning/U_ConsultaClienteSefazMultiSelecao.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"
#include "routing/route_planning/U_ExportacaoRoadnetPedidos.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "routing/shell/Rotinas.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSet>

#include <optional>

namespace routing::roteirizacao {

namespace {

using routing::kDataBase;

kv::Query *novaConsulta(QObject *owner, const QString &nome, const QStringList &sql)
{
    auto *q = new kv::Query(kDataBase, owner);
    q->setObjectName(nome);
    q->sql() = sql;
    return q;
}

// The rows of a list that the view shows and the user ticked, in view order.
std::vector<int> linhasMarcadas(kv::GridView *view)
{
    std::vector<int> linhas;
    for (int linha = 0, n = view->viewRowCount(); linha < n; ++linha) {
        const kv::Variant marca = view->viewValue(linha, QStringLiteral("SELECIONADO"));
        if (!marca.isNullOrEmpty() && marca.toDouble() == 1)
            linhas.push_back(linha);
    }
    return linhas;
}

// The order query of the files opened for the company on key list 1 and
// left open for the order writer: the orders the order file will hold.
QSet<qint64> abrePedidosDoArquivo(kv::Query &qryPedido, int empresa)
{
    QSet<qint64> pedidos;
    routing::abreConsulta(qryPedido, true, empresa);
    const kv::Field *pedido = qryPedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (qryPedido.first(); !qryPedido.eof(); qryPedido.next())
        pedidos.insert(qint64(pedido->asFloat()));
    return pedidos;
}

} // namespace

GeracaoRemessa::GeracaoRemessa(const ContextoRota &contexto, ListasPedidos &listas) : c_(contexto), listas_(listas)
{
    remessaCliente_ = criaConsulta(ConsultaRemessa::RemessaCliente, c_.form);
    remessaPedido_ = criaConsulta(ConsultaRemessa::RemessaPedido, c_.form);
    remessaProduto_ = criaConsulta(ConsultaRemessa::RemessaProduto, c_.form);
    remessaItensPedido_ = criaConsulta(ConsultaRemessa::RemessaItensPedido, c_.form);
    atualizaPedido_ = novaConsulta(
        c_.form, QStringLiteral("Q_AtualizaPedidoIntegracao"),
        {
            QStringLiteral("BEGIN"),
            QStringLiteral("  UPDATE KARVO_VEN.PEDIDO_INTEGRACAO"),
            QStringLiteral("     SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO,"),
            QStringLiteral("         SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO,"),
            QStringLiteral("         NOME_ARQUIVO = :NOME_ARQUIVO"),
            QStringLiteral("   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;"),
            QStringLiteral("  IF SQL%ROWCOUNT = 0 THEN"),
            QStringLiteral("    INSERT INTO KARVO_VEN.PEDIDO_INTEGRACAO"),
            QStringLiteral(
                "      (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)"),
            QStringLiteral("    VALUES"),
            QStringLiteral("      (:ID_PEDIDO_INTEGRACAO, :SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO, :SITUACAO_INTEGRACAO, "
                           ":NOME_ARQUIVO);"),
            QStringLiteral("  END IF;"),
            QStringLiteral("END;"),
        });
    verificaCliente_ = novaConsulta(c_.form, QStringLiteral("Q_VerificaClienteIntegrado"),
                                    {
                                        QStringLiteral("SELECT SITUACAO_INTEGRACAO"),
                                        QStringLiteral("  FROM KARVO_VEN.CLIENTE_INTEGRACAO"),
                                        QStringLiteral(" WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                                    });
    atualizaCliente_ = novaConsulta(
        c_.form, QStringLiteral("Q_AtualizaClienteIntegracao"),
        {
            QStringLiteral("BEGIN"),
            QStringLiteral("  UPDATE KARVO_VEN.CLIENTE_INTEGRACAO"),
            QStringLiteral("     SET SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO,"),
            QStringLiteral("         NOME_ARQUIVO = :NOME_ARQUIVO"),
            QStringLiteral("   WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE;"),
            QStringLiteral("  IF SQL%ROWCOUNT = 0 THEN"),
            QStringLiteral("    INSERT INTO KARVO_VEN.CLIENTE_INTEGRACAO"),
            QStringLiteral("      (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO)"),
            QStringLiteral("    VALUES"),
            QStringLiteral("      (:ID_CLIENTE_INTEGRACAO, :CODIGO_CLIENTE, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO);"),
            QStringLiteral("  END IF;"),
            QStringLiteral("END;"),
        });
}

void GeracaoRemessa::consultaClientesSefaz()
{
    // Blocked customers lose the tick of their orders before the walk below;
    // the check's window (when it shows) is freed with the run. A cancelled
    // check generates nothing.
    if (!TF_ConsultaClienteSefazMultiSelecao::executa(c_.form, listas_.consulta(ListaPedidos::Pendentes)))
        throw kv::Abort();
}

void GeracaoRemessa::enviaPedidosRavex()
{
    // The focused pending order, whatever the ticks.
    const int empresa = c_.empresa();
    const kv::Query *Q_Pedidos = listas_.consulta(ListaPedidos::Pendentes);
    const double pedido = Q_Pedidos->active() && !Q_Pedidos->isEmpty()
                              ? Q_Pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asFloat()
                              : 0;
    routing::monitoramento::executaAcaoRavex(c_.form, empresa, [pedido](TF_IntegracaoMonitoramentoViagens &f) {
        f.vSequencialPedido = pedido;
        f.btnEnviaPedidosClick();
    });
}

void GeracaoRemessa::geraPendentes()
{
    if (!kv::dialogs().yesNo(
            QStringLiteral("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")))
        return;
    geraRemessa(listas_.abaPendentes().view, false);
}

bool GeracaoRemessa::geraEnviados()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Confima a geração dos Arquivos de Remessa para os pedidos selecionados?")))
        return false;
    geraRemessa(listas_.abaEnviados().view, true);
    return true;
}

void GeracaoRemessa::geraRemessa(kv::GridView *view, bool reenvio)
{
    const LayoutRoteirizador layout = c_.layoutExportacao();
    const QString pasta = c_.pastaGravacao();
    const bool planilhas = layout == LayoutRoteirizador::Visilog;
    const bool arquivosProprios = layout == LayoutRoteirizador::ArquivosTexto || layout == LayoutRoteirizador::Visilog;
    const auto progresso = c_.progresso();

    if (!arquivosProprios && pasta.trimmed().isEmpty()) {
        kv::dialogs().error(routing::mensagemSemPastaExportacao());
        c_.pnlProgressBar->hide();
        throw kv::Abort();
    }

    // The walk: the rows the view shows and the user ticked give the files
    // and the records alike.
    std::vector<PedidoIntegracao> pedidos;
    ListaRegistros<TPedidoRoteirizador> pedidosTexto;
    ListaRegistros<TClienteRoteirizador> clientesTexto;
    ListaRegistros<TPedidoRastreador> pedidosPlanilha;
    ListaRegistros<TClienteRastreador> clientesPlanilha;
    QHash<QString, QString> entradaDoCliente; // customer -> "I", "A" or empty (not sent)
    const QChar separador = routing::separadorDecimalRoteirizador();
    try {
        for (int linha : linhasMarcadas(view)) {
            const routing::LinhaPedido campo = [view, linha](const char *nome) {
                return view->viewValue(linha, QString::fromLatin1(nome));
            };
            PedidoIntegracao pedido;
            pedido.pedido = qint64(campo("SEQUENCIAL_PEDIDO").toDouble());
            pedido.situacaoPedido = campo("SITUACAO").toString();
            pedidos.push_back(pedido);
            const QString chavePedido = QString::number(pedido.pedido);
            const QString cliente = campo("CODIGO_CLIENTE").toString().trimmed();
            if (layout == LayoutRoteirizador::ArquivosTexto) {
                pedidosTexto.adiciona(chavePedido, routing::pedidoRoteirizador(campo, separador));
                if (!clientesTexto.contem(cliente))
                    clientesTexto.adiciona(cliente, routing::clienteRoteirizador(campo));
            } else if (planilhas) {
                pedidosPlanilha.adiciona(chavePedido, routing::pedidoRastreador(campo));
                if (!entradaDoCliente.contains(cliente)) {
                    QString entrada = QStringLiteral("A");
                    if (!reenvio) {
                        // New customers go as "I", those marked for a resend as "A", the others not at all.
                        const std::optional<QString> situacao = situacaoClienteIntegrado(cliente);
                        entrada = !situacao                         ? QStringLiteral("I")
                                  : *situacao == QLatin1String("P") ? QStringLiteral("A")
                                                                    : QString();
                    }
                    entradaDoCliente.insert(cliente, entrada);
                    if (!entrada.isEmpty())
                        clientesPlanilha.adiciona(cliente, routing::clienteRastreador(campo, entrada));
                }
            }
        }
    } catch (const kv::DbError &) {
        throw;
    } catch (const kv::Error &e) {
        // A value the files cannot hold whole: nothing is written.
        kv::dialogs().error(e.message());
        throw kv::Abort();
    }

    if (pedidos.empty()) {
        if (arquivosProprios)
            return;
        kv::dialogs().error(
            QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
        c_.pnlProgressBar->hide();
        throw kv::Abort();
    }

    // The run is one unit: the files are written whole under temporary names,
    // the records written, the files published under the names recorded, and
    // only then is it all committed and announced. Any failure on the way
    // leaves neither a file nor a record. A writer that fails has shown why
    // and stops here.
    routing::LoteRemessa lote;
    const int empresa = c_.empresa();
    QString nomeClientes;
    QString nomePedidos;
    if (!arquivosProprios) {
        // The order file holds the ticked orders its query finds for the
        // company; only those are sent and recorded, and none at all writes
        // no file. The query read here is the one the order writer walks.
        carregaPedidosSelecionados(pedidos);
        const auto fecha = qScopeGuard([this] { remessaPedido_->close(); });
        const QSet<qint64> noArquivo = abrePedidosDoArquivo(*remessaPedido_, empresa);
        const size_t marcados = pedidos.size();
        std::erase_if(pedidos, [&](const PedidoIntegracao &p) { return !noArquivo.contains(p.pedido); });
        if (pedidos.empty()) {
            kv::dialogs().error(QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
            c_.pnlProgressBar->hide();
            throw kv::Abort();
        }
        // The customer and product files take only the orders the order file holds.
        if (pedidos.size() != marcados)
            carregaPedidosSelecionados(pedidos);
        const auto aberta = routing::ConsultaPedidos::JaAberta;
        if (layout == LayoutRoteirizador::Roadnet) {
            GeraRemessaClientesRoadnet(pasta, empresa, *remessaCliente_, nomeClientes, progresso);
            GeraRemessaPedidosRoadnet(pasta, empresa, *remessaPedido_, nomePedidos, *remessaItensPedido_, progresso,
                                      aberta);
        } else {
            GeraRemessaClientesPathFind(pasta, empresa, *remessaCliente_, nomeClientes, progresso);
            GeraRemessaProdutosPathFind(pasta, empresa, 0, *remessaProduto_, progresso);
            GeraRemessaPedidosPathFind(pasta, empresa, *remessaPedido_, nomePedidos, *remessaItensPedido_, progresso,
                                       aberta);
        }
    } else {
        const routing::DestinoRoteirizador destino{pasta, DataHoraServidor(), progresso};
        if (layout == LayoutRoteirizador::ArquivosTexto) {
            if (!clientesTexto.vazia())
                nomeClientes = routing::gravaArquivoRoteirizador(destino, clientesTexto);
            nomePedidos = routing::gravaArquivoRoteirizador(destino, pedidosTexto);
        } else {
            if (!clientesPlanilha.vazia())
                nomeClientes = routing::gravaArquivoRoteirizador(destino, clientesPlanilha);
            nomePedidos = routing::gravaArquivoRoteirizador(destino, pedidosPlanilha);
        }
    }

    if (arquivosProprios)
        routing::avisaSucesso(QStringLiteral("Arquivo gerado com sucesso!"));

    // The records, all or none, then the files; committed together.
    {
        kv::Transaction transacao(kv::Database::byName(kDataBase));
        if (planilhas && !clientesPlanilha.vazia())
            atualizaClienteIntegracao(clientesPlanilha, nomeClientes);
        atualizaPedidoIntegracao(pedidos, nomePedidos);
        lote.publica();
        transacao.commit();
    }
    lote.confirma();
    lote.anuncia();
}

int GeracaoRemessa::carregaPedidosSelecionados(const std::vector<PedidoIntegracao> &pedidos)
{
    std::vector<double> numeros;
    numeros.reserve(pedidos.size());
    for (const PedidoIntegracao &p : pedidos)
        numeros.push_back(double(p.pedido));
    CarregaClausulaIn(1, numeros);
    return int(pedidos.size());
}

void GeracaoRemessa::atualizaPedidoIntegracao(const std::vector<PedidoIntegracao> &pedidos, const QString &nomeArquivo)
{
    // Progress of the records: the window is repainted at the pace, and takes
    // no input while they are written.
    const int total = int(pedidos.size());
    int gravados = 0;
    kv::ProgressPace ritmo;
    const auto mostra = [&] {
        c_.cxProgressBar->setValue(gravados);
        c_.cxLblProgressBar->setText(
            QStringLiteral("Gravando a integração dos pedidos... %1 de %2").arg(gravados).arg(total));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ritmo.restart();
    };
    c_.cxProgressBar->setRange(0, std::max(total, 1));
    c_.pnlProgressBar->show();
    mostra();
    for (const PedidoIntegracao &p : pedidos) {
        kv::Query &q = *atualizaPedido_;
        q.paramByName(QStringLiteral("ID_PEDIDO_INTEGRACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_PEDIDO_INTEGRACAO")));
        q.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(nomeArquivo);
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(double(p.pedido));
        q.paramByName(QStringLiteral("SITUACAO_PEDIDO")).setAsString(p.situacaoPedido);
        q.paramByName(QStringLiteral("SITUACAO_INTEGRACAO")).setAsString(p.situacaoIntegracao);
        q.execSQL();
        ++gravados;
        if (ritmo.due())
            mostra();
    }
    mostra();
    c_.cxLblProgressBar->setText(QStringLiteral("...")); // the work it named is done
}

void GeracaoRemessa::atualizaClienteIntegracao(const ListaRegistros<TClienteRastreador> &clientes,
                                               const QString &nomeArquivo)
{
    for (const TClienteRastreador &c : clientes) {
        kv::Query &q = *atualizaCliente_;
        q.paramByName(QStringLiteral("ID_CLIENTE_INTEGRACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_CLIENTE_INTEGRACAO")));
        q.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(nomeArquivo);
        q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(c.FCNPJ.toDouble());
        q.paramByName(QStringLiteral("SITUACAO_INTEGRACAO")).setAsString(c.FSituacaoIntegracao);
        q.execSQL();
    }
}

std::optional<QString> GeracaoRemessa::situacaoClienteIntegrado(const QString &cliente)
{
    kv::Query &q = *verificaCliente_;
    q.close();
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente.toDouble());
    q.open();
    std::optional<QString> situacao;
    if (!q.isEmpty())
        situacao = q.fieldByName(QStringLiteral("SITUACAO_INTEGRACAO"))->asString();
    q.close();
    return situacao;
}

} // namespace routing::roteirizacao
