#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through the page's Web Audio: each clip's file is decoded once, and every play is a new source over
// whatever else is playing. Browsers let a page sound only after a touch, so a sound before the first one is
// left out. Main loop only.
class BrowserAudio : public AudioBackend {
public:
    void PlayOneShot(const AudioClip& clip, float volume) override;
};

}  // namespace engine
