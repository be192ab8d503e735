#include "platform/net/ReachabilityMonitor.h"

namespace velmora {
namespace {

constexpr Millis INTERVAL_WHILE_AVAILABLE = 15s;
/// Shorter, because someone may be waiting to sign in.
constexpr Millis INTERVAL_WHILE_UNAVAILABLE = 2s;

} // namespace

void ReachabilityMonitor::start()
{
    _scope.clear();
    _scope.then(
        // Whatever the status, something answered there: a service need not serve its base address itself.
        _http.head(_url), [this] { report(true); }, [this] { report(false); });
}

Promise<bool> ReachabilityMonitor::availability() const
{
    return _firstAnswer.promise().then([this] { return _available; });
}

void ReachabilityMonitor::report(bool available)
{
    _available = available;
    _scope.after(available ? INTERVAL_WHILE_AVAILABLE : INTERVAL_WHILE_UNAVAILABLE, [this] { start(); });
    _firstAnswer.resolve();
    dispatch(CHECKED);
}

} // namespace velmora
