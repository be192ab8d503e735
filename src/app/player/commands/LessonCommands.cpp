/*
 * Opens lessons and moves between their steps. Opening first settles which version is meant, then
 * reads its package asynchronously, and changes the model only once the package is there and holds
 * a fitting step. Going to a step of the loaded lesson just switches the model, while a step of
 * another lesson is passed on as a new open request. Refusals are logged, and the lesson on screen
 * stays.
 */
#include "app/player/commands/LessonCommands.h"

#include "app/data/events/NavigationEvent.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/player/LessonPlayerModel.h"
#include "platform/io/Conversions.h"

namespace velmora {

namespace {

void logRefusal(const QString& why)
{
    VelmoraLogger::log("The lesson could not be opened: " + why, LogLevel::ERROR);
}

/// Counts the open requests, on the window thread, so that a package read for one that a later one overtook is let go.
std::uint64_t& latestOpenRequest()
{
    static std::uint64_t latest = 0;
    return latest;
}

} // namespace

void Cmd_LessonPlayer_OpenLesson::execute()
{
    // The number is taken before the request is checked, so even a refused one overtakes a read in
    // progress. If request 1 is still reading when request 2 comes, the latest is 2 and the
    // package of 1 is dropped on arrival.
    const std::uint64_t request = ++latestOpenRequest();
    VMALessonVersion version;
    try {
        version = requestedVersion();
    } catch (const std::runtime_error& error) {
        return logRefusal(toQString(error.what()));
    }
    VelmoraLogger::log("Launching Lesson: " + version.name());
    // The callbacks hold the version by value, since the local one is gone when they run. A failed
    // read is handled even if its request was overtaken, for the package is unreadable either way.
    then(
        VMAFileManager::readVMAFile(version.vmaFile()),
        [this, request, version](const std::shared_ptr<VMALesson>& lesson) {
            if (request == latestOpenRequest())
                open(version, lesson);
        },
        [this, version](const Failure& failure) { refuse(version, failure); });
}

VMALessonVersion Cmd_LessonPlayer_OpenLesson::requestedVersion() const
{
    if (_event.vmaLessonVersions.empty())
        throw std::runtime_error("The request names no version");
    const VMALessonVersion& version = _event.vmaLessonVersions.front();
    // A definite version is returned without a look at what is installed; if its package cannot be
    // read, `refuse` deals with it. Only LATEST is resolved through the install records.
    if (version.versionNumber != VMALessonVersion::LATEST)
        return version;
    const auto install =
        VMALessonInstallDAO::getInstance().getLessonInstallAggregate(version.lessonId).newestInstalledVersion();
    if (!install)
        throw std::runtime_error(version.name().toStdString() + " is not installed");
    return install->header.version;
}

void Cmd_LessonPlayer_OpenLesson::open(const VMALessonVersion& version, std::shared_ptr<VMALesson> lesson)
{
    const auto suitsRequest = [this](const std::shared_ptr<UserSegment>& step) {
        // Without a mode any step will do, so such a request is refused only when the lesson has
        // no steps at all.
        return !_event.mode || (step->segment->id == _event.segmentId && step->mode == *_event.mode);
    };
    if (std::ranges::none_of(lesson->createUserSegments(nullptr), suitsRequest))
        return logRefusal(version.name() + " has no step to open");
    // The lesson must be set before the step, because both ways of finding the step ask the model.
    // The pointer is moved from here and must not be used below.
    _model.setCurrentLesson(std::move(lesson));
    _model.setCurrentUserSegment(_event.mode ? _model.getUserSegmentBySegmentIdAndMode(_event.segmentId, *_event.mode)
                                             : _model.firstIncompleteSegment());
    _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LESSON_PLAYER});
}

void Cmd_LessonPlayer_OpenLesson::refuse(const VMALessonVersion& version, const Failure& failure)
{
    // A package that cannot be read is as good as none, and the library offers its download again.
    if (const auto install = VMALessonInstallDAO::getInstance().getById(version.lessonId, version.versionNumber))
        install->markNotInstalled();
    // Only runtime errors end as a logged refusal; any other kind goes on to the caller, after the
    // install has been marked.
    if (!failure.as<std::runtime_error>())
        failure.rethrow();
    logRefusal(toQString(failure.message()));
}

void Cmd_LessonPlayer_OpenSegment::execute()
{
    const std::shared_ptr<UserSegment>& step = _event.userSegment;
    if (!step || !step->segment || !open(*step->segment, step->mode))
        VelmoraLogger::log("The requested step is not part of any lesson", LogLevel::ERROR);
}

bool Cmd_LessonPlayer_OpenSegment::open(const LessonSegment& segment, LessonModeType mode)
{
    // The loaded lesson is kept, so its package is not read again.
    if (_model.currentLesson() && _model.currentLesson()->hasSegment(segment.id)) {
        const auto step = _model.getUserSegmentBySegmentIdAndMode(segment.id, mode);
        if (!step)
            return false;
        _bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        _model.setCurrentUserSegment(step);
        return true;
    }
    // The segment does not own its lesson, which may be gone by now; then there is no version to
    // ask for.
    const auto lesson = segment.lesson.lock();
    if (!lesson)
        return false;
    _bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    // Segment and mode travel with the version, so that `Cmd_LessonPlayer_OpenLesson` can find
    // this very step.
    _bus.dispatch(VMALessonEvent::PLAY_REQUEST,
                  {.vmaLessonVersions = {lesson->vmaVersion()}, .segmentId = segment.id, .mode = mode});
    return true;
}

void requestNeighbouringStep(EventBus& bus, const LessonPlayerModel& model, int distance)
{
    const UserSegments& steps = model.userSegments();
    const auto current = std::ranges::find(steps, model.currentUserSegment());
    // If the current step is not in the list, `current` is the end, and a distance of -1 would
    // still give a valid index: 2 in a list of three. That is why the end is tested as well as the
    // range.
    const std::ptrdiff_t wanted = current - steps.begin() + distance;
    if (current != steps.end() && wanted >= 0 && wanted < std::ssize(steps))
        bus.dispatch(UserSegmentEvent::CHANGE_SEGMENT, {.userSegment = steps[wanted]});
}

} // namespace velmora
