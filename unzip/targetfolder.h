#pragma once

// The folder a pass extracts into, as the file system offers it. The engine
// names no path of its own below the root: it walks down by open folders,
// one name at a time and never through a link, so that nothing outside the
// root can be reached. Names and paths are UTF-8.
//
// One implementation per platform (targetfolder_posix.cpp), chosen by
// makeTargetFolder. createFile and the calls of a NewFile may come from
// several threads at once; every other call comes from the pass's thread.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace unz {

// A file-system call that failed: the system's own words, and the failures
// that the engine treats apart.
struct FsError {
    bool failed = false;
    bool diskFull = false;   // no room left on the file system
    bool notAFolder = false; // a link or a file stands where a folder was sought
    std::string text;
};

// An open folder below the root, or the root itself.
class Folder {
public:
    virtual ~Folder() = default;
};
using FolderRef = std::shared_ptr<const Folder>;

// What already stands where a member goes.
struct ExistingEntry {
    bool isFolder = false;
    std::time_t mtime = 0;
};

// How a new file is finished.
struct FileAttributes {
    std::time_t mtime = 0;
    // The member's mode as an archive made on Unix stores it.
    std::optional<std::uint32_t> unixMode;
    // All nine permission bits of unixMode, rather than only its execute bit.
    bool restorePermissions = false;
};

// A new file written beside its target under a name of its own; it takes the
// target's place only when committed. Removed when dropped uncommitted.
class NewFile {
public:
    virtual ~NewFile() = default;
    virtual FsError write(const char* data, std::size_t size) = 0;
    // Sets time and permissions and closes the file.
    virtual FsError finish(const FileAttributes& attributes) = 0;
    // Puts the finished file in the target's place, clearing a read-only
    // target first where the file system asks for that.
    virtual FsError commit() = 0;
};

class TargetFolder {
public:
    virtual ~TargetFolder() = default;

    // Creates the extraction folder and its parents where missing and opens
    // it; null on failure.
    virtual FolderRef openRoot(const std::string& path, FsError& error) = 0;
    // Bytes free for the user where the root lies; nothing when unknown.
    virtual std::optional<std::uint64_t> freeSpace() = 0;
    // Creates folder name in parent: true when made, false when it was there
    // already or could not be made (error tells).
    virtual bool createFolder(const Folder& parent, const std::string& name, FsError& error) = 0;
    // Opens folder name in parent, never through a link; null on failure.
    virtual FolderRef openFolder(const Folder& parent, const std::string& name, FsError& error) = 0;
    // What stands at name in folder, a link not followed; nothing when free.
    virtual std::optional<ExistingEntry> existing(const Folder& folder,
                                                  const std::string& name) = 0;
    // A new empty file in folder, to take leaf's place; null on failure.
    virtual std::unique_ptr<NewFile> createFile(const FolderRef& folder, const std::string& leaf,
                                                FsError& error) = 0;
    // For folders made by the pass, by their path below the root ("a/b"):
    // removes an empty one; sets one's modification time.
    virtual void removeFolder(const std::string& path) = 0;
    virtual void setFolderTime(const std::string& path, std::time_t mtime) = 0;

    // Why the file system cannot hold a file or folder of this name, or empty.
    virtual std::string nameRefusal(const std::string& name) const = 0;
    // The key under which the file system takes two paths for the same: the
    // first count parts of parts.
    virtual std::string collisionKey(const std::vector<std::string>& parts,
                                     std::size_t count) const = 0;
};

// The platform's target folder.
std::unique_ptr<TargetFolder> platformTargetFolder();

// The target folder of a pass: the platform's, or a test's stand-in.
std::unique_ptr<TargetFolder> makeTargetFolder();
using TargetFolderFactory = std::function<std::unique_ptr<TargetFolder>()>;
// Puts a stand-in in the platform's place for the passes that follow; an
// empty factory puts the platform's back. For tests.
void setTargetFolderFactory(TargetFolderFactory factory);

} // namespace unz
