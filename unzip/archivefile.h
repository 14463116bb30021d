#pragma once

// The archive file, read at any offset. One implementation per platform
// (archivefile_posix.cpp).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace unz {

class ArchiveFile {
public:
    // Why an archive file could not be opened.
    enum class Failure {
        None,
        Missing,    // there is no such file
        NotAFile,   // a folder or another kind of entry, or an empty file
        Unreadable, // it exists but cannot be opened for reading
    };

    virtual ~ArchiveFile() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly length bytes at offset; false when the file is shorter
    // or cannot be read. May be called from several threads at once.
    virtual bool readAt(std::uint64_t offset, void* data, std::size_t length) const = 0;
};

// The archive at path (UTF-8), open for reading; null with failure set when
// it cannot be read.
std::unique_ptr<ArchiveFile> openArchiveFile(const std::string& path,
                                             ArchiveFile::Failure& failure);

} // namespace unz
