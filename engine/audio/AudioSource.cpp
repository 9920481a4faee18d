/*
 * Forwards a sound to the engine's AudioSystem once the source and the engine have passed their
 * checks.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play " + clip.name() + ": the audio source on " + gameObject().name() +
                     " is not active");
        return;
    }
    // Has to come before Engine::Current() below, so that a source used outside an engine is
    // handled here.
    if (!Engine::Exists()) {
        Log::Warning("cannot play " + clip.name() + ": no engine is running");
        return;
    }
    Engine::Current().GetSystem<AudioSystem>().PlayOneShot(clip, volume);
}

}  // namespace engine
