// The extraction folder on Windows. Windows opens by path, not below an open
// folder, so every folder the pass walks through is held open from the root
// down, without sharing the right to delete or rename it: no part of a path
// the pass has opened can be swapped for a link while the pass runs. Folders
// and files are opened without following reparse points (links, junctions),
// and one met on the way is refused as a link is elsewhere. Paths take the
// "\\?\" form, so that long paths work and names are taken as they are.

#include "targetfolder.h"

#include "unzpaths.h"
#include "win32path.h"

#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <random>

namespace unz {

namespace {

using win32::failure;

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : m_handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (m_handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(m_handle);
        }
        m_handle = handle;
    }

private:
    HANDLE m_handle;
};

// Seconds since 1970 as Windows counts time: 100 ns steps since 1601.
FILETIME fileTimeOf(std::time_t time) {
    constexpr std::int64_t kEpochDifference = 11644473600LL;
    const std::int64_t seconds = std::max<std::int64_t>(0, time + kEpochDifference);
    const auto ticks = static_cast<std::uint64_t>(seconds) * 10000000ULL;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

std::time_t timeOf(const FILETIME& time) {
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return static_cast<std::time_t>(ticks / 10000000ULL) - 11644473600LL;
}

class Win32Folder final : public Folder {
public:
    Win32Folder(HANDLE handle, std::wstring path, std::string key)
        : m_handle(handle)
        , m_path(std::move(path))
        , m_key(std::move(key)) {}
    HANDLE handle() const { return m_handle.get(); }
    const std::wstring& path() const { return m_path; }
    // The collision key of its path below the root ("" for the root).
    const std::string& key() const { return m_key; }
    std::wstring child(const std::wstring& name) const { return m_path + L'\\' + name; }

private:
    Handle m_handle;
    std::wstring m_path;
    std::string m_key;
};

const Win32Folder& win32Folder(const Folder& folder) {
    return static_cast<const Win32Folder&>(folder);
}

std::wstring wideName(const std::string& name) {
    std::wstring wide;
    win32::toWide(name, wide);
    return wide;
}

// The rights a folder is held open with: enough to walk into it, to set its
// time and to remove it, and no sharing of the right to delete or rename it.
constexpr DWORD kFolderAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES |
                                FILE_WRITE_ATTRIBUTES | DELETE | SYNCHRONIZE;
constexpr DWORD kFolderSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Opens the folder at path without following a reparse point; a reparse
// point or a file there is refused as not a folder.
HANDLE openFolderAt(const std::wstring& path, DWORD access, DWORD sharing, FsError& error) {
    const HANDLE handle =
        ::CreateFileW(path.c_str(), access, sharing, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = failure(::GetLastError());
        return handle;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(handle);
        error = failure(ERROR_DIRECTORY);
        error.notAFolder = true;
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// Writes all of data.
FsError writeAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr)) {
            return failure(::GetLastError());
        }
        if (written == 0) {
            return failure(ERROR_DISK_FULL);
        }
        data += written;
        size -= written;
    }
    return {};
}

class Win32NewFile final : public NewFile {
public:
    Win32NewFile(FolderRef folder, HANDLE file, std::wstring tempPath, std::wstring targetPath)
        : m_folder(std::move(folder))
        , m_out(file)
        , m_tempPath(std::move(tempPath))
        , m_targetPath(std::move(targetPath)) {}
    Win32NewFile(const Win32NewFile&) = delete;
    Win32NewFile& operator=(const Win32NewFile&) = delete;
    ~Win32NewFile() override {
        m_out.reset();
        if (!m_committed) {
            ::DeleteFileW(m_tempPath.c_str());
        }
    }

    FsError write(const char* data, std::size_t size) override {
        return writeAll(m_out.get(), data, size);
    }

    // Windows keeps no execute bit and no Unix permissions: only the time.
    FsError finish(const FileAttributes& attributes) override {
        const FILETIME written = fileTimeOf(attributes.mtime);
        ::SetFileTime(m_out.get(), nullptr, nullptr, &written);
        // The handle is gone whatever CloseHandle says.
        return ::CloseHandle(m_out.release()) ? FsError{} : failure(::GetLastError());
    }

