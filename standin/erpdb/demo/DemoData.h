#pragma once
// Demo data of the ERP database: one company per route-planning layout (1 to
// 5) and one without sales parameters, their customers (with coordinates),
// delivery places, products (with packing and weights), vehicles, and closed
// orders in every situation the route form's lists tell apart. Order dates lie a few days before `hoje`, so the form's
// default period (the last 30 days) lists them whatever date column a company filters on.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace standin::erpdb::demo {

// Companies; the code of companies 1 to 5 is their layout.
inline constexpr int kEmpresaRoteirizador = 1; // generic text files
inline constexpr int kEmpresaVisilog = 2;
inline constexpr int kEmpresaPathfind = 3;
inline constexpr int kEmpresaRavex = 4;
inline constexpr int kEmpresaRoadnet = 5;
inline constexpr int kEmpresaSemParametros = 9; // no parameter row

// Situation of an order that the route is planned for (ROTEIRIZAR_PEDIDOS).
inline constexpr char kSituacaoRoteirizar[] = "A";

// The orders of each company (order number = company * 1000 + case).
enum class Caso {
    Pendente = 1,            // plain pending order
    PendenteRemessa = 2,     // remittance customer, delivered at a delivery place
    PendenteItensMistos = 3, // items of every unit rule, shipped and not
    Bloqueado = 4,           // customer blocked at SEFAZ
    Enviado = 5,             // integration record "E"
    EnviadoCancelado = 6,    // sent, then cancelled (situation C)
    EnviadoRoteirizado = 7,  // sent, situation R
    Aberto = 8,              // not closed
    Rotulado = 9,            // every item labelled
    ForaDoPeriodo = 10,      // dates 60 days back
    IntegracaoPendente = 11, // integration record other than "E"
};
inline constexpr int kCasos = 11;

constexpr int pedido(int empresa, Caso caso)
{
    return empresa * 1000 + int(caso);
}

// Customers.
inline constexpr int kClienteAtacado = 101;
inline constexpr int kClienteVarejo = 102;
inline constexpr int kClienteRemessa = 103; // receives the remittance orders
inline constexpr int kClienteBloqueado = 104;
inline constexpr int kLocalEntregaRemessa = 501; // delivery place of kClienteRemessa

// Customers the demo's document manager answers for: enabled at SEFAZ, not
// enabled (the pending remittance orders ask for the check, so the check
// blocks them), and one whose query fails (the manager reports its own failure).
inline constexpr char kCnpjHabilitado[] = "12.345.678/0001-90";    // kClienteAtacado
inline constexpr char kCnpjNaoHabilitado[] = "11.222.333/0001-44"; // kClienteRemessa
inline constexpr char kCnpjConsultaFalha[] = "98.765.432/0001-10"; // kClienteVarejo

// Writes the demo rows. outputFolder becomes every company's output folder
// (CAMINHO_GRAVACAO_ARQUIVO_EXP). Throws std::runtime_error on failure.
void build(const QSqlDatabase &db, const QDate &hoje, const QString &outputFolder = QString());

// NF-e parameters of every company with sales parameters: its document
// manager at host:port (group "DEMO", a demo account).
void parametrosNfe(const QSqlDatabase &db, const QString &host, int port);

} // namespace standin::erpdb::demo
