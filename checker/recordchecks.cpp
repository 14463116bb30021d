/*
 * Checks the content of config.ini held by the context and reports each problem with a place. The
 * place is an application index, or -1 for settings of the whole file, together with the tag of
 * the field. The per-application checks take an index that must lie within config().apps. The
 * encoding check tests each value one UTF-16 unit at a time against the file's code page, then
 * looks for UTF-8 bytes that were decoded as an 8-bit page.
 */
#include "recordchecks.h"

#include <codepage.h>
#include <configvalues.h>

#include <QHash>

#include <algorithm>

void checkTitleAndApplications(DiscContext& context) {
    const ConfigFile& config = context.config();
    if (config.apps.isEmpty())
        context.report(Finding::Severity::Error, QStringLiteral("no-applications"),
                       {-1, FindingField::setting(ConfigTag::AppName)}, QString());
    // Blanks show as no title at all.
    if (!configvalue::isSet(config.title.trimmed()))
        context.report(Finding::Severity::Warning, QStringLiteral("no-title"),
                       {-1, FindingField::setting(ConfigTag::Title)}, QString());
}

void checkCategoryList(DiscContext& context) {
    const ConfigFile& config = context.config();
    if (config.categoriesEnabled && config.categories.isEmpty())
        context.report(Finding::Severity::Error, QStringLiteral("no-categories"),
                       {-1, FindingField::setting(ConfigTag::CategoriesEnabled)}, QString());
}

void checkApplicationCategory(DiscContext& context, int index) {
    const ConfigFile& config = context.config();
    // With categories off, or on but with an empty list, no application is checked.
    // checkCategoryList reports the empty list once.
    if (!config.categoriesEnabled || config.categories.isEmpty())
        return;
    const QString& category = config.apps.at(index).category;
    // The menu lists the names of [CATG] with their blanks trimmed and shows
    // the applications whose [CATN] equals the chosen name exactly.
    for (const QString& listed : config.categories) {
        // Only the listed name is trimmed. For example, the listed " Games" matches the category
        // "Games", but the category " Games" matches nothing.
        if (listed.trimmed() == category)
            return;
    }
    const FindingPlace place{index, FindingField::setting(ConfigTag::AppCategory)};
    if (category == configvalue::noCategory)
        context.report(Finding::Severity::Warning, QStringLiteral("uncategorised"), place,
                       QString());
    else
        context.report(Finding::Severity::Error, QStringLiteral("unknown-category"), place,
                       QString(), {category});
}

void checkApplicationNames(DiscContext& context) {
    QHash<QString, int> firstWithName;
    const QList<AppEntry>& apps = context.config().apps;
    for (int i = 0; i < apps.size(); ++i) {
        const FindingPlace place{i, FindingField::setting(ConfigTag::AppName)};
        const QString& name = apps.at(i).name;
        // Blank names are reported and kept out of the table, so two blank names are not also
        // reported as duplicates.
        if (name.trimmed().isEmpty()) {
            context.report(Finding::Severity::Warning, QStringLiteral("empty-name"), place,
                           QString());
            continue;
        }
        // Names are compared exactly, untrimmed and case-sensitive. The argument is the 1-based
        // position of the first holder, so a third application repeating the first one's name
        // reports "1".
        const auto first = firstWithName.constFind(name);
        if (first == firstWithName.constEnd())
            firstWithName.insert(name, i);
        else
            context.report(Finding::Severity::Warning, QStringLiteral("duplicate-name"), place,
                           QString(), {QString::number(*first + 1)});
    }
}

void checkDescriptionLength(DiscContext& context, int index, int panelCharacters) {
    const QString& description = context.config().apps.at(index).description;
    // Length counts the UTF-16 units of the untrimmed text. For example, 130 units against a
    // 120-character panel gives the arguments "130" and "120".
    if (configvalue::isUnset(description) || description.size() <= panelCharacters)
        return;
    context.report(Finding::Severity::Warning, QStringLiteral("long-description"),
                   {index, FindingField::setting(ConfigTag::AppDescription)}, QString(),
                   {QString::number(description.size()), QString::number(panelCharacters)});
}

std::optional<EncodingProblem> encodingProblem(const QString& value, CodePage codePage) {
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        // C0 controls other than tab, DEL and the C1 range are problems even when the code page
        // stores them. The argument is upper-case hex padded to four digits: 0x1A gives "U+001A".
        const bool control = (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
        if (control || firstUnencodable(QStringView(&ch, 1), codePage) >= 0)
            return EncodingProblem{
                QStringLiteral("unencodable-value"),
                QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper()};
    }
    // Text saved as UTF-8 in a file read in an 8-bit code page shows two or
    // three odd characters for each accented letter; read back as UTF-8 it
    // would be shorter and clean.
    if (codePage == CodePage::Utf8)
        return std::nullopt;
    const std::optional<QByteArray> bytes = encodeText(value, codePage);
    // Only a byte with its high bit set can start a UTF-8 sequence. For example, "Ã©" in
    // Windows-1252 encodes to C3 A9, which reads back as "é", one character for two, so it is
    // flagged.
    if (bytes && std::any_of(bytes->begin(), bytes->end(), [](char b) { return b & 0x80; })) {
        const QString asUtf8 = QString::fromUtf8(*bytes);
        if (!asUtf8.contains(QChar::ReplacementCharacter) && asUtf8.size() < value.size())
            return EncodingProblem{QStringLiteral("utf8-value"), value};
    }
    return std::nullopt;
}

void checkEncoding(DiscContext& context) {
    const ConfigFile& config = context.config();
    const auto check = [&](const QString& value, const FindingPlace& place) {
        if (const auto problem = encodingProblem(value, config.encoding))
            context.report(Finding::Severity::Error, problem->code, place, QString(),
                           {problem->argument});
    };
    // Every tag from Title to AboutText must name a general setting, because the pointer is
    // dereferenced without a check. Likewise every tag from AppName to the last tag must name an
    // application field.
    for (int t = int(ConfigTag::Title); t <= int(ConfigTag::AboutText); ++t)
        check(*generalSetting(config, ConfigTag(t)), {-1, FindingField::setting(ConfigTag(t))});
    for (const QString& category : config.categories)
        check(category, {-1, FindingField::setting(ConfigTag::Category)});
    for (int i = 0; i < config.apps.size(); ++i) {
        for (int t = int(ConfigTag::AppName); t < kConfigTagCount; ++t)
            check(*appField(config.apps.at(i), ConfigTag(t)),
                  {i, FindingField::setting(ConfigTag(t))});
    }
    for (const LayoutLine& line : config.layout.lines)
        check(line.value, {-1, FindingField::layoutLine(line.key)});
}
