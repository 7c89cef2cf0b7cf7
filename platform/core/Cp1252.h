#pragma once
// Windows-1252 text, the code page of the files the system reads and writes.
#include <QByteArray>
#include <QString>

namespace kv::cp1252 {

// Characters outside the code page become the substitute (a question mark, as
// the system writes them). The five bytes the code page leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) stand for the control characters of the same code.
QByteArray encode(const QString &text, char substitute = '?');
QString decode(const QByteArray &bytes);
bool canEncode(QChar c);

} // namespace kv::cp1252
