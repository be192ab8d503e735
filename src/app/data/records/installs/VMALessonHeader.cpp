/*
 * Builds a version's package path and log name from its lesson id, number and language, giving no
 * path when the file name fails its checks.
 */
#include "app/data/records/installs/VMALessonHeader.h"

#include "app/data/util/AssetFileUtil.h"
#include "platform/io/Files.h"
#include "platform/io/OneLine.h"

namespace velmora {

std::optional<QString> VMALessonVersion::vmaFile() const
{
    // Version 4 in en_US becomes "v4_en_US.vma", its draft "draft_en_US.vma".
    const QString fileName =
        (versionNumber == DRAFT ? "draft" : 'v' + QString::number(versionNumber)) + '_' + language + ".vma";
    // The language is the only free text in the name; a name that fails is refused, not repaired.
    if (!isPlainFileName(fileName) || oneLine(fileName) != fileName)
        return std::nullopt;
    return AssetFileUtil::getLessonDirectory(lessonId).filePath(fileName);
}

std::optional<QString> VMALessonVersion::existingVmaFile() const
{
    const auto file = vmaFile();
    return file && QFile::exists(*file) ? file : std::nullopt;
}

QString VMALessonVersion::name() const
{
    const QString label = versionNumber == DRAFT    ? "Dev"
                          : versionNumber == LATEST ? "Latest"
                                                    : 'v' + QString::number(versionNumber);
    return QString("#%1 %2 (%3)").arg(QString::number(lessonId), label, language);
}

} // namespace velmora
