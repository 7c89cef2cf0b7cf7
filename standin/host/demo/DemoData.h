#pragma once
// Rows of the demo's Pathfind company: customers, delivery places, products,
// closed orders with items and vehicles, enough for the route files.
#include <QSqlDatabase>
#include <QString>

namespace standin::host {

inline constexpr int kDemoPathfindCompany = 3;

// Writes the rows when the company is not there yet; outputFolder becomes the
// company's CAMINHO_GRAVACAO_ARQUIVO_EXP. Answers whether rows were written.
bool fillDemoPathfind(const QSqlDatabase &db, const QString &outputFolder);

} // namespace standin::host
