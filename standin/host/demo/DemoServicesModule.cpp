// The module of the demo's services (libErpHostDemo.so): one export that starts them.
#include "platform/core/Export.h"
#include "standin/host/demo/DemoServices.h"
#include "standin/host/demo/GerenciadorEdocDemo.h"
#include "standin/host/demo/RavexDemo.h"
#include "standin/host/demo/RotasVisilogDemo.h"

namespace {

// Holds the three services as members, so they live exactly as long as this object; if one
// constructor throws, those already built are destroyed before the exception leaves.
class Services final : public standin::host::DemoServices {
public:
    explicit Services(const QByteArray &routes) : visilog_(routes) {}
    QString edocHost() const override { return QString::fromStdString(edoc_.host()); }
    int edocPort() const override { return edoc_.port(); }
    QByteArray visilogSettings() const override { return visilog_.configuracao(); }
    QByteArray ravexSettings() const override { return standin::host::RavexDemo::configuracao(); }
    void pointRavex(const QSqlDatabase &db) override
    {
        ravex_.aponta(db);
        ravex_.rota(standin::host::RavexDemo::pedidosDaEmpresa(db));
    }

private:
    standin::host::GerenciadorEdocDemo edoc_;
    standin::host::RotasVisilogDemo visilog_;
    standin::host::RavexDemo ravex_;
};

} // namespace

KV_EXPORT standin::host::DemoServices *MakeDemoServices(const char *routes, std::size_t size)
{
    // The bytes are copied, so the caller's buffer need not outlive the call, and with the length
    // given the text needs no terminating null. The caller owns the returned object.
    return new Services(QByteArray(routes, qsizetype(size)));
}
