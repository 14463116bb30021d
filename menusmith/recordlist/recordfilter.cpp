/*
 * Tests whether a record's name, description or any of its six command fields holds the trimmed
 * filter, ignoring letter case: "  zip " matches "UNZIP".
 */
#include "recordfilter.h"

bool recordMatches(const AppEntry& record, QStringView filter) {
    const QStringView wanted = filter.trimmed();
    if (wanted.isEmpty())
        return true;
    for (const QString* text :
         {&record.name, &record.description, &record.installCommand, &record.extraCommand,
          &record.installCommandWindows, &record.installCommandLinux, &record.extraCommandWindows,
          &record.extraCommandLinux}) {
        if (text->contains(wanted, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
