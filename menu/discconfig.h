#pragma once

#include "configreader.h"

#include <QString>

// The disc's config.ini, found in any letter case, read and parsed once at
// the menu's start: the choice of language, the window and the disc check all
// take it from here.
ConfigReadResult readDiscConfig(const QString& discFolder);

// Its [LING] value; empty when it has none or could not be read (the window
// says that later, in the language chosen without it).
QString discLanguage(const ConfigReadResult& disc);
