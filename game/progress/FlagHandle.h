#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class Flag;
class FlagList;

// A long-lived hold on a flag by its id (a store's or a coin's unlock flag, a flag count's flag). It reads
// the flag with that id in the current player data's list, and looks it up again whenever that list has been
// replaced or cleared since (a load, a new game) or another list has become current, so a holder never reads
// a record that the list has let go. The flag it returns stays alive while anyone holds it. An empty id holds
// no flag. Safe from any thread: a store's first purchase check reads its unlock flag on a worker.
class FlagHandle {
public:
    FlagHandle() = default;
    explicit FlagHandle(std::string id);
    FlagHandle(const FlagHandle& other);
    FlagHandle& operator=(const FlagHandle& other);

    std::string ID() const;
    // The flag with the id in the current list, created there when it has none (as PlayerData::GetFlag does);
    // nullptr for the empty id.
    std::shared_ptr<Flag> Get() const;

private:
    mutable std::mutex mutex;
    std::string id;
    mutable std::shared_ptr<Flag> flag;
    mutable const FlagList* list = nullptr;  // where `flag` was found
    mutable std::uint64_t generation = 0;    // the list's generation then
};
