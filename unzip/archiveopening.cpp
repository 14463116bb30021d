// Opening the archive of a pass: read into memory for an extraction, through
// the archive file otherwise; behind the prefix of a self-extracting
// archive; through a rebuilt directory when libzip refuses a damaged one.

#include "pass.h"

#include "unzspliced.h"

#include <cstring>
#include <mutex>

namespace unz {

namespace {

// Archives up to this size are read into memory for an extraction pass.
constexpr std::uint64_t kInMemoryArchiveLimit = std::uint64_t{64} << 20;

} // namespace

ZipPtr Pass::openArchive(std::optional<CentralDirectory>& directory, std::int32_t& result) {
    const std::string shownArchive = printableName(m_opt.zipFileName);
    ArchiveFile::Failure failure = ArchiveFile::Failure::None;
    m_archive = openArchiveFile(m_opt.zipFileName, failure);
    if (failure == ArchiveFile::Failure::Missing) {
        problemLine("      error: " + shownArchive, "archive not found");
        result = UnzArchiveMissing;
        return nullptr;
    }
    int error = 0;
    ZipPtr za;
    if (m_archive) {
        m_archiveSize = m_archive->size();
        // An extraction pass reads the whole archive anyway; read in one go,
        // libzip's many small reads and seeks become memory accesses.
        if (m_opt.listOnly == 0 && m_archiveSize <= kInMemoryArchiveLimit) {
            m_archiveData =
                std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(m_archiveSize));
            if (!m_archive->readAt(0, m_archiveData.get(),
                                   static_cast<std::size_t>(m_archiveSize))) {
                m_archiveData.reset();
            }
        }
        za = openBehindPrefix(error);
        if (!za && (error == ZIP_ER_INCONS || error == ZIP_ER_NOZIP)) {
            directory = readDirectory();
            if (directory && directory->prefix > 0 && directory->prefix < m_archiveSize) {
                za = openPrefixed(*directory, error);
            }
        }
    }
    if (!za && error == ZIP_ER_INCONS && directory) {
        // One bad entry makes libzip refuse the whole archive; the others
        // are read through a directory of the entries that can be trusted.
        za = openTrusted(*directory, error);
        m_spliced = true;
        if (!za) {
            problemLine("      error: " + shownArchive, "damaged zip archive");
            result = UnzDamaged;
            return nullptr;
        }
    }
    if (!za) {
        const bool unreadable = failure == ArchiveFile::Failure::Unreadable ||
                                error == ZIP_ER_OPEN || error == ZIP_ER_READ;
        problemLine("      error: " + shownArchive,
                    unreadable ? "archive cannot be opened" : "not a zip archive");
        result = unreadable ? UnzArchiveMissing : UnzNotAZip;
    }
    return za;
}

std::optional<CentralDirectory> Pass::readDirectory() {
    return readCentralDirectory(reader(), m_archiveSize - m_prefix);
}

ReadAt Pass::reader() const {
    if (m_archiveData) {
        return [data = m_archiveData.get() + m_prefix, size = m_archiveSize - m_prefix](
                   std::uint64_t offset, void* out, std::size_t length) {
            if (offset > size || length > size - offset) {
                return false;
            }
            std::memcpy(out, data + offset, length);
            return true;
        };
    }
    return [file = m_archive.get(), prefix = m_prefix](std::uint64_t offset, void* out,
                                                       std::size_t length) {
        return file->readAt(prefix + offset, out, length);
    };
}

ZipPtr Pass::openBehindPrefix(int& error) const {
    return m_archiveData
               ? openInMemory(m_archiveData.get() + m_prefix, m_archiveSize - m_prefix, error)
               : ZipPtr(openSpliced(reader(), m_archiveSize - m_prefix, {}, error));
}

ZipPtr Pass::openPrefixed(const CentralDirectory& directory, int& error) {
    m_damaged = true;
    m_prefix = directory.prefix;
    problemLine("    damaged: " + printableName(m_opt.zipFileName),
                std::to_string(m_prefix) + " bytes before the archive's first entry");
    return openBehindPrefix(error);
}

ZipPtr Pass::openTrusted(const CentralDirectory& directory, int& error) {
    m_damaged = true;
    if (directory.declaredCount != directory.entries.size()) {
        problemLine("    damaged: " + printableName(m_opt.zipFileName),
                    "the end record declares " + std::to_string(directory.declaredCount) +
                        " entries, the directory holds " +
                        std::to_string(directory.entries.size()));
    }
    std::vector<CentralEntry> kept;
    for (const CentralEntry& e : directory.entries) {
        const std::string fault = entryFault(e);
        if (fault.empty()) {
            kept.push_back(e);
        } else {
            problemLine("    damaged: " + printableName(e.name), fault);
            m_failed = true;
        }
    }
    if (directory.offset > m_archiveSize - m_prefix) {
        return nullptr;
    }
    return ZipPtr(
        openSpliced(reader(), directory.offset, rebuiltDirectory(directory, kept), error));
}

ZipPtr Pass::reopen() const {
    // One at a time: libzip converts each entry's time with mktime, whose
    // time zone state thread checkers do not see guarded.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    int error = 0;
    return openBehindPrefix(error);
}

} // namespace unz
