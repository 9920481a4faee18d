#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// The single sound player: every sound is a one-shot clip chosen by a small id, at a volume fixed per id
// (0 tap, 1 refusal, 3 success, 5 harvest), scaled by the player's sound setting (0: none is played). The
// harvest sound plays at most once every 0.02 s, so a sweep that sells a hundred plants in a frame is one
// sound, not a hundred.
class AudioManager : public engine::Component {
public:
    // The live sound player; none between scenes.
    static AudioManager* instance();
    // The clips by id that the game plays: a press, a refused press, a purchase or claim, a harvest.
    static constexpr int tapSound = 0;
    static constexpr int refusalSound = 1;
    static constexpr int successSound = 3;
    static constexpr int harvestSound = 5;

    engine::AudioSource* source = nullptr;  // on the same object
    std::vector<engine::AudioClip> clips;   // designer-set, indexed by sound id
    float delay = 0;                        // seconds left of the harvest sound's cooldown

    static float VolumeOf(int id);
    void PlaySound(int id);
    // PlaySound on the live sound player; nothing when there is none.
    static void Play(int id);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
