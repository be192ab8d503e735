#include "app/player/commands/LessonCommands.h"

#include "app/data/events/NavigationEvent.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/player/LessonPlayerModel.h"
#include "platform/io/Conversions.h"

namespace velmora {

void Cmd_LessonPlayer_OpenLesson::execute()
{
    std::shared_ptr<VMALesson> lesson;
    try {
        lesson = loadLesson();
    } catch (const std::runtime_error& error) {
        return VelmoraLogger::log("The lesson could not be opened: " + toQString(error.what()), LogLevel::ERROR);
    }
    _model.setCurrentLesson(std::move(lesson));
    _model.setCurrentUserSegment(_event.mode ? _model.getUserSegmentBySegmentIdAndMode(_event.segmentId, *_event.mode)
                                             : _model.firstIncompleteSegment());
    _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LESSON_PLAYER});
}

VMALessonVersion Cmd_LessonPlayer_OpenLesson::requestedVersion() const
{
    if (_event.vmaLessonVersions.empty())
        throw std::runtime_error("The request names no version");
    const VMALessonVersion& version = _event.vmaLessonVersions.front();
    if (version.versionNumber != VMALessonVersion::LATEST)
        return version;
    const auto install =
        VMALessonInstallDAO::getInstance().getLessonInstallAggregate(version.lessonId).newestInstalledVersion();
    if (!install)
        throw std::runtime_error(version.name().toStdString() + " is not installed");
    return install->header.version;
}

std::shared_ptr<VMALesson> Cmd_LessonPlayer_OpenLesson::loadLesson() const
{
    const VMALessonVersion version = requestedVersion();
    VelmoraLogger::log("Launching Lesson: " + version.name());
    std::shared_ptr<VMALesson> lesson;
    try {
        lesson = _packages.loadVMAFile(version.vmaFile());
    } catch (const std::exception&) {
        // A package that cannot be read is as good as none, and the library offers its download again.
        if (const auto install = VMALessonInstallDAO::getInstance().getById(version.lessonId, version.versionNumber))
            install->markNotInstalled();
        throw;
    }
    const auto suitsRequest = [this](const std::shared_ptr<UserSegment>& step) {
        return !_event.mode || (step->segment->id == _event.segmentId && step->mode == *_event.mode);
    };
    if (std::ranges::none_of(lesson->createUserSegments(nullptr), suitsRequest))
        throw std::runtime_error(version.name().toStdString() + " has no step to open");
    return lesson;
}

void Cmd_LessonPlayer_OpenSegment::execute()
{
    const std::shared_ptr<UserSegment>& step = _event.userSegment;
    if (!step || !step->segment || !open(*step->segment, step->mode))
        VelmoraLogger::log("The requested step is not part of any lesson", LogLevel::ERROR);
}

bool Cmd_LessonPlayer_OpenSegment::open(const LessonSegment& segment, LessonModeType mode)
{
    if (_model.currentLesson() && _model.currentLesson()->hasSegment(segment.id)) {
        const auto step = _model.getUserSegmentBySegmentIdAndMode(segment.id, mode);
        if (!step)
            return false;
        _bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        _model.setCurrentUserSegment(step);
        return true;
    }
    const auto lesson = segment.lesson.lock();
    if (!lesson)
        return false;
    _bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    _bus.dispatch(VMALessonEvent::PLAY_REQUEST,
                  {.vmaLessonVersions = {lesson->vmaVersion()}, .segmentId = segment.id, .mode = mode});
    return true;
}

void requestNeighbouringStep(EventBus& bus, const LessonPlayerModel& model, int distance)
{
    const UserSegments& steps = model.userSegments();
    const auto current = std::ranges::find(steps, model.currentUserSegment());
    const std::ptrdiff_t wanted = current - steps.begin() + distance;
    if (current != steps.end() && wanted >= 0 && wanted < std::ssize(steps))
        bus.dispatch(UserSegmentEvent::CHANGE_SEGMENT, {.userSegment = steps[wanted]});
}

} // namespace velmora
