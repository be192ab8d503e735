/*
 * Signs a learner in, through the web service or against the profiles on the device, as a chain of
 * asynchronous steps. The availability check picks the path, and a connection failure on the
 * online path leads over to the offline one. Both paths fill the model and then meet in succeed;
 * in between, the online path writes the device profile and names the user to analytics. A failure
 * of either sign-in ends in fail, which logs it and tells the bus.
 */
#include "app/shell/account/Cmd_User_Login.h"

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/events/NavigationEvent.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/service/APIError.h"
#include "app/data/service/PracticeRecordManager.h"
#include "app/data/stores/LocalAuthService.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/data/stores/OfflineCredential.h"
#include "app/player_screens/keyboard/OnScreenKeyboardEvent.h"
#include "app/shell/startup/TabletModel.h"
#include "app/shell/startup/VersionInfo.h"
#include "platform/core/Background.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Telemetry.h"

namespace velmora {

void Cmd_User_Login::execute()
{
    // When the monitor says no, the web service is not asked at all, so there is no outage failure
    // to hand on.
    then(_tablet.apiMonitor->availability(), [this](bool reachable) {
        if (!reachable)
            return startOffline(std::nullopt);
        then(
            _online.startSession(_event.username, _event.password),
            [this](const StartSessionReply& reply) { signInOnline(reply); },
            [this](const Failure& failure) {
                // The monitor learns of an outage only some seconds after it began.
                const auto error = failure.as<APIError>();
                // Only a lost connection leads offline. Any other failure of the service is final,
                // so a local profile cannot overrule its refusal.
                error && error->errorID == APIError::CONNECTION_ERROR ? startOffline(failure) : fail(failure);
            });
    });
}

void Cmd_User_Login::startOffline(const std::optional<Failure>& outage)
{
    then(
        _offline.startSession(_event.username, _event.password),
        [this](const StartSessionReply& reply) { signInOffline(reply); },
        [this, outage](const Failure& failure) {
            // A learner with no profile here can only be told that the service is out of reach.
            const auto error = failure.as<APIError>();
            const bool isStranger = error && error->errorID == LocalAuthService::NO_USERS_FOUND;
            // With an outage and NO_USERS_FOUND the outage is reported; with an outage and any
            // other local failure, the local one is.
            fail(outage && isStranger ? *outage : failure);
        });
}

// The digest is computed while the lambda is being built, so the background job works on its own
// copy and touches neither the command nor the event. If the derivation fails, the sign-in fails
// with the model still unfilled.
void Cmd_User_Login::signInOnline(const StartSessionReply& reply)
{
    // The slow hash that lets the learner in offline later takes a quarter of a second: the sign-in waits for it off
    // the window thread, which goes on drawing.
    then(
        inBackground(
            [digest = OfflineCredential::digestOf(_event.password)] { return OfflineCredential::derived(digest); }),
        [this, reply](const QString& credential) {
            // The model has to be filled first: saveProfile and identifyUser read currentUser from
            // it, and saveProfile reads currentCatalog too.
            _model.signInOnline(reply.apiSession.value(), reply.user, reply.lessonCatalog);
            saveProfile(credential);
            identifyUser();
            succeed();
            _records.sendWaitingRecords();
        },
        [this](const Failure& failure) { fail(failure); });
}

void Cmd_User_Login::signInOffline(const StartSessionReply& reply)
{
    // Offline there is no API session to hand over, and the stored profile is left as it is.
    _model.signInOffline(reply.user, reply.lessonCatalog);
    succeed();
}

void Cmd_User_Login::saveProfile(const QString& credential)
{
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    // One login is remembered at a time: every stored one is blanked, and this learner's is filled
    // in again below. Without saveInfo the other profiles keep theirs, and only this learner's is
    // emptied.
    if (_event.saveInfo)
        for (const auto& other : profiles.values())
            other->savedLogin = other->savedPassword = "";

    auto profile = profiles.getByUserId(_model.currentUser->id);
    if (!profile)
        profile = std::make_shared<LocalUserProfile>();
    profile->user = _model.currentUser;
    // The store encrypts the password before it reaches the disk.
    profile->user->password = credential;
    profile->savedLogin = _event.saveInfo ? _event.username : "";
    // The password as typed, for the login form to fill in again; user->password holds the derived
    // form instead.
    profile->savedPassword = _event.saveInfo ? _event.password : "";
    profile->lessonCatalog = _model.currentCatalog;
    profiles.addOrUpdateValue(profile);
    profiles.save();
    // Follows the save, so that a listener that reads the profiles again finds this one among
    // them.
    _bus.dispatch(UserEvent::LOCAL_PROFILES_INVALIDATED);
}

void Cmd_User_Login::identifyUser()
{
    const User& user = *_model.currentUser;
    // Reported as width by height: a screen of 1920 by 1080 becomes "1920x1080".
    const QSize screen = DeviceInfo::screenResolution();
    _analytics.registerSuperProperties({{"Version", VersionInfo::getVersionString()},
                                        {"OS", DeviceInfo::operatingSystem()},
                                        {"Resolution", QString("%1x%2").arg(screen.width()).arg(screen.height())},
                                        {"Language", DeviceInfo::language()}});
    _analytics.identify(QString::number(user.id));
    _analytics.setPeopleProperties({{"$email", user.email},
                                    {"$first_name", user.firstname},
                                    {"$last_name", user.lastname},
                                    {"username", user.username}});
    _analytics.track("Logged In");
}

// Both paths call this after filling the model, so a listener to LOGIN_SUCCESS finds the signed-in
// user there.
void Cmd_User_Login::succeed()
{
    _bus.dispatch(LoginEvent::LOGIN_SUCCESS);
    _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LIBRARY_BOOTCAMP});
    _bus.dispatch(OnScreenKeyboardEvent::SHOW_KEYBOARD);
    _downloads.resumeUnfinishedInstalls();
}

void Cmd_User_Login::fail(const Failure& failure)
{
    VelmoraLogger::log("Login Failed: " + QString::fromStdString(failure.message()));
    // The failure travels with the event because LoginMediator chooses its message by the error
    // inside.
    _bus.dispatch(LoginEvent::LOGIN_FAILED, {.error = failure});
}

} // namespace velmora
