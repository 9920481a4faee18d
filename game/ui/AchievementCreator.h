#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class RectTransform;
}

class AchievementSlot;

// Builds the achievement list on the content it sits on, once per scene, the first time the screen is shown:
// a row for each achievement of the catalogue, and the content sized to hold them. Each time the screen is
// shown, the rows that offer a claim come first, the others in catalogue order; the order holds while the
// screen stays open, so that no row moves under a finger.
class AchievementCreator : public engine::Component {
public:
    engine::Template rowTemplate;  // one row, carrying an AchievementSlot
    engine::RectTransform* rect = nullptr;

    // Claims every tier the rows offer, each as its row's button would (tier after tier while the next one
    // is achieved too), then brings the rows up to date where they stand. Returns how many were claimed.
    int ClaimAll();
    // Some row offers a claim.
    bool AnyClaimable() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void BuildRows();
    void PutClaimableRowsFirst();

    bool built = false;
    std::vector<engine::Handle<AchievementSlot>> rows;  // in catalogue order
};
