/*
 * Walks the pending orders and sends the ticked ones that ask for it through the registration
 * query, writing each outcome to the database, to an in-memory result list and back to the tick
 * itself. executa builds and frees the form, gerenciaConsultaClienteSefaz shows it, and
 * consultarDadosSefaz runs the loop, with desfecho turning an answer into the code, texts and
 * colour the write helpers take. The loop runs inside the caller's call, and mostraProgresso hands
 * control to the window between orders. emConsulta_ and cancelado_ carry a cancel from those
 * window events back to the loop. The constructor creates F_SEFAZ, which the loop needs.
 */
#include "routing/route_planning/U_ConsultaClienteSefazMultiSelecao.h"

#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/U_ExpedicaoLogin.h"
#include "routing/shell/U_SEFAZ.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

// A QPointer, so it turns null when the form is deleted by whichever path: executa, the caller or
// the deferred delete after a close.
QPointer<TF_ConsultaClienteSefazMultiSelecao> F_ConsultaClienteSefazMultiSelecao;

namespace {

using routing::kDataBase;
const QString kConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");
const QString kSemConexao = QStringLiteral(
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
// The colour names are stored as text in the COR field of each result row and compared again when
// the grid paints. Only green and red are tested there; another name paints black.
const QString kVerde = QStringLiteral("Green");
const QString kVermelho = QStringLiteral("Red");
const QString kPreto = QStringLiteral("clBlack");
// Both words fill the three characters the BLOQUEADO field holds; a longer text would need a wider
// field.
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");

// One statement with its values bound.
void executaComando(const QStringList &sql, const std::function<void(kv::Query &)> &valores)
{
    // Each statement gets a query of its own, and the callback binds its parameters once the text
    // is set and before it runs. A failure goes up to the caller, where the loop turns it into an
    // error row.
    kv::Query q(kDataBase);
    q.sql() = sql;
    valores(q);
    q.execSQL();
}

// What a result of the registration query makes of an order.
struct Desfecho {
    // historico goes to the customer's occurrence, situacaoSintegra to the order, situacao and cor
    // to the result row. bloqueia decides on the block history and the untick.
    QString historico;
    QString situacaoSintegra;
    bool bloqueia;
    QString situacao;
    QString cor;
};

// Only kNaoHabilitado blocks. A customer without registration counts as exempt and gets the same
// "H" and green as an enabled one, so the two differ only in the text of the result row, "ISENTO"
// against "HABILITADO".
Desfecho desfecho(int resultado)
{
    switch (resultado) {
    case sefaz::kHabilitado:
        return {kConsultaAutomatica, QStringLiteral("H"), false, QStringLiteral("HABILITADO"), kVerde};
    case sefaz::kNaoHabilitado:
        return {kConsultaAutomatica, QStringLiteral("B"), true, QStringLiteral("BLOQUEADO"), kVermelho};
    case sefaz::kSemCadastro:
        return {kConsultaAutomatica, QStringLiteral("H"), false, QStringLiteral("ISENTO"), kVerde};
    default:
        // No answer is no verdict: the order goes on, recorded as not consulted.
        return {kSemConexao, QStringLiteral("N"), false, QStringLiteral("NAO CONSULTADO"), kPreto};
    }
}

} // namespace

TF_ConsultaClienteSefazMultiSelecao::TF_ConsultaClienteSefazMultiSelecao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConsultaClienteSefazMultiSelecao"));
    setWindowTitle(QStringLiteral("Consulta Cliente Sefaz"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(760, 420);

    QVBoxLayout *client = clientLayout();
    pnlTop = new QFrame(clientArea());
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto *topo = new QHBoxLayout(pnlTop);
    lblConsultandoPedido = new QLabel(QStringLiteral("Consultando Pedido..."), pnlTop);
    lblConsultandoPedido->setObjectName(QStringLiteral("lblConsultandoPedido"));
    barraProgressoConsulta = new QProgressBar(pnlTop);
    barraProgressoConsulta->setObjectName(QStringLiteral("barraProgressoConsulta"));
    // A range of 0 to 0 makes the bar a busy indicator until consultarDadosSefaz knows the total.
    barraProgressoConsulta->setRange(0, 0);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), pnlTop);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Without this the dialog could take Enter as a press of the cancel button.
    btnCancelar->setAutoDefault(false);
    btnCancelar->hide();
    topo->addWidget(lblConsultandoPedido);
    topo->addWidget(barraProgressoConsulta, 1);
    topo->addWidget(btnCancelar);
    client->addWidget(pnlTop);
    routing::liga(btnCancelar, &QPushButton::clicked, this, &TF_ConsultaClienteSefazMultiSelecao::cancelaConsulta);

