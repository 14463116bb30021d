#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The list of files that Publish wrote into a disc folder, kept at its root,
// so that the next Publish can remove what the project no longer has and the
// disc check can tell the disc's own runtime from files that nothing names.
//
// A plain UTF-8 text with LF line ends: the signature line, then the heading
// "[publish]" over Publish's own files (the menu runtime, the launcher, the
// autorun files, this list), then "[project]" over the files copied from the
// project; one path a line, relative to the disc's root, with "/".
struct PublishManifest {
    static const QString fileName; // "discmenu-manifest.txt"

    QStringList own;
    QStringList project;

    QByteArray toText() const;
    // Nothing when text is not a manifest: no signature line.
    static std::optional<PublishManifest> fromText(const QByteArray& text);
    // The manifest at the root of discFolder, if there is one.
    static std::optional<PublishManifest> readFrom(const QString& discFolder);
};
