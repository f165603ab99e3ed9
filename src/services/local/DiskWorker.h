// One background thread that runs the library's file jobs in the order they were given, so that a
// frame never waits for the disk and saved games land in order.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Trelmore {

class DiskWorker {
public:
    DiskWorker();
    // Finishes every job given before: a clean quit loses nothing.
    ~DiskWorker();
    DiskWorker(const DiskWorker&) = delete;

    void Run(std::function<void()> job);
    // Blocks until every job given so far has run.
    void WaitIdle();

private:
    void Loop();

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Trelmore
