// The fuzz corpus (statements the plug-ins send and inputs the fuzzer found)
// replayed through the fuzz target's entry point: every input ends, with a
// result or an Oracle error, and nothing else escapes.
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

TEST(ErpDbCorpus, EveryInputEndsWithAnAnswerOrAnError)
{
    const QDir dir(testDataDir() + QStringLiteral("/erpdb_corpus"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 100) << "corpus missing at " << dir.path().toStdString();
    for (const QString &f : files) {
        SCOPED_TRACE(f.toStdString());
        QFile in(dir.filePath(f));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray data = in.readAll();
        EXPECT_NO_THROW(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())));
    }
}
