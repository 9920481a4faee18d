/*
 * Guards the flags, their index and the generation with one mutex, so that other threads see the
 * three change together. The public calls lock it and the helpers ending in Locked expect it held,
 * as a std::mutex cannot be locked again by its owner. FindOrCreate and Hold add an unknown id to
 * the list, while Find leaves the list alone.
 */
#include "game/save/FlagList.h"

#include <utility>

Flag* FlagList::Find(std::string_view id) const {
    std::lock_guard lock(mutex);
    const auto position = firstById.Find(id);
    return position ? flags[*position].get() : nullptr;
}

Flag& FlagList::FindOrCreate(std::string_view id) {
    std::lock_guard lock(mutex);
    return *FindOrCreateLocked(id);
}

FlagList::Held FlagList::Hold(std::string_view id) {
    std::lock_guard lock(mutex);
    return {FindOrCreateLocked(id), generation};
}

Flag& FlagList::Append(std::shared_ptr<Flag> flag) {
    std::lock_guard lock(mutex);
    return *AppendLocked(std::move(flag));
}

void FlagList::Replace(std::vector<std::shared_ptr<Flag>> replacement) {
    std::lock_guard lock(mutex);
    firstById.Clear();
    // Sized before the move below, which empties `replacement`.
    firstById.Reserve(replacement.size());
    flags = std::move(replacement);
    // Ascending positions let the first duplicate win: for the ids a, b, a the index gets a at 0
    // and b at 1.
    for (std::size_t i = 0; i < flags.size(); ++i) firstById.AddIfAbsent(flags[i]->id, i);
    ++generation;
}

void FlagList::Clear() {
    std::lock_guard lock(mutex);
    firstById.Clear();
    flags.clear();
    ++generation;
}

std::uint64_t FlagList::Generation() const {
    std::lock_guard lock(mutex);
    return generation;
}

std::size_t FlagList::size() const {
    std::lock_guard lock(mutex);
    return flags.size();
}

Flag& FlagList::at(std::size_t index) const {
    std::lock_guard lock(mutex);
    return *flags.at(index);
}

// The reference points into the vector, whose elements move when it grows, so callers copy or
// dereference it before they unlock.
const std::shared_ptr<Flag>& FlagList::FindOrCreateLocked(std::string_view id) {
    if (const auto position = firstById.Find(id)) return flags[*position];
    return AppendLocked(std::make_shared<Flag>(std::string(id)));
}

const std::shared_ptr<Flag>& FlagList::AppendLocked(std::shared_ptr<Flag> flag) {
    flags.push_back(std::move(flag));
    // A later duplicate stays out of the index, so lookups keep finding the first one.
    firstById.AddIfAbsent(flags.back()->id, flags.size() - 1);
    return flags.back();
}
