#include "uilanguage.h"

#include <windows.h>

// The language Windows shows its own windows in, which the user chooses
// apart from the formats of dates and numbers that QLocale::system() follows.
QLocale systemUiLocale() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID language = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (::LCIDToLocaleName(language, name, LOCALE_NAME_MAX_LENGTH, 0) > 0)
        return QLocale(QString::fromWCharArray(name));
    return QLocale::system();
}
