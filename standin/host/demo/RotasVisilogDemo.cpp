#include "standin/host/demo/RotasVisilogDemo.h"

namespace standin::host {

RotasVisilogDemo::RotasVisilogDemo(const QByteArray &rotas)
{
    // The demo company's user and password at the service (its parameter row).
    fake_.conta(kConta, kLocal, "frigovisilog", "demo-visilog");
    fake_.rotas(rotas.trimmed().toStdString());
}

QByteArray RotasVisilogDemo::configuracao() const
{
    return "[visilog]\nurl=" + QByteArray::fromStdString(fake_.servidor()) + "\naccount=" + QByteArray::number(kConta)
           + "\nlocation=" + kLocal + "\n";
}

} // namespace standin::host
