#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// A handler of a callback list, identified by its owner and its method: two handlers made separately from the
// same owner and method are equal, so a freshly made one removes the one added earlier.
template <typename... Args>
class Callback {
    static_assert(sizeof...(Args) <= 1, "callback lists carry zero or one argument");

public:
    template <typename Owner>
    Callback(Owner* owner, void (Owner::*method)(Args...))
        : invoke([owner, method](Args... args) { (owner->*method)(args...); }),
          owner(owner),
          methodType(&typeid(method)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "method pointer too large to compare");
        std::memcpy(methodBytes.data(), &method, sizeof(method));
    }

    explicit Callback(void (*function)(Args...)) : invoke(function), methodType(&typeid(function)) {
        std::memcpy(methodBytes.data(), &function, sizeof(function));
    }

    // A handler made from any callable, identified by its owner and a key that the owner chooses, for
    // handlers that are not one method (a lambda kept by its owner and removed with the same key).
    template <typename Function>
    static Callback Keyed(const void* owner, std::uintptr_t key, Function function) {
        Callback callback(owner, std::function<void(Args...)>(std::move(function)));
        std::memcpy(callback.methodBytes.data(), &key, sizeof(key));
        return callback;
    }

    void operator()(Args... args) const { invoke(args...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.owner == b.owner && *a.methodType == *b.methodType && a.methodBytes == b.methodBytes;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    Callback(const void* owner, std::function<void(Args...)> invoke)
        : invoke(std::move(invoke)), owner(owner), methodType(&typeid(std::uintptr_t)) {}

    std::function<void(Args...)> invoke;
    const void* owner = nullptr;
    const std::type_info* methodType;
    MethodBytes methodBytes{};
};

// An ordered list of handlers, each at most once. Invoking walks the handlers that were in the list when the
// invocation began, so a handler may add or remove itself or others while it runs: the change counts from the
// next invocation on. Invoking an empty list does nothing. Main loop only.
template <typename... Args>
class CallbackList {
public:
    using Handler = Callback<Args...>;

    // Returns false, leaving the list as it was, when the handler is already in it.
    bool Add(const Handler& handler) {
        if (Contains(handler)) return false;
        auto changed = Copy();
        changed->push_back(handler);
        handlers = std::move(changed);
        return true;
    }

    // Removing a handler that is not there does nothing.
    void Remove(const Handler& handler) {
        if (!Contains(handler)) return;
        auto changed = Copy();
        std::erase(*changed, handler);
        handlers = std::move(changed);
    }

    bool Contains(const Handler& handler) const {
        if (!handlers) return false;
        for (const auto& present : *handlers) {
            if (present == handler) return true;
        }
        return false;
    }

    void Clear() { handlers.reset(); }
    bool IsEmpty() const { return !handlers || handlers->empty(); }
    int Count() const { return handlers ? static_cast<int>(handlers->size()) : 0; }

    void Invoke(Args... args) const {
        // Holding the snapshot keeps it alive even if a handler replaces the list.
        std::shared_ptr<const std::vector<Handler>> snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(args...);
    }

private:
    std::shared_ptr<std::vector<Handler>> Copy() const {
        return handlers ? std::make_shared<std::vector<Handler>>(*handlers)
                        : std::make_shared<std::vector<Handler>>();
    }

    std::shared_ptr<const std::vector<Handler>> handlers;
};

}  // namespace engine
