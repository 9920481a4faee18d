#pragma once

#include <cassert>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Executor.h"
#include "engine/tasks/Task.h"

namespace engine {

// A component's frame-stepped routine: main-loop code that belongs to its component.
//
// Whatever it awaits (a frame or seconds wait, a task that ends on a worker), it goes on on the main loop and
// there first asks whether its owner is still there. Once the owner is destroyed the routine ends at that
// resumption, as by cancellation, and runs no line of its own after it, whether or not it passed its token to
// the wait. Component::StartRoutine starts it, running it at once up to its first wait; nothing awaits it.
// A routine never switches to a worker itself: it awaits a task that does.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();  // never started
    }

    // Runs the body up to its first wait, owned by what `owner` stands for (its destroy token), keeping
    // `keepAlive` (the callable whose captures the body uses) until the body ends. An owner that is gone
    // already runs nothing.
    void Start(CancellationToken owner, std::shared_ptr<const void> keepAlive) &&;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle coroutine) : coroutine(coroutine) {}

    Handle coroutine;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept {
        if (!detail::HandlingCancellation()) detail::ReportForgottenFailure(std::current_exception());
    }

    template <typename T>
    auto await_transform(Task<T>& task) {
        return Owned<decltype(task.OnMainLoop())>{task.OnMainLoop(), &owner};
    }
    template <typename T>
    auto await_transform(Task<T>&& task) {
        return Owned<decltype(task.OnMainLoop())>{task.OnMainLoop(), &owner};
    }
    template <typename Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        return Owned<Awaitable>{std::forward<Awaitable>(awaitable), &owner};
    }

private:
    friend class Routine;

    // Any awaitable, followed by the owner check on the main loop.
    template <typename Inner>
    struct Owned {
        Inner inner;
        const CancellationToken* owner;

        bool await_ready() { return inner.await_ready(); }
        template <typename Suspended>
        decltype(auto) await_suspend(Suspended coroutine) {
            return inner.await_suspend(coroutine);
        }
        decltype(auto) await_resume() {
            assert(detail::CurrentExecutor() == Executor::MainLoop && "a routine resumes on the main loop");
            owner->ThrowIfCancellationRequested();
            return inner.await_resume();
        }
    };

    CancellationToken owner;
    std::shared_ptr<const void> keepAlive;
};

inline void Routine::Start(CancellationToken owner, std::shared_ptr<const void> keepAlive) && {
    Handle started = std::exchange(coroutine, nullptr);
    if (owner.IsCancellationRequested()) {
        started.destroy();
        return;
    }
    started.promise().owner = std::move(owner);
    started.promise().keepAlive = std::move(keepAlive);
    started.resume();
}

}  // namespace engine
