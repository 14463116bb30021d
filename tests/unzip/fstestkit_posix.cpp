/*
 * Implements the file-system test helpers with descriptor-relative POSIX calls. Each public helper
 * opens the starting folder with openFolder and then goes down through openat on the parent's
 * handle, so no full path is ever built and trees deeper than the path limit can still be counted,
 * read and removed. removeEntriesOf and removeTreeAt call each other, and each takes over the
 * descriptor it is given and closes it. Links are opened with O_NOFOLLOW or examined with
 * AT_SYMLINK_NOFOLLOW, so they are counted or unlinked but never entered. FileSizeLimit lowers the
 * soft RLIMIT_FSIZE and ignores SIGXFSZ for its lifetime, then puts both back.
 */
#include "fstestkit.h"

#include <QFile>

#include <csignal>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fstest {

namespace {

void removeTreeAt(int parent, const char* name);

// Removes everything in the folder open as fd, and closes fd.
void removeEntriesOf(int fd) {
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    // Names are collected first and removed only after the listing is finished, so the directory
    // stream is never read while its own entries are being unlinked.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string n = entry->d_name;
        if (n != "." && n != "..") {
            names.push_back(n);
        }
    }
    for (const std::string& n : names) {
        // dirfd(listing) stays valid until closedir, so each child is opened relative to this
        // folder, and the recursive call closes its own descriptor.
        removeTreeAt(::dirfd(listing), n.c_str());
    }
    ::closedir(listing);
}

// Each level is entered by its handle, so no path grows too long.
void removeTreeAt(int parent, const char* name) {
    // With O_NOFOLLOW a link fails to open as a folder, just as a plain file does, so both fall
    // through to a plain unlinkat and the link's target is never touched.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    // removeEntriesOf closes fd, so the folder is already empty and its handle released when
    // AT_REMOVEDIR runs.
    removeEntriesOf(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

int countFilesAt(int fd, int& links) {
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return 0;
    }
    int files = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string n = entry->d_name;
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW reports the link itself rather than its target. An entry that cannot
        // be examined is skipped, and entries that are neither link, file nor folder are not
        // counted.
        if (n == "." || n == ".." ||
            ::fstatat(::dirfd(listing), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            ++links;
        } else if (S_ISREG(st.st_mode)) {
            ++files;
        } else if (S_ISDIR(st.st_mode)) {
            // The sub-folder's descriptor goes to the recursive call, which closes it. A folder
            // that cannot be opened adds nothing.
            const int sub =
                ::openat(::dirfd(listing), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            if (sub >= 0) {
                files += countFilesAt(sub, links);
            }
        }
    }
    ::closedir(listing);
    return files;
}

int openFolder(const QString& dir) {
    return ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
}

} // namespace

int countFilesBelow(const QString& dir, int& links) {
    const int fd = openFolder(dir);
    // A folder that cannot be opened gives zero files and leaves links as it was.
    return fd >= 0 ? countFilesAt(fd, links) : 0;
}

void removeAllBelow(const QString& dir) {
    const int fd = openFolder(dir);
    if (fd >= 0) {
        removeEntriesOf(fd);
    }
}

void removeDeepTree(const QString& dir, const QByteArray& top) {
    const int fd = openFolder(dir);
    if (fd >= 0) {
        // removeTreeAt does not close the parent handle, so the handle from openFolder is closed
        // here.
        removeTreeAt(fd, top.constData());
        ::close(fd);
    }
}

QByteArray readBelow(const QString& dir, const QList<QByteArray>& parts) {
    int current = openFolder(dir);
    // Every part except the last is entered as a folder by handle, and each step closes the
    // previous handle. With parts {"a", "b", "f"} the loop opens a and then b, and f is opened as
    // the file. With a single part the loop does not run.
    for (qsizetype i = 0; current >= 0 && i + 1 < parts.size(); ++i) {
        const int next = ::openat(current, parts[i].constData(), O_RDONLY | O_DIRECTORY);
        ::close(current);
        current = next;
    }
    // An empty parts list gives an empty result, as does a folder missing anywhere along the way.
    if (current < 0 || parts.isEmpty()) {
        return {};
    }
    const int file = ::openat(current, parts.last().constData(), O_RDONLY);
    ::close(current);
    if (file < 0) {
        return {};
    }
    QByteArray content;
    char buffer[4096];
    // The loop stops when read returns 0 at end of file or -1 on error, so a read error keeps
    // whatever was read before it.
    for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, n);
    }
    ::close(file);
    return content;
}

bool makeSymbolicLink(const QString& target, const QString& link, QString& why) {
    if (QFile::link(target, link)) {
        return true;
    }
    why = QStringLiteral("cannot make a symbolic link here");
    return false;
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    struct rlimit old {};
    if (::getrlimit(RLIMIT_FSIZE, &old) != 0) {
        m_reason = QStringLiteral("getrlimit failed");
        return;
    }
    // The current soft limit is kept so the destructor can restore it, and the hard limit is
    // copied unchanged into small.
    m_old = static_cast<qint64>(old.rlim_cur);
    // Without the signal ignored, the write would end the test.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    // When setrlimit fails, m_limited stays false and the destructor leaves the limit alone.
    m_limited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!m_limited) {
        m_reason = QStringLiteral("setrlimit failed");
    }
}

FileSizeLimit::~FileSizeLimit() {
    struct rlimit old {};
    // The limits are read again and only the soft one is set back, so the hard limit stays as it
    // is now.
    if (m_limited && ::getrlimit(RLIMIT_FSIZE, &old) == 0) {
        old.rlim_cur = static_cast<rlim_t>(m_old);
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace fstest
