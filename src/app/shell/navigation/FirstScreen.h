#pragma once

#include "app/data/events/NavigationEvent.h"
#include "app/data/settings/LocalSettingService.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Opens the introduction until it has once been seen to its end, and from then on the sign-in.
inline void openFirstScreen(EventBus& bus, const LocalSettingService& settings)
{
    const bool introFirst = settings.getValue(VelmoraSetting::OPEN_INTRO_BEFORE_LOGIN).toBool();
    bus.dispatch(NavigationEvent::NAVIGATE,
                 {.location = introFirst ? NavigationScreen::INTRO : NavigationScreen::LOGIN});
}

} // namespace velmora
