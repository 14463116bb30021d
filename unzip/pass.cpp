/*
 * Runs one pass over an archive. run wraps runUnguarded, so any exception becomes an error line
 * and UnzEngineFault. runUnguarded checks the arguments, opens the archive and reads the selected
 * members. When extracting, it first refuses archives whose entries share data, then lists or
 * extracts. The other methods are the shared output and bookkeeping: lines filtered by quietLevel
 * and sent through the print callback, progress measured against m_bytesDone and m_bytesTotal, and
 * account, which turns each member's Outcome into counters or a final return code.
 */
#include "pass.h"

#include <exception>

namespace unz {

Pass::Pass(const UnzOptions& options, UnzCallbacks* callbacks)
    : m_opt(options)
    , m_cb(callbacks) {}

Pass::~Pass() = default;

std::int32_t Pass::run(std::int32_t includeCount, const UnzNameList* includeList,
                       std::int32_t excludeCount, const UnzNameList* excludeList) {
    std::string fault;
    try {
        // Exceptions from every stage of the pass end up here.
        return runUnguarded(includeCount, includeList, excludeCount, excludeList);
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (...) {
        fault = "unknown exception";
    }
    // What the pass had begun is undone by then; the caller hears why it ended.
    try {
        const char* name = m_opt.zipFileName != nullptr ? m_opt.zipFileName : "";
        problemLine("      error: " + printableName(name), "engine fault: " + fault);
    } catch (...) {
    }
    return UnzEngineFault;
}

std::int32_t Pass::runUnguarded(std::int32_t includeCount, const UnzNameList* includeList,
                                std::int32_t excludeCount, const UnzNameList* excludeList) {
    // With no archive, the callback's totals are filled from the members held so far and the
    // comment length is zero, so an early return leaves them set.
    writeTotals(nullptr);
    // A count outside 0..UnzNameListSize would index the name lists out of range.
    if (m_opt.zipFileName == nullptr || includeCount < 0 || includeCount > UnzNameListSize ||
        excludeCount < 0 || excludeCount > UnzNameListSize) {
        return UnzBadArguments;
    }
    m_rootPath = m_opt.extractionDirectory != nullptr ? m_opt.extractionDirectory : "";

    std::optional<CentralDirectory> directory;
    std::int32_t result = UnzOk;
    const ZipPtr za = openArchive(directory, result);
    if (!za) {
        return result;
    }
    const std::string shownArchive = printableName(m_opt.zipFileName);
    if (!readMembers(za.get(), includeCount, includeList, excludeCount, excludeList)) {
        problemLine("      error: " + shownArchive, zip_strerror(za.get()));
        return UnzNotAZip;
    }
    // Only extraction writes anything, so listing skips the overlap check.
    if (m_opt.listOnly == 0) {
        // Entries that share their data would write the same bytes again and
        // again: refused before anything is written, as Info-ZIP unzip does.
        if (!directory) {
            directory = readDirectory();
        }
        const std::string overlap = directory ? overlapRefusal(*directory) : std::string();
        if (!overlap.empty()) {
            // The totals are still reported before the refusal, so the caller sees the archive's
            // sizes.
            writeTotals(za.get());
            problemLine("      error: " + shownArchive, overlap);
            return UnzArchiveRefused;
        }
    }
    writeTotals(za.get());

    if (m_opt.showComment != 0) {
        int length = 0;
        const char* comment = zip_get_archive_comment(za.get(), &length, 0);
        if (comment != nullptr && length > 0) {
            normalLine(std::string_view(comment, static_cast<std::size_t>(length)));
        }
    }
    // Only include patterns can cause this. An archive with no members and no patterns goes on and
    // lists or extracts nothing.
    if (includeCount > 0 && m_members.empty()) {
        problemLine("      error: " + shownArchive, "no member matches");
        return UnzNoMatch;
    }
    if (m_opt.listOnly != 0) {
        listMembers();
        return m_damaged ? UnzDamaged : UnzOk;
    }
    return extractMembers(za.get());
}

void Pass::print(std::string_view text) {
    if (m_cb != nullptr && m_cb->print) {
        m_cb->print(text.data(), static_cast<std::uint32_t>(text.size()));
    }
}

void Pass::normalLine(std::string_view line, std::string_view end) {
    // quietLevel 1 hides normal lines but still shows problems. Level 2 hides both, as problemLine
    // does.
    if (m_opt.quietLevel > 0) {
        return;
    }
    print(line);
    print(std::string(end) + "\n");
}

void Pass::problemLine(std::string_view line, std::string_view reason) {
    if (m_opt.quietLevel > 1) {
        return;
    }
    print(line);
    print("  (" + std::string(reason) + ")\n");
}

// Finishes a member line whose name was printed at quietLevel 0, adding either a newline or the
// reason. At level 1 the name was not printed, so only failures print a full error line. At level
// 2 nothing prints.
Outcome Pass::endLine(Outcome outcome, const std::string& shown, const std::string& why) {
    if (m_opt.quietLevel == 0) {
        print(outcome == Outcome::Done ? "\n" : "  (" + why + ")\n");
    } else if (outcome != Outcome::Done && m_opt.quietLevel == 1) {
        print("      error: " + shown);
        print("  (" + why + ")\n");
    }
    return outcome;
}

bool Pass::progress(std::uint64_t bytesDone) {
    if (m_cb == nullptr || !m_cb->progress) {
        return true;
    }
    // Adds the current member's bytes to those of finished members, capped at the total. For
    // example, 300 finished plus 50 so far gives 350.
    const std::uint64_t done = std::min(addSizes(m_bytesDone, bytesDone), m_bytesTotal);
    // A nonzero reply from the callback asks to stop, which is returned as false.
    return m_cb->progress(done, m_bytesTotal, m_membersWritten) == 0;
}

std::optional<std::int32_t> Pass::account(const Member& m, Outcome outcome) {
    // Folders add nothing to the bytes done, matching their zero bytes written.
    if (!isFolderName(m.name)) {
        m_bytesDone = addSizes(m_bytesDone, m.size);
    }
    switch (outcome) {
    case Outcome::Done:
        ++m_membersWritten;
        break;
    case Outcome::Kept:
        break;
    case Outcome::Failed:
        m_failed = true;
        break;
    case Outcome::Refused:
        m_refused = true;
        break;
    // Only DiskFull and Stopped end the pass with a code. Failed and Refused are recorded and the
    // pass continues.
    case Outcome::DiskFull:
        return UnzDiskFull;
    case Outcome::Stopped:
        return UnzCancelled;
    }
    return std::nullopt;
}

bool Pass::serviceStops(const Member& m) {
    // A nonzero reply from the service callback, called before each member, cancels the pass.
    return m_cb != nullptr && m_cb->service &&
           m_cb->service(m.name.c_str(), static_cast<std::uint32_t>(m.name.size())) != 0;
}

} // namespace unz
