#pragma once
// Logon passwords of the stand-in's users: SYS.USER$.PASSWORD holds a salted
// PBKDF2-HMAC-SHA256 verifier, never the password itself.
#include <QString>

namespace standin::erpdb {

// A new verifier of `password` (random salt): "PBKDF2-SHA256$<iterations>$<salt>$<key>", base64 parts.
QString passwordVerifier(const QString &password);
// True when `password` (as typed: case counts) matches `verifier`; a malformed verifier matches nothing.
bool passwordMatches(const QString &verifier, const QString &password);

} // namespace standin::erpdb
