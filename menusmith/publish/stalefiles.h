#pragma once

#include <publishmanifest.h>

#include <QString>
#include <QStringList>

// Publishing again into the same folder: the files that the earlier Publish
// wrote (its manifest, previous) and this one did not (current) are stale.
// Removes each stale file that still lies inside target, and then the folders
// it leaves empty up to target. A file this Publish wrote under a name that
// differs only in letter case stays: on FAT it is the same file. With no
// earlier manifest nothing is removed. Returns the paths removed.
QStringList removeStaleFiles(const QString& target, const PublishManifest& previous,
                             const PublishManifest& current);
