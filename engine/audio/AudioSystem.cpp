#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/HeadlessAudio.h"

namespace engine {

AudioSystem::AudioSystem() : output(std::make_unique<HeadlessAudio>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudio>();
    output = std::move(backend);
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) {
    // Written so that NaN, which fails every comparison, ends up as 0.
    const float clamped = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    output->PlayOneShot(clip, clamped);
}

}  // namespace engine
