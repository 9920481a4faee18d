#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"

namespace engine {

// The engine's sound output, found with Engine::GetSystem. It starts with the headless recorder; a platform
// with a sound card gives it its own backend at start-up.
class AudioSystem : public System {
public:
    AudioSystem();

    // Plays through this backend from now on; nullptr goes back to the headless recorder.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *output; }

    // Plays the clip once; a volume outside [0, 1] is clamped, and one that is not a number is silence.
    void PlayOneShot(const AudioClip& clip, float volume);

private:
    std::unique_ptr<AudioBackend> output;
};

}  // namespace engine
