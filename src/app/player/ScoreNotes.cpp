#include "app/player/ScoreNotes.h"

#include "notation/playback/MidiUtil.h"

namespace velmora {
namespace {

using namespace notation;

/// The score lists a grace note's slur among the ties, but only a true tie on one pitch keeps a key down.
bool holdsKey(const TieModel& tie, const NoteModel& note)
{
    const auto isSameKey = [pitch = MidiUtil::getMIDIPitchValue(note)](const TiePointModel& point) {
        return MidiUtil::getMIDIPitchValue(*point.anchorNote) == pitch;
    };
    return !tie.isSlur && isSameKey(tie.startPoint) && (!tie.endPoint || isSameKey(*tie.endPoint));
}

const TieModel* tieFrom(const NoteModel& note)
{
    for (const TieModel* tie : note.ties)
        if (tie->startPoint.anchorNote == &note && holdsKey(*tie, note))
            return tie;
    return nullptr;
}

} // namespace

bool isAttacked(const NoteModel& note)
{
    return hasKey(note) && std::ranges::none_of(note.ties, [&](const TieModel* tie) {
               return tie->startPoint.anchorNote != &note && holdsKey(*tie, note);
           });
}

bool startsTie(const NoteModel& note)
{
    return tieFrom(note);
}

const NoteModel* tiedContinuation(const NoteModel& note)
{
    const TieModel* tie = tieFrom(note);
    return tie && tie->endPoint ? tie->endPoint->anchorNote : nullptr;
}

} // namespace velmora
