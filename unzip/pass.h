#pragma once

// One call of Wiz_SingleEntryUnzip. Its parts live in files by role:
// pass.cpp (the call from start to end, its lines, its result),
// archiveopening.cpp (the archive, also when damaged or behind a prefix),
// members.cpp (the members the lists select, and the totals),
// listing.cpp, extraction.cpp (members one by one, and the steps that every
// file member goes through), parallelextraction.cpp (plain files inflated on
// worker threads), memberdata.cpp (a member's data into a file or the output).

#include "unzengine.h"

#include "archivefile.h"
#include "targetfolder.h"
#include "unzcentral.h"
#include "unzpaths.h"
#include "zipsupport.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace unz {

class WorkerPool;
struct MemberJob;

// Members are inflated and written in pieces of this size.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;

struct Member {
    zip_uint64_t index = 0;
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compSize = 0;
    std::time_t mtime = 0;
    std::uint32_t crc = 0;
    zip_uint16_t method = ZIP_CM_STORE;
    zip_uint16_t encryption = ZIP_EM_NONE;
    bool isLink = false;
    bool hasUnixMode = false;
    std::uint32_t unixMode = 0;
};

inline bool isFolderName(const std::string& name) {
    return !name.empty() && name.back() == '/';
}

// How a member ended.
enum class Outcome { Done, Kept, Failed, Refused, DiskFull, Stopped };

// Where a member's data goes: a new file, the print callback, or nowhere.
struct CopySink {
    char* buffer = nullptr;     // kBufferSize bytes
    char* translated = nullptr; // kBufferSize bytes when line ends are translated
    NewFile* file = nullptr;
    std::function<void(std::string_view)> print; // set when the data is printed
    // Told the member's bytes so far after each piece; false stops.
    std::function<bool(std::uint64_t)> progress;
};

// Inflates the member into the sink; checks its size and CRC.
Outcome copyData(zip_file_t* zf, const Member& m, const CopySink& sink, std::string& reason);

class Pass {
public:
    Pass(const UnzOptions& options, UnzCallbacks* callbacks);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // The whole call. A fault of the engine itself (an exception, also one
    // thrown on a worker thread) ends it with UnzEngineFault.
    std::int32_t run(std::int32_t includeCount, const UnzNameList* includeList,
                     std::int32_t excludeCount, const UnzNameList* excludeList);

private:
    std::int32_t runUnguarded(std::int32_t includeCount, const UnzNameList* includeList,
                              std::int32_t excludeCount, const UnzNameList* excludeList);

    // Output (pass.cpp).
    void print(std::string_view text);
    void normalLine(std::string_view line, std::string_view end = {});
    void problemLine(std::string_view line, std::string_view reason);
    // The end of a file member's line, or its problem line when quiet.
    Outcome endLine(Outcome outcome, const std::string& shown, const std::string& why);
    // Tells the caller how far the pass has come; false when it asks to stop.
    bool progress(std::uint64_t bytesDone);
    // Counts a member's outcome; the pass's result when the pass ends there.
    std::optional<std::int32_t> account(const Member& m, Outcome outcome);
    bool serviceStops(const Member& m);

    // The archive (archiveopening.cpp): null, with its line printed and
    // result set, when it cannot be read. directory is set when the engine
    // read the stored directory itself.
    ZipPtr openArchive(std::optional<CentralDirectory>& directory, std::int32_t& result);
    // The stored directory, read by the engine itself.
    std::optional<CentralDirectory> readDirectory();
    // Reads the archive from its own start, behind any prefix.
    ReadAt reader() const;
    // The archive through a directory of its trustworthy entries only; the
    // others are reported.
    ZipPtr openTrusted(const CentralDirectory& directory, int& error);
    // The archive behind the prefix of a self-extracting archive, reported.
    ZipPtr openPrefixed(const CentralDirectory& directory, int& error);
    ZipPtr openBehindPrefix(int& error) const;
    // The archive opened again, for one worker.
    ZipPtr reopen() const;

    // Members (members.cpp).
    bool selected(std::string_view name, std::int32_t includeCount, const UnzNameList* includeList,
                  std::int32_t excludeCount, const UnzNameList* excludeList) const;
    bool readMembers(zip_t* za, std::int32_t includeCount, const UnzNameList* includeList,
                     std::int32_t excludeCount, const UnzNameList* excludeList);
    void writeTotals(zip_t* za);

