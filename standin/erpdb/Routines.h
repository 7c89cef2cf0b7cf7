#pragma once
// The ERP's packages and functions as C++ routines. One registry, by
// qualified upper-case name ("KARVO.PKG_KARVO.SET_EMPRESA"); a routine is
// callable as a SQL function (with or without parentheses) and as a PL/SQL
// procedure with positional and named (=>) arguments.
//
// Routines of an area live in standin/erpdb/routines/<Area>.cpp and are
// registered by one function of that file, called from registerBuiltinRoutines()
// in Routines.cpp (static initialisers of a static library are not linked in).
#include "standin/erpdb/Formats.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace standin::erpdb {

class Connection;

struct RoutineArgs {
    QVariantList positional;
    QVector<QPair<QString, QVariant>> named; // upper-case names
    // The argument at `index` (0-based) or named `name`; a null QVariant when absent.
    QVariant at(int index, const QString &name = QString()) const;
    bool has(int index, const QString &name = QString()) const;
};

// What a routine sees of the session that calls it.
class RoutineContext {
public:
    explicit RoutineContext(Connection &connection) : connection_(connection) {}
    QString user() const;
    QVariant company() const;
    void setCompany(const QVariant &company);
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    Nls &nls();
    QDateTime now() const;
    // A statement of the Oracle subset on this session (not written to the statement log).
    QVector<QVariantMap> query(const QString &sql, const QVariantMap &binds = {});
    int execute(const QString &sql, const QVariantMap &binds = {});
    Connection &connection() { return connection_; }

private:
    Connection &connection_;
};

using Routine = std::function<QVariant(RoutineContext &, const RoutineArgs &)>;

// Adds or replaces a routine. Throwing DbError from a routine fails the statement with its text.
void registerRoutine(const QString &qualifiedName, Routine routine);
bool hasRoutine(const QString &qualifiedName);
Routine findRoutine(const QString &qualifiedName);
// The qualified names of every routine, sorted.
QStringList routineNames();

// Areas of routines (one per file under routines/).
void registerKarvoRoutines();
void registerRomaneioRoutines();
void registerAcumuloDebitoRoutines();
void registerJobRoutines();
void registerContaContabilRoutines();
void registerAlcadaLimiteCreditoRoutines();

} // namespace standin::erpdb
