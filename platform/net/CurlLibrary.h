#pragma once
// libcurl, loaded when the first request needs it.
//
// The plug-ins do not link libcurl: mapping it and the twenty-odd libraries it
// brings (TLS, Kerberos, LDAP, SSH, ...) would slow every start, though most
// sessions send nothing. The first request loads it with dlopen, finds the
// functions HttpClient calls and runs curl_global_init; every later request
// uses the same table. Only the headers of libcurl are used at build time, for
// its types and constants.

#include "platform/core/LoadedLibrary.h"

#include <curl/curl.h>

#include <string>

namespace kv {

// The libcurl functions HttpClient calls.
struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL *(*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL *curl) = nullptr;
    void (*easy_reset)(CURL *curl) = nullptr;
    CURLcode (*easy_setopt)(CURL *curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL *curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL *curl, CURLINFO info, ...) = nullptr;
    const char *(*easy_strerror)(CURLcode code) = nullptr;
    curl_slist *(*slist_append)(curl_slist *list, const char *text) = nullptr;
    void (*slist_free_all)(curl_slist *list) = nullptr;
};

class CurlLibrary {
public:
    // The library of that file name (as dlopen takes it); nothing is loaded yet.
    explicit CurlLibrary(std::string fileName);
    CurlLibrary(const CurlLibrary &) = delete;
    CurlLibrary &operator=(const CurlLibrary &) = delete;

    // The system's libcurl (libcurl.so.4), shared by every client.
    static const CurlLibrary &system();

    // The functions. The first call (from any thread; the others wait for it)
    // loads the library; when it cannot be loaded or lacks a function, this
    // and every later call throw HttpError (Other) saying so. A library once
    // loaded stays loaded: libcurl's global state is never torn down.
    const CurlApi &api() const;

    const std::string &fileName() const { return library_.fileName(); }

private:
    LoadedLibrary library_;
    mutable CurlApi api_; // filled once the library is loaded
};

} // namespace kv
