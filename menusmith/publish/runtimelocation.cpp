#include "runtimelocation.h"

#include "installedruntime.h"

#include <configpath.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QStringList runtimeCandidates(const QString& editorFolder) {
    const QDir editor(editorFolder);
    QStringList folders{editor.absoluteFilePath(u"" MENUSMITH_INSTALLED_RUNTIME_DIR ""_s)};
    // An editor in the tree it was built in takes the static menu built
    // beside it first: it reads a fraction of the disc before its window shows.
    if (paths::isWithin(editor.absolutePath(), u"" MENUSMITH_BUILD_TREE ""_s))
        folders.append(u"" MENUSMITH_BUILT_STATIC_RUNTIME ""_s);
    folders.append(editor.absoluteFilePath(u"../runtime"_s));
    QStringList candidates;
    for (const QString& folder : folders) {
        if (!candidates.contains(QDir::cleanPath(folder)))
            candidates.append(QDir::cleanPath(folder));
    }
    return candidates;
}

bool isRuntime(const QString& folder) {
    const QDir runtime(folder);
    return QFileInfo(runtime.filePath(u"menu"_s)).isFile() &&
           QFileInfo(runtime.filePath(u"qt.conf"_s)).isFile() &&
           QFileInfo(runtime.filePath(u"lib"_s)).isDir();
}

std::optional<QString> findRuntime(const QString& editorFolder) {
    for (const QString& candidate : runtimeCandidates(editorFolder)) {
        if (isRuntime(candidate))
            return candidate;
    }
    return std::nullopt;
}
