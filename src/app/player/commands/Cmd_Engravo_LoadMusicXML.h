#pragma once

#include "app/data/events/EngravoEvents.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Reads and parses a MusicXML file off the UI thread, and sends its document, or word that it has none.
class Cmd_Engravo_LoadMusicXML final : public AsyncCommand {
public:
    Cmd_Engravo_LoadMusicXML(const EngravoMusicXMLEvent& event, EventBus& bus) : _file(event.file), _bus(bus) {}

    void execute() override;

private:
    void fail(const Failure& failure);

    QString _file;
    EventBus& _bus;
};

} // namespace velmora
