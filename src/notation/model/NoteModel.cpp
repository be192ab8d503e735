/*
 * Finds the staff line of a note or rest and counts its leger lines.
 */
#include "notation/model/NoteModel.h"

#include "notation/model/ChordModel.h"
#include "notation/model/PitchUtil.h"

namespace velmora::notation {

double NoteModel::line() const
{
    if (pitch)
        return PitchUtil::getLineFromPitchModel(*chord->clef, *pitch);
    return std::isnan(restPlacement) ? chord->staff->middleLine() : restPlacement;
}

int NoteModel::legerCount() const
{
    const double position = line();
    const int topLine = chord->staff->numLines;
    // Position -0.5 gives 1, just as 0 does: ceil drops the half step beyond the last leger line.
    if (position < 1)
        return toInt(1 - std::ceil(position));
    return position > topLine ? toInt(std::floor(position) - topLine) : 0;
}

} // namespace velmora::notation
