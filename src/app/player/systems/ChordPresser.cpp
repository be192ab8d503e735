/*
 * Presses and releases the keys of a clicked chord together. Notes without a MIDI pitch are passed
 * over.
 */
#include "app/player/systems/ChordPresser.h"

#include "app/player/ScoreNotes.h"
#include "notation/playback/MidiUtil.h"
#include "notation/render/Views.h"

namespace velmora {

void ChordPresser::onNoteMouseDown(const notation::NoteEvent& event)
{
    const notation::ChordModel& chord = *event.noteView->model().chord;
    for (const notation::NoteModel* note : chord.notes) {
        if (const std::optional<int> pitch = notation::MidiUtil::getMIDIPitchValue(*note)) {
            const auto key =
                std::make_shared<KeyboardNote>(KeyboardNote{.midiPitch = *pitch, .isLeftHanded = isLeftHanded(chord)});
            // Kept so that the release sends the same `KeyboardNote` object as the press.
            _recentlyClickedNotes.push_back(key);
            _sender.dispatch(DeviceEvent::KEY_PRESSED, {.keyboardNote = key});
        }
    }
}

void ChordPresser::onNoteMouseUp()
{
    // Taking the list out first means that a second release finds nothing to send.
    for (const auto& key : std::exchange(_recentlyClickedNotes, {}))
        _sender.dispatch(DeviceEvent::KEY_RELEASED, {.keyboardNote = key});
}

} // namespace velmora
