/*
 * Keeps two process-wide paths, for storage and for assets, and offers small helpers around them:
 * telling the operating system from a text, registering the names of stored record classes and
 * turning paths into file URLs. The asset folder falls back to one inside the storage folder, so
 * asking for it may create the storage folder as a side effect. An empty path means that none has
 * been settled yet.
 */
#include "app/data/util/ApplicationUtil.h"

#include "app/data/stores/StoredForms.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Files.h"

#include <QStandardPaths>

namespace velmora::ApplicationUtil {
namespace {

QString storagePath;
QString assetPath;

} // namespace

QDir storageDirectory()
{
    if (storagePath.isEmpty()) {
        storagePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        createPrivateFolder(storagePath);
        guardFolder(storagePath);
    }
    return storagePath;
}

void setStorageDirectory(const QDir& directory)
{
    // Stored as an absolute path, so a later change of the working directory does not move the
    // folder.
    storagePath = directory.absolutePath();
    if (!directory.exists())
        createPrivateFolder(storagePath);
    // Applies to a folder that already existed as well as to one just made.
    guardFolder(storagePath);
}

QDir assetDirectory()
{
    // Worked out anew at each call, so without an asset path of its own it follows a later change
    // of the storage directory.
    return assetPath.isEmpty() ? storageDirectory().filePath("assets") : assetPath;
}

void setAssetDirectory(const QDir& directory)
{
    assetPath = directory.absolutePath();
}

OperatingSystemType operatingSystemType()
{
    // The device is asked once; later calls return the kept answer.
    static const OperatingSystemType type = operatingSystemTypeOf(DeviceInfo::operatingSystem());
    return type;
}

OperatingSystemType operatingSystemTypeOf(const QString& systemText)
{
    const QString text = systemText.toLower();
    if (text.contains("mac"))
        return OperatingSystemType::MAC;
    if (text.contains("windows"))
        return OperatingSystemType::WINDOWS;
    return text.contains("iphone") ? OperatingSystemType::IOS : OperatingSystemType::ANDROID;
}

void registerAllAliases()
{
    registerAlias<AssetMetadata>("AssetMetadata");
    registerAlias<Artist>("Artist");
    registerAlias<Genre>("Genre");
    registerAlias<LocalUserProfile>("LocalUserProfile");
    registerAlias<LessonCatalog>("LessonCatalog");
    registerAlias<LessonCatalogLesson>("LessonCatalogLesson");
    registerAlias<LessonCatalogLessonCourse>("LessonCatalogLessonCourse");
    registerAlias<PracticeRecord>("PracticeRecord");
    registerAlias<SyncBlock>("SyncBlock");
    registerAlias<SyncPoint>("SyncPoint");
    registerAlias<Tempo>("Tempo");
    registerAlias<Teacher>("Teacher");
    registerAlias<User>("User");
}

std::optional<QString> getFileUrl(const std::optional<QString>& file)
{
    if (!file || file->startsWith("file"))
        return file;
    return (file->startsWith('/') ? "file://" : "file:///") + QString(*file).replace('\\', '/');
}

} // namespace velmora::ApplicationUtil
