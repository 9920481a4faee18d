#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/scene/PacingRecord.h"

class Coin;
class Store;

// Watches the stores, the currencies and the offline and ascension managers once a frame and writes the run's
// pacing into `record`: a store whose level rises above the level it had at the start has had its first
// purchase, a currency that turns unlocked has been unlocked, an unlocker whose level rises has been bought,
// and what the managers paid for absences and ascensions is copied. It only reads, so the game plays the same
// with it or without.
class PacingRecorder : public engine::Component {
public:
    PacingRecord* record = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void RecordPurchases(double now);
    void RecordUnlocks(double now, bool milestones);
    void RecordUnlockers(double now);
    void RecordAbsences(double now);
    void RecordAscensions(double now);

    std::vector<std::pair<Store*, std::int32_t>> unbought;  // with the level each had at the start
    std::vector<Store*> unlockers;                          // not yet bought in this scene
    std::vector<Coin*> locked;
    std::size_t absencesSeen = 0;
    std::size_t ascensionsSeen = 0;
};
