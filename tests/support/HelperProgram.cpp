/*
 * Keeps named functions in a process-wide map and runs one of them when the command line carries
 * the option that helperProgramArguments() builds.
 */
#include "tests/support/HelperProgram.h"

#include <map>
#include <string>

namespace kv::test {

namespace {

constexpr const char *kOption = "--kv-helper-program=";

std::map<std::string, std::function<int()>> &helpers()
{
    // Created on first use, so registrations made during static initialisation in other source
    // files find the map ready.
    static std::map<std::string, std::function<int()>> registered;
    return registered;
}

} // namespace

bool registerHelperProgram(const char *name, std::function<int()> program)
{
    helpers()[name] = std::move(program);
    return true;
}

QStringList helperProgramArguments(const char *name)
{
    return {QString::fromLatin1(kOption) + QString::fromLatin1(name)};
}

bool runHelperProgram(int argc, char **argv, int &result)
{
    const std::string option(kOption);
    for (int i = 1; i < argc; ++i) {
        const std::string arg(argv[i]);
        if (arg.rfind(option, 0) != 0)
            continue;
        const auto it = helpers().find(arg.substr(option.size()));
        // An unregistered name gives exit code 2 and still returns true, so a mistyped helper
        // never starts the tests instead.
        result = it == helpers().end() ? 2 : it->second();
        return true;
    }
    return false;
}

} // namespace kv::test
