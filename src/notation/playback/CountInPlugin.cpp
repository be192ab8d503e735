/*
 * Works out how many beats the count-in lasts and how long each one takes. Both answers rest on
 * `startChordSlice`, which supplies the time signature and the place to look up the tempo.
 */
#include "notation/playback/CountInPlugin.h"

#include "notation/playback/MidiUtil.h"

namespace velmora::notation {

double CountInPlugin::getCountInBeatCount(double measures, bool shortCountIn) const
{
    constexpr double SHORTEST = 2;
    const ChordSliceModel& slice = startChordSlice();
    const TimeModel& time = slice.timeSig();
    const std::optional<Selection>& selection = _selectionPlugin.selection();
    // A selection can start inside a chord slice, so its own division is used.
    const int division = selection ? selection->startPoint.measureModelPoint.divisionIndex : slice.startDivisionIndex;
    const double beats = MidiUtil::getBeatFromDivision(division, score()->divisionsPerQuarter, time.beatType);
    // Starting 0.5 beats in, a short count-in adds ceil(1.5) = 2 and gives 2.5; from beat 3 it
    // adds nothing. A full one of one 4/4 measure, starting 2 beats in, gives 6.
    return beats + (shortCountIn ? std::ceil(std::max(SHORTEST - beats, 0.0)) : time.beats * measures);
}

int CountInPlugin::countInBeatMilliseconds() const
{
    const ChordSliceModel& slice = startChordSlice();
    const auto point = _tempoPlugin.getTempoPointForDivision({slice.measureSlice->id, slice.startDivisionIndex});
    return toInt(MidiUtil::getMillisFromBeat(1, point ? point->tempo : TempoPlugin::CONSTANT_TEMPO));
}

const ChordSliceModel& CountInPlugin::startChordSlice() const
{
    if (const std::optional<Selection>& selection = _selectionPlugin.selection())
        return pluginHelper().getContainingChordSlice(selection->startPoint.measureModelPoint);
    if (!score() || score()->measures().empty())
        throw EngravoAddonError("The first selected measure or chord slice don't exist");
    return *score()->measures().front()->chordSlices.front();
}

} // namespace velmora::notation