    memPedidos = new kv::Dataset(this);
    memPedidos->setObjectName(QStringLiteral("memPedidos"));
    // The fields must all be added before FormCreate opens the dataset at the end of the
    // constructor.
    memPedidos->setCachedUpdates(true); // rows of memory only
    memPedidos->addField(QStringLiteral("PEDIDO"), kv::FieldType::Float);
    memPedidos->addField(QStringLiteral("CLIENTE"), kv::FieldType::String, 200);
    memPedidos->addField(QStringLiteral("SITUACAO"), kv::FieldType::String, 100);
    memPedidos->addField(QStringLiteral("BLOQUEADO"), kv::FieldType::String, 3);
    memPedidos->addField(QStringLiteral("COR"), kv::FieldType::String, 15);

    cxGridConsultaFrame = new QFrame(clientArea());
    cxGridConsultaFrame->setObjectName(QStringLiteral("cxGridConsulta"));
    auto *grade = new QVBoxLayout(cxGridConsultaFrame);
    grade->setContentsMargins(0, 0, 0, 0);
    cxGridConsulta = new kv::GridView(cxGridConsultaFrame, QStringLiteral("cxGridConsultaView"));
    grade->addWidget(cxGridConsulta);
    client->addWidget(cxGridConsultaFrame, 1);
    cxGridConsulta->setDataset(memPedidos);
    cxGridConsulta->addColumn(QStringLiteral("PEDIDO"), QStringLiteral("Pedido"));
    cxGridConsulta->addColumn(QStringLiteral("CLIENTE"), QStringLiteral("Cliente"));
    cxGridConsulta->addColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação Sefaz"));
    cxGridConsulta->addColumn(QStringLiteral("BLOQUEADO"), QStringLiteral("Bloqueado"));
    cxGridConsulta->addColumn(QStringLiteral("COR"), QStringLiteral("COR"), false);
    cxGridConsulta->setReadOnly(true);
    kv::Dataset *resultados = memPedidos;
    // Painting covers rows other than the current one, so the colour is read by the cell's row and
    // not through the dataset's cursor. Selected cells keep the grid's own style, so that their
    // text stays readable on the selection.
    cxGridConsulta->onCustomDrawCell = [resultados](const kv::CellInfo &cell, kv::CellStyle &style) {
        if (cell.selected || cell.row < 0)
            return;
        const kv::Field *f = resultados->findField(QStringLiteral("COR"));
        const kv::Variant cor = f ? resultados->valueAt(cell.row, f->index()) : kv::Variant::null();
        if (cor.isNull())
            return;
        const QString nome = cor.toString();
        style.text = nome == kVerde ? QColor(Qt::darkGreen) : nome == kVermelho ? QColor(Qt::red) : QColor(Qt::black);
    };

    FormCreate();
}

TF_ConsultaClienteSefazMultiSelecao::~TF_ConsultaClienteSefazMultiSelecao()
{
    // FormDestroy: the registration query form goes with this one.
    TF_SEFAZ *sefaz = F_SEFAZ;
    // The global is cleared before the delete, so that code run by the destruction can't reach the
    // dying form through it. The parent test leaves alone a query form that something else owns.
    F_SEFAZ = nullptr;
    if (sefaz && sefaz->parent() == this)
        delete sefaz;
}

// Runs last in the constructor, when the fields and the grid exist. The registration query form is
// made a child of this one, which is what the destructor checks.
void TF_ConsultaClienteSefazMultiSelecao::FormCreate()
{
    memPedidos->open();
    F_SEFAZ = new TF_SEFAZ(this);
}

