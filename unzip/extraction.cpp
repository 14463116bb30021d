// An extraction or test pass: the members one by one on the caller's
// thread, and the steps that every file member goes through on either path:
// where it goes, what already stands there, its new file, and the commit.

#include "pass.h"

#include <algorithm>
#include <vector>

namespace unz {

namespace {

// Folders kept open at once during a pass.
constexpr std::size_t kMaxOpenFolders = 64;
// Size of the buffer that UnzPassword fills, including the closing NUL.
constexpr std::int32_t kPasswordBufferSize = 257;

// Only a full disk has its own outcome; every other file system failure becomes Failed.
Outcome failureOf(const FsError& error) {
    return error.diskFull ? Outcome::DiskFull : Outcome::Failed;
}

} // namespace

// On the to-file path the root folder is opened and free space is checked before any member is
// touched. Test and stdout passes skip both steps. The copy buffers are allocated once per pass
// and shared by every member. The result ranks a damaged archive above failed members, and failed
// members above refused ones.
std::int32_t Pass::extractMembers(zip_t* za) {
    const bool toFile = m_opt.testArchive == 0 && m_opt.writeToStdout == 0;
    if (toFile) {
        m_target = makeTargetFolder();
        FsError error;
        m_root = m_target->openRoot(m_rootPath, error);
        if (!m_root) {
            problemLine("      error: " + printableName(m_rootPath.empty() ? "." : m_rootPath),
                        "cannot open extraction folder: " + error.text);
            return UnzMemberFailed;
        }
        // Nothing starts when the declared contents cannot fit.
        std::uint64_t needed = 0;
        for (const Member& m : m_members) {
            if (!m.isLink && !isFolderName(m.name)) {
                needed = addSizes(needed, m.size);
            }
        }
        const std::optional<std::uint64_t> available = m_target->freeSpace();
        if (available && needed > *available) {
            problemLine("      error: not enough free space",
                        std::to_string(needed) + " bytes needed, " + std::to_string(*available) +
                            " available");
            return UnzDiskFull;
        }
    }
    // The second buffer exists only when line ends are translated; otherwise sink.translated is
    // null.
    m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    if (m_opt.translateLineEnds != 0) {
        m_translated = std::make_unique_for_overwrite<char[]>(kBufferSize);
    }
    // Unlike needed, this progress total includes links, since their data is read too. A false
    // return from the first progress call cancels before any member.
    for (const Member& m : m_members) {
        if (!isFolderName(m.name)) {
            m_bytesTotal = addSizes(m_bytesTotal, m.size);
        }
    }
    if (!progress(0)) {
        return UnzCancelled;
    }
    // With no workers the members run in turn on this thread. A returned value ends the pass at
    // once and skips setting folder times.
    const unsigned workers = workerCount();
    const std::optional<std::int32_t> end =
        workers == 0 ? extractInTurn(za) : extractWithWorkers(za, workers);
    if (end) {
        return *end;
    }
    // Folder times last, since writing their files changed them.
    for (auto it = m_folderTimes.rbegin(); it != m_folderTimes.rend(); ++it) {
        m_target->setFolderTime(it->path, it->mtime);
    }
    if (m_damaged) {
        return UnzDamaged;
    }
    return m_failed ? UnzMemberFailed : (m_refused ? UnzMemberRefused : UnzOk);
}

// Between members, serviceStops and a false return from progress both cancel; account turns a
// member's outcome into a value only when the pass must end.
std::optional<std::int32_t> Pass::extractInTurn(zip_t* za) {
    for (const Member& m : m_members) {
        if (serviceStops(m)) {
            return UnzCancelled;
        }
        if (const std::optional<std::int32_t> end = account(m, processMember(za, m))) {
            return end;
        }
        if (!progress(0)) {
            return UnzCancelled;
        }
    }
    return std::nullopt;
}

// A refusal from extractionPath is returned unchanged. Without recreateFolders a file keeps only
// its last part: "docs/a b.txt" with spaceToUnderscore becomes ["a_b.txt"]. Folder members keep
// every part. Names are checked only when a target exists, and the first part refused clears the
// whole path.
MemberPath Pass::targetPath(const Member& m) const {
    MemberPath path = extractionPath(m.name, m.isLink);
    if (!path.refusal.empty()) {
        return path;
    }
    if (m_opt.spaceToUnderscore != 0) {
        for (std::string& part : path.parts) {
            std::replace(part.begin(), part.end(), ' ', '_');
        }
    }
    if (m_opt.recreateFolders == 0 && !path.isFolder) {
        path.parts.erase(path.parts.begin(), path.parts.end() - 1);
    }
    for (const std::string& part : path.parts) {
        std::string refusal = m_target ? m_target->nameRefusal(part) : std::string();
        if (!refusal.empty()) {
            path.parts.clear();
            path.refusal = std::move(refusal);
            break;
        }
    }
    return path;
}

// Adds a slash only when one is missing: root "out/" with ["a","b"] gives "out/a/b"; an empty root
// gives "a/b".
std::string Pass::targetDisplay(const std::vector<std::string>& parts) const {
    std::string path = m_rootPath;
    for (const std::string& part : parts) {
        if (!path.empty() && path.back() != '/') {
            path += '/';
        }
        path += part;
    }
    return path;
}

// Returns the folder holding the first count parts, creating any that are missing; a count of 0 is
// the root. Results are cached under keys such as "a/b/".
FolderRef Pass::folderOf(const std::vector<std::string>& parts, std::size_t count,
                         std::string& reason, std::vector<std::string>* made) {
    if (count == 0) {
        return m_root;
    }
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        key += parts[i];
        key += '/';
    }
    if (const auto it = m_folders.find(key); it != m_folders.end()) {
        return it->second;
    }
    // When the cache reaches its limit it is emptied in full, and entries are not dropped one at a
    // time.
    if (m_folders.size() >= kMaxOpenFolders) {
        m_folders.clear();
    }
    // Start from the deepest folder already open on the way.
    FolderRef current = m_root;
    std::size_t first = 0;
    std::string prefix;
    // Stops short of the full key, which already missed. For a/b/c with "a/" cached, creation
    // starts at b (index 1).
    for (std::size_t i = 0; i + 1 < count; ++i) {
        prefix += parts[i];
        prefix += '/';
        if (const auto it = m_folders.find(prefix); it != m_folders.end()) {
            current = it->second;
            first = i + 1;
        }
    }
    for (std::size_t i = first; i < count; ++i) {
        const std::string shown = printableName(parts[i]);
        FsError error;
        // A create that returns false without error.failed is taken to mean the folder already
        // exists, and the code goes on to open it. Only folders created here are added to made, as
        // paths like "a/b".
        if (m_target->createFolder(*current, parts[i], error)) {
            if (made != nullptr) {
                std::string path;
                for (std::size_t k = 0; k <= i; ++k) {
                    path += (k == 0 ? "" : "/") + parts[k];
                }
                made->push_back(std::move(path));
            }
        } else if (error.failed) {
            reason = "cannot create folder " + shown + ": " + error.text;
            return nullptr;
        }
        FolderRef next = m_target->openFolder(*current, parts[i], error);
        if (!next) {
            reason = error.notAFolder ? "path goes through a link or a file: " + shown
                                      : "cannot open folder " + shown + ": " + error.text;
            return nullptr;
        }
        current = std::move(next);
    }
    // Only the full path is cached; the folders in between are opened again on a later miss.
    m_folders.emplace(std::move(key), current);
    return current;
}

