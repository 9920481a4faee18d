/*
 * Picks the service steps out of a script and plays each when its frame comes. It keeps pointers
 * to the steps, so the script must outlive it unchanged.
 */
#include "app/ScriptServices.h"

#include "engine/services/Log.h"
#include "engine/services/Network.h"
#include "engine/services/SimulatedAdNetwork.h"

ScriptServiceSteps::ScriptServiceSteps(const Script& script, float frameTime) {
    for (const ScriptStep& step : script.steps) {
        if (IsServiceStep(step)) steps.push_back({FrameAt(step.at, frameTime), &step});
    }
}

void ScriptServiceSteps::RunBefore(std::int64_t frame, engine::SimulatedAdNetwork& ads) {
    // The steps are already in time order, so one cursor runs each of them once.
    for (; next < steps.size() && steps[next].frame <= frame; ++next) {
        const ScriptStep& step = *steps[next].step;
        if (step.kind == ScriptStep::Kind::CloseAd) {
            if (!ads.ShownSecondsLeft()) engine::Log::Info("script: no ad is on screen to close");
            ads.CloseShownAd();
            continue;
        }
        // Only network steps are left here.
        engine::Network::SetReachable(step.reachable);
        engine::Log::Info(step.reachable ? "script: the network is back" : "script: the network is gone");
    }
}