// The local QPointer is what tells a form freed while the results were up from one still alive.
// With no order to check, nothing is shown, cancelado_ stays false and the answer is true, so the
// caller goes on.
bool TF_ConsultaClienteSefazMultiSelecao::executa(QWidget *owner, kv::Query *pedidos)
{
    F_ConsultaClienteSefazMultiSelecao = new TF_ConsultaClienteSefazMultiSelecao(owner);
    const QPointer<TF_ConsultaClienteSefazMultiSelecao> form = F_ConsultaClienteSefazMultiSelecao;
    form->definePedidos(pedidos);
    // Frees the form on an exception too. The return value is worked out before the guard runs,
    // and deleting a null pointer does nothing, so a form already gone is no trouble.
    const auto libera = qScopeGuard([&form] { delete form.data(); });
    form->gerenciaConsultaClienteSefaz();
    // A form already gone was closed by the operator after a whole run.
    return !form || !form->cancelado();
}

// Looked up at each call and never owned here. The list given to definePedidos wins; otherwise the
// route form must be open, or the call throws.
kv::Query *TF_ConsultaClienteSefazMultiSelecao::pedidos() const
{
    if (pedidos_)
        return pedidos_;
    if (!F_IntegracaoPedidosRoteirizacao)
        throw kv::Error(QStringLiteral("Tela de integração não está aberta"));
    return F_IntegracaoPedidosRoteirizacao->Q_Pedidos;
}

void TF_ConsultaClienteSefazMultiSelecao::gerenciaConsultaClienteSefaz()
{
    if (!existePedidoParaConsulta()) {
        bloqueado = false;
        return;
    }
    // Modal from the start: the route form takes no input while the check runs.
    setWindowModality(Qt::ApplicationModal);
    // The old results go before the window shows, so it never opens on rows of an earlier run.
    limpaConsulta();
    show();
    raise();
    activateWindow();
    consultarDadosSefaz();
    // A cancelled run has no results phase: the window is hidden and control returns at once,
    // leaving cancelado_ set for executa to read.
    if (cancelado_) {
        hide();
        return;
    }
    // The results stay up until the operator closes the window.
    if (isVisible())
        exec();
}

bool TF_ConsultaClienteSefazMultiSelecao::existePedidoParaConsulta()
{
    kv::Query *q = pedidos();
    if (!q->active() || q->isEmpty())
        return false;
    const int consulta = q->fieldByName(QStringLiteral("CONSULTA_SEFAZ"))->index();
    const int selecionado = q->fieldByName(QStringLiteral("SELECIONADO"))->index();
    for (int r = 0; r < q->recordCount(); ++r)
        if (q->valueAt(r, consulta).toDouble() > 0 && q->valueAt(r, selecionado).toDouble() == 1)
            return true;
    return false;
}

// Only raises a flag, which the loop reads between orders; it does not interrupt a query under
// way. Outside a run, or on a second request, it does nothing, so a late click can't mark a
// finished run as cancelled.
void TF_ConsultaClienteSefazMultiSelecao::cancelaConsulta()
{
    if (!emConsulta_ || cancelado_)
        return;
    cancelado_ = true;
    btnCancelar->setEnabled(false);
    lblConsultandoPedido->setText(QStringLiteral("Cancelando a consulta..."));
}

// Here, in reject and in closeEvent, leaving during a run becomes a cancel. The loop still uses
// the form's members, so the window must not go away under it.
void TF_ConsultaClienteSefazMultiSelecao::B_SairClick()
{
    if (emConsulta_) {
        cancelaConsulta();
        return;
    }
    TF_Single_Form5::B_SairClick();
}

void TF_ConsultaClienteSefazMultiSelecao::reject()
{
    if (emConsulta_) {
        cancelaConsulta();
        return;
    }
    TF_Single_Form5::reject();
}

void TF_ConsultaClienteSefazMultiSelecao::closeEvent(QCloseEvent *event)
{
    // Closing a running check cancels it; the window goes once the order
    // under way is recorded.
    if (emConsulta_) {
        event->ignore();
        cancelaConsulta();
        return;
    }
    TF_Single_Form5::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Deletion is deferred, so the global is cleared now to keep others from using a closed form.
    // It is left alone when it already points to another form.
    if (F_ConsultaClienteSefazMultiSelecao == this)
        F_ConsultaClienteSefazMultiSelecao = nullptr;
    // Nothing of a run outlives it: the form goes once the modal loop returns.
    deleteLater();
}

// Closing and reopening the memory dataset drops its rows. The label is emptied as well, and
// consultarDadosSefaz takes that empty text as its first texto_.
void TF_ConsultaClienteSefazMultiSelecao::limpaConsulta()
{
    memPedidos->close();
    memPedidos->open();
    barraProgressoConsulta->setValue(0);
    lblConsultandoPedido->clear();
}

