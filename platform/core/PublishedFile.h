#pragma once
// Files others read while we write them (route files, spreadsheets): written
// under a hidden temporary name of their folder and published whole under
// their final name, so a reader never finds that name empty or half written.
// The file gets the permissions of a file created normally (0666 less the
// umask), and a file not published leaves nothing behind.
#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace kv {

// The system calls publishing goes through (0 or -1 with errno, as the
// system's own); tests replace them to stand for file systems that lack one.
struct PublishCalls {
    // Atomic rename that fails with EEXIST when the target exists.
    int (*renameNoReplace)(const char *from, const char *to);
    int (*link)(const char *from, const char *to);
    int (*rename)(const char *from, const char *to);
    // Writes to the temporary file (a full disk answers ENOSPC).
    ssize_t (*write)(int fd, const void *bytes, size_t count);
};
PublishCalls &publishCalls();
// The system's own calls.
PublishCalls systemPublishCalls();

class PublishedFile {
public:
    // Creates the hidden file ".<prefix>-XXXXXX.tmp" in the folder (which
    // must exist). shownName is the name failures speak of. Throws kv::Error.
    PublishedFile(const QString &folder, const QString &prefix, const QString &shownName);
    ~PublishedFile();
    PublishedFile(const PublishedFile &) = delete;
    PublishedFile &operator=(const PublishedFile &) = delete;

    // The temporary file, for a writer that opens it by its name.
    const QString &tempPath() const { return temp_; }
    void write(const QByteArray &bytes);

    // Publishes under the first free name of candidato(0), candidato(1) ...
    // (full paths), never replacing a file; answers the n taken. Without an
    // atomic no-replace rename, a hard link takes the name; without hard
    // links, the name is claimed exclusively and the complete file renamed
    // onto it. Throws kv::Error (the temporary file is removed then).
    int publishNew(const std::function<QString(int)> &candidato, int limite);
    // Publishes under path, replacing at once any file of that name.
    void publishReplacing(const QString &path);

private:
    void finishWriting();
    void removeTemp();

    QString temp_;
    QString shownName_;
    int fd_ = -1;
    bool published_ = false;
};

} // namespace kv
