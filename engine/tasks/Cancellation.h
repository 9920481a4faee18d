#pragma once

#include <atomic>
#include <memory>

#include "engine/tasks/OperationCanceled.h"

namespace engine {

class CancellationToken;

// Owns the right to cancel. Components hold one that fires when they are destroyed. Safe from any thread.
class CancellationSource {
public:
    CancellationSource() : state(std::make_shared<std::atomic<bool>>(false)) {}

    void Cancel() { state->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return state->load(std::memory_order_acquire); }
    CancellationToken Token() const;

private:
    std::shared_ptr<std::atomic<bool>> state;
};

// A read-only view of a source. A default token is never cancelled. Waits poll their token: a cancelled wait
// ends at the scheduler's next pass over it (the next frame at the latest), never in the middle of other
// code.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state && state->load(std::memory_order_acquire); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> state) : state(std::move(state)) {}

    std::shared_ptr<const std::atomic<bool>> state;
};

inline CancellationToken CancellationSource::Token() const {
    return CancellationToken(state);
}

}  // namespace engine