// Puts posicao_ and texto_, set beforehand by the loop, on the screen. processMessages is also
// what delivers a click on the cancel button, so cancelado_ may have changed when this returns.
void TF_ConsultaClienteSefazMultiSelecao::mostraProgresso(bool agora)
{
    // Painted at most every 100 ms, and once more at the end.
    if (!agora && !pace_.due())
        return;
    if (agora)
        pace_.restart();
    barraProgressoConsulta->setValue(posicao_);
    lblConsultandoPedido->setText(texto_);
    kv::processMessages();
}

void TF_ConsultaClienteSefazMultiSelecao::adicionaResultadoConsulta(const QString &cliente, const QString &situacao,
                                                                    double pedido, const QString &bloqueadoTexto,
                                                                    const QString &cor)
{
    memPedidos->append();
    memPedidos->fieldByName(QStringLiteral("PEDIDO"))->setAsFloat(pedido);
    memPedidos->fieldByName(QStringLiteral("CLIENTE"))->setAsString(cliente);
    memPedidos->fieldByName(QStringLiteral("SITUACAO"))->setAsString(situacao);
    memPedidos->fieldByName(QStringLiteral("BLOQUEADO"))->setAsString(bloqueadoTexto);
    memPedidos->fieldByName(QStringLiteral("COR"))->setAsString(cor);
    memPedidos->post();
}

// Called for each answered query, including one without a verdict. The answer is kept as a file
// named from the cnpj and the workstation's date: 12345678000190 on 5 March 2024 gives
// "1234567800019005032024.xml".
void TF_ConsultaClienteSefazMultiSelecao::gravaOcorrenciaCliente(const QString &cnpj, const QString &historico,
                                                                 const QString &tipoConsulta, const QString &resposta,
                                                                 double cliente)
{
    executaComando(
        {
            QStringLiteral("/*PRG #9001*/"),
            QStringLiteral("INSERT INTO KARVO_FIN.OCORRENCIA_CLIENTE"),
            QStringLiteral("  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA,"),
            QStringLiteral("   HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)"),
            QStringLiteral("VALUES"),
            QStringLiteral("  (KARVO_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, :TIPO_CONSULTA, 0,"),
            QStringLiteral("   :HISTORICO, SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)"),
        },
        [&](kv::Query &q) {
            q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente);
            q.paramByName(QStringLiteral("TIPO_CONSULTA")).setAsString(tipoConsulta);
            q.paramByName(QStringLiteral("HISTORICO")).setAsString(historico);
            kv::Param &nome = q.paramByName(QStringLiteral("NOME_ARQUIVO"));
            kv::Param &arquivo = q.paramByName(QStringLiteral("ARQUIVO"));
            // Without an answer both the name and the file are stored as null. The type is set
            // first because a cleared parameter has no value to take one from.
            if (resposta.isEmpty()) {
                nome.setDataType(kv::ParamType::String);
                nome.clear();
                arquivo.setDataType(kv::ParamType::String);
                arquivo.clear();
                return;
            }
            nome.setAsString(cnpj + kv::Clock::workstation().now().date().toString(QStringLiteral("ddMMyyyy"))
                             + QStringLiteral(".xml"));
            // The answer's lines, each ended by CR LF.
            QStringList linhas =
                QString(resposta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
            // A final line end leaves an empty last piece, removed so it doesn't become an extra
            // blank line: "a\r\nb\n" splits into "a", "b" and "", and is stored as "a\r\nb\r\n".
            // The text is not empty here, so the list has at least one piece.
            if (linhas.last().isEmpty())
                linhas.removeLast();
            arquivo.setAsString(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        });
}

// Adds a history row with a fixed reason; the order's own status is written separately by
// atualizaSituacaoSintegra.
void TF_ConsultaClienteSefazMultiSelecao::gravaHistoricoBloqueio(double cliente)
{
    executaComando(
        {
            QStringLiteral("/*PRG #9001*/"),
            QStringLiteral("INSERT INTO KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"),
            QStringLiteral("  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)"),
            QStringLiteral("VALUES"),
            QStringLiteral("  (KARVO_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, :MOTIVO, :TIPO,"),
            QStringLiteral("   :CODIGO_CLIENTE, USER, 7)"),
        },
        [&](kv::Query &q) {
            q.paramByName(QStringLiteral("MOTIVO")).setAsString(QStringLiteral("NEGATIVADO - INATIVO NA SEFAZ"));
            q.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("B"));
            q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente);
        });
}

