/*
 * Opens a shared library on the first load and has the caller's bind look up its functions; later
 * calls repeat that first result, failure included.
 */
#include "platform/core/LoadedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace kv {

void *LoadedLibrary::Symbols::find(const char *name)
{
    // After one failure the later lookups are skipped, so error_ keeps naming the first missing
    // symbol.
    if (!error_.empty())
        return nullptr;
    dlerror(); // clears an earlier text
    void *address = dlsym(handle_, name);
    if (!address) {
        const char *text = dlerror();
        error_ = text ? text : std::string(name) + " não encontrada";
    }
    return address;
}

LoadedLibrary::LoadedLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

bool LoadedLibrary::load(const std::function<void(Symbols &)> &bind) const
{
    std::call_once(once_, [&] {
        void *handle = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *text = dlerror();
            error_ = text ? text : "dlopen falhou";
            return;
        }
        Symbols symbols(handle);
        bind(symbols);
        // Closing makes addresses already bound useless, so callers must use them only when load
        // returns true.
        if (!symbols.complete()) {
            error_ = symbols.error_;
            dlclose(handle);
            return;
        }
        loaded_ = true;
    });
    return loaded_;
}

} // namespace kv
