#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {

namespace {
std::atomic<Scheduler*> current{nullptr};

// Without threads the worker jobs can only run between frames, which is what the deterministic mode does.
Scheduler::Options Adjusted(Scheduler::Options options) {
    if (WorkerPool::RunsOnCallingThread()) options.deterministic = true;
    return options;
}

int WorkerCount(const Scheduler::Options& options) {
    return options.deterministic ? 1 : options.workerThreads;
}

// A worker job that resumes `waiter`, telling it whether its token fired meanwhile.
std::function<void()> ResumeJob(const Waiter& waiter) {
    return [waiter] { waiter.Resume(waiter.token.IsCancellationRequested()); };
}

template <typename Item>
void Append(std::vector<Item>& to, std::vector<Item>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}
}  // namespace

Scheduler::Scheduler(Options options)
    : options(Adjusted(options)),
      mainThread(std::this_thread::get_id()),
      workers(WorkerCount(this->options)) {
    current.store(this, std::memory_order_release);
}

Scheduler::~Scheduler() {
    Shutdown();
    Scheduler* self = this;
    current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

Scheduler& Scheduler::Current() {
    Scheduler* scheduler = current.load(std::memory_order_acquire);
    assert(scheduler && "a wait needs a live Scheduler");
    return *scheduler;
}

bool Scheduler::Exists() {
    return current.load(std::memory_order_acquire) != nullptr;
}

void Scheduler::Post(std::function<void()> action) {
    Enqueue({Waiter{}, std::move(action)});
}

void Scheduler::Enqueue(QueuedItem item) {
    bool fromMain = IsMainThread();
    std::lock_guard lock(queueMutex);
    (fromMain ? postedFromMain : postedFromWorkers).push_back(std::move(item));
}

void Scheduler::SealQueue() {
    std::lock_guard lock(queueMutex);
    Append(ready, postedFromMain);
    Append(ready, postedFromWorkers);
}

void Scheduler::BeginFrame(std::int64_t frameCount) {
    frame = frameCount;
    if (!options.deterministic) return;
    WaitIdle();
    SealQueue();
}

void Scheduler::ReleaseHeldJobs() {
    std::vector<std::function<void()>> batch;
    batch.reserve(heldJobs.size());
    for (const Waiter& waiter : heldJobs) batch.emplace_back(ResumeJob(waiter));
    heldJobs.clear();
    workers.PostAll(std::move(batch));
}

void Scheduler::WaitIdle() {
    ReleaseHeldJobs();
    workers.WaitIdle();
}

void Scheduler::RunUpdateStep() {
    if (!options.deterministic) SealQueue();
    RunReadyItems();
}

// Items posted while these run wait for the next update step.
void Scheduler::RunReadyItems() {
    std::vector<QueuedItem> items = std::exchange(ready, {});
    for (auto& item : items) {
        if (item.action) {
            item.action();
        } else {
            item.waiter.Resume(item.waiter.token.IsCancellationRequested());
        }
    }
}

bool Scheduler::Drain(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        WaitIdle();
        SealQueue();
        if (ready.empty()) return true;
        RunReadyItems();
    }
    WaitIdle();
    SealQueue();
    return ready.empty();
}

// The workers first: once they are idle, nothing but the main loop can post to the queue.
bool Scheduler::IsIdle() {
    if (!heldJobs.empty() || !ready.empty() || !workers.IsIdle()) return false;
    std::lock_guard lock(queueMutex);
    return postedFromMain.empty() && postedFromWorkers.empty();
}

void Scheduler::RunPhysicsWaits() {
    std::vector<Waiter> due = std::exchange(physicsWaits, {});
    for (const auto& waiter : due) waiter.Resume(waiter.token.IsCancellationRequested());
}

bool Scheduler::IsDue(FrameWait& wait, float scaledDeltaTime) const {
    switch (wait.kind) {
        case FrameWait::Kind::Frames:
            return frame >= wait.targetFrame;
        case FrameWait::Kind::Seconds:
            if (wait.registeredFrame >= frame) return false;
            wait.remainingSeconds -= scaledDeltaTime;
            return wait.remainingSeconds <= 0;
        case FrameWait::Kind::Condition:
            return wait.registeredFrame < frame && wait.condition();
    }
    return false;
}

