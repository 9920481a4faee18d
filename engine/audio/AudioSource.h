#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A place sounds come from. The field is 2D and the player hears everything alike, so a source adds no
// position or falloff: it hands its sounds to the engine's AudioSystem.
class AudioSource : public Component {
public:
    // Plays the clip once, over anything already playing, at `volume` clamped to [0, 1]. A source that is not
    // active and enabled, or outside a running engine, plays nothing and logs a warning.
    void PlayOneShot(const AudioClip& clip, float volume = 1);
};

}  // namespace engine
