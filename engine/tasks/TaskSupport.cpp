/*
 * Ties task promises to the scheduler: tells which executor the calling thread belongs to, queues
 * an awaiter on another one, and logs failures of dropped tasks.
 */
#include <exception>
#include <string>

#include "engine/services/Log.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine::detail {

void ReportForgottenFailure(std::exception_ptr failure) noexcept {
    // A dropped task that ended well arrives here with a null pointer, which must not be rethrown.
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        Log::Error(std::string("a task nobody awaits failed: ") + error.what());
    } catch (...) {
        Log::Error("a task nobody awaits failed with an unknown error");
    }
}

Executor CurrentExecutor() noexcept {
    // With no scheduler to queue on, everything counts as the main loop, so awaiters go on in
    // place.
    if (!Scheduler::Exists()) return Executor::MainLoop;
    Scheduler& scheduler = Scheduler::Current();
    if (scheduler.IsMainThread()) return Executor::MainLoop;
    if (scheduler.Workers().IsWorkerThread()) return Executor::Workers;
    return Executor::Elsewhere;
}

void ResumeOn(Executor executor, std::coroutine_handle<> coroutine, bool* canceled) {
    // Resume writes through `canceled`, so the flag must stay valid until the coroutine goes on.
    Waiter waiter{coroutine, {}, canceled};
    if (executor == Executor::Workers) {
        Scheduler::Current().EnqueueOnWorker(waiter);
    } else {
        Scheduler::Current().EnqueueOnMainLoop(waiter);
    }
}

}  // namespace engine::detail
