#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small pool of worker threads that run jobs in the order they were posted. With one thread the order of
// their effects is fixed too, which the deterministic test mode relies on. A build without threads (the
// browser's, WorkerPoolMainThread.cpp) starts none: its jobs run on the thread that waits for the pool.
class WorkerPool {
public:
    // Whether this build's pools run their jobs in WaitIdle, on the calling thread, instead of on threads.
    static bool RunsOnCallingThread();

    explicit WorkerPool(int threadCount);
    ~WorkerPool();  // finishes every job posted so far, then joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);
    // Posts the jobs as one step, so none of them runs before all are queued in this order.
    void PostAll(std::vector<std::function<void()>> batch);
    // Blocks until every job posted so far, and every job those jobs posted, has finished.
    void WaitIdle();
    // Whether no job is queued or running now.
    bool IsIdle();
    bool IsWorkerThread() const;
    int ThreadCount() const { return static_cast<int>(threads.size()); }

private:
    void RunWorker();

    std::mutex mutex;
    std::condition_variable jobPosted;
    std::condition_variable becameIdle;
    std::deque<std::function<void()>> jobs;
    std::size_t unfinished = 0;  // queued or running
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
