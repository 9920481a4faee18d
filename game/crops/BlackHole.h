#pragma once

// Whether the black hole that pulls crops to the centre of the field is open. A setting for now: automation
// will open and close it from its switch.
class BlackHole {
public:
    static bool IsBlackHoleOpen() { return open; }
    static void SetOpen(bool isOpen) { open = isOpen; }

private:
    static inline bool open = false;
};
