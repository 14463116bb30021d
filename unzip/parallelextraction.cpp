// An extraction pass run with worker threads. A plain file is inflated by a
// worker into a new file beside its target; the caller's thread finishes the
// members in archive order, with the same lines, questions and progress as
// when they are extracted one by one (the progress of a member written
// ahead is told when its turn comes). Other members (folders, passwords,
// refusals) are done on the caller's thread.

#include "pass.h"

#include "unzpool.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace unz {

namespace {

// Threads that inflate members beside the caller's, at most.
constexpr unsigned kMaxWorkers = 4;
// Members prepared ahead of the one being finished: enough to keep the
// workers busy on small files.
constexpr std::size_t kPlanAhead = 64;
// Longest time the caller goes without a progress call while it waits for
// a worker.
constexpr std::chrono::milliseconds kHeartbeat{10};

} // namespace

// One member of the pass.
struct MemberJob {
    bool onWorker = false;
    std::vector<std::string> parts;
    std::string targetKey;                // collision key of a file's target; empty for others
    FolderRef folder;                     // null when the folder could not be made
    std::vector<std::string> madeFolders; // made for this member, below the root
    std::string reason;                   // why the folder or the member failed
    // Written by the worker: the member's data opened, then the pieces
    // written (bytes so far after each), and its end.
    std::atomic<bool> opened{false};
    std::mutex piecesMutex;
    std::vector<std::uint64_t> pieces;
    Outcome outcome = Outcome::Failed; // with reason and file, once done
    std::unique_ptr<NewFile> file;     // finished, not yet in the target's place
    std::atomic<bool> done{false};
    // Set by the caller: the member is not wanted any more.
    std::atomic<bool> cancel{false};
};

unsigned Pass::workerCount() const {
    const unsigned cores = std::thread::hardware_concurrency();
    const auto files = static_cast<std::size_t>(std::count_if(
        m_members.begin(), m_members.end(), [](const Member& m) { return !isFolderName(m.name); }));
    if (m_spliced || cores < 2 || files < 2 || m_opt.testArchive != 0 || m_opt.writeToStdout != 0 ||
        m_opt.extractOnlyNewer != 0) {
        return 0;
    }
    return std::min({cores, kMaxWorkers, static_cast<unsigned>(files)});
}

bool Pass::planJob(std::size_t i, MemberJob& job,
                   const std::unordered_map<std::string, std::size_t>& pendingFiles) {
    const Member& m = m_members[i];
    MemberPath path = targetPath(m);
    if (path.isFolder || path.parts.empty()) {
        return true;
    }
    const std::size_t folders = path.parts.size() - 1;
    // A folder on the way that is a file still to come must wait for it.
    for (std::size_t k = 1; k <= folders; ++k) {
        if (pendingFiles.contains(m_target->collisionKey(path.parts, k))) {
            return false;
        }
    }
    job.targetKey = m_target->collisionKey(path.parts, path.parts.size());
    if (m.encryption != ZIP_EM_NONE ||
        zip_compression_method_supported(static_cast<zip_int32_t>(m.method), 0) == 0) {
        return true;
    }
    job.onWorker = true;
    job.folder = folderOf(path.parts, folders, job.reason, &job.madeFolders);
    job.parts = std::move(path.parts);
    return true;
}

void Pass::inflateJob(MemberJob& job, const Member& m, zip_t* za, const CopySink& base) {
    ZipFilePtr zf(zip_fopen_index(za, m.index, 0));
    if (!zf) {
        job.reason = zip_strerror(za);
        return;
    }
    job.opened.store(true, std::memory_order_release);
    CopySink sink = base;
    sink.progress = [&](std::uint64_t total) {
        {
            const std::lock_guard lock(job.piecesMutex);
            job.pieces.push_back(total);
        }
        return base.progress(total) && !job.cancel;
    };
    job.outcome =
        writeFile(std::move(zf), m, job.folder, job.parts.back(), sink, job.file, job.reason);
}

Outcome Pass::finishJob(MemberJob& job, const Member& m, WorkerPool& pool) {
    const std::string shown = printableName(m.name);
    if (!job.folder) {
        problemLine("      error: " + shown, job.reason);
        return Outcome::Failed;
    }
    // Quick waits: each piece of a member is at most kBufferSize bytes.
    const auto awaitWorker = [&](const auto& condition) {
        while (!condition()) {
            pool.waitForNews(kHeartbeat);
        }
    };
    const auto dropJob = [&] {
        job.cancel = true;
        awaitWorker([&] { return job.done.load(std::memory_order_acquire); });
        job.file.reset();
    };
    if (const std::optional<Outcome> kept = checkTarget(*job.folder, m, job.parts, shown)) {
        dropJob();
        return *kept;
    }
    awaitWorker([&] {
        return job.opened.load(std::memory_order_acquire) ||
               job.done.load(std::memory_order_acquire);
    });
    if (!job.opened.load(std::memory_order_acquire)) {
        problemLine("   skipping: " + shown, job.reason);
        return Outcome::Failed;
    }
    if (m_opt.quietLevel == 0) {
        print((m.method == ZIP_CM_STORE ? " extracting: " : "  inflating: ") + shown);
    }
    // The member's pieces are told in turn, as the worker writes them or as
    // it wrote them before; a stop then removes the member.
    std::size_t told = 0;
    std::uint64_t lastTotal = 0;
    auto lastTold = std::chrono::steady_clock::now();
    for (;;) {
        const bool finished = job.done.load(std::memory_order_acquire);
        std::vector<std::uint64_t> news;
        {
            const std::lock_guard lock(job.piecesMutex);
            news.assign(job.pieces.begin() + static_cast<std::ptrdiff_t>(told), job.pieces.end());
        }
        told += news.size();
        for (const std::uint64_t total : news) {
            lastTotal = total;
            lastTold = std::chrono::steady_clock::now();
            if (!progress(total)) {
                dropJob();
                return endLine(Outcome::Stopped, shown, "stopped");
            }
        }
        if (finished) {
            break;
        }
        pool.waitForNews(kHeartbeat);
        // A worker held up by the disk: the caller is still served.
        if (std::chrono::steady_clock::now() - lastTold >= kHeartbeat) {
            lastTold = std::chrono::steady_clock::now();
            if (!progress(lastTotal)) {
                dropJob();
                return endLine(Outcome::Stopped, shown, "stopped");
            }
        }
    }
    Outcome outcome = job.outcome;
    std::string reason = job.reason;
    if (outcome == Outcome::Done) {
        outcome = commitFile(job.file, reason);
    }
    return endLine(outcome, shown, reason);
}

