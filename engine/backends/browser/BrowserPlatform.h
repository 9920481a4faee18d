#pragma once

#include <cstdint>

#include "engine/backends/browser/CanvasScreen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PointerTracker.h"

namespace engine {

// A page in a browser: a canvas over the whole page, drawn by WebGL (BrowserRenderer), on a phone in
// portrait. The game's screen is the canvas at its own resolution, or a portrait one letterboxed in a wider
// canvas (CanvasScreen); the phone's safe area (CSS env(safe-area-inset-*)) becomes the screen's. A resize or
// a turn of the phone sets both again before the next frame.
//
// Input comes from the page's pointer events: each finger is a touch, the mouse one while its left button is
// down; the wheel scrolls and keys press the engine's keys. The page losing visibility is the application
// losing its focus and pausing (the game saves), and coming back the reverse; the page runs the frame that
// hears of it at once, since a hidden page gets no animation frames. The browser's animation frames pace
// the frames: one is left out when it comes sooner than the target frame rate asks. Main loop only.
class BrowserPlatform : public Platform {
public:
    // The kinds of farm_page_next_event, with their values.
    enum class EventKind {
        None,
        PointerDown,  // id, x, y (canvas pixels, from the top left), whether it is the mouse
        PointerMove,  // the same
        PointerUp,    // the same
        PointerCancel,
        Wheel,    // x and y notches, y > 0 away from the player
        Visible,  // 1 shown, 0 hidden
        Resize,
        KeyDown,  // the key's DOM keyCode
        KeyUp,
    };

    // Sets the screen up from the canvas; the engine must exist.
    void ApplyScreen();
    const Letterbox& letterbox() const { return screen.letterbox; }

    // Whether the animation frame at `milliseconds` (the page's clock) runs a frame; a forced one always
    // does. A frame that runs takes its time from here.
    bool FrameDue(double milliseconds, int targetFrameRate, bool forced);

    void PollEvents(std::int64_t frame, Input::State& input, std::vector<ApplicationEvent>& events) override;
    float FrameTime(int targetFrameRate) override;

private:
    static constexpr std::int64_t mousePointer = -1;

    void Handle(EventKind kind, const float (&values)[4], Input::State& input,
                std::vector<ApplicationEvent>& events);
    void PointerDown(std::int64_t id, Vector2 canvasPixel);
    void PointerMoved(std::int64_t id, Vector2 canvasPixel, Input::State& input);

    CanvasScreen screen{1, 1, {}};
    bool hidden = false;
    PointerTracker pointers;
    double frameStart = -1;  // ms; none yet
    double elapsed = 0;      // seconds, of the frame that runs
};

}  // namespace engine
