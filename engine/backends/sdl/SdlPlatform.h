#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PointerTracker.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

// A desktop window through SDL2. The game's screen is the window's size when it opens and stays so: a
// resized window shows it letterboxed, and input is mapped back onto it (what happens in a bar is ignored).
// Input comes only from SDL's event queue: the mouse is one touch while its left button is down (the mouse
// events SDL makes from touches are ignored, so a finger never counts twice), each finger of a touch screen
// is a touch, the wheel scrolls, and keys press the engine's keys. Focus, minimising and restoring reach the
// application as its focus and pause events; closing the window quits. Real time paces the frames.
class SdlPlatform : public Platform {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Idle Farm";
        bool software = false;  // draw with SDL's software renderer even where an accelerated one exists
        bool paced = true;      // keep to the target frame rate; false: frames as fast as they come
    };

    // The window opened with its renderer; the reason, when there is no display or no renderer. Without
    // DISPLAY or WAYLAND_DISPLAY there is no display, unless SDL_VIDEODRIVER names a driver.
    static std::variant<std::unique_ptr<SdlPlatform>, std::string> Open(const Options& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SDL_Window* window() const { return sdlWindow; }
    SDL_Renderer* renderer() const { return sdlRenderer; }
    // The name SDL_GetRendererInfo gives: "opengl", "software", ...
    const std::string& rendererName() const { return rendererInfoName; }
    int screenWidth() const { return width; }
    int screenHeight() const { return height; }
    // How the screen sits in the window as it is now.
    Letterbox letterbox() const;

    void PollEvents(std::int64_t frame, Input::State& input, std::vector<ApplicationEvent>& events) override;
    float FrameTime(int targetFrameRate) override;
    void Present() override;
    // The system clipboard, through SDL.
    std::optional<std::string> ClipboardText() override;
    bool SetClipboardText(const std::string& text) override;

private:
    static constexpr std::int64_t mousePointer = -1;

    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer, const Options& options);
    void Handle(const SDL_Event& event, Input::State& input, std::vector<ApplicationEvent>& events);
    void HandleWindow(const SDL_Event& event, std::vector<ApplicationEvent>& events);
    void PointerDown(std::int64_t id, Vector2 windowPixel);
    void PointerMoved(std::int64_t id, Vector2 windowPixel, Input::State& input);
    Vector2 FingerPixel(float x, float y) const;

    SDL_Window* sdlWindow;
    SDL_Renderer* sdlRenderer;
    std::string rendererInfoName;
    int width;
    int height;
    bool paced;
    bool minimised = false;
    PointerTracker pointers;  // the mouse button and the fingers that are down
    std::uint64_t frameStart = 0;
    int frameRate = 60;
};

}  // namespace engine
