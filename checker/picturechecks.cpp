/*
 * Checks that pictures named in config.ini, and the fixed pictures found in the disc folder, can
 * be loaded. Each file's load result is kept in the context as a verdict. A picture named in
 * several places is therefore loaded once, yet it is still reported at every place that names it.
 */
#include "picturechecks.h"

#include "discpath.h"

#include <configpath.h>
#include <pictureloader.h>

#include <QDir>

namespace {

const QString kUnreadable = QStringLiteral("picture-unreadable");

void checkLoads(DiscContext& context, const QString& file, const QString& shownPath,
                const FindingPlace& place) {
    // A remembered verdict with an empty code means the picture loaded. Only kUnreadable leads to
    // a finding.
    std::optional<DiscContext::Verdict> verdict = context.knownVerdict(file);
    if (!verdict) {
        verdict = DiscContext::Verdict{};
        if (!pictures::loadImage(file))
            verdict = DiscContext::Verdict{kUnreadable, {}};
        context.rememberVerdict(file, *verdict);
    }
    if (verdict->code == kUnreadable)
        context.report(Finding::Severity::Error, kUnreadable, place, shownPath, {shownPath});
}

} // namespace

void checkPicture(DiscContext& context, const QString& storedPath, const FindingPlace& place) {
    if (const auto file = checkNamedPath(context, storedPath, context.folder(), place))
        checkLoads(context, *file, storedPath, place);
}

void checkFixedPictures(DiscContext& context) {
    for (const FixedPicture picture : allFixedPictures) {
        const QString name = fixedPictureName(picture);
        if (const auto file = paths::findInFolder(context.folder(), name)) {
            context.noteNamed(QDir::cleanPath(*file));
            checkLoads(context, *file, name, {-1, FindingField::fixedPicture(picture)});
        }
    }
}
