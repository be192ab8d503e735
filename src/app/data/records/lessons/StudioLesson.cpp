#include "app/data/records/lessons/StudioLesson.h"

namespace velmora {

std::shared_ptr<StudioLesson> StudioLesson::clone() const
{
    auto copy = std::make_shared<StudioLesson>();
    copy->id = id;
    copy->name = name;
    copy->difficulty = difficulty;
    copy->tileTextA = tileTextA;
    copy->tileTextB = tileTextB;
    copy->hiddenFromStore = hiddenFromStore;
    copy->price = price;
    copy->songId = songId;
    copy->timeSignatureId = timeSignatureId;
    copy->lessonBucketId = lessonBucketId;
    copy->normalTempo = normalTempo;
    copy->slowTempo = slowTempo;
    copy->lessonDifficultyId = lessonDifficultyId;
    return copy;
}

} // namespace velmora
