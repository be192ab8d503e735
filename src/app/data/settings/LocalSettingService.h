#pragma once

#include "app/data/models/VelmoraModel.h"
#include "app/data/settings/VelmoraSetting.h"
#include "platform/io/ObjectStore.h"

namespace velmora {

/// The user's choices. Every change is on the disk before the call returns. Per-user keys live in the signed-in user's
/// profile; without one they read as their defaults and cannot be set.
class LocalSettingService {
public:
    explicit LocalSettingService(VelmoraModel& model);

    /// A stored none stays none: the default is only for keys that were never set.
    QVariant getValue(const VelmoraSetting& setting) const;
    void setValue(const VelmoraSetting& setting, const QVariant& value = {});
    void resetValue(const VelmoraSetting& setting) { setValue(setting, setting.defaultValue); }
    /// For the device and for every user.
    void restoreAllDefaults();

private:
    std::shared_ptr<LocalUserProfile> currentProfile() const;

    VelmoraModel& _model;
    ObjectStore _globalStore;
};

} // namespace velmora
