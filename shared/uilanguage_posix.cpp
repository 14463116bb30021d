/*
 * Takes the user interface locale to be Qt's system locale, from the environment.
 */
#include "uilanguage.h"

QLocale systemUiLocale() {
    return QLocale::system();
}
