#pragma once

#include "app/data/records/lessons/AssetMetadata.h"

#include <QDir>

/// Where downloaded lesson data lies, inside the asset directory.
namespace velmora::AssetFileUtil {

/// Holds the lesson's package files: "lesson-12". Its assets lie in "Lesson-12", which is another folder.
QDir getLessonDirectory(unsigned lessonId);
QDir getLessonPackageDirectory(unsigned packageId);
QDir getUserAssetsDirectory(unsigned userId);
QDir getAssetFolder(const AssetOwner& owner);

/// None without an owner, and none unless the attached type and the file name are each one plain name.
std::optional<QString> getAssetFile(const AssetMetadata& asset);

} // namespace velmora::AssetFileUtil
