#pragma once

#include "app/player/ScoreNotes.h"
#include "app/player/evaluation/EvaluationNote.h"
#include "notation/playback/Selection.h"
#include "notation/render/EngravoLocator.h"

namespace velmora {

/// Everything that the learner is to strike in a score that runs at one tempo, from the start of the selection on, in
/// order of time.
EvaluationNoteGroups findExpectedNotes(const notation::ScoreModel& score, const notation::EngravoLocator& locator,
                                       const std::optional<notation::Selection>& selection, double tempo,
                                       const ChordFilter& isPlayedForLearner);

} // namespace velmora
