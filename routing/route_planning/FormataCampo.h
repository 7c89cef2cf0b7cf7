#pragma once
// Field rule of the fixed-width route files.
#include <QString>

// The text trimmed of blanks and control characters at both ends, then filled
// to the width: kind "A" with blanks on the right, kind "N" with zeros on the
// left; with corta the result keeps only its first `tamanho` characters.
QString FormataCampo(const QString &texto, const QString &tipo, int tamanho, bool corta);

namespace kv {
class Dataset;
}

namespace routing {

// A number or code written through FormataCampo. A number (kind "N") keeps
// as many decimals as the field's width leaves ("1234.50" in 5 is "1234.");
// a code (kind "A") is never cut. A number whose integer part (with its sign),
// or a code, longer than the field refuses the record: kv::Error
// "<dono>: o valor "<v>" do campo <campo> não cabe em <n> posições."
QString campoNumerico(const QString &texto, const QString &tipo, int tamanho, const QString &dono,
                      const QString &campo);

// The current row of a dataset as a record of a fixed-width file; its owner
// ("Pedido 1234") names it when a number is refused.
class RegistroRemessa {
public:
    // The owner is prefixo followed by the trimmed value of campoChave.
    RegistroRemessa(const kv::Dataset &linha, const QString &prefixo, const char *campoChave);

    const QString &dono() const { return dono_; }
    // The field's value as text.
    QString valor(const char *campo) const;
    // The field through campoNumerico, named after the field.
    QString numero(const char *campo, const char *tipo, int tamanho) const;

private:
    const kv::Dataset &linha_;
    QString dono_;
};

} // namespace routing
