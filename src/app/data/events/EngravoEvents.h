#pragma once

#include "platform/core/Event.h"
#include "platform/core/Xml.h"

#include <QString>

#include <memory>

namespace velmora {

namespace notation {
struct ScoreModel;
}

struct EngravoRenderEvent : Event {
    static constexpr EventType<EngravoRenderEvent> RENDER{"render"};

    std::shared_ptr<notation::ScoreModel> score;
};

struct EngravoPlayEvent : Event {
    static constexpr EventType<EngravoPlayEvent> PLAY{"play"};

    /// Milliseconds; -1 starts from the current position.
    int startOffset = -1;
};

struct EngravoPauseEvent : Event {
    static constexpr EventType<EngravoPauseEvent> PAUSE{"pause"};
};

struct EngravoStopEvent : Event {
    static constexpr EventType<EngravoStopEvent> STOP{"stop"};

    bool canceled = false;
};

struct EngravoPrepareForPlayEvent : Event {
    static constexpr EventType<EngravoPrepareForPlayEvent> PREPARE_FOR_PLAY{"prepareForPlay"};
};

struct EngravoMusicXMLEvent : Event {
    static constexpr EventType<EngravoMusicXMLEvent> LOAD{"load"};
    static constexpr EventType<EngravoMusicXMLEvent> LOAD_COMPLETE{"load_complete"};
    /// The file could not be read, or is not XML.
    static constexpr EventType<EngravoMusicXMLEvent> LOAD_FAILED{"load_failed"};

    QString file;
    /// The document read from `file`, once loaded.
    XmlDocument xml;
};

} // namespace velmora
