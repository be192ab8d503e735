#pragma once

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/LibraryEvents.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;

/// Opens an installed lesson at the step that the request names, or else at the first that is not complete. The
/// package is read off the window thread; of requests that overlap, only the newest opens.
class Cmd_LessonPlayer_OpenLesson final : public AsyncCommand {
public:
    Cmd_LessonPlayer_OpenLesson(const VMALessonEvent& event, EventBus& bus, LessonPlayerModel& model)
        : _event(event), _bus(bus), _model(model)
    {}

    void execute() override;

private:
    /// Throws what stands in the way.
    VMALessonVersion requestedVersion() const;
    void open(const VMALessonVersion& version, std::shared_ptr<VMALesson> lesson);
    void refuse(const VMALessonVersion& version, const Failure& failure);

    const VMALessonEvent& _event;
    EventBus& _bus;
    LessonPlayerModel& _model;
};

/// Stops whatever plays and goes to a step, which may belong to another lesson.
class Cmd_LessonPlayer_OpenSegment final : public Command {
public:
    Cmd_LessonPlayer_OpenSegment(const UserSegmentEvent& event, EventBus& bus, LessonPlayerModel& model)
        : _event(event), _bus(bus), _model(model)
    {}

    void execute() override;

private:
    /// Tells whether there is such a step.
    bool open(const LessonSegment& segment, LessonModeType mode);

    const UserSegmentEvent& _event;
    EventBus& _bus;
    LessonPlayerModel& _model;
};

/// Asks for the step that lies `distance` places from the current one, if there is one.
void requestNeighbouringStep(EventBus& bus, const LessonPlayerModel& model, int distance);

template <int DISTANCE>
class Cmd_LessonPlayer_OpenNeighbouringSection final : public Command {
public:
    Cmd_LessonPlayer_OpenNeighbouringSection(EventBus& bus, LessonPlayerModel& model) : _bus(bus), _model(model) {}

    void execute() override { requestNeighbouringStep(_bus, _model, DISTANCE); }

private:
    EventBus& _bus;
    LessonPlayerModel& _model;
};

using Cmd_LessonPlayer_OpenNextSection = Cmd_LessonPlayer_OpenNeighbouringSection<1>;
using Cmd_LessonPlayer_OpenPreviousSection = Cmd_LessonPlayer_OpenNeighbouringSection<-1>;

} // namespace velmora
