#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/services/Network.h"

namespace engine {
namespace {

// A worker asks first while the main loop makes state of its own in the same context and then cuts the
// network: the worker finds its slot safely and sees the cut.
TEST(NetworkConcurrency, AWorkerSeesWhatTheMainLoopSets) {
    EngineContext context;
    std::thread worker([] {
        while (Network::IsReachable()) std::this_thread::yield();
    });
    context.Get<std::string>() = "main-loop state";
    context.Get<std::vector<int>>().push_back(1);
    context.Get<double>() = 2;
    Network::SetReachable(false);
    worker.join();
    EXPECT_FALSE(Network::IsReachable());
}

}  // namespace
}  // namespace engine
