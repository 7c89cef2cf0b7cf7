#pragma once
// Folders the test environment names (see tests/CMakeLists.txt): the test data
// kept beside the sources and the build folder. They come from the environment
// rather than from the compiler's command line, so the test objects do not
// depend on where the tree was checked out and the compiler cache serves them
// to every checkout.
#include <QString>
#include <QtGlobal>

inline QString testDataDir()
{
    return qEnvironmentVariable("KV_TEST_DATA_DIR");
}

inline QString testBinaryDir()
{
    return qEnvironmentVariable("KV_BINARY_DIR");
}
