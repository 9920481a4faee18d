#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Executor.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// Logs an error that escaped a task nobody awaits; cancellation is not an error and stays silent.
void ReportForgottenFailure(std::exception_ptr failure) noexcept;
// Whether the exception being handled is an OperationCanceled, told without throwing it again: cancellation
// is the common way for routines to end, and every throw costs a walk of the unwinder. The browser build
// cannot tell it otherwise (HandlingCancellationRethrow.cpp).
bool HandlingCancellation() noexcept;

// The part of a task's promise that does not depend on its result type.
//
// A task is eager: its body runs on the calling thread up to the first wait. Its frame is shared between the
// body and the Task object through one atomic word that is either a state or the awaiting coroutine:
//   running   - nobody has awaited or dropped the Task yet;
//   completed - the body has ended; the Task object will read the result or free the frame;
//   detached  - the Task object was dropped; the body frees its own frame when it ends;
//   otherwise - the address of the coroutine that awaits the result, resumed by the body when it ends.
class PromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().Finish(self);
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept {
        failure = std::current_exception();
        canceled = HandlingCancellation();
    }

    bool IsCompleted() const { return state.load(std::memory_order_acquire) == completed; }

    // Returns false when the body has already ended: the awaiter must then go on by itself. With
    // `onMainLoop`, an end elsewhere than the main loop hands the awaiter to the main loop instead of
    // resuming it there.
    bool TrySetContinuation(std::coroutine_handle<> awaiter, bool onMainLoop = false) {
        continueOnMainLoop = onMainLoop;  // published by the exchange below
        std::uintptr_t expected = running;
        auto address = reinterpret_cast<std::uintptr_t>(awaiter.address());
        return state.compare_exchange_strong(expected, address, std::memory_order_acq_rel);
    }

    // Returns true when the body has ended and the caller must free the frame.
    bool Detach() {
        if (state.exchange(detached, std::memory_order_acq_rel) != completed) return false;
        if (!observed) ReportFailure();
        return true;
    }

    // The executor an awaiter that comes after the end must move to, or nothing when it is there already (or
    // the body ended on a thread of no executor).
    std::optional<Executor> HopAfterEnd() const {
        if (finishedOn == Executor::Elsewhere || finishedOn == CurrentExecutor()) return std::nullopt;
        return finishedOn;
    }

    void RethrowFailure() {
        observed = true;
        if (failure) std::rethrow_exception(failure);
    }

protected:
    void ReportFailure() const noexcept {
        if (!canceled) ReportForgottenFailure(failure);
    }

    std::coroutine_handle<> Finish(std::coroutine_handle<> self) noexcept {
        finishedOn = CurrentExecutor();
        std::uintptr_t previous = state.exchange(completed, std::memory_order_acq_rel);
        if (previous == running) return std::noop_coroutine();
        if (previous == detached) {
            ReportFailure();
            self.destroy();
            return std::noop_coroutine();
        }
        auto awaiter = std::coroutine_handle<>::from_address(reinterpret_cast<void*>(previous));
        if (!continueOnMainLoop || finishedOn == Executor::MainLoop) return awaiter;
        ResumeOn(Executor::MainLoop, awaiter, &hopCanceled);
        return std::noop_coroutine();
    }

private:
    static constexpr std::uintptr_t running = 0;
    static constexpr std::uintptr_t completed = 1;
    static constexpr std::uintptr_t detached = 2;

    std::atomic<std::uintptr_t> state{running};
    Executor finishedOn = Executor::Elsewhere;  // written before the state becomes completed
    bool continueOnMainLoop = false;            // written before the continuation is stored
    bool hopCanceled = false;  // unused result of a hop: a task that has ended is never cancelled
    std::exception_ptr failure;
    bool canceled = false;  // the failure is an OperationCanceled
    bool observed = false;  // the result or failure was handed to an awaiter
};

template <typename T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object();
    template <typename Value>
    void return_value(Value&& value) {
        result.emplace(std::forward<Value>(value));
    }
    T TakeResult() {
        RethrowFailure();
        return std::move(*result);
    }

private:
    std::optional<T> result;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object();
    void return_void() const noexcept {}
    void TakeResult() { RethrowFailure(); }
};

}  // namespace detail

// An asynchronous operation that starts when called. Await it (at most once) to get its result or its error;
// or drop it: the operation still runs to its end, and an error that escapes it is logged. Dropping never
// stops the body; only a cancellation token does.
//
// The continuation rule: code after `co_await task` runs on the executor that finished the task (the main
// loop or the worker pool), whatever the timing. An awaiter that arrives while the task runs is resumed where
// the task ends; one that arrives after the end hops to that executor, unless it is on it already. So a
// sale's steps after its credit run on the main loop because the credit ends there, and a charge that is
// refused (it ends on its worker) leaves its awaiter on a worker.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Forget();
            coroutine = std::exchange(other.coroutine, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Forget(); }

    // True once the body has ended (with a result or an error).
    bool IsDone() const { return coroutine && coroutine.promise().IsCompleted(); }

    auto operator co_await() && noexcept { return Awaiter{coroutine}; }
    auto operator co_await() & noexcept { return Awaiter{coroutine}; }
    // Awaits the result on the main loop, whichever executor finishes the task.
    auto OnMainLoop() noexcept { return MainLoopAwaiter{coroutine}; }

    // Lets the body run on by itself; the same as dropping the Task.
    void Forget() {
        if (coroutine && coroutine.promise().Detach()) coroutine.destroy();
        coroutine = nullptr;
    }

private:
    friend class detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle coroutine) : coroutine(coroutine) {}

    // Goes on where the task ended (see the continuation rule above).
    struct Awaiter {
        Handle coroutine;
        bool hopped = false;  // unused result of the hop's cancellation: a finished task is never cancelled
        bool await_ready() const noexcept {
            return coroutine.promise().IsCompleted() && !coroutine.promise().HopAfterEnd();
        }
        bool await_suspend(std::coroutine_handle<> awaiter) {
            if (coroutine.promise().TrySetContinuation(awaiter)) return true;
            std::optional<Executor> hop = coroutine.promise().HopAfterEnd();
            if (!hop) return false;
            detail::ResumeOn(*hop, awaiter, &hopped);
            return true;
        }
        T await_resume() { return coroutine.promise().TakeResult(); }
    };

    // Goes on on the main loop, wherever the task ended: how component routines await tasks.
    struct MainLoopAwaiter {
        Handle coroutine;
        bool hopped = false;
        bool await_ready() const noexcept {
            return coroutine.promise().IsCompleted() && detail::CurrentExecutor() == Executor::MainLoop;
        }
        bool await_suspend(std::coroutine_handle<> awaiter) {
            if (coroutine.promise().TrySetContinuation(awaiter, true)) return true;
            if (detail::CurrentExecutor() == Executor::MainLoop) return false;
            detail::ResumeOn(Executor::MainLoop, awaiter, &hopped);
            return true;
        }
        T await_resume() { return coroutine.promise().TakeResult(); }
    };

    Handle coroutine = nullptr;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

}  // namespace detail

}  // namespace engine
