#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

// A suspended coroutine and how to tell it, when it resumes, whether its wait was cancelled.
struct Waiter {
    std::coroutine_handle<> coroutine;
    CancellationToken token;
    bool* canceled = nullptr;  // lives in the suspended awaiter, so it is valid until the coroutine resumes

    void Resume(bool cancel) const {
        *canceled = cancel;
        std::coroutine_handle<> handle = coroutine;  // libc++ 14's resume is not const
        handle.resume();
    }
};

// Where waiting coroutines are kept and resumed: the worker pool, the queue into the main loop's update step,
// and the frame, seconds, condition and physics-step waits. The frame loop drives it in frame order; the
// waits in Waits.h register with the newest scheduler alive.
//
// Waits of the frame kinds registered from a worker first hop to the main loop's queue, so every wait is
// resumed on the main loop and in an order that does not depend on thread timing.
class Scheduler {
public:
    struct Options {
        int workerThreads = 2;
        // One worker that runs only between frames: the jobs the main loop posts during a frame are held
        // until the next one begins, which first waits until they and every job they post have ended. The
        // main loop and the worker never run at once, so k frames always give the same state. Always on in a
        // build without threads.
        bool deterministic = false;
    };

    explicit Scheduler(Options options);
    Scheduler() : Scheduler(Options{}) {}
    ~Scheduler();  // ends every wait as cancelled, then joins the workers
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();
    static bool Exists();

    // A pool without threads runs its jobs on the main thread, which then counts as the worker's.
    bool IsMainThread() const {
        return std::this_thread::get_id() == mainThread && !workers.IsWorkerThread();
    }
    bool IsDeterministic() const { return options.deterministic; }
    bool IsShuttingDown() const { return shuttingDown.load(std::memory_order_acquire); }
    WorkerPool& Workers() { return workers; }

    // Any thread: run an action on the main loop at its next update step.
    void Post(std::function<void()> action);
    // Main loop: blocks until every worker job posted so far (the held ones too) and every job those post
    // have ended.
    void WaitIdle();
    // Main loop: runs worker jobs and main-loop continuations until neither is left, at most `rounds`
    // times; true when nothing is left. What a scene reload and a quit do first, so that no job of the old
    // scene outlives it.
    bool Drain(int rounds);
    // Main loop: whether no worker job is held, queued or running and nothing waits for the main loop's next
    // update step. Waits for frames, seconds or conditions do not count.
    bool IsIdle();

    // Main loop, in frame order.
    void BeginFrame(std::int64_t frameCount);
    void RunUpdateStep();
    void RunPhysicsWaits();
    void RunFrameWaits(float scaledDeltaTime);
    // Ends every wait as cancelled, again and again, until nothing waits; new waits end at once from here on.
    void Shutdown();

    // Registration, used by the awaitables.
    void EnqueueOnWorker(Waiter waiter);
    void EnqueueOnMainLoop(Waiter waiter);
    void EnqueueFrames(Waiter waiter, std::int64_t frames);
    void EnqueueSeconds(Waiter waiter, double seconds);
    void EnqueueCondition(Waiter waiter, std::function<bool()> condition);
    void EnqueuePhysicsStep(Waiter waiter);

private:
    struct QueuedItem {
        Waiter waiter;                 // resumed when there is no action
        std::function<void()> action;  // a posted action, or the registration of the waiter's wait
    };
    struct FrameWait {
        enum class Kind { Frames, Seconds, Condition };
        Kind kind;
        Waiter waiter;
        std::int64_t registeredFrame;
        std::int64_t targetFrame = 0;
        double remainingSeconds = 0;
        std::function<bool()> condition;
    };

    void Enqueue(QueuedItem item);
    void ReleaseHeldJobs();
    void RunReadyItems();
    template <typename Registration>
    void OnMainLoop(const Waiter& waiter, Registration registration);
    void SealQueue();
    bool IsDue(FrameWait& wait, float scaledDeltaTime) const;
    void CancelPhysicsWaits();
    bool CancelEverything();

    Options options;
    std::thread::id mainThread;
    std::atomic<bool> shuttingDown{false};
    std::int64_t frame = 0;

    std::mutex queueMutex;
    // Items posted from the main loop and from elsewhere are kept apart: each list alone has a fixed order.
    std::vector<QueuedItem> postedFromMain;
    std::vector<QueuedItem> postedFromWorkers;
    std::vector<QueuedItem> ready;  // what the next update step runs (main loop only)

    std::vector<FrameWait> frameWaits;       // main loop only
    std::vector<FrameWait> spareFrameWaits;  // empty; keeps its room for the next frame's pass
    std::vector<Waiter> physicsWaits;        // main loop only
    std::vector<Waiter> heldJobs;            // deterministic mode: worker resumptions posted by the main loop

    WorkerPool workers;  // last: its threads stop first
};

}  // namespace engine
