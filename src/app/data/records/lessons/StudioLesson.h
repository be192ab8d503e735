#pragma once

#include "app/data/records/lessons/AudioTrack.h"
#include "app/data/records/lessons/Lesson.h"

// The records of the web service's authoring calls.
namespace velmora {

struct StudioLesson : Lesson {
    unsigned lessonDifficultyId = 0;
    unsigned timeSignatureId = 0;
    double normalTempo = NaN;
    double slowTempo = NaN;
    bool hiddenFromStore = false;
    unsigned lessonBucketId = 0;
    unsigned songId = 0;
    double price2 = NaN;
    QString tileTextA;
    QString tileTextB;
    std::vector<LessonFingering> fingerings;
    std::vector<AudioTrack> tracks;

    /// A new lesson with the fields that an author edits.
    std::shared_ptr<StudioLesson> clone() const;
};

struct StudioLessonAsset {
    std::shared_ptr<Lesson> lesson;
    std::shared_ptr<LessonSegment> segment;
    QString assetType;
    QString file;
    double tempo = NaN;
    QString title;
};

struct LessonAudioTrack {
    unsigned id = 0;
    QString name;
    std::shared_ptr<AssetMetadata> slowAsset;
    std::shared_ptr<AssetMetadata> asset;
    double volume = 1;
};

struct LessonDifficulty {
    unsigned id = 0;
    QString title;
    unsigned numeric_level = 0;
};

} // namespace velmora
