#pragma once

#include <cstdint>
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

    // Used by platforms: the state that the accessors read.
    struct State {
        std::set<Key> held;
        std::set<Key> pressed;
        std::set<Key> released;
        std::vector<Touch> touches;
        Vector2 pointer;

        void BeginFrame();  // forgets what was pressed and released during the last frame
        void Press(Key key);
        void Release(Key key);
    };
    static State& Current();
    static void Reset();
};

}  // namespace engine
