#include "notation/render/engravers/notes/BeamEngraver.h"

#include "notation/render/engravers/notes/SameStaffBeamEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

bool isGrace(const ChordModel* chord)
{
    return chord->notes.front()->isGrace;
}

/// A beam across two staves runs between them, so the stems point toward each other.
void fixUpCrossStaff(const std::vector<ChordModel*>& chords, int levels)
{
    const auto [upper, lower] = outerStaves(chords);
    if (upper == lower)
        return;
    for (ChordModel* chord : chords) {
        if (chord->staff == upper)
            chord->stemDirection = DirectionType::DOWN;
        else if (chord->staff == lower)
            chord->stemDirection = DirectionType::UP;
    }

    // The last stem meets the beams from their other side and has to cross them.
    ChordModel& last = *chords.back();
    if (hasStemUp(last))
        last.stemAddin = levels == 1 ? -2 : -4.5 * levels;
    else
        last.stemAddin = levels == 1 ? 2 : 4.5 * levels - 1;
}

} // namespace

void BeamEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        for (const BeamGroupModel* group : measure->beamGroups) {
            const std::vector<ChordModel*> chords = drawnChords(*group);
            // The picture of a grace note has its own stem and flag.
            if (std::ranges::all_of(chords, isGrace))
                continue;
            fixUpCrossStaff(chords, group->numBeamLevels());
            SameStaffBeamEngraver(*this).render(*group, chords);
        }
    }
}

std::vector<ChordModel*> BeamEngraver::drawnChords(const BeamGroupModel& group) const
{
    std::vector<ChordModel*> chords;
    if (const BeamModel* parent = group.parentBeam())
        std::ranges::copy_if(parent->chords, std::back_inserter(chords), [this](const ChordModel* chord) {
            return isInSystem(*chord) && chord->isPlayable() &&
                   std::ranges::all_of(chord->visibleNonRestNotes(),
                                       [this](const NoteModel* note) { return viewOf(note); });
        });
    return chords;
}

} // namespace velmora::notation
