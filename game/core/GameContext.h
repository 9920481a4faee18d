#pragma once

#include "engine/context/TypedSlots.h"

// Everything of the game that there is one of per run of the program, in typed slots: each subsystem keeps
// its state here (Get<T>) rather than in a static of its own, and defines that state beside its own code, so
// this file knows none of them. The game reaches them through the static accessors of their owners
// (GameManager::instance(), GameManager::Coin(), PlayerData::Current(), ...).
//
// The program makes one context, and so does each test: making one makes it current, destroying it puts the
// one before it back, so a test starts from a fresh run in one step. What outlives a reload of the game
// scene lives here; the managers' pointers belong to the scene, and each manager clears its own at
// destruction.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The current context; there must be one. Safe from any thread.
    static GameContext& Current();

    // This context's state of type T, made as T{} on first use. Safe from any thread: workers read flags and
    // coins through it.
    template <typename T>
    T& Get() {
        return slots.Get<T>();
    }

private:
    // Enough for every state type of the game.
    engine::TypedSlots<GameContext, 64> slots;
    GameContext* previous;
};