std::optional<std::int32_t> Pass::extractWithWorkers(zip_t* za, unsigned workers) {
    // Each worker reads through an archive of its own, opened by the worker
    // itself at its first member: reading the directory again takes a while.
    std::vector<ZipPtr> archives(workers);
    const std::size_t count = m_members.size();
    std::vector<std::unique_ptr<MemberJob>> jobs(count);
    // Files planned and not finished, by target, with how many.
    std::unordered_map<std::string, std::size_t> pendingFiles;
    // Folders that finished members are in: they stay whatever happens.
    std::unordered_set<std::string> keptFolders;
    std::size_t planned = 0;
    std::size_t head = 0;

    const bool translate = m_opt.translateLineEnds != 0;
    std::vector<std::unique_ptr<char[]>> buffers;
    for (std::size_t i = 0; i < archives.size() * (translate ? 2 : 1); ++i) {
        buffers.push_back(std::make_unique_for_overwrite<char[]>(kBufferSize));
    }
    WorkerPool pool(static_cast<unsigned>(archives.size()));
    // However the pass ends, the workers stop first; then what they made for
    // members not finished goes: new files, and the folders made for them.
    struct Cleanup {
        std::function<void()> run;
        ~Cleanup() { run(); }
    } cleanup{[&] {
        m_abandon = true;
        pool.stop();
        for (std::size_t i = planned; i-- > head;) {
            MemberJob& job = *jobs[i];
            job.file.reset();
            for (auto it = job.madeFolders.rbegin(); it != job.madeFolders.rend(); ++it) {
                if (!keptFolders.contains(*it)) {
                    m_target->removeFolder(*it);
                }
            }
        }
    }};

    while (head < count) {
        while (planned < count && planned - head < kPlanAhead) {
            auto job = std::make_unique<MemberJob>();
            if (!planJob(planned, *job, pendingFiles)) {
                if (planned > head) {
                    break;
                }
                // Nothing before it is pending any more.
                planJob(planned, *job, {});
            }
            if (!job->targetKey.empty()) {
                ++pendingFiles[job->targetKey];
            }
            if (job->onWorker && job->folder) {
                MemberJob* task = job.get();
                const Member* m = &m_members[planned];
                pool.submit([this, task, m, &archives, &buffers, &pool, translate](unsigned w) {
                    CopySink sink;
                    sink.buffer = buffers[translate ? 2 * w : w].get();
                    sink.translated = translate ? buffers[2 * w + 1].get() : nullptr;
                    sink.progress = [this, &pool](std::uint64_t) {
                        pool.tell();
                        return !m_abandon;
                    };
                    if (!archives[w]) {
                        archives[w] = reopen();
                    }
                    if (archives[w]) {
                        inflateJob(*task, *m, archives[w].get(), sink);
                    } else {
                        task->reason = "archive cannot be opened";
                    }
                    task->done.store(true, std::memory_order_release);
                    pool.tell();
                });
            }
            jobs[planned++] = std::move(job);
        }
        MemberJob& job = *jobs[head];
        const Member& m = m_members[head];
        if (serviceStops(m)) {
            return UnzCancelled;
        }
        const Outcome outcome = job.onWorker ? finishJob(job, m, pool) : processMember(za, m);
        if (!job.targetKey.empty() && --pendingFiles[job.targetKey] == 0) {
            pendingFiles.erase(job.targetKey);
        }
        const MemberPath path = job.onWorker ? MemberPath{job.parts, false, {}} : targetPath(m);
        std::string folder;
        for (std::size_t k = 0; k + (path.isFolder ? 0 : 1) < path.parts.size(); ++k) {
            folder += (k == 0 ? "" : "/") + path.parts[k];
            keptFolders.insert(folder);
        }
        ++head;
        if (const std::optional<std::int32_t> end = account(m, outcome)) {
            return end;
        }
        if (!progress(0)) {
            return UnzCancelled;
        }
        jobs[head - 1].reset();
    }
    return std::nullopt;
}

} // namespace unz
