#include "standin/host/Plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace standin {

Plugin::~Plugin()
{
    unload();
}

bool Plugin::load(const QString &path, QString *error)
{
    unload();
    // Functions bind on their first call: the plug-ins link with no undefined
    // reference, so none can be missing then; a missing library still fails here.
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle_ && error)
        *error = QString::fromLocal8Bit(dlerror());
    return handle_ != nullptr;
}

void Plugin::unload()
{
    if (handle_) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

void *Plugin::symbol(const char *name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

QString pluginPath(const QString &baseName)
{
    const QString file = QStringLiteral("lib%1.so").arg(baseName);
    QStringList dirs;
    if (QCoreApplication::instance())
        dirs << QCoreApplication::applicationDirPath();
    const QByteArray binDir = qgetenv("KV_BINARY_DIR");
    if (!binDir.isEmpty())
        dirs << QFile::decodeName(binDir);
    for (const QString &d : dirs) {
        const QString candidate = QDir(d).filePath(file);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return file;
}

} // namespace standin
