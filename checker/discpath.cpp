/*
 * Turns a path lookup into findings and the path found. checkNamedPath refuses a path that leaves
 * the disc before looking anything up, then hands the lookup to reportLookup. reportLookup reports
 * a missing file or a case mismatch and notes the found file as named.
 */
#include "discpath.h"

#include <QDir>

std::optional<QString> reportLookup(DiscContext& context, const QString& storedPath,
                                    const paths::Lookup& found, const FindingPlace& place) {
    switch (found.match) {
    case paths::Match::Missing:
        // A missing file is neither noted nor returned.
        context.report(Finding::Severity::Error, QStringLiteral("missing-file"), place, storedPath,
                       {storedPath});
        return std::nullopt;
    case paths::Match::OtherCase:
        context.report(Finding::Severity::Warning, QStringLiteral("case-only-match"), place,
                       storedPath,
                       {storedPath, QDir(context.folder()).relativeFilePath(found.path)});
        break;
    case paths::Match::Exact:
        break;
    }
    // Exact and other-case matches are both noted, so the unnamed-files check counts them.
    context.noteNamed(found.path);
    return found.path;
}

std::optional<QString> checkNamedPath(DiscContext& context, const QString& storedPath,
                                      const QString& baseFolder, const FindingPlace& place) {
    if (!storedPath.isEmpty() && paths::leaves(storedPath, baseFolder, context.folder())) {
        context.report(Finding::Severity::Error, QStringLiteral("outside-disc"), place, storedPath,
                       {storedPath});
        return std::nullopt;
    }
    // An empty path is not looked up; the default Lookup goes on to reportLookup as it stands.
    const paths::Lookup found =
        storedPath.isEmpty() ? paths::Lookup{} : paths::lookUp(storedPath, baseFolder);
    return reportLookup(context, storedPath, found, place);
}