// Unencrypted members open directly. An encryption method that is not supported is refused before
// anyone is asked for a password.
ZipFilePtr Pass::openMember(zip_t* za, const Member& m, std::string& reason) {
    if (m.encryption == ZIP_EM_NONE) {
        ZipFilePtr zf(zip_fopen_index(za, m.index, 0));
        if (!zf) {
            reason = zip_strerror(za);
        }
        return zf;
    }
    if (zip_encryption_method_supported(m.encryption, 0) == 0) {
        reason = "unsupported encryption";
        return nullptr;
    }
    // The last password that opened a member is tried first, so that an
    // archive with one password for all its members asks only once.
    if (m_password) {
        ZipFilePtr zf(zip_fopen_index_encrypted(za, m.index, 0, m_password->c_str()));
        if (zf) {
            return zf;
        }
    }
    if (m_cb == nullptr || !m_cb->password) {
        reason = "no password given";
        return nullptr;
    }
    std::vector<char> buffer(kPasswordBufferSize, '\0');
    const std::string prompt = "Enter the password for " + printableName(m.name);
    const std::int32_t answer =
        m_cb->password(buffer.data(), kPasswordBufferSize, prompt.c_str(), m.name.c_str());
    if (answer != UnzPasswordGiven) {
        reason = "no password given";
        return nullptr;
    }
    // Forcing the last byte to NUL limits the password to 256 characters even when the callback
    // fills the buffer. The buffer is then wiped, so the text remains only in given, and in
    // m_password once it works.
    buffer.back() = '\0';
    const std::string given(buffer.data());
    std::fill(buffer.begin(), buffer.end(), '\0');
    ZipFilePtr zf(zip_fopen_index_encrypted(za, m.index, 0, given.c_str()));
    if (!zf) {
        const int code = zip_error_code_zip(zip_get_error(za));
        // A wrong password is reported in plain words; any other error uses libzip's own text.
        reason = (code == ZIP_ER_WRONGPASSWD) ? "incorrect password" : zip_strerror(za);
        return nullptr;
    }
    m_password = given;
    return zf;
}

