#include "game/sound/AudioManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/SingleInstance.h"
#include "game/settings/SettingsRun.h"

namespace {
constexpr float harvestCooldown = 0.02f;
}  // namespace

AudioManager* AudioManager::instance() {
    return InstanceSlot<AudioManager>();
}

float AudioManager::VolumeOf(int id) {
    switch (id) {
        case 0:
            return 0.75f;
        case 1:
            return 0.3f;
        case 3:
            return 0.6f;
        case harvestSound:
            return 0.3f;
        default:
            return 0.6f;
    }
}

void AudioManager::Awake() {
    if (!TakeInstance(InstanceSlot<AudioManager>(), *this)) return;
    source = GetComponent<engine::AudioSource>();
}

void AudioManager::OnDestroy() {
    ReleaseInstance(InstanceSlot<AudioManager>(), *this);
}

void AudioManager::PlaySound(int id) {
    if (id == harvestSound) {
        if (delay > 0) return;
        delay = harvestCooldown;
    }
    if (id < 0 || id >= static_cast<int>(clips.size()) || !source) {
        engine::Log::Warning("No clip for sound " + std::to_string(id));
        return;
    }
    const int percent = SettingsRun::InForce().sound;
    if (percent == 0) return;
    source->PlayOneShot(clips[id], VolumeOf(id) * static_cast<float>(percent) / 100);
}

void AudioManager::Play(int id) {
    if (AudioManager* audio = instance()) audio->PlaySound(id);
}

void AudioManager::Update() {
    if (delay >= 0) delay -= engine::Time::deltaTime();
}
