#pragma once

#include <functional>
#include <memory>

#include "engine/services/ReviewService.h"

namespace engine {

// The review service of this build: no store to review in, so a launched review flow is a line in the log,
// and where the program has a window also the local prompt that onLaunch shows. Its operations are done at
// once. Told to fail, every request ends with an error, so that the game's error
// path can be tried.
class LocalReviewService : public ReviewService {
public:
    static constexpr int unavailableError = 1;

    explicit LocalReviewService(bool fails = false) : fails(fails) {}

    std::function<void()> onLaunch;  // set: shows the local prompt at each launch

    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    void SetFails(bool failing) { fails = failing; }
    int Launched() const { return launched; }  // review flows launched so far

private:
    bool fails;
    int launched = 0;
};

}  // namespace engine
