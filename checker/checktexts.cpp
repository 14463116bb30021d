/*
 * Gives each finding code and report label its text in a chosen language. A code is matched
 * against the suffix of the "check." ids, and the id that matches is looked up in the language's
 * catalog. An unknown code logs a warning and comes back unchanged.
 */
#include "checktexts.h"

#include "textcatalog.h"

#include <QDebug>

#include <cstddef>

namespace {

// The ids of the reasons in translations/discmenu_<language>.ts: "check."
// and the finding's code.
constexpr const char* kIds[] = {
    QT_TRID_NOOP("check.missing-file"),
    QT_TRID_NOOP("check.case-only-match"),
    QT_TRID_NOOP("check.zip-unreadable"),
    QT_TRID_NOOP("check.zip-unsafe-member"),
    QT_TRID_NOOP("check.zip-damaged"),
    QT_TRID_NOOP("check.picture-unreadable"),
    QT_TRID_NOOP("check.unknown-category"),
    QT_TRID_NOOP("check.uncategorised"),
    QT_TRID_NOOP("check.no-categories"),
    QT_TRID_NOOP("check.control-outside-window"),
    QT_TRID_NOOP("check.window-too-small"),
    QT_TRID_NOOP("check.unencodable-value"),
    QT_TRID_NOOP("check.utf8-value"),
    QT_TRID_NOOP("check.windows-only"),
    QT_TRID_NOOP("check.linux-only"),
    QT_TRID_NOOP("check.no-shebang"),
    QT_TRID_NOOP("check.exec-bit"),
    QT_TRID_NOOP("check.window-too-large"),
    QT_TRID_NOOP("check.controls-overlap"),
    QT_TRID_NOOP("check.duplicate-name"),
    QT_TRID_NOOP("check.empty-name"),
    QT_TRID_NOOP("check.long-description"),
    QT_TRID_NOOP("check.look-alike-tag"),
    QT_TRID_NOOP("check.unnamed-file"),
    QT_TRID_NOOP("check.disc-too-large"),
    QT_TRID_NOOP("check.outside-disc"),
    QT_TRID_NOOP("check.system-command"),
    QT_TRID_NOOP("check.no-applications"),
    QT_TRID_NOOP("check.no-title"),
    QT_TRID_NOOP("check.label-error"),
    QT_TRID_NOOP("check.label-warning"),
    QT_TRID_NOOP("check.label-info"),
    QT_TRID_NOOP("check.label-app"),
    QT_TRID_NOOP("check.summary"),
    QT_TRID_NOOP("check.clean"),
    QT_TRID_NOOP("check.unreadable-config"),
};

// This is the length of the prefix, so id + kPrefix points at the bare code; it must change if the
// prefix does.
constexpr std::size_t kPrefix = 6; // "check."

} // namespace

CheckTexts::CheckTexts(QStringView language)
    : m_catalog(&TextCatalog::forLanguage(language.toString().toUpper())) {}

bool CheckTexts::isEnglish() const {
    return m_catalog->language() == u"EN";
}

QString CheckTexts::text(QStringView code) const {
    // The lookup is a linear scan: "zip-damaged" matches "check.zip-damaged" once the first 6
    // characters are skipped.
    for (const char* id : kIds) {
        if (code == QLatin1String(id + kPrefix))
            return m_catalog->text(id);
    }
    qWarning() << "No text for the check" << code;
    // Returning the code keeps the report readable even without a translation.
    return code.toString();
}