// Without recreateFolders, or with no parts, a folder member is reported as Kept and nothing is
// created. Otherwise its time is saved under its slash-joined path and applied at the end of the
// pass.
Outcome Pass::processFolder(const Member& m, const std::vector<std::string>& parts) {
    const std::string shown = printableName(m.name);
    if (m_opt.recreateFolders == 0 || parts.empty()) {
        normalLine("   skipping: " + shown, "  (folder)");
        return Outcome::Kept;
    }
    std::string reason;
    if (!folderOf(parts, parts.size(), reason)) {
        problemLine("      error: " + shown, reason);
        return Outcome::Failed;
    }
    normalLine("   creating: " + shown);
    std::string path;
    for (const std::string& part : parts) {
        path += (path.empty() ? "" : "/") + part;
    }
    m_folderTimes.push_back({path, m.mtime});
    return Outcome::Done;
}

// std::nullopt means go ahead and write; any other value is the member's final outcome. When
// nothing exists at the target, extractOnlyNewer skips the member. An existing folder makes it
// fail.
std::optional<Outcome> Pass::checkTarget(const Folder& folder, const Member& m,
                                         const std::vector<std::string>& parts,
                                         const std::string& shown) {
    const std::optional<ExistingEntry> existing = m_target->existing(folder, parts.back());
    if (!existing) {
        if (m_opt.extractOnlyNewer != 0) {
            normalLine("   skipping: " + shown, "  (not there before)");
            return Outcome::Kept;
        }
        return std::nullopt;
    }
    if (existing->isFolder) {
        problemLine("      error: " + shown, "a folder of that name exists");
        return Outcome::Failed;
    }
    // The options are checked in order: newer-only or update mode replaces a file only when it is
    // older (existing mtime 100, member mtime 200 gives an overwrite); then overwriteAll; then the
    // prompt. If none of them applies, the existing file is kept.
    const bool older = existing->mtime < m.mtime;
    bool overwrite = false;
    if (m_opt.extractOnlyNewer != 0 || m_opt.updateMode != 0) {
        overwrite = older;
    } else if (m_opt.overwriteAll != 0) {
        overwrite = true;
    } else if (m_opt.promptToOverwrite != 0 && !m_keepAllExisting && m_cb != nullptr &&
               m_cb->replace) {
        const std::string target = targetDisplay(parts);
        const std::int32_t answer = m_cb->replace(target.c_str());
        // Any answer other than Yes keeps the file. NoAll also makes every later conflict keep its
        // file without asking.
        overwrite = answer == UnzReplaceYes;
        m_keepAllExisting = answer == UnzReplaceNoAll;
    }
    if (!overwrite) {
        normalLine("   skipping: " + shown, "  (kept)");
        return Outcome::Kept;
    }
    return std::nullopt;
}

