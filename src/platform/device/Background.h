#pragma once

#include "platform/core/Promise.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

namespace detail {
/// Runs `job` on one of a few threads kept for long work.
void runInBackground(std::function<void()> job);
/// Runs `delivery` on the window thread, in its event loop. Dropped if the program ends first.
void deliverToWindowThread(std::function<void()> delivery);
} // namespace detail

/// Runs `work`, which may be long, off the window thread, and settles the promise with what it returns or throws
/// back on the window thread. Call it from the window thread. `work` must touch nothing that the window thread uses
/// meanwhile: hand it copies. Its handlers belong in a `Scope`, like any other, so a late outcome reaches no dead
/// object; cancelling the promise drops the outcome but does not stop the work.
template <typename Work>
auto inBackground(Work work) -> Promise<std::invoke_result_t<Work&>>
{
    using T = std::invoke_result_t<Work&>;
    static_assert(!std::is_void_v<T>, "Background work returns what it made");
    Deferred<T> answer;
    Promise<T> promise = answer.promise();
    detail::runInBackground([work = std::move(work), answer = std::move(answer)]() mutable {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        // The promise's state and whatever hangs on it are let go on the window thread alone.
        detail::deliverToWindowThread([answer = std::move(answer), value = std::move(value), error]() mutable {
            if (error)
                answer.reject(error);
            else
                answer.resolve(std::move(*value));
        });
    });
    return promise;
}

} // namespace velmora
