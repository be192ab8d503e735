#pragma once

#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;

/// Base of the commands that act on the video or on a take, whichever the lesson mode has.
class PlayCommand : public Command {
public:
    PlayCommand(EventBus& bus, LessonPlayerModel& model) : _bus(bus), _model(model) {}

protected:
    EventBus& _bus;
    LessonPlayerModel& _model;
};

/// Plays the video, or starts a take.
class Cmd_LessonPlayer_Play final : public PlayCommand {
public:
    using PlayCommand::PlayCommand;
    void execute() override;
};

/// Pauses the video, or ends the take without a record.
class Cmd_LessonPlayer_PauseStop final : public PlayCommand {
public:
    using PlayCommand::PlayCommand;
    void execute() override;
};

/// The notation has played to its end: completes the take, or repeats it.
class Cmd_LessonPlayer_Stopped final : public PlayCommand {
public:
    using PlayCommand::PlayCommand;
    void execute() override;
};

} // namespace velmora
