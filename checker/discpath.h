#pragma once

#include "disccontext.h"

#include <configpath.h>

#include <QString>

#include <optional>

// Reports how storedPath was found: missing (an error) or only in another
// letter case (a warning: it fails on a case-sensitive copy). Notes what was
// found as named, and gives it.
std::optional<QString> reportLookup(DiscContext& context, const QString& storedPath,
                                    const paths::Lookup& found, const FindingPlace& place);

// Looks storedPath up below baseFolder as the menu does and reports it as
// reportLookup does; a path that leaves the disc (absolute, or climbing out
// with "..") is an error of its own, since it is missing on the end user's
// machine whatever this one holds.
std::optional<QString> checkNamedPath(DiscContext& context, const QString& storedPath,
                                      const QString& baseFolder, const FindingPlace& place);
