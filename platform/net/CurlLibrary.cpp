#include "platform/net/CurlLibrary.h"

#include "platform/net/HttpError.h"

#include <utility>

namespace kv {

CurlLibrary::CurlLibrary(std::string fileName) : library_(std::move(fileName)) {}

const CurlLibrary &CurlLibrary::system()
{
    // Never destroyed: a request may still run while the process exits.
    static const CurlLibrary *library = new CurlLibrary("libcurl.so.4");
    return *library;
}

const CurlApi &CurlLibrary::api() const
{
    const bool loaded = library_.load([this](LoadedLibrary::Symbols &find) {
        find("curl_global_init", api_.global_init);
        find("curl_easy_init", api_.easy_init);
        find("curl_easy_cleanup", api_.easy_cleanup);
        find("curl_easy_reset", api_.easy_reset);
        find("curl_easy_setopt", api_.easy_setopt);
        find("curl_easy_perform", api_.easy_perform);
        find("curl_easy_getinfo", api_.easy_getinfo);
        find("curl_easy_strerror", api_.easy_strerror);
        find("curl_slist_append", api_.slist_append);
        find("curl_slist_free_all", api_.slist_free_all);
        // Once per process, before the first handle; as libcurl's own
        // curl_easy_init would do, a failure here shows when the handle is
        // made.
        if (find.complete())
            api_.global_init(CURL_GLOBAL_DEFAULT);
    });
    if (!loaded)
        throw HttpError(HttpError::Kind::Other,
                        "Biblioteca HTTP (" + fileName() + ") indisponível: " + library_.error());
    return api_;
}

} // namespace kv
