#pragma once

#include <QVariantMap>

// The places where a hosted analytics or crash-report service would be joined. These two send nothing anywhere.
namespace velmora {

class AnalyticsClient {
public:
    explicit AnalyticsClient(QString projectToken) : projectToken(std::move(projectToken)) {}
    virtual ~AnalyticsClient() = default;

    /// Facts that go with every later event.
    virtual void registerSuperProperties(const QVariantMap&) {}
    virtual void identify(const QString& /*userId*/) {}
    virtual void setPeopleProperties(const QVariantMap&) {}
    virtual void track(const QString& /*event*/) {}

    const QString projectToken;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void start() {}
    virtual void log(const QString&) {}
};

} // namespace velmora
