// The members of a pass: those the include and exclude lists select, with
// what the archive says of each, and the totals over them.

#include "pass.h"

#include <algorithm>

namespace unz {

namespace {

// Extended timestamp extra field: flags byte, then modification time (UTC).
constexpr zip_uint16_t kExtraTimestamp = 0x5455;
// The older Info-ZIP Unix extra field, as macOS's archiver writes it: access
// time, then modification time (UTC); user and group follow in local headers.
constexpr zip_uint16_t kExtraUnixTimes = 0x5855;
// The file type bits of a Unix mode, and the type of a symbolic link, as
// archives store them whatever the system reading them.
constexpr std::uint32_t kUnixTypeMask = 0170000;
constexpr std::uint32_t kUnixLink = 0120000;

// The modification time of the Info-ZIP extra fields, exact and in UTC
// where the DOS time that libzip reports has two-second steps in local time:
// the extended timestamp when there is one, else the older Unix field.
std::optional<std::time_t> unixTime(zip_t* za, zip_uint64_t index) {
    const auto le32 = [](const zip_uint8_t* p) {
        const std::uint32_t t = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
        return static_cast<std::time_t>(static_cast<std::int32_t>(t));
    };
    for (const zip_uint16_t id : {kExtraTimestamp, kExtraUnixTimes}) {
        for (const zip_flags_t where : {ZIP_FL_CENTRAL, ZIP_FL_LOCAL}) {
            zip_uint16_t length = 0;
            const zip_uint8_t* data =
                zip_file_extra_field_get_by_id(za, index, id, 0, &length, where);
            if (data == nullptr) {
                continue;
            }
            if (id == kExtraTimestamp && length >= 5 && (data[0] & 1) != 0) {
                return le32(data + 1);
            }
            if (id == kExtraUnixTimes && length >= 8) {
                return le32(data + 4);
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool Pass::selected(std::string_view name, std::int32_t includeCount,
                    const UnzNameList* includeList, std::int32_t excludeCount,
                    const UnzNameList* excludeList) const {
    const bool ignoreCase = m_opt.caseInsensitive != 0;
    if (includeCount > 0 && includeList != nullptr) {
        bool any = false;
        for (std::int32_t i = 0; i < includeCount && !any; ++i) {
            const char* pattern = includeList->names[i];
            any = pattern != nullptr && wildcardMatch(pattern, name, ignoreCase);
        }
        if (!any) {
            return false;
        }
    }
    if (excludeList != nullptr) {
        for (std::int32_t i = 0; i < excludeCount; ++i) {
            const char* pattern = excludeList->names[i];
            if (pattern != nullptr && wildcardMatch(pattern, name, ignoreCase)) {
                return false;
            }
        }
    }
    return true;
}

bool Pass::readMembers(zip_t* za, std::int32_t includeCount, const UnzNameList* includeList,
                       std::int32_t excludeCount, const UnzNameList* excludeList) {
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0) {
        return false;
    }
    m_members.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            (st.valid & ZIP_STAT_NAME) == 0) {
            return false;
        }
        Member m;
        m.index = static_cast<zip_uint64_t>(i);
        m.name = st.name;
        if (!selected(m.name, includeCount, includeList, excludeCount, excludeList)) {
            continue;
        }
        m.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        m.compSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        m.mtime = (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
        m.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        m.method = (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : ZIP_CM_STORE;
        m.encryption = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) ? st.encryption_method : 0;

        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, m.index, 0, &opsys, &attributes) == 0 &&
            (opsys == ZIP_OPSYS_UNIX || opsys == ZIP_OPSYS_OS_X)) {
            const std::uint32_t mode = attributes >> 16;
            m.hasUnixMode = mode != 0;
            m.unixMode = mode;
            m.isLink = (mode & kUnixTypeMask) == kUnixLink;
        }
        if (const std::optional<std::time_t> t = unixTime(za, m.index)) {
            m.mtime = *t;
        }
        m_members.push_back(std::move(m));
    }
    return true;
}

void Pass::writeTotals(zip_t* za) {
    if (m_cb == nullptr) {
        return;
    }
    std::uint64_t comp = 0;
    std::uint64_t size = 0;
    for (const Member& m : m_members) {
        comp = addSizes(comp, m.compSize);
        size = addSizes(size, m.size);
    }
    m_cb->totalSizeComp = comp;
    m_cb->totalSize = size;
    m_cb->compressionFactor = factorOf(comp, size);
    m_cb->numMembers = m_members.size();
    int length = 0;
    m_cb->commentLength = 0;
    if (za != nullptr && zip_get_archive_comment(za, &length, ZIP_FL_ENC_RAW) != nullptr) {
        m_cb->commentLength = static_cast<std::uint16_t>(std::clamp(length, 0, 0xffff));
    }
}

} // namespace unz
