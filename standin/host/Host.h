#pragma once
// The host ERP's side of the plug-in interface: its database session on the
// ERP database stand-in, the hand-over rows and the calls of each plug-in's
// exports in the order the real host uses.
#include "standin/host/Plugin.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <functional>

namespace standin::host {

struct Session {
    QString databaseFile; // the stand-in's database file
    QString user = QStringLiteral("KARVO");
    QString password; // handed over, never logged
    double company = 1;
    int language = 1;
};

using HandOver = QList<QPair<QString, QString>>; // parameter name, value; in order

// The deployment settings the plug-ins read (the database role password of
// the stand-in, then the extra INI lines given): unless KARVO_SETTINGS already
// names an existing file, writes "karvo.ini" in the folder and points
// KARVO_SETTINGS at it. Call before the plug-ins are first used. Returns the file.
QString prepareSettings(const QString &folder, const QByteArray &extra = {});

// Registers the stand-in driver, opens the host's connection and makes the
// company current (the role and national settings are the stand-in's own).
QSqlDatabase openSession(const QString &connectionName, const Session &session);
// The parameters the host hands to the routing plug-in.
HandOver handOverOf(const Session &session);
// Writes them to karvo.karvo_session as "*BDE*" + name, n_value 1, 2, 3 ...
void writeHandOver(const QSqlDatabase &db, const HandOver &params);

// The connection text of the sales plug-in (driver, database file, account, company).
QByteArray salesConnectionText(const Session &session);

// The routing plug-in: hand-over rows, DBSync with the connection's name,
// the form (modal flag in the low byte of flags), then whileShown (a
// modeless form is still up), then LibExit.
void runRouting(const Plugin &plugin, const QSqlDatabase &db, const Session &session, std::intptr_t flags,
                const std::function<void()> &whileShown = {});
// The sales plug-in: DBSyncXE, SetEmpresa, the form, whileShown, LibExit.
void runSales(const Plugin &plugin, const Session &session, std::intptr_t flags,
              const std::function<void()> &whileShown = {});

// For start-up measures: once the first window of that object name (any
// window when empty) has been shown and what its showing queued has run,
// writes "Shown: <name>" on the standard output and closes it.
void closeWhenShown(const QString &objectName);

} // namespace standin::host
