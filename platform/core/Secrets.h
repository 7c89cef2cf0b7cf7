#pragma once
// Secrets never shown, copied or logged. Each plug-in registers a secret the
// moment it receives it (the host's hand-over, the connection text, the
// deployment settings at start-up), and every text that leaves it for a
// dialog, the clipboard, a log or a database call goes through redactSecrets().
#include <QString>
#include <QStringList>

#include <exception>

namespace kv {

// Registers a value to be redacted (values shorter than 3 characters are not:
// they would blank out ordinary words).
void registerSecret(const QString &value);

// Forgets every registered secret (a test process, between its cases).
void forgetSecrets();

// True when a setting or parameter of that name holds a secret: the name holds
// "password", "senha", "token" or "secret" (any case).
bool isSecretName(const QString &name);

// Registers the value of every "NAME=VALUE" line whose name holds a secret.
void registerSecretParams(const QStringList &nameValueLines);

// Every registered secret replaced by "****", and credentials in URLs masked.
QString redactSecrets(const QString &text);

// In every address of the text: the password of "user:password@" (the user
// name when there is no password), and the values of the parameters that carry
// credentials ("token", "senha", "key", "api-key", "access_token",
// "jsessionid" ...) in the path, the query and the fragment become "****".
QString maskUrlCredentials(const QString &text);

// The text of an exception (UTF-8), redacted.
QString redactedText(const std::exception &e);

} // namespace kv
