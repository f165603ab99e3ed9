// The file jobs' thread.
#include "services/local/DiskWorker.h"

#include "engine/base/Log.h"

namespace Trelmore {

// Runs queued jobs one after another on a single thread, which starts here; thread_ is declared
// last in the class so that the lock, the conditions and the queue exist before Loop uses them.
// Run appends a job and wakes Loop, and WaitIdle sleeps until the queue is empty and no job is
// running. The destructor sets stopping_, which Loop heeds only once the queue is empty.
DiskWorker::DiskWorker() : thread_([this] { Loop(); }) {}

DiskWorker::~DiskWorker() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DiskWorker::Run(std::function<void()> job) {
    {
        std::lock_guard guard(lock_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DiskWorker::WaitIdle() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

void DiskWorker::Loop() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping, and everything given has run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked during the job so that Run can queue more meanwhile; busy_ keeps WaitIdle
        // waiting although the queue may already be empty.
        guard.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Error("Local services disk job failed: {}", e.what());
        }
        guard.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

} // namespace Trelmore
