#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The channel's volume is set before the sound starts on it, so no part of it plays at another volume.
void SdlAudio::PlayOneShot(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

bool SdlAudio::IsPlaying() const {
    return Mix_Playing(-1) > 0;
}

Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (auto found = chunks.find(clip.name()); found != chunks.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (file.empty()) {
        Log::Error("the sound " + clip.name() + " has no file");
    } else if (chunk = Mix_LoadWAV(file.c_str()); !chunk) {
        Log::Error("cannot read the sound " + file + ": " + Mix_GetError());
    }
    chunks.emplace(clip.name(), chunk);
    return chunk;
}

}  // namespace engine
