#pragma once

#include "disccontext.h"

#include <QString>

#include <optional>

// What the unzip engine makes of an archive without extracting it.
struct ArchiveInspection {
    bool readable = false;
    // Readable only in part, or behind data that is no zip (a self-extracting
    // archive): the unzip window extracts what it can and reports an error.
    bool damaged = false;
    // The first member that extraction would refuse, and why; empty when none.
    QString refusedMember;
    QString refusal;
};

// Lists the archive with the menu's own zip engine and puts each member name
// through the engine's path rules: a name that climbs out of the extraction
// folder, an absolute or drive name, or a symbolic link is refused.
ArchiveInspection inspectArchive(const QString& path);

// The archive of an [UNZIP] command: on the disc, a readable zip, no member
// that extraction would refuse; a damaged one is pointed out.
void checkArchive(DiscContext& context, const QString& storedPath, const FindingPlace& place);
