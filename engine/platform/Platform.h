#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

// What the application hears from the operating system between two frames.
struct ApplicationEvent {
    enum class Type { Focus, Pause, Quit };
    Type type;
    bool value = false;  // focus gained / paused; unused for Quit
};

// The narrow interface between the frame loop and a backend: a backend fills input and time, and shows what
// was drawn. The headless platform is the reference; a window backend is a second implementation.
class Platform {
public:
    virtual ~Platform() = default;

    // Called at the start of every frame (numbered from 1): update `input` and append the application events
    // since the last frame.
    virtual void PollEvents(std::int64_t frame, Input::State& input,
                            std::vector<ApplicationEvent>& events) = 0;
    // The real (unscaled) seconds this frame stands for; a real-time backend also keeps to `targetFrameRate`.
    virtual float FrameTime(int targetFrameRate) = 0;
    // Called at the end of every frame, after drawing.
    virtual void Present() {}

    // The text on the system clipboard; nothing when it holds no text or the platform has no clipboard.
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
    // Puts the text on the clipboard; false when the platform has none or it refused the text.
    virtual bool SetClipboardText(const std::string&) { return false; }
};

}  // namespace engine
