/*
 * Turns a package lesson into the library's view of it and works out one user's progress. The
 * conversion shares the package's segments and holds on to the package lesson, since they point
 * back at it only weakly. The progress queries go through steps cached at the first read, so the
 * segments, user and package lesson must be set before that.
 */
#include "app/data/records/lessons/LibraryLesson.h"

#include "app/data/records/lessons/VMALesson.h"
#include "app/data/util/Find.h"

namespace velmora {
namespace {

bool hasVideoAsset(const std::shared_ptr<LessonSegment>& segment)
{
    return std::ranges::any_of(segment->assets,
                               [](const auto& asset) { return asset->mime == AssetFileType::FLV_VIDEO; });
}

} // namespace

const UserSegments& LibraryLesson::sections() const
{
    // Passing this lesson as the one to keep alive would make a cycle, as it holds the steps
    // itself. Without a package lesson the pointer is null.
    if (!_sections)
        _sections = UserSegment::createSteps(segments, user, packageLesson);
    return *_sections;
}

unsigned LibraryLesson::numSectionsComplete() const
{
    return static_cast<unsigned>(std::ranges::count_if(sections(), &UserSegment::isComplete));
}

std::shared_ptr<UserSegment> LibraryLesson::fullSongSegment() const
{
    return findFirst(sections(), [](const auto& step) { return step->segment->name == "Full Song"; });
}

QDateTime LibraryLesson::lastTimePlayed() const
{
    // Starts invalid, so the first valid time is taken as it is and later ones are compared with
    // it. Steps without a valid time are skipped.
    QDateTime latest;
    for (const auto& step : sections())
        if (const QDateTime& time = step->aggregate()->time_modified; time.isValid())
            latest = latest.isValid() ? std::max(latest, time) : time;
    return latest;
}

// Copies field by field: whatever is not assigned here, such as the price, keeps its default.
std::shared_ptr<LibraryLesson> VMALessonUtil::convertVMAToLibrarLesson(const std::shared_ptr<const VMALesson>& lesson,
                                                                       std::shared_ptr<User> user)
{
    auto converted = std::make_shared<LibraryLesson>();
    converted->id = lesson->id;
    converted->name = lesson->name;
    converted->difficulty = lesson->difficulty;
    converted->type = lesson->type;
    // A video file in any segment counts even if the package's own flag is false.
    converted->hasVideo = lesson->hasVideo || std::ranges::any_of(lesson->segments, hasVideoAsset);
    converted->hasAccompaniments = lesson->hasAccompaniments;
    converted->format = lesson->format;
    converted->coverArtAsset = lesson->coverArtAsset;
    converted->artist = lesson->artist;
    converted->segments = lesson->segments;
    // If the package lesson were freed, the segments' weak pointers would expire and
    // `isLastSegment` would be false for them all.
    converted->packageLesson = lesson;
    converted->user = std::move(user);
    return converted;
}

} // namespace velmora
