#pragma once
// The demo's electronic-document manager: the loopback fake answering the
// SEFAZ registration query for the demo customers (one enabled, one not
// enabled, one whose query fails), and the NF-e parameters of the demo
// companies pointed at it. It answers while the object lives. (Pointing the
// companies at it is inline: the demo services' module holds no database code.)
#include "standin/erpdb/demo/DemoData.h"
#include "standin/peers/FakeManagerEdoc.h"

#include <QSqlDatabase>
#include <QString>

#include <string>

namespace standin::host {

class GerenciadorEdocDemo {
public:
    GerenciadorEdocDemo();
    // The demo companies' NF-e parameters name this manager.
    void aponta(const QSqlDatabase &db) const
    {
        erpdb::demo::parametrosNfe(db, QString::fromStdString(host()), port());
    }
    std::string host() const { return fake_.host(); }
    int port() const { return fake_.port(); }
    std::size_t consultas() const { return fake_.requestCount(); }

private:
    standin::peers::FakeManagerEdoc fake_;
};

} // namespace standin::host
