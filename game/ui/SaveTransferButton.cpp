/*
 * Hides the button on waking when the context has no transfer handler; otherwise a press runs that
 * handler.
 */
#include "game/ui/SaveTransferButton.h"

#include "engine/core/GameObject.h"
#include "game/core/GameContext.h"

void SaveTransferButton::Awake() {
    if (!GameContext::Current().openSaveTransfer) gameObject().SetActive(false);
}

void SaveTransferButton::Open() {
    if (const auto& open = GameContext::Current().openSaveTransfer) open();
}
