#pragma once

#include "app/player_screens/notation/NotationSystem.h"

namespace velmora {

/// The pane that shows the score of the current step.
class NotationView : public View {
    Q_OBJECT
    VELMORA_PART(NotationSystem, systemsManager);

public:
    using View::View;
};

/// No screen shows this view: the pane draws its own cursor.
class NotationCursorOverlay : public View {
    Q_OBJECT
};

} // namespace velmora
