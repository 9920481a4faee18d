#include "engine/platform/Input.h"

#include <cassert>

namespace engine {

namespace {
Input::State state;
}

Input::State& Input::Current() {
    return state;
}
void Input::Reset() {
    state = State{};
}

bool Input::GetKeyDown(Key key) {
    return state.pressed.contains(key);
}
bool Input::GetKey(Key key) {
    return state.held.contains(key);
}
bool Input::GetKeyUp(Key key) {
    return state.released.contains(key);
}
int Input::touchCount() {
    return static_cast<int>(state.touches.size());
}
Vector2 Input::mousePosition() {
    return state.pointer;
}

const Touch& Input::GetTouch(int index) {
    assert(index >= 0 && index < touchCount());
    return state.touches[index];
}

void Input::State::BeginFrame() {
    pressed.clear();
    released.clear();
}

void Input::State::Press(Key key) {
    if (held.insert(key).second) pressed.insert(key);
}

void Input::State::Release(Key key) {
    if (held.erase(key) > 0) released.insert(key);
}

}  // namespace engine
