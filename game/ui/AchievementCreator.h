#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class RectTransform;
}

// Builds the achievement list on the content it sits on, once per scene, the first time the screen is shown:
// a row for each achievement of the catalogue, in catalogue order, and the content sized to hold them.
class AchievementCreator : public engine::Component {
public:
    engine::Template rowTemplate;  // one row, carrying an AchievementSlot
    engine::RectTransform* rect = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool built = false;
};
