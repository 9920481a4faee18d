#pragma once

namespace engine {

// Network reachability as the game asks it ("is the internet reachable?"). Headless and in tests it is a
// setting; a device backend may later answer from the OS. Each engine has its own, reachable from its start.
// Safe from any thread.
class Network {
public:
    static bool IsReachable();
    // Reachable until told otherwise.
    static void SetReachable(bool reachable);
};

}  // namespace engine
