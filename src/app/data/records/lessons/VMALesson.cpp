#include "app/data/records/lessons/VMALesson.h"

#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/data/util/Find.h"

namespace velmora {

const std::shared_ptr<VMALessonInstall>& VMALesson::lessonInstall() const
{
    if (!_install)
        _install = VMALessonInstallDAO::getInstance().getByHeader(vmaLessonHeader());
    return _install;
}

std::optional<Tempo> VMALesson::getTempoByName(const QString& tempoName) const
{
    return findFirst(tempos, [&](const Tempo& tempo) { return tempo.type == tempoName; });
}

bool VMALesson::hasMode(LessonModeType mode) const
{
    return std::ranges::any_of(segments, [&](const auto& segment) { return segment->hasMode(mode); });
}

QStringList VMALesson::getAllInstalledAssetFiles() const
{
    QStringList files;
    const auto collect = [&](const LessonAssets& assets) {
        for (const auto& asset : assets)
            if (asset->fileExists())
                files.append(*asset->file());
    };
    for (const auto& segment : segments)
        collect(segment->assets);
    for (const AudioTrack& track : audioTracks)
        collect(track.assets);
    return files;
}

VMALessonVersion VMALesson::makeVersion() const
{
    return {.lessonId = id, .versionNumber = toInt(version), .language = language};
}

} // namespace velmora
