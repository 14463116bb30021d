/*
 * Gives the text forms of a finding's parts and derives a check's exit status from a list of
 * findings.
 */
#include "finding.h"

#include <algorithm>

QString fixedPictureName(FixedPicture picture) {
    switch (picture) {
    case FixedPicture::Logo:
        return QStringLiteral("logo.bmp");
    case FixedPicture::DefaultPicture:
        return QStringLiteral("default.bmp");
    case FixedPicture::Splash:
        break;
    }
    // Splash, and any value outside the enum, end here, so every input gets a name.
    return QStringLiteral("splash.bmp");
}

QString FindingField::text() const {
    switch (m_kind) {
    case Kind::None:
        break;
    case Kind::Setting:
        return tagText(m_tag);
    case Kind::LayoutLine:
        return layoutTagText(m_layout);
    case Kind::Control:
        return layoutObject(m_layout.object).controlName;
    case Kind::Line:
        // Written in English whatever the report's language.
        return QStringLiteral("line %1").arg(m_line);
    case Kind::FixedPicture:
        return fixedPictureName(m_picture);
    }
    // None gives the empty text.
    return {};
}

QString severityName(Finding::Severity severity) {
    switch (severity) {
    case Finding::Severity::Info:
        return QStringLiteral("info");
    case Finding::Severity::Warning:
        return QStringLiteral("warning");
    case Finding::Severity::Error:
        break;
    }
    // Error, and any value outside the enum, read as "error".
    return QStringLiteral("error");
}

int checkExitStatus(const QList<Finding>& findings) {
    const auto has = [&](Finding::Severity severity) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& f) { return f.severity == severity; });
    };
    // Errors win over warnings: one error among any number of warnings gives 3. One warning with
    // one info gives 1, and info alone gives 0.
    if (has(Finding::Severity::Error))
        return 3;
    return has(Finding::Severity::Warning) ? 1 : 0;
}
