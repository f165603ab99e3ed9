// The worker pool behind ParallelFor: a few threads that sleep until a loop hands out batches.
#include "engine/base/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Phones have few big cores, and the machine is shared with the renderer and the audio thread.
constexpr size_t kMaxWorkers = 3;

thread_local bool insideLoop = false;

class WorkerPool {
public:
    static WorkerPool& Shared() {
        static WorkerPool pool;
        return pool;
    }

    size_t WorkerCount() const { return workers_.size(); }

    void Run(size_t count, size_t batchSize, detail::BatchBody body, void* context) {
        std::lock_guard loopLock(loopMutex_); // one loop at a time; others wait their turn
        {
            std::lock_guard lock(mutex_);
            job_ = Job{count, batchSize, body, context};
            nextBatch_.store(0);
            exception_ = nullptr;
            busyWorkers_ = workers_.size();
            ++generation_;
        }
        wake_.notify_all();
        Work();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busyWorkers_ == 0; });
        if (exception_) std::rethrow_exception(exception_);
    }

private:
    struct Job {
        size_t count = 0;
        size_t batchSize = 1;
        detail::BatchBody body = nullptr;
        void* context = nullptr;
    };

    WorkerPool() {
        size_t hardware = std::max<size_t>(std::thread::hardware_concurrency(), 1);
        size_t workers = std::min(kMaxWorkers, hardware - 1);
        for (size_t i = 0; i < workers; ++i)
            workers_.emplace_back([this] { WorkerLoop(); });
    }

    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_)
            worker.join();
    }

    void WorkerLoop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
            }
            Work();
            std::lock_guard lock(mutex_);
            if (--busyWorkers_ == 0) done_.notify_all();
        }
    }

    // Takes batches until none are left.
    void Work() {
        insideLoop = true;
        for (;;) {
            size_t batch = nextBatch_.fetch_add(1);
            size_t begin = batch * job_.batchSize;
            if (begin >= job_.count) break;
            size_t end = std::min(job_.count, begin + job_.batchSize);
            try {
                job_.body(job_.context, begin, end);
            } catch (...) {
                std::lock_guard lock(mutex_);
                if (!exception_) exception_ = std::current_exception();
            }
        }
        insideLoop = false;
    }

    std::vector<std::thread> workers_;
    std::mutex loopMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Job job_;
    std::atomic<size_t> nextBatch_{0};
    std::exception_ptr exception_;
    size_t busyWorkers_ = 0;
    uint64_t generation_ = 0;
    bool stopping_ = false;
};

} // namespace

namespace detail {

void RunParallel(size_t count, size_t batchSize, BatchBody body, void* context) {
    if (count == 0) return;
    batchSize = std::max<size_t>(batchSize, 1);
    // One batch, or a loop inside a loop, is not worth waking anyone for (and nesting could deadlock).
    if (count <= batchSize || insideLoop || WorkerPool::Shared().WorkerCount() == 0) {
        body(context, 0, count);
        return;
    }
    WorkerPool::Shared().Run(count, batchSize, body, context);
}

} // namespace detail

} // namespace engine
