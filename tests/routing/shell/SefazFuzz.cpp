// Fuzz target of the reading of the document manager's answers: any text
// ends with a verdict or none, within their rules, in time proportional to
// its length. Built as fuzz_sefaz_answer (tests/CMakeLists.txt); this folder's
// tests replay its corpus (tests/data/sefaz_corpus) through it.
#include "routing/shell/U_SEFAZ.h"
#include "tests/routing/shell/SefazFuzz.h"

#include <cstdlib>

int fuzzSefazAnswer(const uint8_t *data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // A verdict needs a status of digits.
    if (TF_SEFAZ::RespostaComVeredito(xml)) {
        const QString status = TF_SEFAZ::GetValueTag(QStringLiteral("cStat"), xml).trimmed();
        if (status.isEmpty())
            std::abort();
        for (QChar c : status)
            if (c < u'0' || c > u'9')
                std::abort();
    }
    for (const QString &bloco : TF_SEFAZ::BlocosCadastro(xml))
        if (!bloco.startsWith(QLatin1String("<infCad>")) || !bloco.endsWith(QLatin1String("</infCad>")))
            std::abort();
    // Decoding never lengthens a text.
    for (const QString &texto : {xml, TF_SEFAZ::GetValueTag(QStringLiteral("xNome"), xml)})
        if (TF_SEFAZ::DecodificaEntidades(texto).size() > texto.size())
            std::abort();
    return 0;
}

#ifdef KV_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzSefazAnswer(data, size);
}
#endif
