/*
 * Shows the loads and orders behind one route return, with the order grid narrowed to the load
 * focused in the upper grid. The constructor builds both queries, both grids and the scroll hook,
 * but opens nothing. The caller sets dsrRetorno before the form is shown; showEvent then runs
 * FormShow, which opens both queries with the id of the current return. The orders of the whole
 * return are fetched at once, so moving between loads only replaces a grid filter and runs no
 * query.
 */
#include "routing/route_planning/U_RoteirizadosDetalhes.h"
#include "routing/shell/Rotinas.h"

#include "platform/db/Query.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Aplicacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

QPointer<TF_RoteirizadosDetalhes> F_RoteirizadosDetalhes;

TF_RoteirizadosDetalhes::TF_RoteirizadosDetalhes(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_RoteirizadosDetalhes"));
    setWindowTitle(QStringLiteral("Pedidos Detalhes"));
    setWindowState(Qt::WindowMaximized);
    // A later instance takes this pointer over; QPointer turns null by itself when the form it
    // points to is destroyed.
    F_RoteirizadosDetalhes = this;

    qryRomaneios = new kv::Query(routing::kDataBase, this);
    qryRomaneios->setObjectName(QStringLiteral("qryRomaneios"));
    qryRomaneios->setCachedUpdates(true);
    // The IN subquery lists a load once however many orders of the return it carries: three orders
    // on load 50 give one row, where a plain join would give three. The LEFT JOINs keep a load
    // whose vehicle, model or owner is not found.
    qryRomaneios->sql() = QStringList{
        QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.HORA_SAIDA, E.NUMERO_PLACA,"),
        QStringLiteral("       M.DESCRICAO MODELO, PR.DESCRICAO PROPRIETARIO, R.ID_INTEGRACAO_RAVEX"),
        QStringLiteral("  FROM KARVO_VEN.ROMANEIO R"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("                                   FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP"),
        QStringLiteral(
            "                                   JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RP.SEQUENCIAL_PEDIDO"),
        QStringLiteral(
            "                                  WHERE RP.ID_RETORNO_ROTEIRIZADOR = :id_retorno_roteirizador)"),
        QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO"),
    };
    qryPedidos = new kv::Query(routing::kDataBase, this);
    qryPedidos->setObjectName(QStringLiteral("qryPedidos"));
    qryPedidos->setCachedUpdates(true);
    // Orders not yet on a load come back too, with a null SEQUENCIAL_ROMANEIO; the grid filter
    // hides them. An order whose customer row is missing still appears, without a name.
    qryPedidos->sql() = QStringList{
        QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.DATA_EMISSAO, C.RAZAO_SOCIAL, P.VALOR, RP.ORDEM_CARREGAMENTO,"),
        QStringLiteral("       P.SEQUENCIAL_ROMANEIO, P.ID_INTEGRACAO_RAVEX"),
        QStringLiteral("  FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP"),
        QStringLiteral("  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE RP.ID_RETORNO_ROTEIRIZADOR = :id_retorno_roteirizador"),
        QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"),
    };

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Retorno: "), clientArea()));
    lblRetorno = new QLabel(clientArea());
    lblRetorno->setObjectName(QStringLiteral("lblRetorno"));
    topo->addWidget(lblRetorno);
    topo->addStretch(1);
    clientLayout()->addLayout(topo);

    auto *divisor = new QSplitter(Qt::Vertical, clientArea());
    clientLayout()->addWidget(divisor, 1);
    cxGridRomaneios = new kv::GridView(divisor, QStringLiteral("cxGridRomaneios"));
    cxGridRomaneios->setDataset(qryRomaneios);
    cxGridRomaneios->addColumn(QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio"));
    cxGridRomaneios->addColumn(QStringLiteral("ID_INTEGRACAO_RAVEX"), QStringLiteral("ID Ravex"));
    cxGridRomaneios->addColumn(QStringLiteral("DATA_SAIDA"), QStringLiteral("Data Saída"));
    cxGridRomaneios->addColumn(QStringLiteral("HORA_SAIDA"), QStringLiteral("Hora Saída"));
    cxGridRomaneios->addColumn(QStringLiteral("NUMERO_PLACA"), QStringLiteral("Placa"));
    cxGridRomaneios->addColumn(QStringLiteral("MODELO"), QStringLiteral("Modelo"));
    cxGridRomaneios->addColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Proprietário"));
    cxGridRomaneios->setReadOnly(true);
    divisor->addWidget(cxGridRomaneios);
    cxGridPedidos = new kv::GridView(divisor, QStringLiteral("cxGridPedidos"));
    cxGridPedidos->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    cxGridPedidos->addColumn(QStringLiteral("ID_INTEGRACAO_RAVEX"), QStringLiteral("ID Ravex"));
    cxGridPedidos->addColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"));
    cxGridPedidos->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"));
    cxGridPedidos->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
    cxGridPedidos->addColumn(QStringLiteral("ORDEM_CARREGAMENTO"), QStringLiteral("Ordem"));
    // filtraPedidos finds this column by its field name and tests its value, so it must stay in
    // the grid.
    cxGridPedidos->addColumn(QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio"), false);
    cxGridPedidos->setDataset(qryPedidos);
    cxGridPedidos->setReadOnly(true);
    divisor->addWidget(cxGridPedidos);
    // The orders shown are those of the focused load.
    qryRomaneios->afterScroll = [this](kv::Dataset &) { filtraPedidos(); };
    FormCreate();
}

void TF_RoteirizadosDetalhes::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Qt marks show events from the window system as spontaneous, for example when a minimised
    // window is restored. Skipping them keeps the focused load; a show made by the program loads
    // the data again.
    if (!event->spontaneous())
        routing::guarded([this] { FormShow(); });
}

// Reopens one of the two queries for the current route return. Without a dataset, a current row or
// the id field, the parameter is null; an SQL comparison with null matches no row, so the query
// still opens, but empty.
void TF_RoteirizadosDetalhes::abre(kv::Query *query)
{
    query->close();
    kv::Param &id = query->paramByName(QStringLiteral("id_retorno_roteirizador"));
    // The tests run from left to right, so the field is looked up only on an open dataset with
    // rows. dsrRetorno is a plain pointer: its dataset must outlive each showing of this form.
    const kv::Field *f = dsrRetorno && dsrRetorno->active() && !dsrRetorno->isEmpty()
                             ? dsrRetorno->findField(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"))
                             : nullptr;
    if (f)
        id.setAsFloat(f->asFloat());
    else {
        // With no value to pass, the type is set explicitly, matching the float used in the other
        // branch.
        id.setDataType(kv::ParamType::Float);
        id.clear();
    }
    query->open();
}

void TF_RoteirizadosDetalhes::FormShow()
{
    const kv::Field *f = dsrRetorno && dsrRetorno->active() && !dsrRetorno->isEmpty()
                             ? dsrRetorno->findField(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"))
                             : nullptr;
    lblRetorno->setText(f ? f->asString() : QString());
    // The orders are opened before the loads because filtraPedidos does nothing while qryPedidos
    // is closed; a scroll event raised while the loads open then finds the orders ready. The
    // direct call afterwards sets the filter without depending on such an event.
    abre(qryPedidos);
    abre(qryRomaneios);
    filtraPedidos();
    // Set again at each showing, as the company's layout may differ by then. If the integration
    // form no longer exists, the Ravex id columns are hidden.
    const bool ravex =
        F_IntegracaoPedidosRoteirizacao
        && F_IntegracaoPedidosRoteirizacao->layoutExportacao() == routing::roteirizacao::LayoutRoteirizador::Ravex;
    cxGridRomaneios->setColumnVisible(cxGridRomaneios->columnOf(QStringLiteral("ID_INTEGRACAO_RAVEX")), ravex);
    cxGridPedidos->setColumnVisible(cxGridPedidos->columnOf(QStringLiteral("ID_INTEGRACAO_RAVEX")), ravex);
}

void TF_RoteirizadosDetalhes::filtraPedidos()
{
    if (!qryPedidos->active())
        return;
    // With no load to focus, -1 serves as a key that is not expected to match an order, so the
    // order grid becomes empty.
    const int carga = qryRomaneios->active() && !qryRomaneios->isEmpty()
                          ? qryRomaneios->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->asInteger()
                          : -1;
    // The lambda holds its own copy of the load number, so a new filter must be set on every
    // scroll. With load 120 focused, orders on 120 stay and those on 121 go. Null is rejected
    // before the conversion, so an order without a load is never compared as a number.
    cxGridPedidos->filterProxy()->setColumnFilter(
        cxGridPedidos->columnOf(QStringLiteral("SEQUENCIAL_ROMANEIO")),
        [carga](const kv::Variant &v) { return !v.isNullOrEmpty() && v.toInt() == carga; });
}
