#include "engine/context/EngineContext.h"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
// Atomic because a worker thread asks for the current context too (the state it shares with the main loop).
std::atomic<EngineContext*> current{nullptr};
}  // namespace

EngineContext::EngineContext() : previous(current.load()), installed(true) {
    current.store(this);
}

EngineContext::EngineContext(Spare) {}

// Slots go in reverse order of their numbers, so state made later (a registry that names earlier state)
// goes first.
EngineContext::~EngineContext() {
    slots.Clear();
    if (!installed) return;
    assert(current.load() == this && "contexts end in the reverse order of their making");
    current.store(previous);
}

EngineContext& EngineContext::Current() {
    if (EngineContext* installedNow = current.load()) return *installedNow;
    static EngineContext spare{Spare{}};
    return spare;
}

}  // namespace engine
