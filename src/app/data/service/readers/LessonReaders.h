#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/lessons/StudioLesson.h"
#include "app/data/records/performance/TimeSignature.h"
#include "app/data/service/readers/ReplyObject.h"

namespace velmora {

namespace LessonFactory {
/// Of the class that the reply's own "detail" names.
std::shared_ptr<Lesson> deserializeLesson(const ReplyObject& reply);
VMALessonVersion deserializeVMALessonVersion(const ReplyObject& reply);
} // namespace LessonFactory

namespace LessonCourseFactory {
LessonCourse deserializeLessonCourseStub(const ReplyObject& reply);
LessonCourseLesson deserializeLessonCourseLesson(const ReplyObject& reply);
} // namespace LessonCourseFactory

namespace SegmentFactory {
LessonSegment deserializeSegment(const ReplyObject& reply);
/// Overwrites the progress store's own record, announces that on the record, and saves the store.
std::shared_ptr<UserSegmentAggregate> deserializeUserSegmentAggregate(const ReplyObject& reply);
} // namespace SegmentFactory

namespace TimeSignatureFactory {
TimeSignature deserializeTimeSignature(const ReplyObject& reply);
}

namespace LessonDifficultyFactory {
LessonDifficulty deserializeDifficulty(const ReplyObject& reply);
}

namespace TrackFactory {
AudioTrack deserializeTrack(const ReplyObject& reply);
}

namespace AssetMetaDataFactory {
std::shared_ptr<AssetMetadata> deserializeStub(const ReplyObject& reply);
}

namespace LessonFingeringFactory {
LessonFingering deserializeFingering(const ReplyObject& reply);
}

} // namespace velmora
