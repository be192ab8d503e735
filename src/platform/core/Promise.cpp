/*
 * Settles a promise once: later calls to reject or cancel return early, and settle runs the
 * waiting continuations in the order they came.
 */
#include "platform/core/Promise.h"

namespace velmora::detail {

void PromiseStateBase::reject(Failure failure)
{
    if (!_pending)
        return;
    _failure = std::move(failure);
    settle();
}

void PromiseStateBase::cancel(const std::string& reason)
{
    if (!_pending)
        return;
    // Decided first, so that whatever stopping the work reports cannot become the outcome.
    _pending = false;
    _failure = Cancelled(reason);
    if (_canceller)
        guarded("cancelling", std::exchange(_canceller, nullptr));
    settle();
}

void PromiseStateBase::onCancel(std::function<void()> canceller)
{
    // Replaces an earlier canceller, so a deferred that begins to follow a returned promise
    // cancels that one from then on.
    if (_pending)
        _canceller = std::move(canceller);
}

void PromiseStateBase::whenSettled(std::function<void()> continuation)
{
    if (_pending)
        _continuations.push_back(std::move(continuation));
    else
        guarded("reply", continuation);
}

void PromiseStateBase::settle()
{
    _pending = false;
    _canceller = nullptr;
    // The loop holds the list itself, so a continuation may drop the last reference to this state.
    for (const auto& continuation : std::exchange(_continuations, {}))
        guarded("reply", continuation);
}

} // namespace velmora::detail
