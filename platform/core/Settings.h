#pragma once
// Deployment settings: values the installation supplies (passwords, accounts,
// service addresses, folder mapping) and that the code never holds. One INI
// file, named by the environment variable KARVO_SETTINGS or, when that is not
// set, "karvo.ini" beside the host executable.
//
// Secret values are registered for redaction as soon as they are loaded:
// redactSecrets() replaces each of them in a text before it is logged or shown.
#include "platform/core/Secrets.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kv {

namespace setting {
// Keys ("section/name") of the values the plug-ins read.
inline constexpr const char *RolePassword = "database/role_password"; // secret
inline constexpr const char *PdvPassword = "database/pdv_password";   // secret
inline constexpr const char *RavexUser = "ravex/user";
inline constexpr const char *RavexPassword = "ravex/password"; // secret
// The application's three-digit code at Trafegus (an identifier sent with the
// Basic credentials, not a credential: three digits masked in every text
// would garble plates, documents and numbers in the logs).
inline constexpr const char *TrafegusApplicationCode = "trafegus/application_code";
// The Visilog routes service: its address (the server, or the whole ".asmx"
// address), the account number (digits) and the location code sent with the
// company's user and password.
inline constexpr const char *VisilogUrl = "visilog/url";
inline constexpr const char *VisilogAccount = "visilog/account";
inline constexpr const char *VisilogLocation = "visilog/location";
inline constexpr const char *CepTokenPrefix = "cep/token_prefix"; // secret
inline constexpr const char *CepTokenSuffix = "cep/token_suffix"; // secret
inline constexpr const char *CepServiceCode = "cep/service_code"; // one character
inline constexpr const char *CepUrl = "cep/url";                  // SOAP endpoint (".../soap/IVQTCep")
// Decimal separator of the generic route-planner text files ("," when not set).
inline constexpr const char *RouteFileDecimalSeparator = "route_files/decimal_separator";
// Section whose entries map Windows folders to local paths:
//   [paths]
//   C:\Rotas = /srv/rotas
inline constexpr const char *PathsSection = "paths";
} // namespace setting

class Settings {
public:
    // The process-wide settings, loaded on first use.
    static Settings &instance();
    // Frees them (a library being unloaded); the next instance() loads anew.
    static void freeInstance();

    // Where the file is looked for (environment, then beside the executable).
    static QString defaultFile();

    // Reads an INI file (replaces what was loaded). A missing file leaves the
    // settings empty. Answers false when the file could not be read.
    bool load(const QString &file);
    // For tests: set a value by hand.
    void set(const QString &key, const QString &value);
    void clear();

    bool contains(const QString &key) const;
    QString value(const QString &key, const QString &fallback = QString()) const;
    // A secret value: same as value(), and the value is registered for redaction.
    QString secret(const QString &key) const;

    // Windows path -> local path through the [paths] section: the longest
    // matching folder prefix (case-insensitive, \ and / alike) is replaced;
    // the rest keeps its names with / separators. Unmapped paths come back with
    // / separators only.
    QString mapPath(const QString &windowsPath) const;

    // A key is secret when its name holds "password", "senha", "token" or
    // "secret".
    static bool isSecretKey(const QString &key) { return isSecretName(key); }

private:
    QHash<QString, QString> values_; // lower-case key
    QList<QPair<QString, QString>> paths_;
};

// Loads the deployment settings now, so their secrets are registered before
// anything can fail; each plug-in calls it when it starts.
void registerDeploymentSecrets();

} // namespace kv
