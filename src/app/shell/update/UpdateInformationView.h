#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// Lists the newer versions of the application.
class UpdateInformationView : public View {
    Q_OBJECT
    VELMORA_PROPERTY(bool, mandatory, setMandatory);
    VELMORA_PART(List, list_updates);
    VELMORA_PART(Button, btn_skip);
    VELMORA_PART(Button, btn_update);
    VELMORA_PART(Button, btn_updateB);
};

} // namespace velmora
