/*
 * Answers the game's input queries from one State kept in the current engine context. A platform
 * calls BeginFrame and then Press and Release, so the pressed and released sets cover one frame
 * while held carries over. Touches also carry over until a platform or a simulated finger replaces
 * them.
 */
#include "engine/platform/Input.h"

#include <cassert>

#include "engine/context/EngineContext.h"

namespace engine {

Input::State& Input::Current() {
    return EngineContext::Current().Get<State>();
}
void Input::Reset() {
    Current() = State{};
}

bool Input::GetKeyDown(Key key) {
    return Current().pressed.contains(key);
}
bool Input::GetKey(Key key) {
    return Current().held.contains(key);
}
bool Input::GetKeyUp(Key key) {
    return Current().released.contains(key);
}
int Input::touchCount() {
    return static_cast<int>(Current().touches.size());
}
Vector2 Input::mousePosition() {
    return Current().pointer;
}
Vector2 Input::mouseScrollDelta() {
    return Current().scrollDelta;
}

const Touch& Input::GetTouch(int index) {
    assert(index >= 0 && index < touchCount());
    return Current().touches[index];
}

void Input::SimulateTouch(Vector2 position) {
    Current().simulatedTouch = position;
}

void Input::State::ApplySimulatedTouch() {
    if (!simulatedTouch) {
        // Only a finger applied by the last call is lifted, so touches from the platform stay when
        // nothing is simulated.
        if (simulatedTouchDown) touches.clear();
        simulatedTouchDown = false;
        return;
    }
    TouchPhase phase = TouchPhase::Began;
    if (!touches.empty())
        phase = touches.front().position == *simulatedTouch ? TouchPhase::Stationary : TouchPhase::Moved;
    touches = {Touch{0, *simulatedTouch, phase}};
    pointer = *simulatedTouch;
    simulatedTouchDown = true;
    // The request is used up here; without a new one the next call lifts the finger.
    simulatedTouch.reset();
}

void Input::State::BeginFrame() {
    pressed.clear();
    released.clear();
    scrollDelta = {};
}

void Input::State::Press(Key key) {
    // A second press of a held key inserts nothing, so it does not count as pressed again.
    if (held.insert(key).second) pressed.insert(key);
}

void Input::State::Release(Key key) {
    if (held.erase(key) > 0) released.insert(key);
}

}  // namespace engine
