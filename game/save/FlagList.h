#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Flag.h"
#include "game/save/FlagIndex.h"

// The player's flags in order of first use, duplicates kept as read from the file. Lookup by id finds the
// first flag with that id, as a scan of the list would, through an index. Flags have stable addresses for the
// life of the list. Safe from any thread.
//
// The flags that a Replace or Clear takes out stay in memory until the next one: a task that read a flag just
// before a new game or a read of the save (a purchase's check on a worker) still finds it there.
class FlagList {
public:
    FlagList() = default;
    FlagList(const FlagList&) = delete;
    FlagList& operator=(const FlagList&) = delete;

    // The first flag with this id, or nullptr.
    Flag* Find(std::string_view id) const;
    // The first flag with this id, or a new one (value 0) appended at the end.
    Flag& FindOrCreate(std::string_view id);
    // Appends as it is (the save file reader keeps duplicates).
    Flag& Append(std::unique_ptr<Flag> flag);
    // The whole list at once, as the save file reader replaces it; duplicates keep their order.
    void Replace(std::vector<std::unique_ptr<Flag>> flags);
    void Clear();

    std::size_t size() const;
    // In list order. Not to be held across a Clear or a concurrent Append.
    Flag& at(std::size_t index) const;

private:
    Flag& AppendLocked(std::unique_ptr<Flag> flag);

    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Flag>> flags;
    std::vector<std::unique_ptr<Flag>> retired;  // the list before the last Replace or Clear
    FlagIndex firstById;
};
