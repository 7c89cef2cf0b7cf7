#pragma once
// The demo's Visilog routes service: the loopback fake answering getRotasPer
// for the Visilog company's account with the routes given (the demo ships
// them in ROTAS_VISILOG.txt), and the deployment settings that point the
// routing plug-in at it. It answers while the object lives.
#include "standin/peers/FakeVisilogRotas.h"

#include <QByteArray>
#include <QString>

namespace standin::host {

class RotasVisilogDemo {
public:
    // The routes answer as the service writes it.
    explicit RotasVisilogDemo(const QByteArray &rotas);
    // The "[visilog]" section of the settings file: address, account, location.
    QByteArray configuracao() const;
    std::size_t consultas() const { return fake_.chamadas().size(); }

    // The Visilog company's account, location and user (its parameter row).
    static constexpr long long kConta = 123;
    static constexpr const char *kLocal = "001";

private:
    standin::peers::FakeVisilogRotas fake_;
};

} // namespace standin::host
