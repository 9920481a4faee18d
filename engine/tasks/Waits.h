#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Scheduler.h"

// The waits a task or routine can `co_await`. Each takes an optional cancellation token: a cancelled wait
// raises OperationCanceled in the waiting coroutine, at once when the token has already fired, else at the
// scheduler's next pass over that wait (the next frame at the latest).
namespace engine {

namespace detail {

class WaitAwaiter {
public:
    explicit WaitAwaiter(CancellationToken token) : token(std::move(token)) {}

    void await_resume() const {
        if (canceled) throw OperationCanceled();
    }

protected:
    // True when the wait ends before it begins: cancelled already, or the scheduler is shutting down.
    bool EndsAtOnce() {
        canceled = token.IsCancellationRequested() || Scheduler::Current().IsShuttingDown();
        return canceled;
    }
    Waiter MakeWaiter(std::coroutine_handle<> coroutine) { return Waiter{coroutine, token, &canceled}; }

private:
    CancellationToken token;
    bool canceled = false;
};

}  // namespace detail

// Resume on a worker thread.
inline auto SwitchToWorker(CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        using WaitAwaiter::WaitAwaiter;
        bool await_ready() { return EndsAtOnce(); }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueueOnWorker(MakeWaiter(coroutine));
        }
    };
    return Awaiter{std::move(token)};
}

// Resume at the main loop's next update step.
inline auto SwitchToMainLoop(CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        using WaitAwaiter::WaitAwaiter;
        bool await_ready() { return EndsAtOnce(); }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueueOnMainLoop(MakeWaiter(coroutine));
        }
    };
    return Awaiter{std::move(token)};
}

// Resume on the main loop `frames` frames from now (after the update step of that frame); 0 or less goes on
// at once.
inline auto WaitFrames(std::int64_t frames, CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        Awaiter(std::int64_t frames, CancellationToken token)
            : WaitAwaiter(std::move(token)), frames(frames) {}
        bool await_ready() { return EndsAtOnce() || frames <= 0; }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueueFrames(MakeWaiter(coroutine), frames);
        }
        std::int64_t frames;
    };
    return Awaiter{frames, std::move(token)};
}

inline auto NextFrame(CancellationToken token = {}) {
    return WaitFrames(1, std::move(token));
}

// Resume on the main loop once `seconds` of scaled game time have passed, counted from the next frame on, so
// a time scale of 0 holds the wait; 0 or less goes on at once.
inline auto WaitSeconds(double seconds, CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        Awaiter(double seconds, CancellationToken token) : WaitAwaiter(std::move(token)), seconds(seconds) {}
        bool await_ready() { return EndsAtOnce() || seconds <= 0; }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueueSeconds(MakeWaiter(coroutine), seconds);
        }
        double seconds;
    };
    return Awaiter{seconds, std::move(token)};
}

// Resume on the main loop at the first frame, from the next one on, at which `condition` holds.
inline auto WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        Awaiter(std::function<bool()> condition, CancellationToken token)
            : WaitAwaiter(std::move(token)), condition(std::move(condition)) {}
        bool await_ready() { return EndsAtOnce(); }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueueCondition(MakeWaiter(coroutine), std::move(condition));
        }
        std::function<bool()> condition;
    };
    return Awaiter{std::move(condition), std::move(token)};
}

// Resume on the main loop right after the next physics step.
inline auto NextPhysicsStep(CancellationToken token = {}) {
    struct Awaiter : detail::WaitAwaiter {
        using WaitAwaiter::WaitAwaiter;
        bool await_ready() { return EndsAtOnce(); }
        void await_suspend(std::coroutine_handle<> coroutine) {
            Scheduler::Current().EnqueuePhysicsStep(MakeWaiter(coroutine));
        }
    };
    return Awaiter{std::move(token)};
}

}  // namespace engine