    void listMembers(); // listing.cpp

    // Extraction (extraction.cpp).
    std::int32_t extractMembers(zip_t* za);
    // The members one by one on this thread.
    std::optional<std::int32_t> extractInTurn(zip_t* za);
    Outcome processMember(zip_t* za, const Member& m);
    Outcome processFolder(const Member& m, const std::vector<std::string>& parts);
    // Opens member data, asking for a password when it is encrypted.
    ZipFilePtr openMember(zip_t* za, const Member& m, std::string& reason);
    // Where a member goes below the root, or why it is refused (no parts).
    MemberPath targetPath(const Member& m) const;
    // The steps of every file member, one by one or on a worker:
    // what stands where it goes: nothing when the member is to be written,
    // otherwise its outcome, with its line printed;
    std::optional<Outcome> checkTarget(const Folder& folder, const Member& m,
                                       const std::vector<std::string>& parts,
                                       const std::string& shown);
    // its data into a new file beside the target, finished (file null when
    // the member failed);
    Outcome writeFile(ZipFilePtr zf, const Member& m, const FolderRef& folder,
                      const std::string& leaf, CopySink sink, std::unique_ptr<NewFile>& file,
                      std::string& reason) const;
    // the new file in the target's place.
    static Outcome commitFile(std::unique_ptr<NewFile>& file, std::string& reason);
    // The open folder below the root for the first count parts; creates the
    // folders that are missing (listed in made when given). Never follows a
    // symbolic link. Null on failure.
    FolderRef folderOf(const std::vector<std::string>& parts, std::size_t count,
                       std::string& reason, std::vector<std::string>* made = nullptr);
    std::string targetDisplay(const std::vector<std::string>& parts) const;

    // Plain files inflated on worker threads (parallelextraction.cpp).
    // How many workers to use; 0 when they would not help or cannot share
    // the archive.
    unsigned workerCount() const;
    std::optional<std::int32_t> extractWithWorkers(zip_t* za, unsigned workers);
    // Prepares member i; false when it must wait for the members before it
    // (a folder it needs is a file still to come).
    bool planJob(std::size_t i, MemberJob& job,
                 const std::unordered_map<std::string, std::size_t>& pendingFiles);
    void inflateJob(MemberJob& job, const Member& m, zip_t* za, const CopySink& sink);
    Outcome finishJob(MemberJob& job, const Member& m, WorkerPool& pool);

    const UnzOptions& m_opt;
    UnzCallbacks* m_cb;
    std::vector<Member> m_members;
    std::unique_ptr<ArchiveFile> m_archive;
    std::uint64_t m_archiveSize = 0;
    // The archive's bytes when it is read into memory; outlives the zip_t.
    std::unique_ptr<char[]> m_archiveData;
    // Bytes before the archive's own start, skipped by every read.
    std::uint64_t m_prefix = 0;
    // The archive was opened through a rebuilt directory.
    bool m_spliced = false;
    std::string m_rootPath;
    std::unique_ptr<TargetFolder> m_target;
    FolderRef m_root;
    // Open folders below the root by their path ("a/b/"), so that members
    // spread over many folders do not walk their path again each time.
    // Shared with the members being written into them.
    std::unordered_map<std::string, FolderRef> m_folders;
    bool m_keepAllExisting = false;
    std::optional<std::string> m_password;
    std::unique_ptr<char[]> m_buffer;
    std::unique_ptr<char[]> m_translated;
    struct FolderTime {
        std::string path;
        std::time_t mtime;
    };
    std::vector<FolderTime> m_folderTimes;
    bool m_failed = false;
    bool m_refused = false;
    bool m_damaged = false;
    // Progress: declared bytes of the members finished, of all selected
    // members, and the members written.
    std::uint64_t m_bytesDone = 0;
    std::uint64_t m_bytesTotal = 0;
    std::uint64_t m_membersWritten = 0;
    // Set when the pass ends early: workers leave their members.
    std::atomic<bool> m_abandon{false};
};

} // namespace unz
