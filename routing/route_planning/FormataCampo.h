#pragma once
// Field rule of the fixed-width route files.
#include <QString>

// The text trimmed of blanks and control characters at both ends, then filled
// to the width: kind "A" with blanks on the right, kind "N" with zeros on the
// left; with corta the result keeps only its first `tamanho` characters.
QString FormataCampo(const QString &texto, const QString &tipo, int tamanho, bool corta);

namespace routing {

// A number or code written through FormataCampo: it is never cut. When its
// text is longer than the field (apart from zeros after the decimal point,
// whose cut leaves the value as it is) the record is refused: kv::Error
// "<dono>: o valor "<v>" do campo <campo> não cabe em <n> posições."
QString campoNumerico(const QString &texto, const QString &tipo, int tamanho, const QString &dono,
                      const QString &campo);

} // namespace routing
