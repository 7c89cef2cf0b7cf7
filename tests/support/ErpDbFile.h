#pragma once
// A new ERP database file for a case: a copy of the tests' template database
// (KV_ERPDB_TEMPLATE, built once per build) put in WAL mode as the stand-in
// puts a file it creates, so opening it does not run the schema files again.
// Without a template (or for a file that exists) nothing is done and the
// stand-in builds the database when it is first opened.
#include "standin/erpdb/ErpDb.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

inline QString erpDbFile(const QString &path)
{
    const QString model = qEnvironmentVariable(standin::erpdb::kTemplateVariable);
    if (model.isEmpty() || QFile::exists(path))
        return path;
    EXPECT_TRUE(QFile::copy(model, path)) << "copying " << model.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    sqlite3 *db = nullptr;
    const bool wal =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    EXPECT_TRUE(wal) << path.toStdString() << ": " << (db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_close_v2(db);
    return path;
}
