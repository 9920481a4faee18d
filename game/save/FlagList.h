#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Flag.h"
#include "game/save/FlagIndex.h"

// The player's flags in order of first use, duplicates kept as read from the file. Lookup by id finds the
// first flag with that id, as a scan of the list would, through an index. Safe from any thread.
//
// Flags are shared: one that a Replace or a Clear takes out lives on while a FlagHandle still holds it (a
// store's check on a worker may be reading it). Each Replace or Clear starts a new generation, by which the
// handles know to look their flags up again.
class FlagList {
public:
    // A flag with the generation of the list it was found in.
    struct Held {
        std::shared_ptr<Flag> flag;
        std::uint64_t generation = 0;
    };

    FlagList() = default;
    FlagList(const FlagList&) = delete;
    FlagList& operator=(const FlagList&) = delete;

    // The first flag with this id, or nullptr.
    Flag* Find(std::string_view id) const;
    // The first flag with this id, or a new one (value 0) appended at the end.
    Flag& FindOrCreate(std::string_view id);
    // FindOrCreate, shared, with the list's generation at that moment.
    Held Hold(std::string_view id);
    // Appends as it is (the save file reader keeps duplicates).
    Flag& Append(std::shared_ptr<Flag> flag);
    // The whole list at once, as the save file reader replaces it; duplicates keep their order.
    void Replace(std::vector<std::shared_ptr<Flag>> flags);
    void Clear();
    std::uint64_t Generation() const;

    std::size_t size() const;
    // In list order. Not to be held across a Clear or a Replace.
    Flag& at(std::size_t index) const;

private:
    const std::shared_ptr<Flag>& FindOrCreateLocked(std::string_view id);
    const std::shared_ptr<Flag>& AppendLocked(std::shared_ptr<Flag> flag);

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Flag>> flags;
    FlagIndex firstById;
    std::uint64_t generation = 0;
};
