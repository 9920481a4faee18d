#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

// A value computed on first use and kept until its inputs change, safe to fill from worker threads while the
// main loop empties it. Emptying during a computation keeps that computation's result out of the cache (its
// caller still gets it), so no value computed from stale inputs outlives the change.
template <typename T>
class GuardedCache {
public:
    // The kept value, or `compute()` (called without the lock held) when there is none.
    template <typename Compute>
    T Get(Compute compute) {
        std::uint64_t startedAt;
        {
            std::lock_guard lock(mutex);
            if (value) return *value;
            startedAt = generation;
        }
        T computed = compute();
        std::lock_guard lock(mutex);
        if (startedAt == generation) value = computed;
        return computed;
    }

    void Empty() {
        std::lock_guard lock(mutex);
        value.reset();
        ++generation;
    }

private:
    std::mutex mutex;
    std::optional<T> value;
    std::uint64_t generation = 0;  // counts the emptyings
};

}  // namespace engine
