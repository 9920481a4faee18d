#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// Logs an error that escaped a task nobody awaits; cancellation is not an error and stays silent.
void ReportForgottenFailure(std::exception_ptr failure) noexcept;
// Whether the exception being handled is an OperationCanceled, told without throwing it again: cancellation
// is the common way for routines to end, and every throw costs a walk of the unwinder.
bool HandlingCancellation() noexcept;
// Whether the calling thread is the main loop of the live scheduler (true when there is none).
bool OnMainLoop() noexcept;
// Resumes `awaiter` at the main loop's next update step.
void ResumeOnMainLoop(std::coroutine_handle<> awaiter, bool* canceled);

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

    // Returns false when the body has already ended: the awaiter then goes on without suspending.
    bool TrySetContinuation(std::coroutine_handle<> awaiter) {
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

    // A task that ended on the main loop hands its result to the main loop: an awaiter on a worker that comes
    // late, after the end, must not go on with main-loop work on its worker.
    bool MustHopToMainLoop() const { return finishedOnMainLoop && !OnMainLoop(); }

    void RethrowFailure() {
        observed = true;
        if (failure) std::rethrow_exception(failure);
    }

    // Keeps `object` alive until the frame is freed (the callable whose captures the body uses).
    void Retain(std::shared_ptr<const void> object) { retained = std::move(object); }

protected:
    void ReportFailure() const noexcept {
        if (!canceled) ReportForgottenFailure(failure);
    }

    std::coroutine_handle<> Finish(std::coroutine_handle<> self) noexcept {
        finishedOnMainLoop = OnMainLoop();
        std::uintptr_t previous = state.exchange(completed, std::memory_order_acq_rel);
        if (previous == running) return std::noop_coroutine();
        if (previous == detached) {
            ReportFailure();
            self.destroy();
            return std::noop_coroutine();
        }
        return std::coroutine_handle<>::from_address(reinterpret_cast<void*>(previous));
    }

private:
    static constexpr std::uintptr_t running = 0;
    static constexpr std::uintptr_t completed = 1;
    static constexpr std::uintptr_t detached = 2;

    std::atomic<std::uintptr_t> state{running};
    bool finishedOnMainLoop = false;  // written before the state becomes completed
    std::exception_ptr failure;
    bool canceled = false;  // the failure is an OperationCanceled
    bool observed = false;  // the result or failure was handed to an awaiter
    std::shared_ptr<const void> retained;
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

// An asynchronous operation that starts when called. Await it (at most once) to get its result or its error,
// on the thread that finished it; or drop it: the operation still runs to its end, and an error that escapes
// it is logged. Dropping never stops the body; only a cancellation token does.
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

    // Lets the body run on by itself, keeping `object` alive until it ends: a lambda coroutine's captures
    // live in the lambda, not in the frame.
    void Forget(std::shared_ptr<const void> object) {
        if (coroutine) coroutine.promise().Retain(std::move(object));
        Forget();
    }

    // Lets the body run on by itself; the same as dropping the Task.
    void Forget() {
        if (coroutine && coroutine.promise().Detach()) coroutine.destroy();
        coroutine = nullptr;
    }

private:
    friend class detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle coroutine) : coroutine(coroutine) {}

    // Goes on where the task ended: at once when it ends later, on its thread; when it has already ended, on
    // the calling thread, unless the task ended on the main loop and the caller is a worker.
    struct Awaiter {
        Handle coroutine;
        bool hopped = false;  // unused result of the hop's cancellation: a finished task is never cancelled
        bool await_ready() const noexcept {
            return coroutine.promise().IsCompleted() && !coroutine.promise().MustHopToMainLoop();
        }
        bool await_suspend(std::coroutine_handle<> awaiter) noexcept {
            if (coroutine.promise().TrySetContinuation(awaiter)) return true;
            if (!coroutine.promise().MustHopToMainLoop()) return false;
            detail::ResumeOnMainLoop(awaiter, &hopped);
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
