/*
 * Returns the first language that converts, from the command line, then the disc.
 */
#include "menulanguage.h"

#include "uilanguage.h"

QString chooseMenuLanguage(const QString& given, const QString& discLanguage,
                           const QLocale& system) {
    if (const auto chosen = languageCode(given))
        return *chosen;
    // A disc [LING] that does not convert falls through to the system's language.
    if (const auto asked = discLanguageCode(discLanguage))
        return *asked;
    return systemLanguage(system);
}
