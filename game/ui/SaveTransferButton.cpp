#include "game/ui/SaveTransferButton.h"

#include "engine/core/GameObject.h"
#include "game/core/GameContext.h"

void SaveTransferButton::Awake() {
    if (!GameContext::Current().Get<SaveTransfer>().open) gameObject().SetActive(false);
}

void SaveTransferButton::Open() {
    if (const auto& open = GameContext::Current().Get<SaveTransfer>().open) open();
}
