/*
 * Runs posted jobs on threads that share one queue and one mutex. Posting appends jobs and wakes
 * workers; a worker takes the front job, runs it unlocked, then lowers the count WaitIdle watches.
 * Destruction lets the workers empty the queue before joining them.
 */
#include "engine/tasks/WorkerPool.h"

#include <algorithm>

#include "engine/tasks/GuardedJob.h"

namespace engine {

namespace {
thread_local const WorkerPool* currentPool = nullptr;
}  // namespace

WorkerPool::WorkerPool(int threadCount) {
    // At least one thread: with 0, a posted job would never run and WaitIdle would block forever.
    threads.reserve(std::max(threadCount, 1));
    for (int i = 0; i < std::max(threadCount, 1); ++i) threads.emplace_back([this] { RunWorker(); });
}

bool WorkerPool::RunsOnCallingThread() {
    return false;
}

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a worker that has just tested the flag could sleep through the
        // wake-up.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    jobPosted.notify_all();
    for (auto& thread : threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        ++unfinished;
    }
    jobPosted.notify_one();
}

void WorkerPool::PostAll(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    {
        std::lock_guard lock(mutex);
        for (auto& job : batch) jobs.push_back(std::move(job));
        unfinished += batch.size();
    }
    jobPosted.notify_all();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    becameIdle.wait(lock, [this] { return unfinished == 0; });
}

bool WorkerPool::IsIdle() {
    std::lock_guard lock(mutex);
    return unfinished == 0;
}

bool WorkerPool::IsWorkerThread() const {
    return currentPool == this;
}

void WorkerPool::RunWorker() {
    currentPool = this;
    std::unique_lock lock(mutex);
    while (true) {
        jobPosted.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and nothing left to finish
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        RunGuarded(job);
        job = nullptr;  // release captures before the job counts as finished
        lock.lock();
        // A job that posts another raises the count before its own end lowers it (1, 2, 1), so
        // WaitIdle covers both.
        if (--unfinished == 0) becameIdle.notify_all();
    }
}

}  // namespace engine
