/*
 * Prepares the application in four steps and then opens the first screen. Configuration comes
 * first, as the update check reads the app key it stores. The keyring step holds up the sequence
 * until the encrypted store is open, while the update check lets it go on without an answer. When
 * the steps are done, the orientation is measured and the first screen is chosen from the
 * settings.
 */
#include "app/shell/startup/Cmd_Init.h"

#include "app/data/events/ApplicationEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/models/ConfigModel.h"
#include "app/data/models/UpdateModel.h"
#include "app/data/service/IApplicationService.h"
#include "app/data/stores/ApplicationUpdateService.h"
#include "app/data/stores/LocalStores.h"
#include "app/data/util/ApplicationUtil.h"
#include "app/shell/navigation/FirstScreen.h"
#include "app/shell/navigation/OrientationManager.h"
#include "app/shell/startup/Configuration.h"
#include "app/shell/startup/TabletModel.h"
#include "app/shell/startup/VersionInfo.h"
#include "notation/playback/PlayPlugin.h"
#include "platform/core/Number.h"
#include "platform/device/KeepAwake.h"
#include "platform/device/Telemetry.h"

namespace velmora {
namespace {

class Cmd_Init_Config : public AsyncCommand {
public:
    Cmd_Init_Config(const Configuration& configuration, ConfigModel& config, TabletModel& tablet)
        : _configuration(configuration), _config(config), _tablet(tablet)
    {}

    void execute() override
    {
        // Decides both the app key and the client type; every system other than Android takes
        // otherAppKey and "iphone".
        const bool onAndroid = ApplicationUtil::operatingSystemType() == OperatingSystemType::ANDROID;
        ApplicationUtil::registerAllAliases();
        ApplicationUtil::setAssetDirectory(ApplicationUtil::storageDirectory().filePath("assets"));
        _config.website = _configuration.siteBase;
        _config.gateway = _configuration.serviceBase;
        _config.appKey = onAndroid ? _configuration.androidAppKey : _configuration.otherAppKey;
        ApplicationUtil::clientType = onAndroid ? "android" : "iphone";
        // Rounds to the nearest whole number before the conversion: a count of 16.67 would give
        // 17, where cutting off the fraction would give 16.
        notation::PlayPlugin::TimerInterval = toInt(roundHalfUp(Clock::FRAME.count()));
        ApplicationUtil::clientVersion = VersionInfo::version;
        keepAwake();
        // Reads the gateway, so it must follow the assignment above. The tablet model owns the
        // monitor, which lets it run on after this command has ended.
        _tablet.apiMonitor = std::make_unique<ReachabilityMonitor>(_config.gateway);
        _tablet.apiMonitor->start();
        complete();
    }

private:
    const Configuration& _configuration;
    ConfigModel& _config;
    TabletModel& _tablet;
};

/// The installation's id and the remembered login are behind the keyring, which may first ask for its own password.
/// The window goes on meanwhile; what needs them comes after.
class Cmd_Init_Keyring : public AsyncCommand {
public:
    void execute() override
    {
        // Completion is reported only from the handler, so the later steps wait for the store to
        // open.
        then(EncryptedLocalStore::open(), [this] {
            VelmoraLogger::log(EncryptedLocalStore::getInstance().isKeyInKeyring()
                                   ? "The encrypted store is open, its key in the keyring"
                                   : "The encrypted store is open, its key in a file");
            complete();
        });
    }
};

/// Completes without waiting for the answer. A failed check is not worth a word.
class Cmd_Init_CheckForUpdate : public AsyncCommand {
public:
    Cmd_Init_CheckForUpdate(EventBus& bus, IApplicationService& service, ApplicationUpdateService& skipped,
                            UpdateModel& model, ConfigModel& config)
        : _bus(bus), _service(service), _skipped(skipped), _model(model), _config(config)
    {}

    void execute() override
    {
        then(
            _service.updateCheck(_config.appKey, VersionInfo::version, VersionInfo::buildDate),
            [this](const UpdateCheckReply& reply) { offer(reply.applicationVersions); }, [] {});
        // The sequence moves on at once, so an update prompt may come when the first screen is
        // already open.
        complete();
    }

private:
    void offer(const std::vector<ApplicationVersion>& versions)
    {
        // Stored before any event goes out, so that whoever handles the prompt finds the versions
        // in the model.
        _model.updates = versions;
        for (const ApplicationVersion& version : versions)
            if (version.mandatory || !_skipped.isIgnored(version))
                _bus.dispatch(ApplicationUpdateEvent::UPDATE_PROMPT_REQUESTED);
    }

    EventBus& _bus;
    IApplicationService& _service;
    ApplicationUpdateService& _skipped;
    UpdateModel& _model;
    ConfigModel& _config;
};

// Starts crash reporting on Android and iOS only.
class Cmd_Init_Firebase : public AsyncCommand {
public:
    explicit Cmd_Init_Firebase(CrashReporter& crashReporter) : _crashReporter(crashReporter) {}

    void execute() override
    {
        const OperatingSystemType system = ApplicationUtil::operatingSystemType();
        if (system == OperatingSystemType::ANDROID || system == OperatingSystemType::IOS) {
            _crashReporter.start();
            _crashReporter.log("Firebase Initialized");
        }
        // Stands outside the condition, because on other systems the sequence would otherwise stop
        // here and no screen would open.
        complete();
    }

private:
    CrashReporter& _crashReporter;
};

} // namespace

Cmd_Init::Cmd_Init(EventBus& bus, LocalSettingService& settings, OrientationManager& orientation)
    : _bus(bus), _settings(settings), _orientation(orientation)
{
    // The order matters: the app key and gateway are set before the update check, and the store is
    // open before it as well.
    addSteps<Cmd_Init_Config, Cmd_Init_Keyring, Cmd_Init_CheckForUpdate, Cmd_Init_Firebase>();
}

void Cmd_Init::onComplete()
{
    // Comes before the first screen opens, so that the aspect ratio and window size are already
    // known to it.
    _orientation.init();
    openFirstScreen(_bus, _settings);
}

} // namespace velmora
