#pragma once

#include "app/data/records/performance/KeyboardNote.h"
#include "notation/render/Views.h"
#include "platform/core/Enum.h"
#include "platform/display/Ink.h"

namespace velmora {

enum class Verdict { PENDING, CORRECT, INCORRECT_TIME, INCORRECT_PITCH, EXTRANEOUS, ABSENT };

constexpr auto enumTexts(Verdict)
{
    using enum Verdict;
    return enumTable<Verdict>({{PENDING, "pending"},
                               {CORRECT, "correct"},
                               {INCORRECT_TIME, "incorrectTime"},
                               {INCORRECT_PITCH, "incorrectPitch"},
                               {EXTRANEOUS, "extraneous"},
                               {ABSENT, "absent"}});
}

struct EvaluationNoteGroup;

/// A note that a take expects, or the verdict on a press that did not hit one in time. Times are the play clock's.
struct EvaluationNote {
    static constexpr QRgb UNMARKED_COLOR = 0x000000;

    Verdict evaluation = Verdict::PENDING;
    /// For a press, the learner's own record of it.
    std::shared_ptr<KeyboardNote> keyboardNote;
    /// Where an expected note's tie chain begins, or where the cursor stood at a press.
    std::shared_ptr<notation::SystemView> systemView;

    // Of an expected note, which keeps its score alive:
    std::shared_ptr<const notation::NoteModel> note;
    double expectedAttackTime = NaN;
    std::weak_ptr<const EvaluationNoteGroup> evaluationNoteGroup;

    // Of a press:
    double currentAdjMillis = NaN;
    /// The note it was meant for; null if it was extraneous.
    std::shared_ptr<const EvaluationNote> correctNote;

    double measureId() const { return note->chord->chordSlice->measureSlice->id; }

    /// An unprinted note has no head to colour.
    void colorHead(QRgb color) const
    {
        if (keyboardNote->noteView)
            keyboardNote->noteView->setTint(color);
    }
};

/// A note to strike, followed by the notes into which it is tied.
struct EvaluationNoteGroup : std::enable_shared_from_this<EvaluationNoteGroup> {
    int midiPitch = 0;
    /// Never empty.
    std::vector<std::shared_ptr<EvaluationNote>> notes;
    /// The key came up while the ties were being followed.
    bool keyHasBeenReleased = false;
    /// The press that took the first note, if one did. Only its own release lets the tied notes go: under the pedal,
    /// the release of an earlier press of the same key may come long after this one went down.
    std::shared_ptr<const KeyboardNote> struckBy;

    double expectedAttackTime() const { return notes.front()->expectedAttackTime; }

    void addNote(EvaluationNote note)
    {
        note.evaluationNoteGroup = weak_from_this();
        notes.push_back(std::make_shared<EvaluationNote>(std::move(note)));
    }
};

using EvaluationNoteGroups = std::vector<std::shared_ptr<EvaluationNoteGroup>>;

} // namespace velmora
