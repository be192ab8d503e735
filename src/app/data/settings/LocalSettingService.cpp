/*
 * Reads and writes settings in one of two places, chosen by the setting's `globalSetting` flag:
 * the device's store or the current user's profile. The profile is looked up anew on each call, so
 * a change of user takes effect at once.
 */
#include "app/data/settings/LocalSettingService.h"

#include "app/data/stores/LocalUserProfileDAO.h"

namespace velmora {

LocalSettingService::LocalSettingService(VelmoraModel& model) : _model(model), _globalStore(openLocalStore("Settings"))
{}

QVariant LocalSettingService::getValue(const VelmoraSetting& setting) const
{
    // Asking `contains` first is what tells a stored none from a key that was never set.
    if (setting.globalSetting)
        return _globalStore.contains(setting.type) ? _globalStore.get<QVariant>(setting.type) : setting.defaultValue;
    const auto profile = currentProfile();
    return profile ? profile->settings.value(setting.type, setting.defaultValue) : setting.defaultValue;
}

void LocalSettingService::setValue(const VelmoraSetting& setting, const QVariant& value)
{
    if (setting.globalSetting) {
        _globalStore.set(setting.type, value);
        _globalStore.flush();
    } else if (const auto profile = currentProfile()) {
        // `resetValue` also ends here and stores the default as a value, whereas
        // `restoreAllDefaults` removes the keys.
        profile->settings.insert(setting.type, value);
        profile->save();
    }
}

void LocalSettingService::restoreAllDefaults()
{
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    for (const auto& profile : profiles.values())
        profile->settings.clear();
    // One save covers all the profiles cleared above.
    profiles.save();
    _globalStore.clear();
    _globalStore.flush();
}

std::shared_ptr<LocalUserProfile> LocalSettingService::currentProfile() const
{
    return _model.currentUser ? _model.currentUser->localUserProfile() : nullptr;
}

} // namespace velmora
