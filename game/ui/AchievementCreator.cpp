#include "game/ui/AchievementCreator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/progress/Achievement.h"
#include "game/ui/AchievementSlot.h"

namespace {

constexpr float rowHeight = 180;
constexpr float margin = 20;
constexpr int rowsInView = 3;  // the content's own height already holds this many

float ExtraHeight(int rows) {
    return rows < rowsInView ? margin : margin + rowHeight * static_cast<float>(rows - rowsInView);
}

}  // namespace

void AchievementCreator::Awake() {
    rect = GetComponent<engine::RectTransform>();
}

void AchievementCreator::OnEnable() {
    GameManager* manager = GameManager::instance();
    if (built || !manager || !manager->gameData) return;
    built = true;
    const auto& achievements = manager->gameData->achievements;
    for (const auto& achievement : achievements) {
        auto* slot = rowTemplate.Instantiate(gameObject()).GetComponent<AchievementSlot>();
        if (slot) slot->Setup(*achievement);
    }
    if (!rect) return;
    rect->SetOffsetMin({0, -ExtraHeight(static_cast<int>(achievements.size()))});
    rect->SetOffsetMax({0, 0});
}
