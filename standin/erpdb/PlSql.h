#pragma once
// The anonymous PL/SQL blocks the plug-ins send: statement lists, routine
// calls with positional and named (=>) arguments, DML, COMMIT/ROLLBACK, NULL,
// IF/ELSIF/ELSE, SQL%ROWCOUNT, FOR r IN (SELECT ...) LOOP, numeric FOR loops,
// SELECT ... INTO, local variables, assignments to binds and EXCEPTION handlers.
// Expressions are evaluated by SQLite with the block's binds.
#include "standin/erpdb/Connection.h"

namespace standin::erpdb {
ResultSet runPlSql(Connection &connection, const QString &block, const Binds &binds);
} // namespace standin::erpdb
