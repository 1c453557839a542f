/*
 * Wraps one HTTP GET whose address, callbacks and eventual outcome live in a shared RequestState
 * rather than in the object itself. The constructor fills that state, start hands the shared
 * pointer to startRequest, and the destructor cancels through the same state. responseBody and
 * errorText read the outcome only after it is marked delivered, and each answers for just one of
 * the two results.
 */
#include "hdi/core/internet_get.h"

#include "http_requests.h"

namespace hdi::core {

InternetGET::InternetGET(const std::string& address, const Callback& response,
                         const Callback& error)
    : state_(std::make_shared<internal::RequestState>()) {
    state_->address = address;
    state_->onResponse = response.clone();
    state_->onError = error.clone();
}

InternetGET::~InternetGET() {
    internal::cancelRequest(*state_);
}

std::unique_ptr<InternetGET> InternetGET::create(const std::string& address,
                                                 const Callback& response, const Callback& error) {
    // An empty address gives no object at all, so a caller must check for null before calling
    // start.
    if (address.empty()) return nullptr;
    return std::unique_ptr<InternetGET>(new InternetGET(address, response, error));
}

bool InternetGET::start() {
    return internal::startRequest(state_);
}

std::string InternetGET::responseBody() const {
    // Empty until delivered, and also empty when the request failed, so an empty result alone
    // cannot tell an empty body from no answer.
    return state_->delivered && state_->outcome.answered ? state_->outcome.body : std::string();
}

std::string InternetGET::errorText() const {
    // The mirror of responseBody: text only for a delivered outcome that was not answered.
    return state_->delivered && !state_->outcome.answered ? state_->outcome.errorText
                                                          : std::string();
}

}  // namespace hdi::core
