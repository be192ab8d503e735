#pragma once

#include "platform/framework/EventCommandMap.h"

namespace velmora {

/// For a command that can run both online and offline.
class IOnOfflineCmd {
public:
    virtual ~IOnOfflineCmd() = default;
    virtual void executeOnOrOffline() = 0;
};

class CommandMap : public EventCommandMap {
public:
    using EventCommandMap::EventCommandMap;

protected:
    void run(Command& command) override
    {
        if (auto* onOrOffline = dynamic_cast<IOnOfflineCmd*>(&command))
            onOrOffline->executeOnOrOffline();
        else
            command.execute();
    }
};

} // namespace velmora
