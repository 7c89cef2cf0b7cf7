#pragma once
// Stand-ins for the system calls files are published through
// (kv::publishCalls): file systems without an atomic no-replace rename or hard
// links, a rename that fails, one that notes what the final name held; the
// mode of a file; and a scope with umask 022 that puts the system back.
#include "platform/core/PublishedFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace publish_seams {

inline int semRenomearSemSubstituir(const char *, const char *)
{
    errno = ENOSYS;
    return -1;
}

inline int semLink(const char *, const char *)
{
    errno = EPERM;
    return -1;
}

inline int renameFalha(const char *, const char *)
{
    errno = EIO;
    return -1;
}

// Sizes the final name had (-1: free) whenever a file was renamed onto it.
inline std::vector<qint64> &antesDoRename()
{
    static std::vector<qint64> tamanhos;
    return tamanhos;
}

inline int renameObservado(const char *from, const char *to)
{
    const QFileInfo destino(QFile::decodeName(to));
    antesDoRename().push_back(destino.exists() ? destino.size() : -1);
    return kv::systemPublishCalls().rename(from, to);
}

// Permission bits of a file (0 when it is missing).
inline mode_t modo(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// umask 022 while it lives; then the old umask and the system's calls.
class Umask022 {
public:
    Umask022() : antiga_(::umask(022)) { antesDoRename().clear(); }
    ~Umask022()
    {
        kv::publishCalls() = kv::systemPublishCalls();
        ::umask(antiga_);
    }

private:
    mode_t antiga_;
};

} // namespace publish_seams
