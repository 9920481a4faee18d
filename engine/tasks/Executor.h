#pragma once

#include "engine/tasks/Coroutine.h"

namespace engine {

// Where a coroutine runs: the scheduler's main loop, its worker pool (any of its threads), or a thread that
// belongs to neither. A continuation rule names an executor, not a thread, so it holds with one worker as
// well as with many.
enum class Executor { MainLoop, Workers, Elsewhere };

namespace detail {

// The executor of the calling thread; the main loop when no scheduler is alive.
Executor CurrentExecutor() noexcept;
// Resumes `coroutine` on `executor`: at the main loop's next update step, or as a worker job. `canceled` is
// told whether the scheduler ended the wait instead.
void ResumeOn(Executor executor, std::coroutine_handle<> coroutine, bool* canceled);

}  // namespace detail

}  // namespace engine
