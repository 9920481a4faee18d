#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// A machine without a sound card: every sound is dropped, and nothing is kept of it.
class SilentAudio : public AudioBackend {
public:
    void PlayOneShot(const AudioClip& /*clip*/, float /*volume*/) override {}
};

}  // namespace engine
