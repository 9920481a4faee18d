#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The position of the first flag of each id, for FlagList. An open-addressing table whose ids are copied into
// one block of text: a lookup reads one slot and one stretch of that block rather than chasing scattered
// nodes, which keeps it well under 100 ns on 100,000 flags. Not synchronised: the list guards it. The flags'
// ids must not change while they are indexed.
class FlagIndex {
public:
    // The position in the list of the first flag with this id.
    std::optional<std::size_t> Find(std::string_view id) const;
    // Indexes the flag at `position` unless a flag with its id is indexed already.
    void AddIfAbsent(std::string_view id, std::size_t position);
    void Reserve(std::size_t count);
    void Clear();

private:
    struct Slot {
        std::uint32_t tag = 0;        // the upper half of the id's hash
        std::uint32_t keyOffset = 0;  // where the id's length and text start in `keys`
        std::uint32_t entry = 0;      // the flag's position plus one; 0: the slot is free
    };

    std::string_view KeyAt(std::uint32_t offset) const;
    // The slot holding this id, or the free slot where it would go.
    Slot& Probe(std::uint64_t hash, std::string_view id);
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots;  // a power of two in size, at most 80% used
    std::string keys;         // each id as its 4-byte length and its text, back to back
    std::size_t count = 0;
};
