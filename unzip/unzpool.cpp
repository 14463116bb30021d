/*
 * Runs submitted tasks on a fixed set of threads that share one mutex, a task queue and a news
 * counter. tell() and every throwing task raise the counter, and waitForNews returns when it
 * differs from the value last seen, then throws the first stored exception.
 */
#include "unzpool.h"

namespace unz {

WorkerPool::WorkerPool(unsigned workers) {
    threads_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) {
        threads_.emplace_back([this, i] { work(i); });
    }
}

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::submit(Task task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    tasksReady_.notify_one();
}

void WorkerPool::tell() {
    {
        const std::lock_guard lock(mutex_);
        ++newsCount_;
    }
    news_.notify_one();
}

void WorkerPool::waitForNews(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // A count rather than a flag means a tell() made before this wait began still ends it at once,
    // and several tell() calls fold into one return.
    news_.wait_for(lock, timeout, [this] { return newsCount_ != newsSeen_; });
    newsSeen_ = newsCount_;
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void WorkerPool::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    tasksReady_.notify_all();
    for (std::thread& t : threads_) {
        if (t.joinable()) {
            t.join();
        }
    }
}

void WorkerPool::work(unsigned worker) {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            tasksReady_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // stopping_ is checked before the queue, so after stop() a woken worker leaves even if
            // tasks remain; only tasks already running finish.
            if (stopping_) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            task(worker);
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                // Later exceptions are dropped, but each still counts as news so the waiting
                // thread wakes and throws the first.
                if (!failure_) {
                    failure_ = std::current_exception();
                }
                ++newsCount_;
            }
            news_.notify_one();
        }
    }
}

} // namespace unz
