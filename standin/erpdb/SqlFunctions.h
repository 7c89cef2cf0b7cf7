#pragma once
// Oracle's SQL functions on a sqlite3 connection.
struct sqlite3;

namespace standin::erpdb {
class Connection;
void registerSqlFunctions(sqlite3 *db, Connection *connection);
} // namespace standin::erpdb
