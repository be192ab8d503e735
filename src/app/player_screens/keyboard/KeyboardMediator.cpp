/*
 * Connects the on-screen piano to the sound engine, the event bus and the player. A touch bubbles
 * up from its key, sounds in the engine and goes out as the same device event that the listeners
 * here use to light keys, so touches and other input on the bus share one path. The range comes
 * first from the stored settings and later from device changes, and a window resize rebuilds the
 * same range at the new width.
 */
#include "app/player_screens/keyboard/KeyboardMediator.h"

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/audio/settings/KeyRange.h"
#include "app/data/events/DeviceEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player_screens/keyboard/OnScreenKeyboardEvent.h"

namespace velmora {
namespace {

// A touch event carries only its pitch, so all touches sound equally strong.
constexpr int TOUCH_VELOCITY = 90;

} // namespace

void KeyboardMediator::onRegister()
{
    using Touch = OnScreenKeyboardEvent;
    _scope.on(_bus, Touch::SHOW_KEYBOARD, [this] { _view.setVisible(true); });
    _scope.on(_bus, Touch::HIDE_KEYBOARD, [this] { _view.setVisible(false); });
    _scope.on(_window, WindowEvent::RESIZE, [this] { setRange(_view.startingPitch(), _view.endingPitch()); });
    _scope.on(_view, Touch::KEY_PRESSED, [this](const Touch& touch) { press(touch.midiPitch); });
    _scope.on(_view, Touch::KEY_RELEASED, [this](const Touch& touch) { release(touch.midiPitch); });
    _scope.on(_bus, MidiDeviceEvent::MIDI_DEVICE_SIZE_CHANGED,
              [this](const MidiDeviceEvent& event) { setRange(event.lowestMidiPitch, event.highestMidiPitch); });
    _scope.on(_bus, DeviceEvent::KEY_PRESSED, [this](const DeviceEvent& event) {
        // A device event may come without a note.
        if (event.keyboardNote)
            _view.highlightKeyboardNote(*event.keyboardNote);
    });
    _scope.on(_bus, DeviceEvent::KEY_RELEASED, [this](const DeviceEvent& event) {
        if (event.keyboardNote)
            _view.removeHighlightedKeyboardNote(*event.keyboardNote);
    });
    _scope.on(_bus, LessonPlayerEvent::SEGMENT_CHANGED, [this] { showFingerings(); });

    const KeyRange range = KeyRange::storedIn(_settings);
    setRange(range.lowest, range.highest);
}

void KeyboardMediator::press(int midiPitch)
{
    _engine.notePressed(midiPitch, TOUCH_VELOCITY);
    // The user flag must match the one in release, as the light is taken off by the colour it
    // gives.
    const KeyboardNote note{.midiPitch = midiPitch, .isUserPlayed = true, .pressedTime = Clock::current().now()};
    _bus.dispatch(DeviceEvent::KEY_PRESSED, {.keyboardNote = std::make_shared<KeyboardNote>(note)});
}

void KeyboardMediator::release(int midiPitch)
{
    _engine.noteReleased(midiPitch);
    const KeyboardNote note{.midiPitch = midiPitch, .isUserPlayed = true, .releasedTime = Clock::current().now()};
    _bus.dispatch(DeviceEvent::KEY_RELEASED, {.keyboardNote = std::make_shared<KeyboardNote>(note)});
}

void KeyboardMediator::setRange(int lowest, int highest)
{
    _view.setKeyboardSize(lowest, highest, _window.size().width());
}

void KeyboardMediator::showFingerings()
{
    const auto addFingeringsOf = [this](const auto& owner) {
        if (owner)
            for (const LessonFingering& fingering : owner->fingerings)
                _view.addFingering(fingering);
    };
    _view.clearFingerings();
    // The lesson's fingerings go in before the segment's, so where both have one for a key, the
    // segment's shows.
    addFingeringsOf(_player.currentLesson());
    addFingeringsOf(_player.currentSegment());
}

} // namespace velmora
