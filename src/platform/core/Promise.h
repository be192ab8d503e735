#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Guard.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace velmora {

/// The value of a promise that has nothing to say but that it is kept.
struct Done {};

/// Why a promise was rejected: any exception, kept with its class.
class Failure {
public:
    Failure(std::exception_ptr error) : _error(std::move(error)) {}

    template <std::derived_from<std::exception> Error>
    Failure(Error error) : _error(std::make_exception_ptr(std::move(error)))
    {}

    std::string message() const { return messageOf(_error); }
    [[noreturn]] void rethrow() const { std::rethrow_exception(_error); }

    /// The error if it is an `Error` or derives from it.
    template <typename Error>
    std::optional<Error> as() const
    {
        try {
            rethrow();
        } catch (const Error& error) {
            return error;
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    std::exception_ptr _error;
};

/// The failure of a cancelled promise.
struct Cancelled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T = Done>
class Promise;
template <typename T = Done>
class Deferred;

namespace detail {

class PromiseStateBase {
public:
    bool isPending() const { return _pending; }
    const std::optional<Failure>& failure() const { return _failure; }

    void reject(Failure failure);
    void cancel(const std::string& reason = "Cancelled");
    void onCancel(std::function<void()> canceller);
    /// Runs `continuation` once settled, which may be at once.
    void whenSettled(std::function<void()> continuation);

protected:
    void settle();

private:
    bool _pending = true;
    std::optional<Failure> _failure;
    std::function<void()> _canceller;
    std::vector<std::function<void()>> _continuations;
};

template <typename T>
class PromiseState : public PromiseStateBase {
public:
    const std::optional<T>& value() const { return _value; }

    void resolve(T value)
    {
        if (!isPending())
            return;
        _value.emplace(std::move(value));
        settle();
    }

private:
    std::optional<T> _value;
};

/// The value type of the promise that follows a handler returning `R`.
template <typename R>
struct Promised : std::type_identity<R> {};
template <>
struct Promised<void> : std::type_identity<Done> {};
template <typename T>
struct Promised<Promise<T>> : std::type_identity<T> {};

} // namespace detail

/// The side of a promise that settles it. Only the first outcome counts. Copies share the promise.
template <typename T>
class Deferred {
public:
    Promise<T> promise() const { return Promise<T>(_state); }

    // A handler may destroy this object, so both keep the state alive themselves.
    void resolve(T value = {}) const { std::shared_ptr(_state)->resolve(std::move(value)); }
    void reject(Failure failure) const { std::shared_ptr(_state)->reject(std::move(failure)); }

    /// What stops the work when the promise is cancelled.
    void onCancel(std::function<void()> canceller) const { _state->onCancel(std::move(canceller)); }

    /// Settles with what `work` returns or throws; a returned promise is followed.
    void settleWith(auto&& work) const
    {
        using Result = std::remove_cvref_t<decltype(work())>;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                resolve();
            } else if constexpr (std::is_same_v<Result, Promise<T>>) {
                work().forwardTo(*this);
            } else {
                resolve(work());
            }
        } catch (...) {
            reject(std::current_exception());
        }
    }

private:
    std::shared_ptr<detail::PromiseState<T>> _state = std::make_shared<detail::PromiseState<T>>();
};

/// A value or a failure that is still to come. Handlers run as soon as it is settled, at once if it already is, and
/// may leave out their argument. A handler that uses an object belongs in that object's `Scope`, not in `then`.
template <typename T>
class Promise {
public:
    static Promise resolved(T value = {})
    {
        return attempt([&] { return std::move(value); });
    }

    static Promise rejected(const Failure& failure)
    {
        return attempt([&]() -> T { failure.rethrow(); });
    }

    /// Runs `work` now and promises what it returns or throws.
    static Promise attempt(auto&& work)
    {
        const Deferred<T> deferred;
        deferred.settleWith(work);
        return deferred.promise();
    }

    bool isPending() const { return _state->isPending(); }
    const std::optional<T>& value() const { return _state->value(); }
    const std::optional<Failure>& failure() const { return _state->failure(); }

    /// Stops the work behind a pending promise and rejects it with `Cancelled`.
    void cancel(const std::string& reason = "Cancelled") const { std::shared_ptr(_state)->cancel(reason); }

    /// Promises what `handler` makes of the value: a value, nothing or another promise. Failures pass through.
    template <typename Handler>
    auto then(Handler handler) const
    {
        using Result = std::remove_cvref_t<decltype(callHandler(handler, std::declval<T>()))>;
        using Next = typename detail::Promised<Result>::type;
        return chain<Next>([handler = std::move(handler)](const State& state) mutable -> Result {
            if (state.failure())
                state.failure()->rethrow();
            return callHandler(handler, *state.value());
        });
    }

    /// Lets `handler` put a value, a promise or another error in the place of a failure. Values pass through.
    template <typename Handler>
    Promise otherwise(Handler handler) const
    {
        return chain<T>([handler = std::move(handler)](const State& state) mutable {
            return state.failure() ? attempt([&] { return callHandler(handler, *state.failure()); })
                                   : resolved(*state.value());
        });
    }

    /// Runs `handler` on either outcome, which then passes through.
    Promise always(std::function<void()> handler) const
    {
        return chain<T>([handler = std::move(handler)](const State& state) {
            handler();
            return state.failure() ? rejected(*state.failure()) : resolved(*state.value());
        });
    }

    /// Hears the outcome while the connection lasts. What a handler throws goes to the guard.
    template <typename OnValue, typename OnFailure>
    Connection listen(OnValue onValue, OnFailure onFailure) const
    {
        struct Listener : Connection::Link {
            std::function<void()> hear;
        };
        const auto listener = std::make_shared<Listener>();
        listener->hear = [&state = *_state, onValue = std::move(onValue), onFailure = std::move(onFailure)]() mutable {
            if (state.failure())
                callHandler(onFailure, *state.failure());
            else
                callHandler(onValue, *state.value());
        };
        std::shared_ptr(_state)->whenSettled([entry = std::weak_ptr(listener)] {
            if (const auto living = entry.lock(); living && std::exchange(living->active, false))
                std::exchange(living->hear, nullptr)();
        });
        return Connection(listener);
    }

private:
    using State = detail::PromiseState<T>;
    friend class Deferred<T>;

    explicit Promise(std::shared_ptr<State> state) : _state(std::move(state)) {}

    template <typename Next>
    Promise<Next> chain(auto step) const
    {
        const Deferred<Next> next;
        cancelWith(next);
        std::shared_ptr(_state)->whenSettled([next, &state = *_state, step = std::move(step)]() mutable {
            next.settleWith([&] { return step(state); });
        });
        return next.promise();
    }

    void forwardTo(const Deferred<T>& next) const
    {
        cancelWith(next);
        _state->whenSettled([next, &state = *_state] {
            if (state.failure())
                next.reject(*state.failure());
            else
                next.resolve(*state.value());
        });
    }

    void cancelWith(const auto& next) const
    {
        next.onCancel([source = std::weak_ptr(_state)] {
            if (const auto state = source.lock())
                state->cancel();
        });
    }

    std::shared_ptr<State> _state;
};

} // namespace velmora
