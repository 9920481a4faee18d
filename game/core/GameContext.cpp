#include "game/core/GameContext.h"

#include <atomic>
#include <cassert>

namespace {
// Workers read it (flag lookups), so it is published with release and read with acquire.
std::atomic<GameContext*> current{nullptr};
}  // namespace

GameContext::GameContext() : previous(current.exchange(this, std::memory_order_acq_rel)) {}

// Contexts nest like the scopes that make them; the slots go after the one before is current again.
GameContext::~GameContext() {
    assert(current.load(std::memory_order_relaxed) == this);
    current.store(previous, std::memory_order_release);
    slots.Clear();
}

GameContext& GameContext::Current() {
    GameContext* context = current.load(std::memory_order_acquire);
    assert(context && "no game context: the program and every test make one");
    return *context;
}
