/*
 * Describes one metronome click as a whole-millisecond position with a strong or weak type, gives
 * the types their text names, and lets clicks be compared for equality.
 */
#pragma once

#include "platform/core/Enum.h"

namespace velmora::notation {

enum class MetronomeBeatType { MAJOR_CLICK, MINOR_CLICK };

constexpr auto enumTexts(MetronomeBeatType)
{
    using enum MetronomeBeatType;
    return enumTable<MetronomeBeatType>({{MAJOR_CLICK, "majorClick"}, {MINOR_CLICK, "minorClick"}});
}

struct MetronomeClick {
    /// Unadjusted milliseconds.
    int position = 0;
    MetronomeBeatType type = MetronomeBeatType::MINOR_CLICK;

    bool operator==(const MetronomeClick&) const = default;
};

} // namespace velmora::notation