// Most waits go on waiting (every plant has one), so they are kept in place and the two lists swap roles
// each frame instead of being built anew.
void Scheduler::RunFrameWaits(float scaledDeltaTime) {
    std::vector<FrameWait> waiting = std::exchange(frameWaits, std::move(spareFrameWaits));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        FrameWait& wait = waiting[i];
        if (wait.waiter.token.IsCancellationRequested()) {
            wait.waiter.Resume(true);
        } else if (IsDue(wait, scaledDeltaTime)) {
            wait.waiter.Resume(false);
        } else {
            if (kept != i) waiting[kept] = std::move(wait);
            ++kept;
        }
    }
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(kept), waiting.end());
    // Waits registered while these resumed come after the ones that were already waiting.
    Append(waiting, frameWaits);
    spareFrameWaits = std::exchange(frameWaits, std::move(waiting));
    CancelPhysicsWaits();
}

// Physics steps stop while the time scale is 0, so cancelled physics waits are ended every frame instead.
void Scheduler::CancelPhysicsWaits() {
    if (std::none_of(physicsWaits.begin(), physicsWaits.end(),
                     [](const Waiter& waiter) { return waiter.token.IsCancellationRequested(); }))
        return;
    std::vector<Waiter> waiting = std::exchange(physicsWaits, {});
    std::vector<Waiter> kept;
    for (const auto& waiter : waiting) {
        if (waiter.token.IsCancellationRequested()) {
            waiter.Resume(true);
        } else {
            kept.push_back(waiter);
        }
    }
    Append(kept, physicsWaits);
    physicsWaits = std::move(kept);
}

// On the main loop the registration runs at once, without being wrapped for the queue.
template <typename Registration>
void Scheduler::OnMainLoop(const Waiter& waiter, Registration registration) {
    if (IsMainThread()) {
        registration();
    } else {
        Enqueue({waiter, std::move(registration)});
    }
}

void Scheduler::EnqueueOnWorker(Waiter waiter) {
    if (options.deterministic && IsMainThread()) {
        heldJobs.push_back(waiter);
        return;
    }
    workers.Post(ResumeJob(waiter));
}

void Scheduler::EnqueueOnMainLoop(Waiter waiter) {
    Enqueue({waiter, nullptr});
}

void Scheduler::EnqueueFrames(Waiter waiter, std::int64_t frames) {
    OnMainLoop(waiter, [this, waiter, frames] {
        frameWaits.push_back({FrameWait::Kind::Frames, waiter, frame, frame + frames, 0, nullptr});
    });
}

void Scheduler::EnqueueSeconds(Waiter waiter, double seconds) {
    OnMainLoop(waiter, [this, waiter, seconds] {
        frameWaits.push_back({FrameWait::Kind::Seconds, waiter, frame, 0, seconds, nullptr});
    });
}

void Scheduler::EnqueueCondition(Waiter waiter, std::function<bool()> condition) {
    OnMainLoop(waiter, [this, waiter, condition = std::move(condition)]() mutable {
        frameWaits.push_back({FrameWait::Kind::Condition, waiter, frame, 0, 0, std::move(condition)});
    });
}

void Scheduler::EnqueuePhysicsStep(Waiter waiter) {
    OnMainLoop(waiter, [this, waiter] { physicsWaits.push_back(waiter); });
}

// Returns false once nothing was left to end. Posted actions are dropped, since what they would touch is
// gone; a wait still on its way to the main loop ends as cancelled instead of registering.
bool Scheduler::CancelEverything() {
    WaitIdle();
    SealQueue();
    std::vector<QueuedItem> items = std::exchange(ready, {});
    std::vector<FrameWait> waits = std::exchange(frameWaits, {});
    std::vector<Waiter> physics = std::exchange(physicsWaits, {});
    bool anything = !items.empty() || !waits.empty() || !physics.empty();
    for (auto& item : items) {
        if (item.waiter.coroutine) item.waiter.Resume(true);  // a bare action has no coroutine
    }
    for (auto& wait : waits) wait.waiter.Resume(true);
    for (auto& waiter : physics) waiter.Resume(true);
    return anything;
}

void Scheduler::Shutdown() {
    shuttingDown.store(true, std::memory_order_release);
    while (CancelEverything()) {
    }
}

}  // namespace engine
