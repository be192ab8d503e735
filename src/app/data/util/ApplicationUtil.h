#pragma once

#include "app/data/records/Enumerations.h"

#include <QDir>

/// The application's identity and its places on the device.
namespace velmora::ApplicationUtil {

/// Sent with every request to the web service. Both are set at start-up.
inline QString clientType;
inline QString clientVersion;

/// The user's application data folder, made on first use and open to nobody else, unless another was set.
QDir storageDirectory();
/// Call before anything is logged or stored. A folder that is missing is made for its owner alone.
void setStorageDirectory(const QDir& directory);

/// The root of all downloaded lesson data: "assets" in the storage directory, unless another was set.
QDir assetDirectory();
void setAssetDirectory(const QDir& directory);

OperatingSystemType operatingSystemType();
/// Whatever is not recognised counts as Android.
OperatingSystemType operatingSystemTypeOf(const QString& systemText);

/// Gives the stored record classes the names under which they are written. May be called more than once.
void registerAllAliases();

std::optional<QString> getFileUrl(const std::optional<QString>& file);

} // namespace velmora::ApplicationUtil
