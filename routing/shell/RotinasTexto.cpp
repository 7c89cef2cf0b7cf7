/*
 * Cleans and reshapes short texts, returning a new value and leaving the argument as it was.
 * RemoveAcentos works from two tables, one mapping accented letters to plain ones and one listing
 * the signs to delete, which semAcento and ehSinal search from start to end for each character.
 */
#include "routing/shell/RotinasTexto.h"

#include <algorithm>

namespace {

// Accented letter -> plain letter. Letters not listed (ê, Ê, ë, î, ï, û ...) stay.
constexpr char16_t kAcentos[][2] = {
    {u'á', u'a'}, {u'à', u'a'}, {u'ã', u'a'}, {u'â', u'a'}, {u'ä', u'a'}, {u'Á', u'A'}, {u'À', u'A'}, {u'Ã', u'A'},
    {u'Â', u'A'}, {u'Ä', u'A'}, {u'é', u'e'}, {u'è', u'e'}, {u'É', u'E'}, {u'È', u'E'}, {u'Í', u'I'}, {u'Ì', u'I'},
    {u'ó', u'o'}, {u'ò', u'o'}, {u'ö', u'o'}, {u'õ', u'o'}, {u'ô', u'o'}, {u'Ó', u'O'}, {u'Ò', u'O'}, {u'Ö', u'O'},
    {u'Õ', u'O'}, {u'Ô', u'O'}, {u'í', u'i'}, {u'ì', u'i'}, {u'ú', u'u'}, {u'ù', u'u'}, {u'ü', u'u'}, {u'Ú', u'U'},
    {u'Ù', u'U'}, {u'Ü', u'U'}, {u'ç', u'c'}, {u'Ç', u'C'}, {u'ñ', u'n'}, {u'Ñ', u'N'},
};

// Signs deleted when removeSinais is set.
constexpr char16_t kSinais[] = {
    u'<',      u'>',      u'!',      u'@',      u'#',      u'$',      u'%',      u'\u00A8', u'&',      u'*',
    u'(',      u')',      u'_',      u'+',      u'=',      u'{',      u'}',      u'[',      u']',      u'?',
    u';',      u':',      u',',      u'|',      u'"',      u'~',      u'^',      u'\u00B4', u'`',      u'\u00E6',
    u'\u00C6', u'\u00F8', u'\u00A3', u'\u00D8', u'\u0192', u'\u00AA', u'\u00BA', u'\u00BF', u'\u00AE', u'\u00BD',
    u'\u00BC', u'\u00DF', u'\u00B5', u'\u00FE', u'\u00FD', u'\u00DD',
};

// The sizes are pinned so that an entry added or lost by accident stops the build; change the
// number together with the table.
static_assert(std::size(kAcentos) == 38);
static_assert(std::size(kSinais) == 46);

char16_t semAcento(char16_t c)
{
    // A character missing from the table comes back unchanged, so any character may be passed.
    for (const auto &par : kAcentos)
        if (par[0] == c)
            return par[1];
    return c;
}

bool ehSinal(char16_t c)
{
    for (char16_t s : kSinais)
        if (s == c)
            return true;
    return false;
}

} // namespace

QString SomenteNumeros(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    // The comparison accepts ASCII digits only, while QChar::isDigit would also take digits of
    // other scripts. "12.345-6" gives "123456".
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

QString RemoveAcentos(const QString &texto, bool removeSinais)
{
    // The replacements never produce a sign, so one pass does what applying
    // the replacements and then the deletions in turn does.
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        // The sign test looks at the original character, before any replacement. "São_1" gives
        // "Sao1" with removeSinais and "Sao_1" without it.
        if (removeSinais && ehSinal(u))
            continue;
        r.append(QChar(semAcento(u)));
    }
    return r;
}

QString Espacos(int quantidade)
{
    return quantidade > 0 ? QString(quantidade, u' ') : QString();
}

QString TrocaCaractere(const QString &texto, QChar procura, QChar troca)
{
    QString r = texto;
    // Iterating over the non-const copy detaches it from texto, so the caller's string keeps its
    // characters.
    for (QChar &c : r)
        if (c == procura)
            c = troca;
    return r;
}

kv::Variant Nvl(const kv::Variant &valor, const kv::Variant &padrao)
{
    // The test is isNull, not isNullOrEmpty: being empty is not by itself a reason to use the
    // default.
    return valor.isNull() ? padrao : valor;
}

QString CepComHifen(const QString &cep)
{
    QString out = cep;
    // "12345678" becomes "12345-678" and "123" becomes "123-". A hyphen already present is not
    // looked for, so pass the digits alone.
    if (!out.isEmpty())
        out.insert(std::min<qsizetype>(5, out.size()), QLatin1Char('-'));
    return out;
}
