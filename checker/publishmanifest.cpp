/*
 * Writes and reads the manifest text. toText puts out the signature, then each heading over its
 * sorted paths. fromText files each following line under the last heading it has seen. readFrom
 * takes the file from the root of a disc folder and hands its bytes to fromText.
 */
#include "publishmanifest.h"

#include <QDir>
#include <QFile>

namespace {

constexpr QByteArrayView kSignature = "Disc Menu publish manifest 1";
constexpr QByteArrayView kOwnHeading = "[publish]";
constexpr QByteArrayView kProjectHeading = "[project]";

// A path that a line can hold and that cannot be read as a heading.
bool isWritable(const QString& path) {
    // A path equal to a heading would switch sections when read back, and a line break would split
    // it into two entries. toText drops such paths without a word.
    return !path.isEmpty() && !path.contains(u'\n') && !path.contains(u'\r') &&
           path != QLatin1StringView(kOwnHeading) && path != QLatin1StringView(kProjectHeading);
}

} // namespace

const QString PublishManifest::fileName = QStringLiteral("discmenu-manifest.txt");

QByteArray PublishManifest::toText() const {
    QByteArray text = kSignature.toByteArray() + '\n';
    const auto section = [&](QByteArrayView heading, QStringList paths) {
        text += heading.toByteArray() + '\n';
        // Sorting this copy gives the same text for the same set of paths, whatever order the
        // lists hold.
        paths.sort();
        for (const QString& path : paths) {
            if (isWritable(path))
                text += path.toUtf8() + '\n';
        }
    };
    section(kOwnHeading, own);
    section(kProjectHeading, project);
    return text;
}

std::optional<PublishManifest> PublishManifest::fromText(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != kSignature)
        return std::nullopt;
    PublishManifest manifest;
    QStringList* section = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line == kOwnHeading)
            section = &manifest.own;
        else if (line == kProjectHeading)
            section = &manifest.project;
        else if (section && !line.isEmpty())
            section->append(QString::fromUtf8(line));
    }
    return manifest;
}

std::optional<PublishManifest> PublishManifest::readFrom(const QString& discFolder) {
    QFile file(QDir(discFolder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromText(file.readAll());
}