void TF_ConsultaClienteSefazMultiSelecao::atualizaSituacaoSintegra(const QString &situacao, double pedido)
{
    executaComando(
        {
            QStringLiteral("UPDATE KARVO_VEN.PEDIDO"),
            QStringLiteral("   SET SITUACAO_SINTEGRA = :SITUACAO"),
            QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
        },
        [&](kv::Query &q) {
            q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
            q.paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
        });
}

// Counts the orders, then walks the list with its own cursor. An order that fails gets an error
// row and the run goes on to the next, so one bad order doesn't stop the rest.
void TF_ConsultaClienteSefazMultiSelecao::consultarDadosSefaz()
{
    kv::Query *q = pedidos();
    if (!q->active() || q->isEmpty())
        return;
    TF_SEFAZ *consulta = F_SEFAZ;
    if (!consulta)
        throw kv::Error(QStringLiteral("Consulta Sefaz não foi criada"));

    q->disableControls();
    cancelado_ = false;
    emConsulta_ = true;
    btnCancelar->setEnabled(true);
    btnCancelar->show();
    // Runs on each way out from here, exceptions included. If emConsulta_ stayed set, the window
    // would refuse to close.
    const auto encerra = qScopeGuard([this, q] {
        q->enableControls();
        emConsulta_ = false;
        btnCancelar->hide();
    });

    // The orders to check: ticked, of a category that asks for it.
    const int colConsulta = q->fieldByName(QStringLiteral("CONSULTA_SEFAZ"))->index();
    const int colSelecionado = q->fieldByName(QStringLiteral("SELECIONADO"))->index();
    auto aConsultar = [&](int linha) {
        return q->valueAt(linha, colConsulta).toDouble() > 0 && q->valueAt(linha, colSelecionado).toDouble() == 1;
    };
    // Counted before the loop, because the loop unticks blocked orders and a later count would
    // come out lower.
    int total = 0;
    for (int r = 0, n = q->recordCount(); r < n; ++r)
        total += aConsultar(r) ? 1 : 0;

    // The upper end is at least 1, since 0 to 0 would bring back the busy indicator.
    barraProgressoConsulta->setRange(0, std::max(total, 1));
    posicao_ = 0;
    texto_ = lblConsultandoPedido->text();
    pace_.restart();
    int consultados = 0;
    // Result rows already present are subtracted at the end, as a direct caller may not have
    // cleared them with limpaConsulta.
    const int resultadosAntes = memPedidos->recordCount();
    for (q->first(); !q->eof(); q->next()) {
        // Reset for each row, even one passed over, so a block found for one customer can't carry
        // over to the next order.
        bloqueado = false;
        if (!aConsultar(q->recNo()))
            continue;
        // An order boundary: the operator's cancel takes effect here.
        if (cancelado_)
            break;
        const double pedido = q->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asFloat();
        const QString cnpj = q->fieldByName(QStringLiteral("CGC"))->asString();
        const QString uf = q->fieldByName(QStringLiteral("UF"))->asString();
        const QString tipoPessoa = q->fieldByName(QStringLiteral("TIPO_PESSOA"))->asString();
        const double empresa = q->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
        const double cliente = q->fieldByName(QStringLiteral("CODIGO_CLIENTE"))->asFloat();
        // The customer code is padded to eight places so that the codes line up: 1234 becomes "
        // 1234-" followed by REPRESENTANTE.
        const QString clienteTexto = QString::asprintf("%8d", int(cliente)) + QLatin1Char('-')
                                     + q->fieldByName(QStringLiteral("REPRESENTANTE"))->asString();

        ++consultados;
        // The bar shows finished orders and the text the one under way: on the third of five the
        // bar stands at 2 and the text says "(3 de 5)".
        posicao_ = consultados - 1;
        // The codes are cast to integers because a double such as 1234567 would print as
        // 1.23457e+06. The company name goes in last, so a "%1" inside it is not taken for a
        // placeholder.
        texto_ = QStringLiteral("Consultando o Pedido... %1 (%2 de %3) - Cliente %4 %5")
                     .arg(qint64(pedido))
                     .arg(consultados)
                     .arg(total)
                     .arg(qint64(cliente))
                     .arg(q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed());
        // The first order shows at once, the others at the pace.
        mostraProgresso(consultados == 1);
        // mostraProgresso may just have delivered the cancel. Stopping here leaves this order
        // without any record, rather than starting a query the operator no longer wants.
        if (cancelado_)
            break;

        // Customers of another type than "J" are not queried: the order is marked "H" and listed
        // as enabled, with no occurrence written.
        if (tipoPessoa != QLatin1String("J")) {
            try {
                atualizaSituacaoSintegra(QStringLiteral("H"), pedido);
                adicionaResultadoConsulta(clienteTexto, QStringLiteral("HABILITADO"), pedido, kNao, kVerde);
            } catch (const std::exception &) {
                adicionaResultadoConsulta(clienteTexto, QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), pedido, kNao,
                                          kVermelho);
            }
            continue;
        }

        try {
            // Every order asks the registration query; its cache decides
            // whether the manager is called again.
            const int resultado = consulta->ConsultaCNPJ(empresa, cnpj, uf);
            const Desfecho d = desfecho(resultado);
            // The writes go in order: occurrence, block history, order status, result row. A
            // failure in one skips those after it and leads to the error row below.
            gravaOcorrenciaCliente(cnpj, d.historico, QStringLiteral("Z"), consulta->XMLCadastro.XML, cliente);
            if (d.bloqueia) {
                gravaHistoricoBloqueio(cliente);
                bloqueado = true;
            }
            atualizaSituacaoSintegra(d.situacaoSintegra, pedido);
            adicionaResultadoConsulta(clienteTexto, d.situacao, pedido, d.bloqueia ? kSim : kNao, d.cor);
            if (bloqueado) {
                // The untick is made in the pending list itself, which is how the caller sees that
                // the order is out.
                q->edit();
                q->fieldByName(QStringLiteral("SELECIONADO"))->setAsInteger(0);
                q->post();
            }
        } catch (const std::exception &) {
            // A failed untick can leave the list in edit mode; the change is dropped before the
            // loop moves to the next row.
            if (q->isEditing())
                q->cancel();
            adicionaResultadoConsulta(clienteTexto, QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), pedido, kNao,
                                      kVermelho);
        }
    }
    // Each order checked left one result row.
    const int feitos = memPedidos->recordCount() - resultadosAntes;
    posicao_ = feitos;
    texto_ = (cancelado_ ? QStringLiteral("Consulta cancelada: %1 de %2 pedidos consultados.")
                         : QStringLiteral("Consulta concluída: %1 de %2 pedidos consultados."))
                 .arg(feitos)
                 .arg(total);
    // Forced, so the final count shows even when the last paint was less than 100 ms ago.
    mostraProgresso(true);
}

