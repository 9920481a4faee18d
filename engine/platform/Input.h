#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Escape,
    Space,
    Return,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // pixels, origin at the bottom left of the screen
    TouchPhase phase = TouchPhase::Began;
};

// What the player does this frame. The platform fills it at the start of each frame; the game reads it
// through the static accessors. A mouse counts as one touch while its button is down. Main loop only.
class Input {
public:
    static bool GetKeyDown(Key key);  // pressed during this frame
    static bool GetKey(Key key);      // held down
    static bool GetKeyUp(Key key);    // released during this frame
    static int touchCount();
    static const Touch& GetTouch(int index);  // 0 <= index < touchCount()
    static Vector2 mousePosition();           // pixels, like touches
    // How far the mouse wheel turned during this frame, in notches: y > 0 away from the player (up).
    static Vector2 mouseScrollDelta();

    // Used by platforms: the state that the accessors read.
    struct State {
        std::set<Key> held;
        std::set<Key> pressed;
        std::set<Key> released;
        std::vector<Touch> touches;
        Vector2 pointer;
        Vector2 scrollDelta;

        // A finger that code puts on the screen (a simulated player) for the next frame, on top of what the
        // platform reports: the engine applies it after the platform's own input, and lifts it in the first
        // frame for which none was asked.
        std::optional<Vector2> simulatedTouch;
        bool simulatedTouchDown = false;  // the touch of this frame is the simulated one

        void BeginFrame();  // forgets what was pressed, released and scrolled during the last frame
        void Press(Key key);
        void Release(Key key);
        void ApplySimulatedTouch();
    };
    // Puts a simulated finger at `position` (pixels) for the next frame; ask again every frame to hold it.
    static void SimulateTouch(Vector2 position);
    static State& Current();
    static void Reset();
};

}  // namespace engine
