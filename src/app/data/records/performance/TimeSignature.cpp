#include "app/data/records/performance/TimeSignature.h"

#include "notation/model/AttributeModels.h"
#include "platform/io/Conversions.h"

namespace velmora {

TimeSignature TimeSignature::of(const notation::TimeModel& time)
{
    return {.beats = time.beats, .beatType = time.beatType};
}

QString TimeSignature::label() const
{
    return numberString(upper) + '/' + numberString(lower) + (name.isEmpty() ? "" : " - " + name);
}

} // namespace velmora
