#pragma once

#include <configfile.h>

#include <QStringView>

// True when filter (without its outer blanks, in any letter case) occurs in
// the record's name, its description or one of its commands; an empty filter
// matches every record.
bool recordMatches(const AppEntry& record, QStringView filter);
