#include "game/ui/AchievementCreator.h"

#include <algorithm>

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

// Five rows need 20 + 2 x 180 = 380; three or fewer need just the margin of 20.
float ExtraHeight(int rows) {
    return rows < rowsInView ? margin : margin + rowHeight * static_cast<float>(rows - rowsInView);
}

}  // namespace

void AchievementCreator::Awake() {
    rect = GetComponent<engine::RectTransform>();
}

void AchievementCreator::OnEnable() {
    BuildRows();
    PutClaimableRowsFirst();
}

void AchievementCreator::BuildRows() {
    GameManager* manager = GameManager::instance();
    if (built || !manager || !manager->gameData) return;
    built = true;
    const auto& achievements = manager->gameData->achievements;
    for (const auto& achievement : achievements) {
        auto* slot = rowTemplate.Instantiate(gameObject()).GetComponent<AchievementSlot>();
        if (!slot) continue;
        slot->Setup(*achievement);
        rows.push_back(slot->GetHandle<AchievementSlot>());
    }
    if (!rect) return;
    rect->SetOffsetMin({0, -ExtraHeight(static_cast<int>(achievements.size()))});
    rect->SetOffsetMax({0, 0});
}

// A stable partition of the catalogue order, so that two showings with the same claims give the same list.
void AchievementCreator::PutClaimableRowsFirst() {
    std::vector<AchievementSlot*> order;
    for (const auto& row : rows) {
        if (row) order.push_back(row.Get());
    }
    std::stable_partition(order.begin(), order.end(),
                          [](const AchievementSlot* row) { return row->CanClaim(); });
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

int AchievementCreator::ClaimAll() {
    int claimed = 0;
    for (const auto& row : rows) {
        if (!row) continue;
        while (row->CanClaim() && row->TryClaim()) ++claimed;
        row->ClaimUpdate();
    }
    return claimed;
}

bool AchievementCreator::AnyClaimable() const {
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->CanClaim(); });
}
