#include "engine/services/Network.h"

#include <atomic>

#include "engine/context/EngineContext.h"

namespace engine {
namespace {

// Each engine's network starts reachable. Worker jobs ask too, so the value is an atomic.
struct Reachability {
    std::atomic<bool> reachable{true};
};

std::atomic<bool>& ReachableNow() {
    return EngineContext::Current().Get<Reachability>().reachable;
}

}  // namespace

bool Network::IsReachable() {
    return ReachableNow().load();
}

void Network::SetReachable(bool reachable) {
    ReachableNow().store(reachable);
}

}  // namespace engine
