/*
 * Turns each sound request into a record that holds the clip's name, not the clip.
 */
#include "engine/audio/HeadlessAudio.h"

#include "engine/core/Time.h"

namespace engine {

void HeadlessAudio::PlayOneShot(const AudioClip& clip, float volume) {
    recorded.push_back({clip.name(), volume, Time::frameCount(), Time::time()});
}

}  // namespace engine
