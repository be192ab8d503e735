#pragma once

#include "app/data/events/AccountEvents.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

#include <optional>

namespace velmora {

class AnalyticsClient;
class IAuthService;
class IDownloadManager;
class PracticeRecordManager;
class LocalAuthService;
class VelmoraModel;
struct StartSessionReply;
struct TabletModel;

/// Signs in at the web service if it can be reached, and otherwise against the profiles on the device. A sign-in
/// that cannot connect goes on offline at once. Then what an earlier run left unfinished goes on: installs, and online
/// the practice records that wait for the service.
class Cmd_User_Login : public AsyncCommand {
public:
    Cmd_User_Login(const LoginEvent& event, EventBus& bus, IAuthService& online, LocalAuthService& offline,
                   AnalyticsClient& analytics, VelmoraModel& model, TabletModel& tablet, IDownloadManager& downloads,
                   PracticeRecordManager& records)
        : _event(event), _bus(bus), _online(online), _offline(offline), _analytics(analytics), _model(model),
          _tablet(tablet), _downloads(downloads), _records(records)
    {}

    void execute() override;

private:
    /// After an outage, whose failure is reported if the learner has no profile on this machine.
    void startOffline(const std::optional<Failure>& outage);
    void signInOnline(const StartSessionReply& reply);
    void signInOffline(const StartSessionReply& reply);
    /// `credential` is the derived form of the password, which the profile keeps for the offline sign-in.
    void saveProfile(const QString& credential);
    void identifyUser();
    void succeed();
    void fail(const Failure& failure);

    const LoginEvent& _event;
    EventBus& _bus;
    IAuthService& _online;
    LocalAuthService& _offline;
    AnalyticsClient& _analytics;
    VelmoraModel& _model;
    TabletModel& _tablet;
    IDownloadManager& _downloads;
    PracticeRecordManager& _records;
};

} // namespace velmora
