#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Shared between an object and the handles to it: says whether the object is still there.
struct Liveness {
    std::atomic<bool> alive{true};
};

// A weak handle to a scene object or component. It answers "gone" (nullptr) from the moment the target is
// destroyed, while the memory itself lives until the end of the frame, so tasks and routines that outlive
// their object hold one of these instead of a raw pointer. Check and use it on the main loop.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::shared_ptr<const Liveness> liveness)
        : target(target), liveness(std::move(liveness)) {}

    T* Get() const { return IsAlive() ? target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const { return liveness && liveness->alive.load(std::memory_order_acquire); }

    template <typename U>
    Handle<U> As() const {
        if (!IsAlive()) return {};
        return Handle<U>(dynamic_cast<U*>(target), liveness);
    }

private:
    T* target = nullptr;
    std::shared_ptr<const Liveness> liveness;
};

}  // namespace engine
