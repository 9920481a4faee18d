#include "engine/backends/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/services/Log.h"

namespace engine {

bool SaveScreenshot(const DrawList& list, TtfFont* font, const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, list.screenWidth, list.screenHeight, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        Log::Error(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    if (!software) {
        Log::Error(std::string("cannot draw the screenshot: ") + SDL_GetError());
        return false;
    }
    {
        SdlRenderer renderer(software, font);
        renderer.Render(list);
    }
    SDL_DestroyRenderer(software);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Log::Error("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
