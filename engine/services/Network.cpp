/*
 * Keeps reachability in one process-wide atomic flag, so setting and asking need no lock.
 */
#include "engine/services/Network.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> reachableNow{true};
}  // namespace

bool Network::IsReachable() {
    return reachableNow.load();
}

void Network::SetReachable(bool reachable) {
    reachableNow.store(reachable);
}

}  // namespace engine
