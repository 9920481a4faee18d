#include "game/economy/NewGame.h"

#include "game/core/GameEvents.h"
#include "game/core/Registries.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"

void ResetCoinsAndStores() {
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return;
    GameEvents::Current().onInitialize.Invoke();
    for (Coin* coin : registries.sceneCoins) coin->OnInitialize();
    for (Store* store : registries.stores) store->OnInitialize();
}
