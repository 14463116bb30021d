#include "targetfolder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace unz {

namespace {

// The text of an errno value; strerror itself may not be called from
// several threads at once.
std::string errorText(int err) {
    char text[256];
    return ::strerror_r(err, text, sizeof text);
}

FsError failure(int err) {
    FsError error;
    error.failed = true;
    error.diskFull = err == ENOSPC || err == EDQUOT || err == EFBIG;
    error.notAFolder = err == ELOOP || err == ENOTDIR;
    error.text = errorText(err);
    return error;
}

// Closes a file descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1)
        : m_fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd;
};

class PosixFolder final : public Folder {
public:
    explicit PosixFolder(int fd)
        : m_fd(fd) {}
    int fd() const { return m_fd.get(); }

private:
    Fd m_fd;
};

int fdOf(const Folder& folder) {
    return static_cast<const PosixFolder&>(folder).fd();
}

// Writes all of data; returns 0 or the errno of the failure.
int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

class PosixNewFile final : public NewFile {
public:
    PosixNewFile(FolderRef folder, int fd, std::string tempName, std::string leaf)
        : m_folder(std::move(folder))
        , m_out(fd)
        , m_tempName(std::move(tempName))
        , m_leaf(std::move(leaf)) {}
    PosixNewFile(const PosixNewFile&) = delete;
    PosixNewFile& operator=(const PosixNewFile&) = delete;
    ~PosixNewFile() override {
        m_out.reset();
        if (!m_committed) {
            ::unlinkat(fdOf(*m_folder), m_tempName.c_str(), 0);
        }
    }

    FsError write(const char* data, std::size_t size) override {
        const int err = writeAll(m_out.get(), data, size);
        return err == 0 ? FsError{} : failure(err);
    }

    FsError finish(const FileAttributes& attributes) override {
        const bool restoreMode = attributes.restorePermissions && attributes.unixMode;
        const bool addExecute = attributes.unixMode && (*attributes.unixMode & S_IXUSR) != 0;
        // A plain file keeps the permissions it was created with.
        struct stat created {};
        if ((restoreMode || addExecute) && ::fstat(m_out.get(), &created) == 0) {
            mode_t mode = created.st_mode & 0777;
            if (restoreMode) {
                mode = *attributes.unixMode & 0777;
            } else if (addExecute) {
                mode |= (mode & 0444) >> 2;
            }
            ::fchmod(m_out.get(), mode);
        }
        const struct timespec times[2] = {{0, UTIME_NOW}, {attributes.mtime, 0}};
        ::futimens(m_out.get(), times);
        return ::close(m_out.release()) == 0 ? FsError{} : failure(errno);
    }

    FsError commit() override {
        const int dirFd = fdOf(*m_folder);
        if (::renameat(dirFd, m_tempName.c_str(), dirFd, m_leaf.c_str()) != 0) {
            return failure(errno);
        }
        m_committed = true;
        return {};
    }

private:
    FolderRef m_folder; // kept open while the file is
    Fd m_out;
    std::string m_tempName;
    std::string m_leaf;
    bool m_committed = false;
};

class PosixTargetFolder final : public TargetFolder {
public:
    FolderRef openRoot(const std::string& path, FsError& error) override {
        std::error_code ec;
        const std::filesystem::path root = path.empty() ? "." : path;
        std::filesystem::create_directories(root, ec);
        const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = failure(errno);
            return nullptr;
        }
        m_root = std::make_shared<PosixFolder>(fd);
        return m_root;
    }

    std::optional<std::uint64_t> freeSpace() override {
        struct statvfs fs {};
        if (::fstatvfs(fdOf(*m_root), &fs) != 0) {
            return std::nullopt;
        }
        return std::uint64_t{fs.f_bavail} * fs.f_frsize;
    }

    bool createFolder(const Folder& parent, const std::string& name, FsError& error) override {
        if (::mkdirat(fdOf(parent), name.c_str(), 0777) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            error = failure(errno);
        }
        return false;
    }

    FolderRef openFolder(const Folder& parent, const std::string& name, FsError& error) override {
        const int fd =
            ::openat(fdOf(parent), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            error = failure(errno);
            return nullptr;
        }
        return std::make_shared<PosixFolder>(fd);
    }

    std::optional<ExistingEntry> existing(const Folder& folder, const std::string& name) override {
        struct stat st {};
        if (::fstatat(fdOf(folder), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            return std::nullopt;
        }
        return ExistingEntry{S_ISDIR(st.st_mode), st.st_mtime};
    }

    std::unique_ptr<NewFile> createFile(const FolderRef& folder, const std::string& leaf,
                                        FsError& error) override {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            char suffix[32];
            std::snprintf(suffix, sizeof suffix, ".unz%ld-%u", m_pid, m_tempSeed + m_tempCounter++);
            std::string tempName(1, '.');
            tempName.append(leaf, 0, 200);
            tempName.append(suffix);
            const int fd = ::openat(fdOf(*folder), tempName.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                return std::make_unique<PosixNewFile>(folder, fd, std::move(tempName), leaf);
            }
            if (errno != EEXIST) {
                break;
            }
        }
        error = failure(errno);
        return nullptr;
    }

    void removeFolder(const std::string& path) override {
        ::unlinkat(fdOf(*m_root), path.c_str(), AT_REMOVEDIR);
    }

    void setFolderTime(const std::string& path, std::time_t mtime) override {
        const struct timespec times[2] = {{0, UTIME_NOW}, {mtime, 0}};
        ::utimensat(fdOf(*m_root), path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }

    // Every name that the member rules let through can be held here.
    std::string nameRefusal(const std::string&) const override { return {}; }

    // Case is ignored (in ASCII), as on the disc file systems that ignore it.
    std::string collisionKey(const std::vector<std::string>& parts,
                             std::size_t count) const override {
        std::string key;
        for (std::size_t i = 0; i < count; ++i) {
            for (const char c : parts[i]) {
                key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            }
            key += '/';
        }
        return key;
    }

private:
    std::shared_ptr<PosixFolder> m_root;
    const unsigned m_tempSeed = std::random_device{}() % 1000000u;
    const long m_pid = static_cast<long>(::getpid());
    std::atomic<unsigned> m_tempCounter{0};
};

} // namespace

std::unique_ptr<TargetFolder> platformTargetFolder() {
    return std::make_unique<PosixTargetFolder>();
}

} // namespace unz
