/*
 * Helpers for bringing files into a project: a check that turns a typed subfolder into a relative
 * path, a byte-by-byte comparison of two files, and a copy that writes through QSaveFile. All
 * three read in 1 MiB chunks or none at all, and a failed copy reports the problem and the path it
 * concerns.
 */
#include "importcopy.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kChunk = 1 << 20;

// Characters that FAT, NTFS and Joliet refuse in a file or folder name.
bool refusedOnWindows(QChar c) {
    return c.unicode() < 32 || QStringView(u":*?\"<>|").contains(c);
}

} // namespace

// Example: " .\Docs//Manual/ " becomes "./Docs//Manual/", splits into ".", "Docs", "Manual", and
// yields "Docs/Manual"; "C:\Docs" is refused for its colon and "/Docs" for its leading slash. Text
// with no parts left gives an empty result, not an absent one.
std::optional<QString> projectSubfolder(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u'\\', u'/');
    if (text.startsWith(u'/') || std::any_of(text.cbegin(), text.cend(), refusedOnWindows))
        return std::nullopt;
    QStringList parts;
    // Empty parts from doubled slashes are skipped, so "a//b" counts as "a/b".
    for (const QString& part : text.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts.append(part);
    }
    return parts.join(u'/');
}

bool sameContent(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    // A file that cannot be opened counts as different, and so do files of different size, without
    // reading any bytes.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        const QByteArray chunk = a.read(kChunk);
        // An empty chunk before the end means the read failed, which also counts as different; two
        // empty files never enter the loop and compare equal.
        if (chunk.isEmpty() || chunk != b.read(kChunk))
            return false;
    }
    return true;
}

std::optional<CopyFailure> copyWhole(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return CopyFailure{readProblem(source, in.error()), source};
    // QSaveFile writes to a temporary file and only replaces the target at commit(), so any
    // failure before then leaves an existing target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return CopyFailure{writeProblem(target, out.error()), target};
    QByteArray buffer(kChunk, Qt::Uninitialized);
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) {
            out.cancelWriting();
            return CopyFailure{readProblem(source, in.error()), source};
        }
        if (out.write(buffer.constData(), read) != read) {
            // The error is taken before cancelWriting(), so the report carries the error of the
            // failed write.
            const QFileDevice::FileError error = out.error();
            out.cancelWriting();
            return CopyFailure{writeProblem(target, error), target};
        }
    }
    if (!out.commit())
        return CopyFailure{writeProblem(target, out.error()), target};
    // The author keeps the right to change the copy. A file system that
    // keeps no permissions (FAT) refuses this, and the copy stands without.
    QFile::setPermissions(target, in.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    return std::nullopt;
}
