#pragma once
// What the monitoring tests share: an ERP database at a fixed server time with
// the plug-in's "Data_Base" attached to it, the resources of API 10, the
// monitoring form of company 1, and what the loopback provider received.
#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/peers/FakeMonitoramento.h"

#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace monitoramento_teste {

using standin::peers::Answer;
using standin::peers::FakeMonitoramento;

// The server's clock of every case.
inline const QDateTime kT(QDate(2024, 3, 15), QTime(10, 0, 0));

inline QString txt(const std::string &s)
{
    return QString::fromStdString(s);
}

// "METHOD path" of every request the provider received but the login's.
inline std::vector<std::string> chamadas(const FakeMonitoramento &fake, const std::string &login)
{
    std::vector<std::string> c;
    for (const auto &r : fake.requests())
        if (r.path != login)
            c.push_back(r.method + " " + r.path);
    return c;
}

// The body of the n-th request of that method and path.
inline nlohmann::ordered_json corpo(const FakeMonitoramento &fake, const std::string &metodo,
                                    const std::string &caminho, int n = 0)
{
    for (const auto &r : fake.requests())
        if (r.method == metodo && r.path == caminho && n-- == 0)
            return nlohmann::ordered_json::parse(r.body);
    ADD_FAILURE() << "no " << metodo << " " << caminho;
    return {};
}

class SessaoMonitoramento : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = QStringLiteral("mon-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, kT);
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
    }

    void TearDown() override
    {
        form_.reset();
        database_.reset();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }

    // Ravex's login, in the settings and at the fake.
    static void loginRavex(FakeMonitoramento &fake)
    {
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RavexUser),
                                     QStringLiteral("logistica@example.com"));
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RavexPassword), QStringLiteral("Rvx-Senha-12"));
        fake.credenciais("logistica@example.com", "Rvx-Senha-12");
    }

    // Company 1 on Ravex (its API 10 at that address, unit "UN-7",
    // vazorovizi "VZ-1").
    void empresaRavex(const std::string &url)
    {
        standin::erpdb::Builder b(db_);
        b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", 1},
                                                          {"LAYOUT_INTEGRACAO", "X"},
                                                          {"ID_API_RAVEX", 10},
                                                          {"ID_EMPRESA_RAVEX", "UN-7"},
                                                          {"ID_VAZOROVIZI_RAVEX", "VZ-1"}});
        b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_API"), {{"ID_INTEGRACAO_API", 10},
                                                              {"NOME", "RAVEX"},
                                                              {"USUARIO", "usuario"},
                                                              {"SENHA", "senha"},
                                                              {"URL", txt(url)}});
    }

    // The resources of API 10, {name, path} each, with ids from 100 on.
    template <std::size_t N> void recursos(const char *(&lista)[N][2])
    {
        standin::erpdb::Builder b(db_);
        int id = 100;
        for (const auto &r : lista)
            b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_RECURSO"), {{"ID_INTEGRACAO_RECURSO", id++},
                                                                      {"ID_INTEGRACAO_API", 10},
                                                                      {"NOME_RECURSO", r[0]},
                                                                      {"STORED_PROCEDURE", r[1]}});
    }

    // The form of company 1 (on that load, when one is given), shown.
    template <typename Form = TF_IntegracaoMonitoramentoViagens> Form &abre(double romaneio = 0)
    {
        auto form = std::make_unique<Form>();
        Form &f = *form;
        form_ = std::move(form);
        f.vCodigoEmpresa = 1;
        if (romaneio != 0)
            f.vSequencialRomaneio = romaneio;
        f.FormShow();
        return f;
    }

    QVariant valor(const QString &sql)
    {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> form_;
};

} // namespace monitoramento_teste