// The member is copied into a new file and given its attributes. zf is released once copying ends,
// before finish runs. On any outcome other than Done, file is reset, so the caller has nothing to
// commit.
Outcome Pass::writeFile(ZipFilePtr zf, const Member& m, const FolderRef& folder,
                        const std::string& leaf, CopySink sink, std::unique_ptr<NewFile>& file,
                        std::string& reason) const {
    FsError error;
    file = m_target->createFile(folder, leaf, error);
    if (!file) {
        reason = "cannot create file: " + error.text;
        return failureOf(error);
    }
    sink.file = file.get();
    Outcome outcome = copyData(zf.get(), m, sink, reason);
    zf.reset();
    if (outcome == Outcome::Done) {
        FileAttributes attributes;
        attributes.mtime = m.mtime;
        if (m.hasUnixMode) {
            attributes.unixMode = m.unixMode;
        }
        attributes.restorePermissions = m_opt.restorePrivileges != 0;
        error = file->finish(attributes);
        if (error.failed) {
            reason = "write error: " + error.text;
            outcome = failureOf(error);
        }
    }
    if (outcome != Outcome::Done) {
        file.reset();
    }
    return outcome;
}

// file is reset whether the commit succeeds or fails.
Outcome Pass::commitFile(std::unique_ptr<NewFile>& file, std::string& reason) {
    const FsError error = file->commit();
    file.reset();
    if (error.failed) {
        reason = "cannot replace file: " + error.text;
        return Outcome::Failed;
    }
    return Outcome::Done;
}

// The steps run in this order: target path, refusal, folder members, parent folder, existing
// target, compression method, opening, then either printing or testing, or writing and committing.
Outcome Pass::processMember(zip_t* za, const Member& m) {
    const std::string shown = printableName(m.name);
    const MemberPath path = targetPath(m);
    if (!path.refusal.empty()) {
        problemLine("    refused: " + shown, path.refusal);
        return Outcome::Refused;
    }
    // Test and stdout passes never create folders and never look at existing files.
    const bool toFile = m_opt.testArchive == 0 && m_opt.writeToStdout == 0;
    if (path.isFolder) {
        if (!toFile) {
            normalLine("    testing: " + shown, "  OK");
            return Outcome::Done;
        }
        return processFolder(m, path.parts);
    }
    std::string reason;
    FolderRef folder;
    if (toFile) {
        // The parent folder is made up of every part except the last.
        folder = folderOf(path.parts, path.parts.size() - 1, reason);
        if (!folder) {
            problemLine("      error: " + shown, reason);
            return Outcome::Failed;
        }
        if (const std::optional<Outcome> kept = checkTarget(*folder, m, path.parts, shown)) {
            return *kept;
        }
    }

    // The method is checked before openMember, so no password is asked for a member that cannot be
    // decompressed.
    if (zip_compression_method_supported(static_cast<zip_int32_t>(m.method), 0) == 0) {
        problemLine("      error: " + shown, "unsupported method " + methodName(m.method));
        return Outcome::Failed;
    }
    ZipFilePtr zf = openMember(za, m, reason);
    if (!zf) {
        problemLine("   skipping: " + shown, reason);
        return Outcome::Failed;
    }

    CopySink sink;
    sink.buffer = m_buffer.get();
    sink.translated = m_translated.get();
    sink.progress = [this](std::uint64_t total) { return progress(total); };
    // Both flags may be set at once: data is printed when writeToStdout is on, and the testing
    // line is printed when testArchive is on.
    if (!toFile) {
        if (m_opt.writeToStdout != 0) {
            sink.print = [this](std::string_view data) { print(data); };
        }
        if (m_opt.testArchive != 0) {
            print("    testing: " + shown);
        }
        const Outcome outcome = copyData(zf.get(), m, sink, reason);
        if (m_opt.testArchive != 0) {
            print(outcome == Outcome::Done ? "  OK\n" : "  (" + reason + ")\n");
        }
        return outcome;
    }

    // The member goes into a new file beside its target, which replaces the
    // target only once the whole member has been read and checked.
    if (m_opt.quietLevel == 0) {
        print((m.method == ZIP_CM_STORE ? " extracting: " : "  inflating: ") + shown);
    }
    std::unique_ptr<NewFile> file;
    Outcome outcome = writeFile(std::move(zf), m, folder, path.parts.back(), sink, file, reason);
    if (outcome == Outcome::Done) {
        outcome = commitFile(file, reason);
    }
    return endLine(outcome, shown, reason);
}

} // namespace unz
