/*
 * Lays out the play cursor's stops on a time axis of constant tempo. The builder walks the
 * measures in order, adding each one's attacks and then the whole beats that no attack has taken,
 * while a running offset carries the time onward. Finishing gathers the stops that have a chord
 * slice into a sorted list, which `boundsAt` searches.
 */
#include "notation/playback/CursorPositionMap.h"

#include "notation/playback/MidiUtil.h"
#include "notation/playback/TempoPlugin.h"
#include "platform/core/Clock.h"

namespace velmora::notation {

namespace {

bool holdsPrintedRest(const ChordSliceModel& slice)
{
    return std::ranges::any_of(slice.chords, [](const ChordModel* chord) {
        return std::ranges::any_of(chord->notes, &NoteModel::isPrintedRest);
    });
}

} // namespace

CursorPositionMap::Builder::Builder(std::shared_ptr<const ScoreModel> score, const PluginHelper& helper,
                                    MetronomePlugin& metronome)
    : _map(new CursorPositionMap(std::move(score))), _helper(helper), _metronome(metronome)
{
    _metronome.clearMetronomeScheduledTicks();
}

bool CursorPositionMap::Builder::mapFor(Millis time)
{
    return Clock::current().stepFor(time, [this] { return mapNextMeasure(); });
}

// Does nothing and returns false when no measure is left, so `finish` may call it after `mapFor`
// has mapped them all.
bool CursorPositionMap::Builder::mapNextMeasure()
{
    const std::vector<MeasureSliceModel*>& measures = _map->_score->measures();
    if (_nextMeasure < measures.size()) {
        const MeasureSliceModel& measure = *measures[_nextMeasure++];
        _map->addAttackCursorPositions(measure, _offset, _helper);
        _map->addWholeBeatCursorPositions(measure, _offset, _helper, _metronome);
        // Needs at least one chord slice in the measure. Cutting the sum to whole milliseconds
        // keeps the keys of whole beats whole too.
        _offset = std::trunc(_offset + _map->millisOf(measure.numDivisions(), *measure.chordSlices.front()));
    }
    return _nextMeasure < measures.size();
}

std::unique_ptr<CursorPositionMap> CursorPositionMap::Builder::finish()
{
    while (mapNextMeasure()) {
    }
    // Waits for the last measure, since an attack can still replace an entry. The entries come in
    // key order, which the search in `boundsAt` relies on.
    for (const auto& [key, position] : _map->entries())
        if (position.chordSlice)
            _map->_chordStops.push_back({key, position.chordSlice});
    return std::move(_map);
}

void CursorPositionMap::addAttackCursorPositions(const MeasureSliceModel& measure, double offset,
                                                 const PluginHelper& helper)
{
    for (ChordSliceModel* slice : measure.chordSlices) {
        if (!PluginHelper::isChordSliceAttackable(*slice))
            continue;
        const double key = offset + millisOf(slice->startDivisionIndex, *slice);
        // An entry already at this time gives way, so the later attack holds it.
        remove(key);
        put(key, {helper.getSystemViewPoint({measure.id, slice->startDivisionIndex}), slice});
    }
}

void CursorPositionMap::addWholeBeatCursorPositions(const MeasureSliceModel& measure, double offset,
                                                    const PluginHelper& helper, MetronomePlugin& metronome)
{
    const TimeModel& time = measure.timeSig();
    const int perQuarter = _score->divisionsPerQuarter;
    const int first =
        toInt(std::ceil(MidiUtil::getBeatFromDivision(measure.startDivisionIndex(), perQuarter, time.beatType)));
    const double end = MidiUtil::getBeatFromDivision(measure.endDivisionIndex(), perQuarter, time.beatType);

    // The end is exclusive. With 4 divisions a quarter, a 6/8 measure of 12 divisions ends at beat
    // 12 / 4 * (8 / 4) = 6 and gets beats 0 to 5.
    for (int beat = first; beat < end; ++beat) {
        const double key = offset + std::trunc(MidiUtil::getMillisFromBeat(beat - first, TempoPlugin::CONSTANT_TEMPO));
        // Comes before the check, so a beat that shares its time with an attack still clicks.
        metronome.addWholeBeatMillis(key, beat, time);
        if (containsKey(key))
            continue;
        const double division = MidiUtil::getDivisionIndexFromBeat(beat + 1, perQuarter, time.beatType);
        // With a beat unit such as 12, rounding can put the first beat a hair before the measure's first slice.
        const MeasureModelPoint point{measure.id, std::max(toInt(division), measure.startDivisionIndex())};
        ChordSliceModel& slice = helper.getContainingChordSlice(point);
        const bool restBeginsHere = slice.startDivisionIndex == division && holdsPrintedRest(slice);
        put(key, {helper.getSystemViewPoint(point), restBeginsHere ? &slice : nullptr});
    }
}

double CursorPositionMap::millisOf(int divisions, const ChordSliceModel& slice) const
{
    return MidiUtil::getMillisFromDivision(divisions, _score->divisionsPerQuarter, slice.timeSig().beatType,
                                           TempoPlugin::CONSTANT_TEMPO);
}

std::optional<ChordMillisBounds> CursorPositionMap::boundsAt(double unadjustedMillis, double playStart) const
{
    // Both conditions hold for an unbroken run from the first stop, as the search requires. With
    // stops at 0, 500 and 1000, a time of 200 and a start of 1000, 500 is the previous stop and
    // 1000 the next.
    const auto next = std::ranges::partition_point(
        _chordStops, [&](const auto& stop) { return stop.key <= unadjustedMillis || stop.key < playStart; });
    if (next == _chordStops.begin())
        return std::nullopt;
    const auto& [key, slice] = *std::prev(next);
    if (next == _chordStops.end())
        return ChordMillisBounds{slice, key, nullptr, key + millisOf(slice->numDivisions(), *slice)};
    return ChordMillisBounds{slice, key, next->value, next->key};
}

} // namespace velmora::notation
