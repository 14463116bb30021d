#pragma once

#include "configfile.h"

#include <QList>
#include <QStringList>

// The applications of a disc that gathers many, as a school's software stick
// or a driver disc does: installers, drivers, documents and course material,
// named and described in several languages, some with accents (all within
// Windows-1252). Application i installs with "setup<i>.sh", lies in the
// folder "apps\app<i>\" and, when categories are given, in categories[i %
// their count]. The same count gives the same applications.
QList<AppEntry> manyApps(int count, const QStringList& categories = {});

// Ten category names for them.
QStringList manyAppCategories();
