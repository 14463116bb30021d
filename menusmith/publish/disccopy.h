#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Asked between two files and between two pieces of a large file: true ends
// the copy there.
using StopAsked = std::function<bool()>;

struct CopyOutcome {
    std::optional<QString> error; // the file that failed and why
    bool stopped = false;         // ended by stopAsked
};

// Copies every file below source into target (made when missing), replacing
// files of the same name and keeping their permissions where the target's
// file system can. Symbolic links to folders are not followed. percentDone
// hears each tenth of the bytes copied; copiedFiles gets the path of each file
// copied, relative to target, with "/". A copy that is stopped leaves the
// files copied whole so far, and nothing of the file it was copying.
CopyOutcome copyFolder(const QString& source, const QString& target,
                       const std::function<void(int percent)>& percentDone,
                       QStringList* copiedFiles, const StopAsked& stopAsked = {});

// The same for the one file source, copied as the file target.
CopyOutcome copyFile(const QString& source, const QString& target,
                     const std::function<void(int percent)>& percentDone,
                     const StopAsked& stopAsked = {});
