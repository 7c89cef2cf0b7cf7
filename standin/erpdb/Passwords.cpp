/*
 * Turns a password into a text that can be stored and later checks a password against it.
 * passwordVerifier derives a key with PBKDF2 from a random salt and joins scheme, iteration count,
 * salt and key with dollar signs. passwordMatches splits that text, derives the key again with the
 * stored salt and count, and compares.
 */
#include "standin/erpdb/Passwords.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

namespace standin::erpdb {

namespace {

// The count is written into each verifier, so changing it affects new ones while older ones still
// match.
constexpr int kIterations = 20000;
// The length of one SHA-256 result, so one block is enough. passwordMatches demands this length,
// so a change would reject the keys already stored.
constexpr int kKeyLength = 32;
// Has to be a multiple of 4, because the salt is filled as 32-bit words.
constexpr int kSaltLength = 16;
const QLatin1String kScheme("PBKDF2-SHA256");

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    for (quint32 block = 1; out.size() < kKeyLength; ++block) {
        QByteArray index(4, '\0');
        qToBigEndian(block, index.data());
        // reset clears the data but keeps the password as the key, so one object serves for the
        // whole derivation.
        mac.reset();
        mac.addData(salt);
        mac.addData(index);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Starts at 1 because the result over salt and block index already counts as the first
        // iteration.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int j = 0; j < t.size(); ++j)
                t[j] = char(t.at(j) ^ u.at(j));
        }
        out += t;
    }
    return out.left(kKeyLength);
}

// Compares in a time that depends on the length only.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype k = 0; k < a.size(); ++k)
        diff |= static_cast<unsigned char>(a.at(k) ^ b.at(k));
    return diff == 0;
}

} // namespace

QString passwordVerifier(const QString &password)
{
    QByteArray salt(kSaltLength, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltLength / 4);
    const QByteArray key = pbkdf2(password.toUtf8(), salt, kIterations);
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool passwordMatches(const QString &verifier, const QString &password)
{
    const QStringList parts = verifier.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // The limit bounds how long a damaged count could keep the derivation running.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(3).toLatin1());
    // Base64 decoding skips characters it does not know, so damage shows up here as a wrong
    // length.
    if (salt.isEmpty() || key.size() != kKeyLength)
        return false;
    return sameBytes(pbkdf2(password.toUtf8(), salt, iterations), key);
}

} // namespace standin::erpdb
