#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Input.h"

namespace engine {

// The fingers and mouse buttons that are down, as a window backend hears of them between two frames, turned
// into the frame's touches. Each pointer keeps its id from frame to frame, so a touch's phase says whether it
// is new, has moved or stands still; the first one down is touch 0. A pointer that goes down and up within
// one poll is still shown for that frame, so that no quick tap is lost. Positions are screen pixels.
class PointerTracker {
public:
    // At the start of a poll: forgets the pointers released during the last one.
    void BeginPoll();
    // A pointer that is already down is not put down again.
    void Down(std::int64_t id, Vector2 position);
    void Moved(std::int64_t id, Vector2 position);
    void Up(std::int64_t id);
    // Lifts every pointer (the page or window lost the input, e.g. a cancelled touch).
    void UpAll();
    // At the end of a poll: the touches of the frame; the first touch moves the pointer too.
    void WriteTouches(Input::State& input) const;

private:
    struct Pointer {
        Vector2 position;
        bool began = false;     // went down during this poll
        bool released = false;  // came up during the poll it went down in: shown for that frame, then gone
    };

    std::map<std::int64_t, Pointer> pointers;
    std::vector<std::int64_t> order;  // the order they went down in
};

}  // namespace engine
