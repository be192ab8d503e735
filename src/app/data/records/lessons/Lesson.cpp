/*
 * Links a lesson to its segments, steps and install records, and derives its header, purchasable
 * item and difficulty texts. The header and version are cached at the first read, and the header
 * holds a copy of the version, so the fields must be filled in before either is read.
 */
#include "app/data/records/lessons/Lesson.h"

#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/data/util/Find.h"

namespace velmora {

std::shared_ptr<LessonSegment> Lesson::addSegment(LessonSegment segment)
{
    // Replaces any lesson and id the caller had set. The id is copied as it stands now, so it must
    // be set before segments are added.
    segment.lesson = weak_from_this();
    segment.lessonId = id;
    return segments.emplace_back(std::make_shared<LessonSegment>(std::move(segment)));
}

std::shared_ptr<LessonSegment> Lesson::getSegmentById(unsigned segmentId) const
{
    return findFirst(segments, [&](const auto& segment) { return segment->id == segmentId; });
}

UserSegments Lesson::createUserSegments(const std::shared_ptr<User>& user) const
{
    return UserSegment::createSteps(segments, user, weak_from_this().lock());
}

LessonInstallAggregate& Lesson::lessonInstallAggregate() const
{
    return VMALessonInstallDAO::getInstance().getLessonInstallAggregate(id);
}

const VMALessonHeader& Lesson::vmaLessonHeader() const
{
    if (!_header)
        _header = {.artistId = artist ? artist->id : 0,
                   .coverArt = coverArtAsset,
                   .difficulty = difficulty,
                   .version = vmaVersion(),
                   .name = name,
                   .teacherId = teacher ? teacher->id : 0};
    return *_header;
}

const VMALessonVersion& Lesson::vmaVersion() const
{
    // `makeVersion` is virtual, so a derived lesson can name another version; the default is the
    // latest in en_US.
    if (!_vmaVersion)
        _vmaVersion = makeVersion();
    return *_vmaVersion;
}

std::optional<PurchaseableItem> Lesson::purchasableItem() const
{
    if (type != LessonType::SONG)
        return std::nullopt;
    return PurchaseableItem{name, this, id, PurchaseableItemType::SONG_LESSON};
}

QString Lesson::difficultyLabel() const
{
    // Also catches 0 and values above 9. A 5 is "Intermediate", an 8 "Advanced".
    if (difficulty < 4 || difficulty > 9)
        return "Rookie";
    return difficulty < 7 ? "Intermediate" : "Advanced";
}

QString Lesson::levelText() const
{
    static constexpr std::array LEVELS{"Easy", "Moderate", "Hard"};
    // The place within a band of three: 5 gives (5 - 1) % 3 = 1, "Moderate". Zero is handled apart
    // because the unsigned subtraction would wrap.
    return difficulty == 0 ? "" : LEVELS[(difficulty - 1) % LEVELS.size()];
}

} // namespace velmora
