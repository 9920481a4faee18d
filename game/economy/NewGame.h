#pragma once

// Resets every coin and store of the running scene to a new game, after telling the subscribers of the game
// manager's OnInitialize list. Nothing without a game scene.
void ResetCoinsAndStores();
