#include "engine/backends/browser/BrowserPlatform.h"

#include <algorithm>
#include <optional>

#include "engine/backends/browser/BrowserPage.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

// A frame after a long stall (a hidden page, a breakpoint) counts as this long at most, so that the game does
// not leap; the time away is the idle income's business, not the physics'.
constexpr double longestFrame = 1.0 / 3;
// An animation frame a little early still runs: displays tick at 60 Hz with jitter.
constexpr double earlyFrameSlack = 0.002;

std::optional<Key> KeyOf(int keyCode) {
    if (keyCode >= 'A' && keyCode <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (keyCode - 'A'));
    switch (keyCode) {
        case 27:
            return Key::Escape;
        case 32:
            return Key::Space;
        case 13:
            return Key::Return;
        default:
            return std::nullopt;
    }
}

}  // namespace

void BrowserPlatform::ApplyScreen() {
    int values[6] = {};
    farm_page_screen(values);
    screen = CanvasScreen(values[0], values[1], {values[2], values[3], values[4], values[5]});
    Screen::SetSize(screen.width, screen.height);
    Screen::SetSafeArea(screen.safeArea);
}

bool BrowserPlatform::FrameDue(double milliseconds, int targetFrameRate, bool forced) {
    const double rate = targetFrameRate > 0 ? targetFrameRate : 60;
    const double since = frameStart < 0 ? 1 / rate : (milliseconds - frameStart) / 1000;
    if (!forced && since < 1 / rate - earlyFrameSlack) return false;
    elapsed = std::clamp(since, 0.0, longestFrame);
    frameStart = milliseconds;
    return true;
}

void BrowserPlatform::PollEvents(std::int64_t /*frame*/, Input::State& input,
                                 std::vector<ApplicationEvent>& events) {
    input.BeginFrame();
    pointers.BeginPoll();
    float values[4] = {};
    for (int kind = farm_page_next_event(values); kind != 0; kind = farm_page_next_event(values))
        Handle(static_cast<EventKind>(kind), values, input, events);
    pointers.WriteTouches(input);
}

void BrowserPlatform::Handle(EventKind kind, const float (&values)[4], Input::State& input,
                             std::vector<ApplicationEvent>& events) {
    const auto id = values[3] != 0 ? mousePointer : static_cast<std::int64_t>(values[0]);
    switch (kind) {
        case EventKind::PointerDown:
            PointerDown(id, {values[1], values[2]});
            break;
        case EventKind::PointerMove:
            PointerMoved(id, {values[1], values[2]}, input);
            break;
        case EventKind::PointerUp:
            pointers.Up(id);
            break;
        case EventKind::PointerCancel:
            pointers.UpAll();
            break;
        case EventKind::Wheel:
            input.scrollDelta = input.scrollDelta + Vector2{values[0], values[1]};
            break;
        case EventKind::Visible: {
            const bool nowHidden = values[0] == 0;
            if (nowHidden == hidden) break;
            hidden = nowHidden;
            // As a phone's application goes: focus goes before the pause, and comes back after it.
            if (hidden) events.push_back({ApplicationEvent::Type::Focus, false});
            events.push_back({ApplicationEvent::Type::Pause, hidden});
            if (!hidden) events.push_back({ApplicationEvent::Type::Focus, true});
            break;
        }
        case EventKind::Resize:
            ApplyScreen();
            break;
        case EventKind::KeyDown:
            if (auto key = KeyOf(static_cast<int>(values[0]))) input.Press(*key);
            break;
        case EventKind::KeyUp:
            if (auto key = KeyOf(static_cast<int>(values[0]))) input.Release(*key);
            break;
        case EventKind::None:
            break;
    }
}

// A press in a letterbox bar does nothing, not even later when it moves onto the picture.
void BrowserPlatform::PointerDown(std::int64_t id, Vector2 canvasPixel) {
    if (const std::optional<Vector2> position = screen.letterbox.ToScreen(canvasPixel))
        pointers.Down(id, *position);
}

// The mouse moves the pointer without a button too.
void BrowserPlatform::PointerMoved(std::int64_t id, Vector2 canvasPixel, Input::State& input) {
    const std::optional<Vector2> position = screen.letterbox.ToScreen(canvasPixel);
    if (!position) return;
    if (id == mousePointer) input.pointer = *position;
    pointers.Moved(id, *position);
}

float BrowserPlatform::FrameTime(int /*targetFrameRate*/) {
    return static_cast<float>(elapsed);
}

}  // namespace engine
