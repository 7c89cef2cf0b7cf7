#pragma once
// A shared library loaded when it is first needed, instead of linked.
//
// Linking a library maps it, and every library it brings, at each start of the
// plug-in, though many sessions never call it. A LoadedLibrary opens it with
// dlopen the first time a caller asks for its functions and fills that
// caller's table of function pointers; when the file cannot be opened or a
// function is missing, it keeps the loader's reason for the caller to report
// in its own words. Each user keeps its table and its error beside its code
// (platform/net/CurlLibrary.h, platform/office/XlsxLibrary.h).

#include <functional>
#include <mutex>
#include <string>

namespace kv {

class LoadedLibrary {
public:
    // Looks the functions up while the library is being loaded.
    class Symbols {
    public:
        // Sets out to the function of that name. After the first one missing
        // nothing more is looked up and out is left as it is.
        template <typename Function> void operator()(const char *name, Function &out)
        {
            if (void *address = find(name))
                out = reinterpret_cast<Function>(address);
        }
        // Every function asked for so far was found.
        bool complete() const { return error_.empty(); }

    private:
        friend class LoadedLibrary;
        explicit Symbols(void *handle) : handle_(handle) {}
        void *find(const char *name);

        void *handle_;
        std::string error_;
    };

    // The library of that file name, as dlopen takes it (a soname is looked up
    // where the system keeps its libraries); nothing is opened yet.
    explicit LoadedLibrary(std::string fileName);
    LoadedLibrary(const LoadedLibrary &) = delete;
    LoadedLibrary &operator=(const LoadedLibrary &) = delete;

    // The first call (from any thread; the others wait for it) opens the
    // library and has bind look its functions up; true when it opened and
    // bind found every one. Later calls answer the same without trying again
    // and without calling bind. A library that lacks a function is closed
    // again; one loaded stays loaded for the life of the process.
    bool load(const std::function<void(Symbols &)> &bind) const;

    // Why loading failed: the loader's text (the file not found, the first
    // function missing); empty while nothing failed.
    const std::string &error() const { return error_; }
    const std::string &fileName() const { return fileName_; }

private:
    std::string fileName_;
    mutable std::once_flag once_;
    mutable bool loaded_ = false;
    mutable std::string error_;
};

} // namespace kv
