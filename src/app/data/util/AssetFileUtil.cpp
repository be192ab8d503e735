#include "app/data/util/AssetFileUtil.h"

#include "app/data/util/ApplicationUtil.h"
#include "platform/io/Files.h"
#include "platform/io/OneLine.h"

namespace velmora::AssetFileUtil {
namespace {

// Joined by hand: `QDir::filePath` takes a name that begins with ':' for an absolute resource path.
QString folderPath(const QString& kind, unsigned id)
{
    return ApplicationUtil::assetDirectory().path() + '/' + kind + '-' + QString::number(id);
}

} // namespace

QDir getLessonDirectory(unsigned lessonId)
{
    return folderPath("lesson", lessonId);
}

QDir getLessonPackageDirectory(unsigned packageId)
{
    return folderPath("lessonPackage", packageId);
}

QDir getUserAssetsDirectory(unsigned userId)
{
    return folderPath("user", userId);
}

QDir getAssetFolder(const AssetOwner& owner)
{
    if (owner.kind == AssetOwner::LESSON)
        return getLessonDirectory(owner.id);
    return owner.kind == AssetOwner::USER ? getUserAssetsDirectory(owner.id) : getLessonPackageDirectory(owner.id);
}

std::optional<QString> getAssetFile(const AssetMetadata& asset)
{
    if (!asset.owner || !isPlainFileName(asset.attachedType) || !isPlainFileName(asset.filename))
        return std::nullopt;
    // Control characters would go from the name on the disk to the log and the screen.
    const QString kind = oneLine(asset.attachedType);
    const QString name = oneLine(asset.filename);
    if (!isPlainFileName(kind) || !isPlainFileName(name))
        return std::nullopt;
    return folderPath((asset.isStudio ? "studio" : "") + kind, asset.attachedId) + '/' + name;
}

} // namespace velmora::AssetFileUtil
