#pragma once

#include "app/data/records/lessons/AssetMetadata.h"
#include "app/data/records/lessons/SyncBlock.h"

#include <QDateTime>

namespace velmora {

class Lesson;
struct UserSegmentAggregate;

/// A label, such as a finger number, on one key of the on-screen keyboard.
struct LessonFingering {
    int id = 0;
    unsigned lessonId = 0;
    unsigned lessonSegmentId = 0;
    QString text;
    unsigned midiPitch = 0;
    /// 0xRRGGBB
    unsigned color = 0;

    /// Reads "#rrggbb"; anything malformed is 0.
    static unsigned colorOf(const QString& text) { return text.mid(1).toUInt(nullptr, 16); }
};

struct LessonSegment {
    unsigned id = 0;
    /// Weak, because the lesson owns its segments. A step from `createUserSegments` keeps the lesson alive.
    std::weak_ptr<Lesson> lesson;
    unsigned lessonId = 0;
    /// Orders the learner's steps.
    unsigned index = 0;
    QDateTime created;
    /// Usually the text of a `HandType`.
    QString hands;
    QString name;
    QString description;
    /// Seconds into the lesson's recorded tracks at which the segment begins.
    double trackStart = NaN;
    QDateTime modified;
    double slowTrackStart = NaN;
    unsigned segmentTypeId = 0;
    bool currentlySelected = false;
    std::shared_ptr<UserSegmentAggregate> scoreAggregate;
    std::vector<std::shared_ptr<SyncBlock>> syncBlocks;
    LessonAssets assets;
    std::vector<LessonModeType> modes;
    std::vector<LessonFingering> fingerings;

    bool hasMode(LessonModeType mode) const;
    /// The mode in which the player opens the segment when no mode is current.
    LessonModeType startingMode() const;
    /// Following along borrows the score of the play mode if it has none.
    std::shared_ptr<LessonAssetMetadata> getMusicXmlAssetForMode(LessonModeType mode) const;
    /// The play mode borrows the follow-along video if it has none.
    std::shared_ptr<LessonAssetMetadata> getVideoAssetForMode(LessonModeType mode) const;
    /// The first document for reading that is on the device.
    std::shared_ptr<LessonAssetMetadata> getInstalledDocument() const;
    QString handsPretty() const;
    bool isLastSegment() const;
};

} // namespace velmora
