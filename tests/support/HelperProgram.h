#pragma once
// A helper program a test binary carries for its cases (another program's
// session on a file, say): a case starts its own binary with
// helperProgramArguments(name); the test main then runs the helper registered
// under that name in place of the tests and exits with its result. A helper
// is not a test case: nothing lists or reports it.
#include <QStringList>

#include <functional>

namespace kv::test {

// Registers a helper (at static initialisation); always true.
bool registerHelperProgram(const char *name, std::function<int()> program);
// The arguments that start this binary as the named helper.
QStringList helperProgramArguments(const char *name);
// Run by the test main: the named helper's result when the arguments ask for one.
bool runHelperProgram(int argc, char **argv, int &result);

} // namespace kv::test
