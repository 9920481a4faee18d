#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No sound card: every sound is written down instead, with the frame and game time it was played at, so
// that tests can check what the player would have heard.
class HeadlessAudio : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume = 0;
        std::int64_t frame = 0;  // Time::frameCount() when it was played
        double time = 0;         // Time::time() when it was played
    };

    void PlayOneShot(const AudioClip& clip, float volume) override;

    const std::vector<Play>& plays() const { return recorded; }
    void Clear() { recorded.clear(); }

private:
    std::vector<Play> recorded;
};

}  // namespace engine
