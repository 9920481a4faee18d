/*
 * Answers review requests with objects that are already finished when they are returned, so a
 * caller that polls IsDone never waits. Only the request step can be made to fail; a launch
 * reports success.
 */
#include "engine/services/LocalReviewService.h"

#include "engine/services/Log.h"

namespace engine {
namespace {

class DoneOperation : public ReviewOperation {
public:
    explicit DoneOperation(int error) : error(error) {}
    bool IsDone() const override { return true; }
    int Error() const override { return error; }

private:
    int error;
};

class DoneRequest : public ReviewFlowRequest {
public:
    explicit DoneRequest(int error) : error(error) {}
    bool IsDone() const override { return true; }
    int Error() const override { return error; }
    // The pointer leads into this request, so it is valid only while the request lives.
    const ReviewInfo* Info() const override { return error == 0 ? &info : nullptr; }

private:
    int error;
    ReviewInfo info;
};

}  // namespace

std::shared_ptr<ReviewFlowRequest> LocalReviewService::RequestReviewFlow() {
    // The flag is read now; a later SetFails does not change requests already handed out.
    return std::make_shared<DoneRequest>(fails ? unavailableError : 0);
}

std::shared_ptr<ReviewOperation> LocalReviewService::LaunchReviewFlow(const ReviewInfo&) {
    // Counted before the callback, which therefore sees the new number in Launched().
    ++launched;
    Log::Info("Review prompt: would you rate Idle Farm? (a local prompt: there is no store to review in)");
    if (onLaunch) onLaunch();
    return std::make_shared<DoneOperation>(0);
}

}  // namespace engine
