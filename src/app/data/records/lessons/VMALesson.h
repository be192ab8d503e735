#pragma once

#include "app/data/records/lessons/AudioTrack.h"
#include "app/data/records/lessons/Lesson.h"

#include <QStringList>

namespace velmora {

class VMALessonInstall;

struct Tempo {
    unsigned beatsPerMinute = 0;
    /// "default" or "slow"; a custom tempo has none.
    QString type;

    bool operator==(const Tempo&) const = default;
};

/// A lesson read from a package file: the form that the lesson player opens.
class VMALesson : public Lesson {
public:
    /// The record of this version, made in the install store if it has none.
    const std::shared_ptr<VMALessonInstall>& lessonInstall() const;
    /// A draft made for authoring.
    bool isStudio() const { return version == VMALessonVersion::DRAFT; }

    std::optional<Tempo> getTempoByName(const QString& tempoName) const;
    std::optional<Tempo> defaultTempo() const { return getTempoByName("default"); }
    std::optional<Tempo> slowTempo() const { return getTempoByName("slow"); }

    bool hasSegment(unsigned segmentId) const { return getSegmentById(segmentId) != nullptr; }
    bool hasMode(LessonModeType mode) const;

    /// The files of the segments and then of the tracks that are on the device.
    QStringList getAllInstalledAssetFiles() const;

    double version = NaN;
    QString copyright;
    QString author;
    QString language;
    QDateTime timeModified;
    std::vector<AudioTrack> audioTracks;
    std::vector<Tempo> tempos;
    std::vector<LessonFingering> fingerings;

private:
    VMALessonVersion makeVersion() const override;

    mutable std::shared_ptr<VMALessonInstall> _install;
};

} // namespace velmora
