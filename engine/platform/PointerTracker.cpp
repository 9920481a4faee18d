/*
 * Collects pointer events during a poll and turns them into the frame's touches. The map holds
 * each pointer's state and the order list holds the same ids by age, so the two must gain and lose
 * ids together. A poll runs BeginPoll, then the events, then WriteTouches.
 */
#include "engine/platform/PointerTracker.h"

#include <algorithm>

namespace engine {

void PointerTracker::BeginPoll() {
    for (auto id = order.begin(); id != order.end();) {
        Pointer& pointer = pointers.at(*id);
        pointer.began = false;
        if (!pointer.released) {
            ++id;
            continue;
        }
        pointers.erase(*id);
        id = order.erase(id);
    }
}

void PointerTracker::Down(std::int64_t id, Vector2 position) {
    if (pointers.contains(id)) return;
    pointers[id] = Pointer{position, true, false};
    order.push_back(id);
}

void PointerTracker::Moved(std::int64_t id, Vector2 position) {
    if (auto found = pointers.find(id); found != pointers.end()) found->second.position = position;
}

void PointerTracker::Up(std::int64_t id) {
    auto found = pointers.find(id);
    if (found == pointers.end()) return;
    // A tap that began in this poll is only marked, so WriteTouches still shows it; the next
    // BeginPoll removes it.
    if (found->second.began) {
        found->second.released = true;
        return;
    }
    pointers.erase(found);
    std::erase(order, id);
}

void PointerTracker::UpAll() {
    // Up can erase from the order list, so the loop walks a copy.
    const std::vector<std::int64_t> down = order;
    for (std::int64_t id : down) Up(id);
}

void PointerTracker::WriteTouches(Input::State& input) const {
    std::vector<Touch> touches;
    for (const std::int64_t id : order) {
        const Pointer& pointer = pointers.at(id);
        const auto fingerId = static_cast<int>(id);
        // The input still holds the last frame's touches here, and the phase comes from comparing
        // with them; hence the new list is built aside and swapped in at the end.
        auto before = std::find_if(input.touches.begin(), input.touches.end(),
                                   [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
        TouchPhase phase = TouchPhase::Began;
        if (!pointer.began && before != input.touches.end())
            phase = before->position == pointer.position ? TouchPhase::Stationary : TouchPhase::Moved;
        touches.push_back({fingerId, pointer.position, phase});
    }
    input.touches = std::move(touches);
    if (!input.touches.empty()) input.pointer = input.touches.front().position;
}

}  // namespace engine
