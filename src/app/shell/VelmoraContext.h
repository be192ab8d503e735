#pragma once

#include "app/data/CommandMap.h"
#include "app/shell/Velmora.h"
#include "app/shell/startup/Configuration.h"
#include "platform/framework/Context.h"

namespace velmora {

class FileDialogs;
class NativeBridge;

/// The running application behind a window. The window, the bridge and the dialogs must outlive it.
class VelmoraContext : public Context<CommandMap> {
public:
    VelmoraContext(Velmora& view, Configuration configuration, NativeBridge& bridge, FileDialogs& dialogs);

    /// Wires everything and opens the first screen.
    void startup();

private:
    Velmora& _view;
};

} // namespace velmora
