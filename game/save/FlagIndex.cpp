/*
 * Maps an id to a list position by probing from the slot its hash selects until it meets the id or
 * a free slot. Table sizes are powers of two, so `& mask` wraps around the end. AddIfAbsent and
 * Reserve keep at least a fifth of the slots free, so a search for an absent id ends at one of
 * them.
 */
#include "game/save/FlagIndex.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t kSmallestTable = 16;

std::uint64_t HashOf(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}
std::uint32_t TagOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
}

// Linear probing stays short up to 80% use.
bool IsTooFull(std::size_t count, std::size_t slotCount) {
    // With 16 slots, 12 ids pass (60 against 64) and 13 do not (65); a table without slots is too
    // full for its first id.
    return count * 5 > slotCount * 4;
}

}  // namespace

std::optional<std::size_t> FlagIndex::Find(std::string_view id) const {
    if (slots.empty()) return std::nullopt;
    const std::uint64_t hash = HashOf(id);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots[i];
        if (slot.entry == 0) return std::nullopt;
        if (slot.tag == TagOf(hash) && KeyAt(slot.keyOffset) == id) return slot.entry - 1;
    }
}

void FlagIndex::AddIfAbsent(std::string_view id, std::size_t position) {
    // Grows before probing, since Rehash replaces the slots and would leave the reference below
    // dangling.
    if (IsTooFull(count + 1, slots.size())) Rehash(std::max(kSmallestTable, slots.size() * 2));
    const std::uint64_t hash = HashOf(id);
    Slot& slot = Probe(hash, id);
    if (slot.entry != 0) return;
    const auto length = static_cast<std::uint32_t>(id.size());
    slot = {TagOf(hash), static_cast<std::uint32_t>(keys.size()), static_cast<std::uint32_t>(position + 1)};
    keys.append(reinterpret_cast<const char*>(&length), sizeof length);
    keys.append(id);
    ++count;
}

// For 100 ids an empty table goes from 16 to 128 slots, the first size where 500 is not above four
// times the slots (512).
void FlagIndex::Reserve(std::size_t wanted) {
    std::size_t slotCount = std::max(kSmallestTable, slots.size());
    while (IsTooFull(wanted, slotCount)) slotCount *= 2;
    if (slotCount != slots.size()) Rehash(slotCount);
}

void FlagIndex::Clear() {
    slots.clear();
    keys.clear();
    count = 0;
}

std::string_view FlagIndex::KeyAt(std::uint32_t offset) const {
    std::uint32_t length = 0;
    std::memcpy(&length, keys.data() + offset, sizeof length);
    return {keys.data() + offset + sizeof length, length};
}

FlagIndex::Slot& FlagIndex::Probe(std::uint64_t hash, std::string_view id) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.entry == 0) return slot;
        if (slot.tag == TagOf(hash) && KeyAt(slot.keyOffset) == id) return slot;
    }
}

void FlagIndex::Rehash(std::size_t slotCount) {
    std::vector<Slot> old(slotCount);
    old.swap(slots);
    for (const Slot& moved : old) {
        if (moved.entry == 0) continue;
        // A slot keeps half of the hash, so the whole is computed again from the key; `keys` is
        // not touched, so the offsets stay valid.
        Probe(HashOf(KeyAt(moved.keyOffset)), KeyAt(moved.keyOffset)) = moved;
    }
}
