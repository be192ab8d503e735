#pragma once

#include "platform/net/HttpClient.h"

#include <QUrl>

namespace velmora {

/// Keeps asking whether anything answers HTTP at an address.
class ReachabilityMonitor : public EventDispatcher {
public:
    /// After every answer or failure.
    static constexpr EventType<Event> CHECKED{"checked"};

    explicit ReachabilityMonitor(QUrl url) : _url(std::move(url)) {}

    void start();
    /// False until the first answer.
    bool available() const { return _available; }
    /// The same, but waits for the first answer.
    Promise<bool> availability() const;

private:
    void report(bool available);

    QUrl _url;
    bool _available = false;
    Deferred<> _firstAnswer;
    HttpClient _http;
    Scope _scope;
};

} // namespace velmora
