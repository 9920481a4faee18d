#pragma once

#include <memory>

namespace engine {

// An asynchronous operation of the review service: polled once a frame until it is done, then it tells its
// error code (0: none).
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    virtual bool IsDone() const = 0;
    virtual int Error() const = 0;
};

// What a successful request hands to the launch.
struct ReviewInfo {};

class ReviewFlowRequest : public ReviewOperation {
public:
    // Set once the request is done without error.
    virtual const ReviewInfo* Info() const = 0;
};

// The app store's in-app review service: request a review flow, then launch it with what the request
// returned. The service alone decides whether a review dialog is really shown.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
