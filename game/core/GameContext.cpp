#include "game/core/GameContext.h"

#include <cassert>

namespace {
// Workers read it (flag lookups), so it is published with release and read with acquire.
std::atomic<GameContext*> current{nullptr};
}  // namespace

GameContext::GameContext() : previous(current.exchange(this, std::memory_order_acq_rel)) {
    eventObject.BindActions(actionBindings);
}

// Contexts nest like the scopes that make them.
GameContext::~GameContext() {
    assert(current.load(std::memory_order_relaxed) == this);
    current.store(previous, std::memory_order_release);
}

GameContext& GameContext::Current() {
    GameContext* context = current.load(std::memory_order_acquire);
    assert(context && "no game context: the program and every test make one");
    return *context;
}
