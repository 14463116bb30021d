/*
 * Deletes what an earlier Publish listed in its manifest and the current one no longer writes.
 * Each listed path is compared, case-folded, with every path of the current manifest, and it must
 * resolve inside target. Only a file or a link is removed, and the folders it leaves empty are
 * then removed upward, stopping at target.
 */
#include "stalefiles.h"

#include <configpath.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

QSet<QString> foldedNames(const PublishManifest& manifest) {
    QSet<QString> names;
    for (const QStringList* list : {&manifest.own, &manifest.project}) {
        for (const QString& path : *list)
            names.insert(path.toCaseFolded());
    }
    return names;
}

// A relative path that stays below target, also when a folder on the way is a
// link: a manifest edited by hand cannot reach anything else.
bool liesInside(const QString& relative, const QString& target) {
    // Absolute paths, paths that clean to something else (such as a/../b or ./a), and paths that
    // climb out with .. are rejected before the disk is touched.
    if (relative.isEmpty() || paths::isAbsolute(relative) ||
        QDir::cleanPath(relative) != relative || relative.startsWith(u"../") || relative == u"..")
        return false;
    const QString folder = QFileInfo(QDir(target).filePath(relative)).absolutePath();
    // The parent folder is canonicalized, which resolves links. A parent that does not exist gives
    // an empty path, and the file is skipped.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() &&
           paths::isWithin(canonical, QFileInfo(target).canonicalFilePath());
}

void removeEmptyFolders(QString folder, const QString& target) {
    const QString root = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    // rmdir fails on a folder that is not empty, and that ends the walk.
    while (folder != root && paths::isWithin(folder, root) && QDir().rmdir(folder))
        folder = QFileInfo(folder).absolutePath();
}

} // namespace

QStringList removeStaleFiles(const QString& target, const PublishManifest& previous,
                             const PublishManifest& current) {
    const QSet<QString> written = foldedNames(current);
    QStringList removed;
    for (const QStringList* list : {&previous.own, &previous.project}) {
        for (const QString& relative : *list) {
            if (written.contains(relative.toCaseFolded()) || !liesInside(relative, target))
                continue;
            const QString path = QDir(target).filePath(relative);
            const QFileInfo info(path);
            if ((!info.isFile() && !info.isSymLink()) || !QFile::remove(path))
                continue;
            removed.append(relative);
            removeEmptyFolders(info.absolutePath(), target);
        }
    }
    return removed;
}
