#include "game/ui/BuyAmountButton.h"

#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/sound/AudioManager.h"
#include "game/ui/BuyAmount.h"
#include "game/ui/InterfaceShared.h"

void BuyAmountButton::Awake() {
    image = GetComponent<engine::Image>();
    Update();
}

// Every toggle of every screen follows the one shared choice.
void BuyAmountButton::Update() {
    if (!image) return;
    image->color = BuyAmount::Current().levels == amount ? InterfaceShared::white : InterfaceShared::grey;
}

void BuyAmountButton::Choose() {
    BuyAmount::Current().levels = amount;
    Update();
    AudioManager::Play(AudioManager::tapSound);
    if (GameManager* manager = GameManager::instance()) manager->SlotUpdate.Invoke();
}
