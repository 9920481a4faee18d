#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/scene/PacingRecord.h"

class Coin;
class Store;

// Watches the stores and the currencies once a frame and writes the run's pacing into `record`: a store whose
// level rises above the level it had at the start has had its first purchase, a currency that turns unlocked
// has been unlocked. It only reads levels and unlock states, so the game plays the same with it or without.
class PacingRecorder : public engine::Component {
public:
    PacingRecord* record = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void RecordPurchases(double now);
    void RecordUnlocks(double now);

    std::vector<std::pair<Store*, std::int32_t>> unbought;  // with the level each had at the start
    std::vector<Coin*> locked;
};
