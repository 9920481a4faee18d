/*
 * Caches a shared flag with the address and generation of the list it came from. Get reuses it
 * while both match the current list, and otherwise asks that list through Hold.
 */
#include "game/progress/FlagHandle.h"

#include <utility>

#include "game/save/FlagList.h"
#include "game/save/PlayerData.h"

FlagHandle::FlagHandle(std::string id) : id(std::move(id)) {}

FlagHandle::FlagHandle(const FlagHandle& other) {
    std::lock_guard lock(other.mutex);
    id = other.id;
    flag = other.flag;
    list = other.list;
    generation = other.generation;
}

FlagHandle& FlagHandle::operator=(const FlagHandle& other) {
    if (this == &other) return *this;
    // Takes both mutexes without deadlock when two threads assign a pair of handles to each other.
    std::scoped_lock lock(mutex, other.mutex);
    id = other.id;
    flag = other.flag;
    list = other.list;
    generation = other.generation;
    return *this;
}

std::string FlagHandle::ID() const {
    std::lock_guard lock(mutex);
    return id;
}

// The list is compared by address only: a list that has gone is never read through it.
std::shared_ptr<Flag> FlagHandle::Get() const {
    std::lock_guard lock(mutex);
    if (id.empty()) return nullptr;
    FlagList& current = PlayerData::Current().flags;
    if (flag && list == &current && generation == current.Generation()) return flag;
    // Flag and generation come from one locked call, so a Replace in between cannot pair an old
    // flag with the new generation.
    FlagList::Held held = current.Hold(id);
    flag = std::move(held.flag);
    list = &current;
    generation = held.generation;
    return flag;
}
