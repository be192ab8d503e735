#include "app/data/records/performance/KeyboardNote.h"

#include "platform/io/Conversions.h"

namespace velmora {

QString KeyboardNote::toString() const
{
    const auto truth = [](bool value) { return QString(value ? "true" : "false"); };
    return QString("[KeyboardNote: (duration: %1,finger: %2,isLeftHanded: %3,isUserPlayed: %4,midiPitch: %5,"
                   "pressedTime: %6,releasedTime: %7)]")
        .arg(duration ? numberString(duration->holdDurationMillis()) : "null", finger, truth(isLeftHanded),
             truth(isUserPlayed), numberString(midiPitch), numberString(pressedTime), numberString(releasedTime));
}

} // namespace velmora
