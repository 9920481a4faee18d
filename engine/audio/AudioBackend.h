#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What plays the sounds: the headless recorder, or a backend with a sound card.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays the clip once, over whatever else is playing. `volume` is already in [0, 1].
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

}  // namespace engine
