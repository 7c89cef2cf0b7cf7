#pragma once
// The queries of the route form that feed the Pathfind and Roadnet outgoing
// files. Key lists of KARVO.CLAUSULA_IN: 1 the chosen orders, 2 the vehicles,
// 3 the material families (and, as text "family;group", the pairs chosen
// together), 4 the material groups.
#include <QString>
#include <QStringList>

class QObject;

namespace kv {
class Query;
}

namespace routing {

enum class ConsultaRemessa {
    RemessaCliente,      // qryRemessaCliente (CODIGO_EMPRESA)
    CargaInicialCliente, // Q_CargaIinicialCliente (CODIGO_EMPRESA, DATA_FATURAMENTO_INICIAL, DATA_FATURAMENTO_FINAL)
    RemessaProduto,      // qryRemessaProduto (CODIGO_EMPRESA)
    CargaInicialProduto, // qryCargaInicialProduto
    RemessaPedido,       // qryRemessaPedido (CODIGO_EMPRESA)
    RemessaItensPedido,  // qryRemessaItensPedido (CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)
    RemessaVeiculo,      // qryRemessaVeiculo
};

// The component's name ("qryRemessaCliente").
QString nomeConsulta(ConsultaRemessa consulta);
// Its statement.
QStringList sqlConsulta(ConsultaRemessa consulta);
// The component on "Data_Base", named and with its statement, owned by owner.
kv::Query *criaConsulta(ConsultaRemessa consulta, QObject *owner);

} // namespace routing
