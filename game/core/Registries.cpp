#include "game/core/Registries.h"

#include "game/economy/Store.h"

Store* Registries::FindStore(std::string_view id) const {
    for (Store* store : stores) {
        if (store->id == id) return store;
    }
    return nullptr;
}
