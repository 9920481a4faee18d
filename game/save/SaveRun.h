#pragma once

#include <optional>

#include "game/core/GameContext.h"
#include "game/save/SaveFallback.h"
#include "game/save/SaveMessages.h"
#include "game/save/SaveStorage.h"

// What the saves of one run share across reloads of the game scene.
struct SaveRun {
    SaveMessages saveMessages;  // what the player is told of a save in trouble, from the interface layout
    SaveFallback saveFallback;  // the last save's text while saves cannot be written
    // The save's files, kept for the run so that what they say once (a folder without hard links) is said
    // once a run, not at every save.
    std::optional<SaveStorage> saveStorage;
    int savesWritten = 0;             // saves that reached the disk over the whole run
    std::optional<float> saveSoonIn;  // seconds until the save that a purchase or a reward asked for

    static SaveRun& Current() { return GameContext::Current().Get<SaveRun>(); }

    // Asks for a save within a second, for a purchase or a reward: a burst of taps within it makes one save.
    // The save manager writes it.
    static void SaveSoon() {
        std::optional<float>& due = Current().saveSoonIn;
        if (!due) due = saveSoonSeconds;
    }
    static constexpr float saveSoonSeconds = 1;
};
