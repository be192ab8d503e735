#pragma once

#include "platform/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

/// Where work that may take longer than a frame is done, so that the window goes on drawing and answering. The
/// program puts threads of its own in charge (`WorkerThreads`); with nothing else in charge, as in tests and tools,
/// work runs on the UI thread at the clock's next turn. Either way the outcome comes back on the UI thread, later than
/// the call that asked for it, as a promise: hold it in a `Scope`, so that it reaches no dead object.
class Background {
public:
    static Background& current();

    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    virtual ~Background();

    /// `work` runs while the UI thread goes on, so it must own, or share read-only, everything it reads.
    template <typename Work>
    auto run(Work work)
    {
        using Result = std::invoke_result_t<Work&>;
        using Value = typename detail::Promised<Result>::type;
        struct Outcome {
            std::optional<Value> value;
            std::exception_ptr error;
        };
        const Deferred<Value> deferred;
        const auto outcome = std::make_shared<Outcome>();
        start(
            [work = std::move(work), outcome]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        work();
                        outcome->value.emplace();
                    } else {
                        outcome->value.emplace(work());
                    }
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [deferred, outcome] {
                if (outcome->error)
                    deferred.reject(outcome->error);
                else
                    deferred.resolve(std::move(*outcome->value));
            });
        return deferred.promise();
    }

protected:
    Background();

    /// Runs `work`, then `done` on the UI thread.
    virtual void start(std::function<void()> work, std::function<void()> done) = 0;
};

/// `Background::current().run(work)`, for short.
template <typename Work>
auto inBackground(Work work)
{
    return Background::current().run(std::move(work));
}

/// The work runs on the UI thread at the clock's next turn. In charge while nothing else is.
class LaterOnThisThread final : public Background {
private:
    void start(std::function<void()> work, std::function<void()> done) override;

    std::vector<Connection> _waiting;
};

} // namespace velmora
