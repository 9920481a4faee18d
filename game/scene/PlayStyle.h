#pragma once

// How the simulated player plays (see Autoplay).
enum class PlayStyle {
    Harvest,  // only touches the field
    Active,   // touches the field except while clicking; a buying round every 10 s
    Casual,   // plays actively for 60 s, then leaves the game for 240 s, and again
    Idle,     // never touches the field (the harvester sells); a buying round every 30 game minutes
    Storm,    // taps what is shown at random, in a hurry, and switches the focus (see StormPlayer)
};
