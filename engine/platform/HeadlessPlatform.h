#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Platform.h"

namespace engine {

// No window: a fixed frame time and a script of input, application events and
// screen changes, keyed by the frame at which
// they happen (the engine's frame count during that frame, from 1). Frames run as fast as the machine allows.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(float frameTime = 1.0f / 60.0f) : frameTime(frameTime) {}

    void SetFrameTime(float seconds) { frameTime = seconds; }

    // Script. A press is held for one frame; a hold from `first` to `last` frame, both included.
    void PressKey(std::int64_t frame, Key key);
    void HoldKey(Key key, std::int64_t first, std::int64_t last);
    // One finger on the screen at `position` (pixels) from `first` to `last` frame, both included.
    void HoldTouch(Vector2 position, std::int64_t first, std::int64_t last);
    void SetFocus(std::int64_t frame, bool focused);
    void SetPause(std::int64_t frame, bool paused);
    void RequestQuit(std::int64_t frame);
    // The screen becomes `width` x `height` pixels, all of it safe, as a rotation or a resized window makes
    // it.
    void ResizeScreen(std::int64_t frame, int width, int height);
    // The clipboard holds `text` from `frame` on, as if another program had copied it.
    void CopyToClipboard(std::int64_t frame, std::string text);

    void PollEvents(std::int64_t frame, Input::State& input, std::vector<ApplicationEvent>& events) override;
    float FrameTime(int) override { return frameTime; }
    // A clipboard of the run's own, empty at the start.
    std::optional<std::string> ClipboardText() override { return clipboard; }
    bool SetClipboardText(const std::string& text) override;

private:
    struct Step {
        std::vector<Key> keysDown;
        std::vector<Key> keysUp;
        std::vector<ApplicationEvent> events;
        std::optional<std::pair<int, int>> screen;  // width and height
        std::optional<std::string> clipboard;       // the text copied in this frame
        bool touchBegins = false;
        bool touchEnds = false;
        Vector2 touchPosition;
    };
    void ApplyTouch(Input::State& input, const Step& step);

    float frameTime;
    std::map<std::int64_t, Step> script;
    std::optional<std::string> clipboard;
};

}  // namespace engine
