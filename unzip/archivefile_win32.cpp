/*
 * Opens an archive file on Windows: the UTF-8 path becomes an extended wide path, its attributes
 * are checked, and the file is opened for reading with a hint that access is random. The size is
 * then taken again from the open handle, and the object that owns the handle closes it when
 * destroyed. Each readAt passes its offset in an OVERLAPPED structure instead of moving the
 * handle's file position, and reads in pieces small enough for ReadFile's 32-bit count until the
 * requested length is filled.
 */
#include "archivefile.h"

#include "win32path.h"

#include <windows.h>

#include <algorithm>

namespace unz {

namespace {

class Win32ArchiveFile final : public ArchiveFile {
public:
    Win32ArchiveFile(HANDLE file, std::uint64_t size)
        : m_file(file)
        , m_size(size) {}
    Win32ArchiveFile(const Win32ArchiveFile&) = delete;
    Win32ArchiveFile& operator=(const Win32ArchiveFile&) = delete;
    ~Win32ArchiveFile() override { ::CloseHandle(m_file); }

    std::uint64_t size() const override { return m_size; }

    // Each read names its offset, so that reads from several threads do not
    // depend on a shared file position.
    bool readAt(std::uint64_t offset, void* data, std::size_t length) const override {
        auto* to = static_cast<char*>(data);
        while (length > 0) {
            OVERLAPPED at{};
            // The 64-bit offset is split into halves: offset 0x100000010 gives Offset 0x10 and
            // OffsetHigh 1.
            at.Offset = static_cast<DWORD>(offset);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            // ReadFile takes a DWORD count, so each call asks for at most 2^30 bytes; a 3 GiB
            // request takes three calls. A read of 0 bytes means the file ended before length was
            // reached.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30));
            DWORD read = 0;
            if (!::ReadFile(m_file, to, chunk, &read, &at) || read == 0) {
                return false;
            }
            to += read;
            offset += read;
            length -= read;
        }
        return true;
    }

private:
    HANDLE m_file;
    std::uint64_t m_size;
};

} // namespace

std::unique_ptr<ArchiveFile> openArchiveFile(const std::string& path,
                                             ArchiveFile::Failure& failure) {
    const std::wstring wide = win32::extendedPath(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A path that cannot be converted comes back empty, and it is reported as Missing just like
    // any attribute lookup that fails.
    if (wide.empty() || !::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
        failure = ArchiveFile::Failure::Missing;
        return nullptr;
    }
    const std::uint64_t size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    // Folders and empty files are refused, so a file that opens always has a size above zero.
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || size == 0) {
        failure = ArchiveFile::Failure::NotAFile;
        return nullptr;
    }
    // FILE_SHARE_READ lets others read the file while it is open, but any attempt to open it for
    // writing or deletion fails.
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure = ArchiveFile::Failure::Unreadable;
        return nullptr;
    }
    // The size of what was opened, not of what the name showed before.
    LARGE_INTEGER opened{};
    // The handle is closed before returning, so a refused file is not left open.
    if (!::GetFileSizeEx(file, &opened) || opened.QuadPart <= 0) {
        ::CloseHandle(file);
        failure = ArchiveFile::Failure::NotAFile;
        return nullptr;
    }
    failure = ArchiveFile::Failure::None;
    return std::make_unique<Win32ArchiveFile>(file, static_cast<std::uint64_t>(opened.QuadPart));
}

} // namespace unz
