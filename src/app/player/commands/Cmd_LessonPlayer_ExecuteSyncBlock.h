#pragma once

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/records/lessons/SyncBlock.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class EngravoAdapter;
class LessonPlayerModel;

/// Plays a stretch of the notation in the timing of the video, from the place that the video has reached.
class Cmd_LessonPlayer_ExecuteSyncBlock final : public Command {
public:
    Cmd_LessonPlayer_ExecuteSyncBlock(const SyncBlockEvent& event, EventBus& bus, LessonPlayerModel& model,
                                      EngravoAdapter& engravo)
        : _block(event.syncBlock), _bus(bus), _model(model), _engravo(engravo)
    {}

    void execute() override;

private:
    /// Why the block cannot be followed, if it cannot.
    std::optional<QString> obstacle() const;

    std::shared_ptr<const SyncBlock> _block;
    EventBus& _bus;
    LessonPlayerModel& _model;
    EngravoAdapter& _engravo;
};

} // namespace velmora
