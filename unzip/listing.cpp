// A listing pass: one call of UnzListEntry and one line per member.

#include "pass.h"

#include <cstdio>
#include <ctime>

namespace unz {

// Walks the selected members in archive order. Each one's modification time is converted to local
// calendar fields, passed to the listEntry callback when one is set, and then printed as one text
// line.
void Pass::listMembers() {
    for (const Member& m : m_members) {
        std::tm tm{};
        localtime_r(&m.mtime, &tm);
        // 'l' comes from the Unix link type that readMembers found, 'd' from a name isFolderName
        // accepts, and '-' from anything else.
        const char kind = m.isLink ? 'l' : (isFolderName(m.name) ? 'd' : '-');
        const std::int32_t factor = factorOf(m.compSize, m.size);
        const std::string method = methodName(m.method);
        if (m_cb != nullptr && m_cb->listEntry) {
            // tm_mon counts from zero and tm_year counts from 1900, hence the +1 and +1900 here
            // and in both printed formats.
            m_cb->listEntry(m.size, m.compSize, factor, tm.tm_mon + 1, tm.tm_mday,
                            tm.tm_year + 1900, tm.tm_hour, tm.tm_min, kind, m.name.c_str(),
                            method.c_str(), m.crc, m.encryption != ZIP_EM_NONE ? 1 : 0);
        }
        char line[160];
        if (m_opt.verbose != 0) {
            std::snprintf(line, sizeof line,
                          "%12llu  %-9s %12llu %4d%%  %04d-%02d-%02d %02d:%02d  %08x%s  ",
                          static_cast<unsigned long long>(m.size), method.c_str(),
                          static_cast<unsigned long long>(m.compSize), static_cast<int>(factor),
                          tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          static_cast<unsigned>(m.crc), m.encryption != ZIP_EM_NONE ? "*" : " ");
        } else {
            std::snprintf(line, sizeof line, "%12llu  %04d-%02d-%02d %02d:%02d   ",
                          static_cast<unsigned long long>(m.size), tm.tm_year + 1900, tm.tm_mon + 1,
                          tm.tm_mday, tm.tm_hour, tm.tm_min);
        }
        // The name goes after the fixed-width columns, through printableName. normalLine prints
        // nothing when quietLevel is above zero.
        normalLine(line + printableName(m.name));
    }
}

} // namespace unz
