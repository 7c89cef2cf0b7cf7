/*
 * Creates the library's named Oracle connection and prepares each session it opens, and loads the
 * grid translations. The constructor only configures the connection; the session work hangs on the
 * afterConnect hook, which sets role, language settings and company in that order. SetEmpresa
 * later switches the company of a session that is already open.
 */
#include "routing/shell/U_DataModule_Library.h"
#include "routing/shell/Rotinas.h"

#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "routing/shell/Localizacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QPointer<TDataModule_Library> DataModule_Library;

TDataModule_Library::TDataModule_Library(QObject *parent, const QString &hostFolder) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new kv::Database(routing::kDataBase, this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setDriverName(QStringLiteral("QOCI"));
    // The hook is set while the connection is still being configured, so the first session to open
    // is prepared too.
    Database1->afterConnect = [this](kv::Database &) { Database1AfterConnect(); };
    siLangDispatcher_Main = new routing::LangDispatcher(
        QStringLiteral("siLangDispatcher_Main"),
        {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}, this);
    cxLocalizer = new routing::GridLocalizer(QStringLiteral("cxLocalizer"), this);
    // Comes last because it uses cxLocalizer.
    DataModuleCreate(hostFolder);
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(const QString &hostFolder)
{
    const QString folder =
        hostFolder.isEmpty() && QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : hostFolder;
    const QString file = QDir(folder).filePath(QStringLiteral("traducaodevexpress.ini"));
    // Without a file that loads, the localizer gets neither language index nor activation, and
    // start-up goes on.
    if (QFileInfo::exists(file) && cxLocalizer->loadFromFile(file)) {
        cxLocalizer->setLanguageIndex(1);
        cxLocalizer->setActive(true);
    }
}

void TDataModule_Library::Database1AfterConnect()
{
    kv::Query q(routing::kDataBase);
    const QString password = kv::Settings::instance().secret(QString::fromLatin1(kv::setting::RolePassword));
    // SET ROLE takes no bind: the password goes into the text, so it must be a plain word.
    static const QRegularExpression palavra(QStringLiteral("^[A-Za-z0-9_$#]+$"));
    // The pattern needs at least one character, so a missing password stops here too, before the
    // language and company steps.
    if (!palavra.match(password).hasMatch())
        throw kv::Error(QStringLiteral("A senha do papel do banco de dados não está configurada na instalação."));
    q.sql() = QStringList{QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + password};
    q.execSQL();
    q.sql() = QStringList{QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;")};
    q.execSQL();
    bool ok = false;
    // " 12 " gives 12, while an empty or non-numeric value fails to convert and gives 1. A "0"
    // converts, so it stays 0.
    double empresa = Database1->param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    q.sql() = QStringList{QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;")};
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSQL();
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    // Lasts for the current session: a reconnect runs Database1AfterConnect, which sets the
    // default company again.
    kv::Query q(routing::kDataBase);
    q.sql() = QStringList{QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;")};
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSQL();
}
