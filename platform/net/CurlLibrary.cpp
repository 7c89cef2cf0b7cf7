#include "platform/net/CurlLibrary.h"

#include "platform/net/HttpClient.h"

#include <dlfcn.h>

#include <utility>

namespace kv {

namespace {

// Finds one function; false (and the loader's text) when it is missing.
template <typename Function> bool resolve(void *handle, const char *name, Function &out, std::string &error)
{
    dlerror(); // clears an earlier text
    void *address = dlsym(handle, name);
    if (!address) {
        const char *text = dlerror();
        error = text ? text : std::string(name) + " não encontrada";
        return false;
    }
    out = reinterpret_cast<Function>(address);
    return true;
}

} // namespace

CurlLibrary::CurlLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

const CurlLibrary &CurlLibrary::system()
{
    // Never destroyed: a request may still run while the process exits.
    static const CurlLibrary *library = new CurlLibrary("libcurl.so.4");
    return *library;
}

void CurlLibrary::load() const
{
    void *handle = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string error;
    if (!handle) {
        const char *text = dlerror();
        error = text ? text : "dlopen falhou";
    } else {
        auto api = std::make_unique<CurlApi>();
        const bool ok = resolve(handle, "curl_global_init", api->global_init, error)
                        && resolve(handle, "curl_easy_init", api->easy_init, error)
                        && resolve(handle, "curl_easy_cleanup", api->easy_cleanup, error)
                        && resolve(handle, "curl_easy_reset", api->easy_reset, error)
                        && resolve(handle, "curl_easy_setopt", api->easy_setopt, error)
                        && resolve(handle, "curl_easy_perform", api->easy_perform, error)
                        && resolve(handle, "curl_easy_getinfo", api->easy_getinfo, error)
                        && resolve(handle, "curl_easy_strerror", api->easy_strerror, error)
                        && resolve(handle, "curl_slist_append", api->slist_append, error)
                        && resolve(handle, "curl_slist_free_all", api->slist_free_all, error);
        if (ok) {
            // Once per process, before the first handle; as libcurl's own
            // curl_easy_init would do, a failure here shows when the handle
            // is made.
            api->global_init(CURL_GLOBAL_DEFAULT);
            api_ = std::move(api);
            return;
        }
        dlclose(handle);
    }
    error_ = "Biblioteca HTTP (" + fileName_ + ") indisponível: " + error;
}

const CurlApi &CurlLibrary::api() const
{
    std::call_once(once_, [this] { load(); });
    if (!api_)
        throw HttpError(HttpError::Kind::Other, error_);
    return *api_;
}

} // namespace kv