// Two steps: the current database user must have LIBERA_PEDIDO_SEM_SINTEGRA equal to 1, then a
// login must succeed. A missing user row counts as no permission. Refusal throws kv::Abort, while
// a login that did not connect returns false, so callers must handle both.
bool TF_ConsultaClienteSefazMultiSelecao::validarPedidosSemConsulta()
{
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT LIBERA_PEDIDO_SEM_SINTEGRA FROM KARVO_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE USERNAME = :USUARIO"),
    };
    q.paramByName(QStringLiteral("USUARIO")).setAsString(GetDbUser().trimmed());
    q.open();
    if (q.isEmpty() || q.field(0)->asInteger() != 1) {
        kv::dialogs().warning(QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
        throw kv::Abort();
    }
    F_ExpedicaoLogin = new TF_ExpedicaoLogin(this);
    const QPointer<TF_ExpedicaoLogin> login = F_ExpedicaoLogin;
    // Clears the global and frees the login form on return and on exception alike; Conectou has
    // been read by then.
    const auto libera = qScopeGuard([&login] {
        F_ExpedicaoLogin = nullptr;
        delete login.data();
    });
    try {
        login->exec();
        return login->Conectou;
    } catch (...) {
        // Whatever went wrong in the login becomes the same kv::Abort as a refused permission, so
        // the caller has one exception to expect from this point.
        throw kv::Abort();
    }
}
