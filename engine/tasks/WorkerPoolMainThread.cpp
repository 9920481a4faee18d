#include "engine/tasks/WorkerPool.h"

#include "engine/tasks/GuardedJob.h"

// The pool of a build without threads (the browser's): no thread is started, and the jobs run on the calling
// thread, in the order they were posted, whenever the pool is waited for. That is where the deterministic
// frame loop waits (at the start of each frame), and a single worker thread would have run them in the same
// order there, so a run gives the same state as with threads. While a job runs, the calling thread counts as
// the pool's worker and not as the main loop.

namespace engine {

namespace {
const WorkerPool* runningPool = nullptr;
}  // namespace

WorkerPool::WorkerPool(int) {}

bool WorkerPool::RunsOnCallingThread() {
    return true;
}

WorkerPool::~WorkerPool() {
    WaitIdle();
}

void WorkerPool::Post(std::function<void()> job) {
    jobs.push_back(std::move(job));
}

void WorkerPool::PostAll(std::vector<std::function<void()>> batch) {
    for (auto& job : batch) jobs.push_back(std::move(job));
}

// Jobs posted by a job run in this same call, after those already queued.
void WorkerPool::WaitIdle() {
    runningPool = this;
    while (!jobs.empty()) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        RunGuarded(job);
    }
    runningPool = nullptr;
}

bool WorkerPool::IsIdle() {
    return jobs.empty();
}

bool WorkerPool::IsWorkerThread() const {
    return runningPool == this;
}

}  // namespace engine
