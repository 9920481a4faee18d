#include "engine/context/EngineContext.h"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
EngineContext* current = nullptr;
}

EngineContext::EngineContext() : previous(current), installed(true) {
    current = this;
}

EngineContext::EngineContext(Spare) {}

// Slots go in reverse order of their numbers, so state made later (a registry that names earlier state)
// goes first.
EngineContext::~EngineContext() {
    while (!slots.empty()) slots.pop_back();
    if (!installed) return;
    assert(current == this && "contexts end in the reverse order of their making");
    current = previous;
}

EngineContext& EngineContext::Current() {
    if (current) return *current;
    static EngineContext spare{Spare{}};
    return spare;
}

std::size_t EngineContext::NewSlotNumber() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
