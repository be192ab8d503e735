#pragma once

#include "platform/core/EventDispatcher.h"

namespace velmora {

/// The dispatcher that all of one context's commands, mediators and shared objects talk through.
class EventBus : public EventDispatcher {};

} // namespace velmora
