#pragma once

#include <string>

// What the game tells the player when its save has problems. The texts come from the interface layout
// ("messages"); these defaults stand until it is read.
struct SaveMessages {
    std::string corruptSaveSetAside =
        "Your save could not be read. It was set aside and a new game has started.";
    std::string backupRestored = "Your save could not be read. The backup was restored.";
    std::string savesFailing = "Your progress cannot be saved right now. The game keeps trying.";
};
