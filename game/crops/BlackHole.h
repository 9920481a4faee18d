#pragma once

// Whether the black hole that pulls crops to the centre of the field is open, kept in the game context. A
// setting for now: automation will open and close it from its switch.
class BlackHole {
public:
    static bool IsBlackHoleOpen();
    static void SetOpen(bool isOpen);
};
