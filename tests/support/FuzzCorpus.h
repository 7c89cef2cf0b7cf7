#pragma once
// A fuzz target's corpus (tests/data/<folder>) replayed through its entry
// point: every input must end without an escaped exception (a crash, a
// sanitizer report or the target's own abort ends the test binary).
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

inline void replayFuzzCorpus(const char *folder, int (*target)(const uint8_t *, size_t))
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
