#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/services/Log.h"

namespace engine {

namespace {

// A frame after a long stall (a dragged window, a breakpoint) counts as this long at most, so that the game
// does not leap; the time away is the idle income's business, not the physics'.
constexpr float longestFrame = 1.0f / 3;

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        default:
            return std::nullopt;
    }
}

// The accelerated renderer where there is one, else the software one.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    if (!software) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return accelerated;
        Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Without a display SDL falls back on a video driver that shows nothing; such a driver serves only when it
// was asked for by name (SDL_VIDEODRIVER=dummy, as tests do).
bool ShowsNothingUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
    const std::string name = driver;
    return name == "offscreen" || name == "dummy";
}

}  // namespace

std::variant<std::unique_ptr<SdlPlatform>, std::string> SdlPlatform::Open(const Options& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string(SDL_GetError());
    if (ShowsNothingUnasked()) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return "no display: SDL found only its " + driver + " video driver";
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return problem;
    }
    SDL_Renderer* renderer = CreateRenderer(window, options.software);
    if (!renderer) {
        std::string problem = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return problem;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, renderer, options));
}

SdlPlatform::SdlPlatform(SDL_Window* window, SDL_Renderer* renderer, const Options& options)
    : sdlWindow(window),
      sdlRenderer(renderer),
      width(options.width),
      height(options.height),
      paced(options.paced) {
    SDL_RendererInfo info;
    rendererInfoName = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
    Log::Info("drawing with SDL's " + rendererInfoName + " renderer");
}

SdlPlatform::~SdlPlatform() {
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox SdlPlatform::letterbox() const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    return Letterbox(width, height, windowWidth, windowHeight);
}

void SdlPlatform::PollEvents(std::int64_t /*frame*/, Input::State& input,
                             std::vector<ApplicationEvent>& events) {
    input.BeginFrame();
    pointers.BeginPoll();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input, events);
    pointers.WriteTouches(input);
}

void SdlPlatform::Handle(const SDL_Event& event, Input::State& input, std::vector<ApplicationEvent>& events) {
    switch (event.type) {
        case SDL_QUIT:
            events.push_back({ApplicationEvent::Type::Quit});
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event, events);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerDown(mousePointer,
                            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointers.Up(mousePointer);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                PointerMoved(mousePointer,
                             {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, input);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.scrollDelta =
                    input.scrollDelta + Vector2{event.wheel.preciseX, event.wheel.preciseY} * direction;
            }
            break;
        case SDL_FINGERDOWN:
            PointerDown(static_cast<std::int64_t>(event.tfinger.fingerId),
                        FingerPixel(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            PointerMoved(static_cast<std::int64_t>(event.tfinger.fingerId),
                         FingerPixel(event.tfinger.x, event.tfinger.y), input);
            break;
        case SDL_FINGERUP:
            pointers.Up(static_cast<std::int64_t>(event.tfinger.fingerId));
            break;
        case SDL_KEYDOWN:
            if (auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) input.Press(*key);
            break;
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.sym)) input.Release(*key);
            break;
        default:
            break;
    }
}

// Restoring a window that was not minimised (from maximised) is no resume.
void SdlPlatform::HandleWindow(const SDL_Event& event, std::vector<ApplicationEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({ApplicationEvent::Type::Focus, true});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events.push_back({ApplicationEvent::Type::Focus, false});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            events.push_back({ApplicationEvent::Type::Pause, true});
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (!minimised) break;
            minimised = false;
            events.push_back({ApplicationEvent::Type::Pause, false});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            events.push_back({ApplicationEvent::Type::Quit});
            break;
        default:
            break;
    }
}

// A press in a letterbox bar does nothing, not even later when it moves onto the picture.
void SdlPlatform::PointerDown(std::int64_t id, Vector2 windowPixel) {
    const std::optional<Vector2> position = letterbox().ToScreen(windowPixel);
    if (position) pointers.Down(id, *position);
}

// Outside the picture a held pointer stays where it last was on it; the mouse moves the pointer without a
// button too.
void SdlPlatform::PointerMoved(std::int64_t id, Vector2 windowPixel, Input::State& input) {
    const std::optional<Vector2> position = letterbox().ToScreen(windowPixel);
    if (!position) return;
    if (id == mousePointer) input.pointer = *position;
    pointers.Moved(id, *position);
}

Vector2 SdlPlatform::FingerPixel(float x, float y) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    return {x * static_cast<float>(windowWidth), y * static_cast<float>(windowHeight)};
}

float SdlPlatform::FrameTime(int targetFrameRate) {
    frameRate = targetFrameRate > 0 ? targetFrameRate : 60;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float elapsed = frameStart == 0 ? 1.0f / static_cast<float>(frameRate)
                                          : static_cast<float>(now - frameStart) /
                                                static_cast<float>(SDL_GetPerformanceFrequency());
    frameStart = now;
    return std::min(elapsed, longestFrame);
}

// What is left of the frame's share of a second is slept away.
void SdlPlatform::Present() {
    SDL_RenderPresent(sdlRenderer);
    if (!paced || frameStart == 0) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    const double left = 1.0 / frameRate - spent;
    if (left > 0) SDL_Delay(static_cast<std::uint32_t>(left * 1000));
}

// SDL hands back an empty text both for an empty clipboard and for one it could not read, and a copy that the
// caller must free.
std::optional<std::string> SdlPlatform::ClipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* copied = SDL_GetClipboardText();
    if (!copied) return std::nullopt;
    std::string text(copied);
    SDL_free(copied);
    if (text.empty()) return std::nullopt;
    return text;
}

bool SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("The clipboard took no text: ") + SDL_GetError());
    return false;
}

}  // namespace engine
