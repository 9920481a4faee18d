#include "game/core/GameContext.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace {
// Workers read it (flag lookups), so it is published with release and read with acquire.
std::atomic<GameContext*> current{nullptr};
}  // namespace

GameContext::GameContext() : previous(current.exchange(this, std::memory_order_acq_rel)) {}

// Contexts nest like the scopes that make them. Slots go in reverse order of their numbers, so state made
// later (a registry that names earlier state) goes first.
GameContext::~GameContext() {
    assert(current.load(std::memory_order_relaxed) == this);
    current.store(previous, std::memory_order_release);
    for (std::size_t i = slotCount; i-- > 0;) delete slots[i].exchange(nullptr, std::memory_order_acq_rel);
}

GameContext& GameContext::Current() {
    GameContext* context = current.load(std::memory_order_acquire);
    assert(context && "no game context: the program and every test make one");
    return *context;
}

GameContext::Slot* GameContext::Install(std::atomic<Slot*>& slot, Slot* made) {
    Slot* expected = nullptr;
    if (slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
    delete made;
    return expected;
}

std::size_t GameContext::NewSlotNumber() {
    static std::atomic<std::size_t> next{0};
    const std::size_t number = next.fetch_add(1, std::memory_order_relaxed);
    if (number >= slotCount) {
        std::fputs("idlefarm: the game context has too few slots for its state types\n", stderr);
        std::abort();
    }
    return number;
}
