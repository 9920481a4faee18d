#pragma once

#include <string>

// What the save manager keeps while the data folder cannot be written: the game plays on from the text of the
// last save in memory. It outlives the game scene, so a reload goes on from it rather than from the disk.
struct SaveFallback {
    std::string lastText;          // the text of the last save attempted
    bool lastWriteFailed = false;  // then a load takes lastText instead of the disk
    int consecutiveFailures = 0;   // saves in a row that could not be written; 0 after one that was
};
