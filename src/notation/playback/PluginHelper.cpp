/*
 * Answers questions about positions in the score from an index of its measures by id. Setting a
 * score starts the index in slices on the clock, and a lookup that comes too early completes it
 * through finishIndex, which is why const methods write to mutable state. Distances are taken in
 * divisions from the start of the score, then turned into beats one beat unit at a time. The view
 * point methods go through the same lookup and then ask the locator for the drawn positions.
 */
#include "notation/playback/PluginHelper.h"

#include "notation/playback/MidiUtil.h"
#include "platform/core/Clock.h"

namespace velmora::notation {

PluginHelper::PluginHelper(Engravo& engravo) : _locator(engravo.locator())
{
    // The engine may already hold a score, and the subscription below hears only of later ones.
    indexMeasures(engravo.score());
    _scope.on(engravo, EngravoEvent::SCORE_CHANGE, [this](const EngravoEvent& event) { indexMeasures(event.score); });
}

void PluginHelper::indexMeasures(std::shared_ptr<ScoreModel> score)
{
    // A new score stops the indexing of the last.
    _indexing.end();
    _score = std::move(score);
    _measuresById.clear();
    _beatUnitChanges.clear();
    _nextMeasure = 0;
    const auto indexSlice = [this] {
        return Clock::current().stepFor(IndexingSlice, [this] { return indexNextMeasure(); });
    };
    // The first slice runs at once, so a score that fits into it is fully indexed on return and
    // takes no turns of the clock. A null score leaves the index empty.
    if (_score && indexSlice())
        _indexing = Clock::current().eachTurn(indexSlice);
}

bool PluginHelper::indexNextMeasure() const
{
    const std::vector<MeasureSliceModel*>& measures = _score->measures();
    if (_nextMeasure < measures.size()) {
        MeasureSliceModel* measure = measures[_nextMeasure++];
        // The comparison has to come before the put, while the last entry is still the measure
        // before. It counts on measures arriving in rising id order. With 4/4, 3/4, 6/8 only the
        // 6/8 measure is recorded, as 3/4 keeps the beat type 4.
        if (const auto* last = _measuresById.lastEntry();
            last && last->value->timeSig().beatType != measure->timeSig().beatType)
            _beatUnitChanges.push_back(measure);
        _measuresById.put(measure->id, measure);
    }
    return _nextMeasure < measures.size();
}

void PluginHelper::finishIndex() const
{
    if (!_indexing.isActive())
        return;
    // The slices stop first because the loop does all that is left, going on from wherever they
    // brought _nextMeasure.
    _indexing.end();
    while (indexNextMeasure()) {
    }
}

const PluginHelper::MeasureIndex& PluginHelper::measuresById() const
{
    finishIndex();
    return _measuresById;
}

MeasureSliceModel& PluginHelper::getMeasureById(double id, bool clamp) const
{
    const MeasureIndex& measures = measuresById();
    // Only ids beyond the ends are moved. With measures 1, 2 and 3, an id of 7 gives measure 3,
    // but 1.5 still throws. An empty index has no end to clamp to, so the lookup below throws.
    if (clamp && !measures.isEmpty())
        id = std::clamp(id, *measures.firstKey(), *measures.lastKey());
    if (MeasureSliceModel* const* measure = measures.getValue(id))
        return **measure;
    throw EngravoAddonError("No measure found for id " + numberText(id));
}

MeasureSliceModel* PluginHelper::getPreviousMeasureById(double id) const
{
    // The inner lookup throws for an unknown id, so null can only mean that the measure is the
    // first.
    const auto* entry = measuresById().previousEntry(getMeasureById(id).id);
    return entry ? entry->value : nullptr;
}

MeasureSliceModel* PluginHelper::getNextMeasureById(double id) const
{
    const auto* entry = measuresById().nextEntry(getMeasureById(id).id);
    return entry ? entry->value : nullptr;
}

ChordSliceModel& PluginHelper::getContainingChordSlice(MeasureModelPoint point, bool attackableOnly) const
{
    const std::vector<ChordSliceModel*>& slices = getMeasureById(point.measureId).chordSlices;
    // Needs the slices sorted by start. With starts 0, 4 and 8, division 5 finds 8 and steps back
    // to 4, or on to 0 if 4 must be attackable and is not. The search never leaves the measure.
    auto next = std::ranges::upper_bound(slices, point.divisionIndex, {}, &ChordSliceModel::startDivisionIndex);
    while (next != slices.begin())
        if (ChordSliceModel& slice = **--next; !attackableOnly || isChordSliceAttackable(slice))
            return slice;
    throw EngravoAddonError("No containing attackable chord slice found for measure id " + numberText(point.measureId) +
                            " and division index " + numberText(point.divisionIndex));
}

double PluginHelper::divisionsFromScoreStart(MeasureModelPoint point) const
{
    const MeasureSliceModel& measure = getMeasureById(point.measureId, true);
    // A measure may number its divisions from something other than 0. With an absolute start of 48
    // and a start index of 4, division 10 lies at 54.
    return static_cast<double>(measure.absoluteStartDivisionIndex) - measure.startDivisionIndex() + point.divisionIndex;
}

int PluginHelper::getNumDivisionsBetweenPoints(MeasureModelPoint start, MeasureModelPoint end) const
{
    if (start > end)
        throw EngravoAddonError("The start point division must be before the end point division.");
    // An id beyond the score takes the measure at that end but keeps its division, so points in
    // order can still come out backwards; they count as 0 apart.
    return std::max(0, toInt(divisionsFromScoreStart(end) - divisionsFromScoreStart(start)));
}

double PluginHelper::getNumBeatsBetweenPoints(MeasureModelPoint start, MeasureModelPoint end, bool inclusive) const
{
    // Reads start by reference, so each call counts from the latest boundary and in the beat unit
    // that holds there.
    const auto beatsUpTo = [&](MeasureModelPoint point, double extraDivisions) {
        const double divisions = getNumDivisionsBetweenPoints(start, point) + extraDivisions;
        const int beatType = getMeasureById(start.measureId, true).timeSig().beatType;
        return MidiUtil::getBeatFromDivision(divisions, _score->divisionsPerQuarter, beatType);
    };

    // The list of changes is read directly, not through measuresById, so the index must be
    // completed here or later changes would be missed.
    finishIndex();
    double beats = 0;
    for (const MeasureSliceModel* change : _beatUnitChanges) {
        if (change->id > start.measureId && change->id <= end.measureId) {
            // The end can lie before the first division of its own measure. The boundary must not
            // pass it, or the last stretch would run backwards and throw.
            const auto boundary = std::min(MeasureModelPoint{change->id, change->startDivisionIndex()}, end);
            beats += beatsUpTo(boundary, 0);
            start = boundary;
        }
    }
    // Just the last stretch takes the extra division; each earlier one ends where the next begins.
    return beats + beatsUpTo(end, inclusive ? 1 : 0);
}

bool PluginHelper::isMidiPitchPresentInChord(const ChordModel& chord, int midiPitch)
{
    return std::ranges::any_of(chord.notes,
                               [&](const NoteModel* note) { return MidiUtil::getMIDIPitchValue(*note) == midiPitch; });
}

bool PluginHelper::isChordSliceAttackable(const ChordSliceModel& slice)
{
    return std::ranges::any_of(slice.chords, &ChordModel::isPlayable);
}

double PluginHelper::getChordSliceX(const ChordSliceModel& slice) const
{
    return _locator.getStateByChordSlice(slice).getXRelativeToSystem();
}

SystemViewPoint PluginHelper::getSystemViewPoint(MeasureModelPoint point) const
{
    const MeasureSliceModel& measure = getMeasureById(point.measureId);
    return {_locator.getViewBySystem(*measure.system),
            _locator.getStateByMeasureSlice(measure).getXForDivision(point.divisionIndex)};
}

MeasureSliceModel& PluginHelper::getMeasureSliceFromSystemPoint(const SystemViewPoint& point) const
{
    const std::vector<MeasureSliceModel*>& measures = point.system->model().measureSlices;
    // Takes the measures from left to right. With right edges at 100 and 250, x 100 gives the
    // first and 101 the second; an x past 250 falls through to the last.
    for (MeasureSliceModel* measure : measures)
        if (_locator.getStateByMeasureSlice(*measure).getRight() >= point.x)
            return *measure;
    return *measures.back();
}

MeasureModelPoint PluginHelper::getMeasureModelPointFromSystemViewPoint(const SystemViewPoint& point) const
{
    const MeasureSliceModel& measure = getMeasureSliceFromSystemPoint(point);
    return {measure.id, _locator.getStateByMeasureSlice(measure).getDivisionForX(point.x)};
}

} // namespace velmora::notation
