/*
 * Copies one file, or a whole folder tree, in 1 MiB pieces, reporting progress in tenths and
 * polling a stop request. copyFolder first walks the source, making every target folder and
 * summing the file sizes. It then hands the list to copyFiles, which does the byte work for both
 * entry points. An error comes back as a native path followed by Qt's reason, and a stop is
 * reported apart from errors.
 */
#include "disccopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

CopyOutcome failed(const QString& path, const QString& reason = {}) {
    return {QDir::toNativeSeparators(path) + (reason.isEmpty() ? QString() : u": "_s + reason),
            false};
}

// Copies each file to the path beside it, the bytes counted against total
// for percentDone; copiedFiles, when given, gets each path written.
CopyOutcome copyFiles(const QList<std::pair<QFileInfo, QString>>& files, qint64 total,
                      const std::function<void(int percent)>& percentDone, QStringList* copiedFiles,
                      const StopAsked& stopAsked) {
    const auto stopping = [&] { return stopAsked && stopAsked(); };
    qint64 copied = 0;
    // Starting at -10 makes the first advance always report, even at 0%: -10/10 is -1, which no
    // percent/10 equals.
    int reported = -10; // no tenth reported yet
    const auto advance = [&](qint64 bytes) {
        copied += bytes;
        // Integer percent of the bytes so far; when total is zero (only empty files) it reads 100.
        // With 42 last reported, 49 stays silent and 50 is reported.
        const int percent = total > 0 ? int(copied * 100 / total) : 100;
        if (percent / 10 != reported / 10) {
            reported = percent;
            percentDone(percent);
        }
    };
    // One buffer serves all files; Qt::Uninitialized skips zero-filling because each read
    // overwrites the part that is then written.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (const auto& [file, destination] : files) {
        if (stopping())
            return {std::nullopt, true};
        QFile in(file.filePath());
        QFile out(destination);
        if (!in.open(QIODevice::ReadOnly))
            return failed(file.filePath(), in.errorString());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed(destination, out.errorString());
        while (!in.atEnd()) {
            const qint64 read = in.read(buffer.data(), buffer.size());
            if (read < 0)
                return failed(file.filePath(), in.errorString());
            if (out.write(buffer.constData(), read) != read)
                return failed(destination, out.errorString());
            advance(read);
            // The stop is checked between pieces only while bytes remain. The partial target is
            // removed, while files finished earlier stay.
            if (!in.atEnd() && stopping()) {
                out.remove();
                return {std::nullopt, true};
            }
        }
        if (!out.flush())
            return failed(destination, out.errorString());
        // FAT sticks keep no permissions and refuse them: the copy stands without.
        out.setPermissions(in.permissions());
        if (copiedFiles)
            copiedFiles->append(destination);
    }
    // With no files nothing advanced, so this reports 100 once.
    if (files.isEmpty())
        advance(0);
    return {};
}

} // namespace

CopyOutcome copyFolder(const QString& source, const QString& target,
                       const std::function<void(int percent)>& percentDone,
                       QStringList* copiedFiles, const StopAsked& stopAsked) {
    const QDir from(source);
    const QDir to(target);
    QList<std::pair<QFileInfo, QString>> files;
    qint64 total = 0;
    // Hidden entries are included, so dot-files such as .autorun are copied too.
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString relative = from.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            // Folders, empty ones included, are all made during the walk, so each file's
            // destination folder exists before any byte is copied.
            if (!to.mkpath(relative))
                return failed(to.filePath(relative));
        } else {
            files.append({entry, to.filePath(relative)});
            total += entry.size();
        }
    }
    // Makes target itself, which the walk never yields, so an empty source still leaves the target
    // folder in place.
    if (!to.mkpath(u"."_s))
        return failed(target);
    QStringList copied;
    const CopyOutcome outcome = copyFiles(files, total, percentDone, &copied, stopAsked);
    // Written paths are made relative to target before they are handed back.
    for (const QString& destination : copied)
        copiedFiles->append(to.relativeFilePath(destination));
    return outcome;
}

CopyOutcome copyFile(const QString& source, const QString& target,
                     const std::function<void(int percent)>& percentDone,
                     const StopAsked& stopAsked) {
    const QFileInfo file(source);
    // The file's size is the total, so progress follows its pieces.
    return copyFiles({{file, target}}, file.size(), percentDone, nullptr, stopAsked);
}
