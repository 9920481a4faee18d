/*
 * Reads and writes the open flag in the current game context.
 */
#include "game/crops/BlackHole.h"

#include "game/core/GameContext.h"

bool BlackHole::IsBlackHoleOpen() {
    return GameContext::Current().blackHoleOpen;
}

void BlackHole::SetOpen(bool isOpen) {
    GameContext::Current().blackHoleOpen = isOpen;
}
