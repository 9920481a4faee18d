#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer on the default audio device: each clip is read on its first play (a clip that
// cannot be read logs one error and stays silent), and plays on a free channel at its volume, over whatever
// else plays; with every channel busy, the oldest sound stops for it. Main loop only.
class SdlAudio : public AudioBackend {
public:
    static constexpr int channels = 16;

    // The device opened; nullptr, with the reason in `problem`, when the machine has none.
    static std::unique_ptr<SdlAudio> Open(std::string& problem);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayOneShot(const AudioClip& clip, float volume) override;
    // Whether some sound is still playing.
    bool IsPlaying() const;

private:
    SdlAudio() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> chunks;  // by clip name; nullptr: could not be read
};

}  // namespace engine
