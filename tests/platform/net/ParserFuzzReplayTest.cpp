// The parsers' fuzz corpora (answers the services give and inputs the fuzzer
// found) replayed through the fuzz targets' entry points: every input ends
// with a value or a refusal, within the bounds, and nothing else escapes.
#include "tests/platform/net/ParserFuzz.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void replay(const char *folder, int (*target)(const uint8_t *, size_t))
{
    const QDir dir(testDataDir() + QLatin1Char('/') + QLatin1String(folder));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "corpus missing at " << dir.path().toStdString();
    for (const QString &f : files) {
        SCOPED_TRACE(f.toStdString());
        QFile in(dir.filePath(f));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray data = in.readAll();
        EXPECT_NO_THROW(target(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())));
    }
}

} // namespace

TEST(ParserFuzzCorpus, EveryJsonInputEndsWithAValueOrARefusal)
{
    replay("json_corpus", fuzzJsonAnswer);
}

TEST(ParserFuzzCorpus, EverySoapInputEndsWithAnAnswerOrAnError)
{
    replay("soap_corpus", fuzzSoapAnswer);
}
