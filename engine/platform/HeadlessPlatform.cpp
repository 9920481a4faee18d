#include "engine/platform/HeadlessPlatform.h"

#include <utility>

#include "engine/platform/Screen.h"

namespace engine {

void HeadlessPlatform::PressKey(std::int64_t frame, Key key) {
    HoldKey(key, frame, frame);
}

void HeadlessPlatform::HoldKey(Key key, std::int64_t first, std::int64_t last) {
    script[first].keysDown.push_back(key);
    // The release belongs to the frame after the last one held: a hold from 3 to 5 presses in
    // frame 3 and releases in frame 6.
    script[last + 1].keysUp.push_back(key);
}

void HeadlessPlatform::HoldTouch(Vector2 position, std::int64_t first, std::int64_t last) {
    Step& begin = script[first];
    begin.touchBegins = true;
    begin.touchPosition = position;
    script[last + 1].touchEnds = true;
}

void HeadlessPlatform::SetFocus(std::int64_t frame, bool focused) {
    script[frame].events.push_back({ApplicationEvent::Type::Focus, focused});
}

void HeadlessPlatform::SetPause(std::int64_t frame, bool paused) {
    script[frame].events.push_back({ApplicationEvent::Type::Pause, paused});
}

void HeadlessPlatform::RequestQuit(std::int64_t frame) {
    script[frame].events.push_back({ApplicationEvent::Type::Quit});
}

void HeadlessPlatform::ResizeScreen(std::int64_t frame, int width, int height) {
    script[frame].screen = {width, height};
}

void HeadlessPlatform::CopyToClipboard(std::int64_t frame, std::string text) {
    script[frame].clipboard = std::move(text);
}

void HeadlessPlatform::PollEvents(std::int64_t frame, Input::State& input,
                                  std::vector<ApplicationEvent>& events) {
    input.BeginFrame();
    for (auto& touch : input.touches) touch.phase = TouchPhase::Stationary;
    auto found = script.find(frame);
    if (found == script.end()) return;
    const Step& step = found->second;
    if (step.screen) Screen::SetSize(step.screen->first, step.screen->second);
    if (step.clipboard) clipboard = step.clipboard;
    for (Key key : step.keysUp) input.Release(key);
    for (Key key : step.keysDown) input.Press(key);
    ApplyTouch(input, step);
    events.insert(events.end(), step.events.begin(), step.events.end());
    script.erase(found);
}

bool HeadlessPlatform::SetClipboardText(const std::string& text) {
    clipboard = text;
    return true;
}

// A touch that ends and another that begins in the same frame is the finger moving to a new place.
void HeadlessPlatform::ApplyTouch(Input::State& input, const Step& step) {
    if (step.touchEnds && !step.touchBegins) input.touches.clear();
    if (!step.touchBegins) return;
    TouchPhase phase = input.touches.empty() ? TouchPhase::Began : TouchPhase::Moved;
    input.touches = {Touch{0, step.touchPosition, phase}};
    input.pointer = step.touchPosition;
}

}  // namespace engine
