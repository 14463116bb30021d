/*
 * Resolves paths as config.ini stores them, with backslash separators and maybe drive letters,
 * against a folder on the local file system. lookUp first tries the path as given, then walks it
 * one part at a time, matching each entry regardless of case, and reports an exact hit, a hit in
 * other case or a miss; resolve and findInFolder build on the same matching. isAbsolute, isWithin
 * and leaves decide whether a stored path points outside a root folder.
 */
#include "configpath.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

namespace {

// Entries are compared case-insensitively in name order, so that of two names
// that differ only in case the same one is always chosen.
std::optional<QString> matchEntry(const QDir& dir, const QString& name) {
    // An exact name wins at once, so the directory is listed only when the case differs or the
    // entry is absent.
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

QString withSlashes(const QString& path) {
#ifdef Q_OS_WIN
    // On Windows, Qt takes backslashes as separators as they are.
    return path;
#else
    // Elsewhere a backslash is an ordinary file name character, so the stored separators are
    // turned into slashes.
    QString converted = path;
    converted.replace(u'\\', u'/');
    return converted;
#endif
}

} // namespace

bool hasDriveLetter(const QString& path) {
    // Only an ASCII letter before the colon counts, so C:x has a drive letter and a non-ASCII
    // letter followed by a colon does not.
    return path.size() >= 2 && path.at(0).isLetter() && path.at(0).unicode() < 128 &&
           path.at(1) == u':';
}

bool isAbsolute(const QString& storedPath) {
    return hasDriveLetter(storedPath) || QDir::isAbsolutePath(withSlashes(storedPath));
}

bool isWithin(const QString& path, const QString& folder) {
#ifndef Q_OS_WIN
    // Off Windows, a path with a drive letter cannot lie inside a local folder.
    if (hasDriveLetter(path))
        return false;
#endif
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The added slash keeps /proj from taking in /project2; a root such as / already ends in one.
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

bool leaves(const QString& storedPath, const QString& folder, const QString& root) {
    if (isAbsolute(storedPath))
        return true;
    return !isWithin(QDir(folder).absoluteFilePath(withSlashes(storedPath)), root);
}

Lookup lookUp(const QString& storedPath, const QString& folder) {
#ifndef Q_OS_WIN
    // Off Windows, a drive letter path is reported missing, unchanged, without touching the disk.
    if (hasDriveLetter(storedPath))
        return {storedPath, Match::Missing};
#endif
    const QString relative = QDir::cleanPath(withSlashes(storedPath));
    const bool absolute = QDir::isAbsolutePath(relative);
    const QString joined =
        absolute ? relative : QDir::cleanPath(QDir(folder).absolutePath() + u'/' + relative);
    if (QFileInfo::exists(joined))
        return {joined, Match::Exact};
    if (storedPath.isEmpty())
        return {joined, Match::Missing};

    QDir dir(absolute ? QDir::rootPath() : QDir(folder).absolutePath());
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // A .. part is applied as it is, without case matching: sub/../Pic.PNG goes into sub, back
        // up, then matches pic.png.
        if (part == u"..") {
            dir.setPath(QDir::cleanPath(dir.path() + u"/.."));
            continue;
        }
        const std::optional<QString> found = matchEntry(dir, part);
        if (!found)
            return {joined, Match::Missing};
        const QString next = dir.filePath(*found);
        // The last part found ends the walk as OtherCase, because an exact hit would have returned
        // above.
        if (i + 1 == parts.size())
            return {QDir::cleanPath(next), Match::OtherCase};
        dir.setPath(next);
    }
    // Reached only when the last part is .. or there are no parts at all.
    return {QDir::cleanPath(dir.path()), Match::OtherCase};
}

QString resolve(const QString& storedPath, const QString& folder) {
    return lookUp(storedPath, folder).path;
}

std::optional<QString> findInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    const std::optional<QString> found = matchEntry(dir, name);
    if (!found)
        return std::nullopt;
    return dir.filePath(*found);
}

} // namespace paths
