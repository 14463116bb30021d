#pragma once

#include <QLocale>
#include <QString>

// The language of the menu's texts, first found: the one the command line or
// MENU_LANG gave (empty when neither did), the disc's [LING], the system's.
QString chooseMenuLanguage(const QString& given, const QString& discLanguage,
                           const QLocale& system);
