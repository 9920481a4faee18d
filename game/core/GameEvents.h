#pragma once

#include "engine/core/CallbackList.h"
#include "game/core/GameContext.h"

// The game manager's callback lists, where the subsystems meet: a coin, a store or a manager that follows the
// save, the load or a new game subscribes here without reaching the game manager. GameManager::Save() and the
// other accessors of the game manager name the same lists.
struct GameEvents {
    engine::CallbackList<> save;          // write the save file now
    engine::CallbackList<> load;          // read the save file now
    engine::CallbackList<> loaded;        // saved state has been applied
    engine::CallbackList<> uiUpdate;      // refresh what is shown
    engine::CallbackList<> onInitialize;  // reset to a new game
    // Refresh the store row texts: the game manager's SlotUpdate, for as long as that game manager lives.
    engine::CallbackList<> slotUpdate;

    static GameEvents& Current() { return GameContext::Current().Get<GameEvents>(); }
};
