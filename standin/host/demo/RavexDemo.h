#pragma once
// The demo's Ravex: the loopback fake of the Ravex REST service answering the
// order send (every record gets a new id) and the route return (one route of
// a demo truck with the orders the walk names), and the demo's Ravex company
// pointed at it (monitoring layout "X", its API row and resources). It
// answers while the object lives.
#include "standin/peers/FakeMonitoramento.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <vector>

namespace standin::host {

class RavexDemo {
public:
    RavexDemo();
    // The deployment's Ravex account, as the settings file holds it.
    static QByteArray configuracao();
    // The Ravex company's parameters and API row name this service.
    void aponta(const QSqlDatabase &db);
    // The route Ravex planned: the demo's first truck with these orders.
    void rota(const std::vector<int> &pedidos);
    // The Ravex company's closed orders, by number (the route of the windowed demo).
    static std::vector<int> pedidosDaEmpresa(const QSqlDatabase &db);
    std::size_t chamadas() const { return fake_.requestCount(); }

private:
    standin::peers::FakeMonitoramento fake_{standin::peers::FakeMonitoramento::Provedor::Ravex};
};

} // namespace standin::host
