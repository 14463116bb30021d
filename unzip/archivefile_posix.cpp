/*
 * Opens an archive file on POSIX systems, first checking it with stat and then opening it
 * read-only. The object it returns owns the descriptor and closes it when destroyed. Reads go
 * through pread, which takes the offset in each call and leaves the descriptor's file position
 * alone, so readAt calls from several threads do not disturb one another. The size is the one stat
 * reported before the open.
 */
#include "archivefile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace unz {

namespace {

class PosixArchiveFile final : public ArchiveFile {
public:
    PosixArchiveFile(int fd, std::uint64_t size)
        : m_fd(fd)
        , m_size(size) {}
    PosixArchiveFile(const PosixArchiveFile&) = delete;
    PosixArchiveFile& operator=(const PosixArchiveFile&) = delete;
    ~PosixArchiveFile() override { ::close(m_fd); }

    std::uint64_t size() const override { return m_size; }

    // pread may return fewer bytes than asked for, so the loop moves the buffer and the offset on
    // until nothing is left. An interrupted call is retried. A return of 0 means the file ended
    // first: reading 100 bytes at offset 950 of a 1000-byte file gets 50 bytes, then 0, and
    // returns false.
    bool readAt(std::uint64_t offset, void* data, std::size_t length) const override {
        auto* to = static_cast<char*>(data);
        while (length > 0) {
            const ssize_t n = ::pread(m_fd, to, length, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            to += n;
            offset += static_cast<std::uint64_t>(n);
            length -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size;
};

} // namespace

std::unique_ptr<ArchiveFile> openArchiveFile(const std::string& path,
                                             ArchiveFile::Failure& failure) {
    struct stat st {};
    // Any stat failure is reported as Missing, not only a file that does not exist.
    if (::stat(path.c_str(), &st) != 0) {
        failure = ArchiveFile::Failure::Missing;
        return nullptr;
    }
    // An empty regular file is refused too, so every file that opens has a size above zero.
    if (!S_ISREG(st.st_mode) || st.st_size <= 0) {
        failure = ArchiveFile::Failure::NotAFile;
        return nullptr;
    }
    // O_CLOEXEC keeps the descriptor from being inherited by programs started with exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failure = ArchiveFile::Failure::Unreadable;
        return nullptr;
    }
    failure = ArchiveFile::Failure::None;
    return std::make_unique<PosixArchiveFile>(fd, static_cast<std::uint64_t>(st.st_size));
}

} // namespace unz
