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
        _http.head(_url), [this](const HttpResponse& response) { report(response.hasSuccessStatus); },
        [this] { report(false); });
}

void ReachabilityMonitor::report(bool available)
{
    _available = available;
    _scope.after(available ? INTERVAL_WHILE_AVAILABLE : INTERVAL_WHILE_UNAVAILABLE, [this] { start(); });
    dispatch(CHECKED);
}

} // namespace velmora
