/*
 * Reads and empties the kernel's page cache for single files with ordinary system calls.
 * residentBytes maps a file and asks mincore which of its pages are in memory; evict flushes the
 * file and then advises the kernel to drop its pages. unevictable rejects folders on memory-backed
 * file systems, where dropping pages would not force the next read to come from a medium;
 * readAheadKiB reads the read-ahead setting of the device a folder lies on. Descriptor closes the
 * file on every return path of each function.
 */
#include "pagecache.h"

#include <QFile>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <vector>

namespace pagecache {

namespace {

// An open file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(const QString& path)
        : m_fd(::open(QFile::encodeName(path), O_RDONLY)) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// A size of zero returns 0 before any mapping is tried; open, seek, map or mincore failures give
// -1.
qint64 residentBytes(const QString& path) {
    const Descriptor file(path);
    if (file.fd() < 0)
        return -1;
    const off_t size = ::lseek(file.fd(), 0, SEEK_END);
    if (size <= 0)
        return size == 0 ? 0 : -1;
    void* map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, file.fd(), 0);
    if (map == MAP_FAILED)
        return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> pages(size_t((size + page - 1) / page));
    qint64 resident = -1;
    if (::mincore(map, size_t(size), pages.data()) == 0) {
        resident = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            // Only the low bit of each mincore byte marks a page as resident. The last page counts
            // only the file's bytes in it: a 10,000-byte file with 4,096-byte pages adds 4,096 +
            // 4,096 + 1,808.
            if (pages[i] & 1)
                resident += qMin<qint64>(page, size - qint64(i) * page);
        }
    }
    ::munmap(map, size_t(size));
    return resident;
}

// fsync comes first because POSIX_FADV_DONTNEED leaves dirty pages in memory.
bool evict(const QString& path) {
    const Descriptor file(path);
    return file.fd() >= 0 && ::fsync(file.fd()) == 0 &&
           ::posix_fadvise(file.fd(), 0, 0, POSIX_FADV_DONTNEED) == 0;
}

QString unevictable(const QString& folder) {
    struct statfs about {};
    if (::statfs(QFile::encodeName(folder), &about) != 0)
        return QStringLiteral("%1 cannot be examined").arg(folder);
    if (about.f_type == TMPFS_MAGIC || about.f_type == RAMFS_MAGIC)
        return QStringLiteral("%1 lies in memory (tmpfs): name a folder on a disk with --work")
            .arg(folder);
    return {};
}

int readAheadKiB(const QString& folder) {
    struct stat about {};
    if (::stat(QFile::encodeName(folder), &about) != 0)
        return -1;
    // The major:minor device number of the folder's file system names its entry under
    // /sys/class/bdi; an entry that cannot be read or does not hold an integer gives -1.
    QFile setting(QStringLiteral("/sys/class/bdi/%1:%2/read_ahead_kb")
                      .arg(major(about.st_dev))
                      .arg(minor(about.st_dev)));
    bool ok = false;
    const int kib = setting.open(QIODevice::ReadOnly) ? setting.readAll().trimmed().toInt(&ok) : 0;
    return ok ? kib : -1;
}

} // namespace pagecache
