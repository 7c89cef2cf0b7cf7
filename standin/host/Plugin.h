#pragma once
// A plug-in library loaded by the host stand-in, as the real host loads it.
#include <QString>

#include <cstdint>

namespace standin {

class Plugin {
public:
    Plugin() = default;
    ~Plugin();
    Plugin(const Plugin &) = delete;
    Plugin &operator=(const Plugin &) = delete;

    // Loads the library (its start-up runs now). False with the loader's text on failure.
    bool load(const QString &path, QString *error = nullptr);
    // Unloads the library (its finalisations run now).
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }
    // The address of an export, or nullptr.
    void *symbol(const char *name) const;

    template <typename Fn> Fn function(const char *name) const { return reinterpret_cast<Fn>(symbol(name)); }

private:
    void *handle_ = nullptr;
};

// Signatures of the exports: pointer-sized arguments, C linkage.
using DBSyncFn = void (*)(std::intptr_t, std::intptr_t, std::intptr_t);
using ExFormFn = void (*)(std::intptr_t, std::intptr_t);
using LibExitFn = void (*)();
using DBSyncXEFn = void (*)(std::intptr_t, std::intptr_t, const char *);
using SetEmpresaFn = void (*)(double);

// Where the plug-in of that base name ("ModRoteirizacao") is: beside the host
// executable, else in the build folder named by KV_BINARY_DIR.
QString pluginPath(const QString &baseName);

} // namespace standin
