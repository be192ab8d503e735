/*
 * Lists what the learner has to strike, as groups made of an attacked note and the notes tied to
 * it. `AttackTimes` first maps the whole score to milliseconds, then a walk over measures, slices
 * and chords picks the notes and `groupFrom` follows their ties. The groups are sorted by time at
 * the end, and those who search them rely on that.
 */
#include "app/player/evaluation/ExpectedNotes.h"

#include "app/player/ScoreNotes.h"
#include "notation/model/ScoreModel.h"
#include "notation/playback/MidiUtil.h"

namespace velmora {
namespace {

using namespace notation;

/// When each slice of a score sounds. The tempo counts beats, so a division changes its length with the beat unit.
class AttackTimes {
public:
    AttackTimes(const ScoreModel& score, double tempo) : _divisionsPerQuarter(score.divisionsPerQuarter), _tempo(tempo)
    {
        // A new stretch begins only where the beat unit changes. Measures that start at divisions
        // 0, 16 and 32 with beat types 4, 4 and 8 give two stretches, at 0 and 32.
        for (const MeasureSliceModel* measure : score.measures()) {
            const int start = measure->absoluteStartDivisionIndex;
            const int beatType = measure->timeSig().beatType;
            if (_stretches.empty())
                _stretches.push_back({start, 0, beatType});
            else if (beatType != _stretches.back().beatType)
                _stretches.push_back({start, millisAt(start, _stretches.back()), beatType});
        }
    }

    double of(const ChordSliceModel& slice) const
    {
        // Finds the first stretch that starts after the measure; the one before it holds the
        // measure. With stretches at 0 and 32, a measure at 16 gets the first and one at 32 the
        // second. The slice must belong to the score, or there may be no stretch to step back to.
        const auto next = std::ranges::upper_bound(_stretches, slice.measureSlice->absoluteStartDivisionIndex, {},
                                                   &Stretch::startDivision);
        return millisAt(slice.absoluteStartDivisionIndex(), *std::prev(next));
    }

private:
    /// Measures in a row that have one beat unit.
    struct Stretch {
        int startDivision;
        double startMillis;
        int beatType;
    };

    double millisAt(int division, const Stretch& stretch) const
    {
        return stretch.startMillis + MidiUtil::getMillisFromDivision(division - stretch.startDivision,
                                                                     _divisionsPerQuarter, stretch.beatType, _tempo);
    }

    int _divisionsPerQuarter;
    double _tempo;
    std::vector<Stretch> _stretches;
};

std::shared_ptr<EvaluationNoteGroup> groupFrom(const NoteModel& first, const AttackTimes& times,
                                               const EngravoLocator& locator)
{
    const SystemModel& system = *first.chord->chordSlice->measureSlice->system;
    const auto group = std::make_shared<EvaluationNoteGroup>();
    group->midiPitch = MidiUtil::getMIDIPitchValue(*first.pitch);
    // Each tied note gets its own view and attack time, but pitch, hand and system view come from
    // the first.
    for (const NoteModel* note = &first; note; note = tiedContinuation(*note)) {
        const KeyboardNote key{.midiPitch = group->midiPitch,
                               .isLeftHanded = isLeftHanded(*first.chord),
                               .noteView = locator.getViewByNote(*note)};
        group->addNote({.keyboardNote = std::make_shared<KeyboardNote>(key),
                        .systemView = locator.getViewBySystem(system),
                        .note = {system.score->shared_from_this(), note},
                        .expectedAttackTime = times.of(*note->chord->chordSlice)});
    }
    return group;
}

} // namespace

EvaluationNoteGroups findExpectedNotes(const ScoreModel& score, const EngravoLocator& locator,
                                       const std::optional<Selection>& selection, double tempo,
                                       const ChordFilter& isPlayedForLearner)
{
    const AttackTimes times(score, tempo);
    EvaluationNoteGroups groups;
    for (const MeasureSliceModel* measure : score.measures()) {
        for (const ChordSliceModel* slice : measure->chordSlices) {
            const MeasureModelPoint position{measure->id, slice->startDivisionIndex};
            // Only the start of the selection counts, not its end. Times still run from the start
            // of the score, since `times` was built from all its measures.
            if (selection && position < selection->startPoint.measureModelPoint)
                continue;
            for (const ChordModel* chord : slice->chords) {
                if (!chord->visible() || isPlayedForLearner(*chord))
                    continue;
                for (const NoteModel* note : chord->notes)
                    if (isAttacked(*note))
                        groups.push_back(groupFrom(*note, times, locator));
            }
        }
    }
    // Notes that sound at the same time stay in score order, because the sort is stable.
    std::ranges::stable_sort(groups, {}, &EvaluationNoteGroup::expectedAttackTime);
    return groups;
}

} // namespace velmora
