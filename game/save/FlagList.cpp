#include "game/save/FlagList.h"

#include <utility>

Flag* FlagList::Find(std::string_view id) const {
    std::lock_guard lock(mutex);
    return firstById.Find(id);
}

Flag& FlagList::FindOrCreate(std::string_view id) {
    std::lock_guard lock(mutex);
    if (Flag* found = firstById.Find(id)) return *found;
    return AppendLocked(std::make_unique<Flag>(std::string(id)));
}

Flag& FlagList::Append(std::unique_ptr<Flag> flag) {
    std::lock_guard lock(mutex);
    return AppendLocked(std::move(flag));
}

void FlagList::Replace(std::vector<std::unique_ptr<Flag>> replacement) {
    std::lock_guard lock(mutex);
    firstById.Clear();
    firstById.Reserve(replacement.size());
    retired = std::exchange(flags, std::move(replacement));
    for (const auto& flag : flags) firstById.AddIfAbsent(*flag);
}

void FlagList::Clear() {
    std::lock_guard lock(mutex);
    firstById.Clear();
    retired = std::exchange(flags, {});
}

std::size_t FlagList::size() const {
    std::lock_guard lock(mutex);
    return flags.size();
}

Flag& FlagList::at(std::size_t index) const {
    std::lock_guard lock(mutex);
    return *flags.at(index);
}

Flag& FlagList::AppendLocked(std::unique_ptr<Flag> flag) {
    Flag& added = *flag;
    flags.push_back(std::move(flag));
    // A later duplicate stays out of the index, so lookups keep finding the first one.
    firstById.AddIfAbsent(added);
    return added;
}