    FsError commit() override {
        // A read-only target cannot be replaced; it is made writable first and
        // made read-only again when the replacement fails.
        const DWORD attributes = ::GetFileAttributesW(m_targetPath.c_str());
        const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES &&
                              (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
                              (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        if (readOnly) {
            ::SetFileAttributesW(m_targetPath.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        }
        if (!::MoveFileExW(m_tempPath.c_str(), m_targetPath.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const DWORD error = ::GetLastError();
            if (readOnly) {
                ::SetFileAttributesW(m_targetPath.c_str(), attributes);
            }
            return failure(error);
        }
        m_committed = true;
        return {};
    }

private:
    FolderRef m_folder; // kept open while the file is
    Handle m_out;
    std::wstring m_tempPath;
    std::wstring m_targetPath;
    bool m_committed = false;
};

class Win32TargetFolder final : public TargetFolder {
public:
    FolderRef openRoot(const std::string& path, FsError& error) override {
        const std::wstring full = win32::extendedPath(path);
        if (full.empty()) {
            error = failure(ERROR_INVALID_NAME);
            return nullptr;
        }
        createParents(full);
        // The root is the folder the user chose: a link to it is followed,
        // and its final path is where the pass works.
        Handle root(::CreateFileW(
            full.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
            kFolderSharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!root) {
            error = failure(::GetLastError());
            return nullptr;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(root.get(), &info) ||
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            error = failure(ERROR_DIRECTORY);
            return nullptr;
        }
        std::wstring finalPath(32768, L'\0');
        const DWORD length = ::GetFinalPathNameByHandleW(root.get(), finalPath.data(), 32768,
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        finalPath = length > 0 && length < 32768 ? finalPath.substr(0, length) : full;
        while (finalPath.size() > 7 && finalPath.back() == L'\\') {
            finalPath.pop_back();
        }
        m_root = std::make_shared<Win32Folder>(root.release(), finalPath, std::string());
        return m_root;
    }

    std::optional<std::uint64_t> freeSpace() override {
        ULARGE_INTEGER available{};
        if (!::GetDiskFreeSpaceExW((m_root->path() + L'\\').c_str(), &available, nullptr,
                                   nullptr)) {
            return std::nullopt;
        }
        return available.QuadPart;
    }

    bool createFolder(const Folder& parent, const std::string& name, FsError& error) override {
        if (::CreateDirectoryW(win32Folder(parent).child(wideName(name)).c_str(), nullptr)) {
            return true;
        }
        const DWORD code = ::GetLastError();
        if (code != ERROR_ALREADY_EXISTS) {
            error = failure(code);
        }
        return false;
    }

    FolderRef openFolder(const Folder& parent, const std::string& name, FsError& error) override {
        const Win32Folder& from = win32Folder(parent);
        // One handle per folder: a second one could not share the first's
        // rights. The same folder is found by any letter case.
        const std::string key = from.key() + upperCase(name) + '/';
        const std::lock_guard lock(m_openMutex);
        if (const auto it = m_open.find(key); it != m_open.end()) {
            if (std::shared_ptr<Win32Folder> open = it->second.lock()) {
                return open;
            }
        }
        const std::wstring path = from.child(wideName(name));
        const HANDLE handle = openFolderAt(path, kFolderAccess, kFolderSharing, error);
        if (handle == INVALID_HANDLE_VALUE) {
            return nullptr;
        }
        auto folder = std::make_shared<Win32Folder>(handle, path, key);
        m_open[key] = folder;
        return folder;
    }

    std::optional<ExistingEntry> existing(const Folder& folder, const std::string& name) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!::GetFileAttributesExW(win32Folder(folder).child(wideName(name)).c_str(),
                                    GetFileExInfoStandard, &data)) {
            return std::nullopt;
        }
        // A reparse point (a link or junction) is no folder of the pass.
        const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                              (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        return ExistingEntry{isFolder, timeOf(data.ftLastWriteTime)};
    }

    std::unique_ptr<NewFile> createFile(const FolderRef& folder, const std::string& leaf,
                                        FsError& error) override {
        const Win32Folder& in = win32Folder(*folder);
        const std::wstring wideLeaf = wideName(leaf);
        DWORD code = ERROR_FILE_EXISTS;
        for (unsigned attempt = 0; attempt < 100 && code == ERROR_FILE_EXISTS; ++attempt) {
            const std::wstring suffix = L".unz" + std::to_wstring(::GetCurrentProcessId()) + L'-' +
                                        std::to_wstring(m_tempSeed + m_tempCounter++);
            const std::wstring tempPath = in.child(L'.' + wideLeaf.substr(0, 200) + suffix);
            const HANDLE file =
                ::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                return std::make_unique<Win32NewFile>(folder, file, tempPath, in.child(wideLeaf));
            }
            code = ::GetLastError();
        }
        error = failure(code);
        return nullptr;
    }

    // A folder that the pass still holds open is removed when its last handle
    // closes; one it no longer holds, at once. Either only when empty.
    void removeFolder(const std::string& path) override {
        if (const std::shared_ptr<Win32Folder> open = openFolderFor(path)) {
            FILE_DISPOSITION_INFO remove{TRUE};
            ::SetFileInformationByHandle(open->handle(), FileDispositionInfo, &remove,
                                         sizeof remove);
            return;
        }
        ::RemoveDirectoryW(pathBelowRoot(path).c_str());
    }

    void setFolderTime(const std::string& path, std::time_t mtime) override {
        const FILETIME written = fileTimeOf(mtime);
        if (const std::shared_ptr<Win32Folder> open = openFolderFor(path)) {
            ::SetFileTime(open->handle(), nullptr, nullptr, &written);
            return;
        }
        FsError error;
        Handle folder(openFolderAt(pathBelowRoot(path), FILE_WRITE_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, error));
        if (folder) {
            ::SetFileTime(folder.get(), nullptr, nullptr, &written);
        }
    }

    std::string nameRefusal(const std::string& name) const override {
        std::wstring wide;
        if (!win32::toWide(name, wide)) {
            return "name is not valid UTF-8";
        }
        return windowsNameRefusal(name);
    }

    // Windows compares names as its file systems do: each character in upper
    // case by the system's own table, whatever the user's language.
    std::string collisionKey(const std::vector<std::string>& parts,
                             std::size_t count) const override {
        std::string key;
        for (std::size_t i = 0; i < count; ++i) {
            key += upperCase(parts[i]);
            key += '/';
        }
        return key;
    }

private:
    static std::string upperCase(const std::string& name) {
        std::wstring wide;
        if (!win32::toWide(name, wide) || wide.empty()) {
            return name;
        }
        std::wstring upper(wide.size(), L'\0');
        const int length = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.c_str(),
                                           static_cast<int>(wide.size()), upper.data(),
                                           static_cast<int>(upper.size()), nullptr, nullptr, 0);
        return length > 0 ? win32::toUtf8(upper.substr(0, static_cast<std::size_t>(length))) : name;
    }

    std::shared_ptr<Win32Folder> openFolderFor(const std::string& path) {
        std::string key;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            key += upperCase(path.substr(start, end - start)) + '/';
            start = end + 1;
        }
        const std::lock_guard lock(m_openMutex);
        const auto it = m_open.find(key);
        return it != m_open.end() ? it->second.lock() : nullptr;
    }

    std::wstring pathBelowRoot(const std::string& path) const {
        std::wstring wide = wideName(path);
        for (wchar_t& c : wide) {
            if (c == L'/') {
                c = L'\\';
            }
        }
        return m_root->child(wide);
    }

    // Makes the folders of path that are missing, from the top down.
    static void createParents(const std::wstring& path) {
        // Past "\\?\C:\" or "\\?\UNC\server\share\".
        std::size_t start = 4;
        if (path.compare(4, 4, L"UNC\\") == 0) {
            start = path.find(L'\\', path.find(L'\\', 8) + 1);
        } else {
            start = path.find(L'\\', 4);
        }
        while (start != std::wstring::npos && start < path.size()) {
            const std::size_t end = path.find(L'\\', start + 1);
            ::CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
            start = end;
        }
    }

    std::shared_ptr<Win32Folder> m_root;
    std::mutex m_openMutex;
    std::map<std::string, std::weak_ptr<Win32Folder>> m_open;
    const unsigned m_tempSeed = std::random_device{}() % 1000000u;
    std::atomic<unsigned> m_tempCounter{0};
};

} // namespace

std::unique_ptr<TargetFolder> platformTargetFolder() {
    return std::make_unique<Win32TargetFolder>();
}

} // namespace unz
