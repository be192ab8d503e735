/*
 * Turns navigation events into changes of the view stack and device changes into a message that
 * fades out. The screens live in the navigator, while the message box belongs to the window and so
 * stays across screen changes.
 */
#include "app/shell/VelmoraMediator.h"

#include "app/audio/AudioDeviceManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/audio/settings/SettingsViews.h"
#include "app/data/events/DeviceEvents.h"
#include "app/data/events/NavigationEvent.h"
#include "app/player_screens/LessonPlayer.h"
#include "app/shell/account/LoginView.h"
#include "app/shell/account/RegistrationView.h"
#include "app/shell/intro/IntroView.h"
#include "app/shell/library/LibraryViews.h"
#include "app/shell/update/UpdateInformationView.h"

namespace velmora {

void VelmoraMediator::onRegister()
{
    _scope.on(_bus, MidiDeviceEvent::MIDI_DEVICES_CHANGED, [this] { showKeyboardMessage(); });
    _scope.on(_bus, NavigationEvent::LOCATION_CHANGED,
              [this](const NavigationEvent& event) { showScreen(event.location); });
    _scope.on(_bus, NavigationEvent::NAVIGATE_BACK, [this] { _view.mainNavigator.popView(); });
    _audio.setSampleRate("44100", true);
}

// Looks only at the active view, so a repeated location does not stack the same screen twice in a
// row. A screen of that type further down does not prevent a push.
template <typename Screen>
void VelmoraMediator::pushUnlessActive()
{
    if (!_view.mainNavigator.activeViewAs<Screen>())
        _view.mainNavigator.pushView<Screen>();
}

// Several locations share one screen, such as the three library ones, and moving between them
// keeps the active view. An unknown location changes nothing.
void VelmoraMediator::showScreen(const QString& location)
{
    using namespace NavigationScreen;
    ViewNavigator& navigator = _view.mainNavigator;
    if (location == SETTINGS_ACCOUNT || location == SETTINGS_PIANO || location == SETTINGS_VOLUME) {
        // An introduction that ends in the settings was opened from there.
        if (navigator.activeViewAs<IntroView>())
            navigator.popView();
        else
            pushUnlessActive<SettingsView>();
    } else if (location == LIBRARY_BOOTCAMP || location == LIBRARY_SONGS || location == LIBRARY_COURSE) {
        pushUnlessActive<LibraryView>();
    } else if (location == LESSON_PLAYER) {
        pushUnlessActive<LessonPlayer>();
    } else if (location == LOGIN) {
        // The stack is emptied first, so going back from the login cannot return to an earlier
        // screen.
        navigator.popAll();
        navigator.pushView<LoginView>();
    } else if (location == INTRO) {
        navigator.pushView<IntroView>();
    } else if (location == REGISTER) {
        navigator.pushView<RegistrationView>();
    } else if (location == UPDATE_INFORMATION) {
        pushUnlessActive<UpdateInformationView>();
    }
}

void VelmoraMediator::showKeyboardMessage()
{
    // The list is read afresh on each event, and last() is reached only when it is not empty.
    if (const QStringList inputs = _midi.getMidiInDevices(); inputs.isEmpty()) {
        _view.lbl_messageTitle.setText("Lost connection with keyboard!");
        _view.lbl_messageDescription.setText("Velmora will no longer be able to give you real time feedback.");
    } else {
        _view.lbl_messageTitle.setText("Keyboard Connected!");
        _view.lbl_messageDescription.setText(inputs.last() +
                                             " was connected and is now ready to be used for real time feedback! ");
    }
    _view.box_message.setVisible(true);
    // Full opacity is set before the fade starts, so a message that arrives during an earlier fade
    // is shown from the beginning. The window hides the box when the fade ends.
    _view.fx_fade.setValue(1);
    _view.fx_fade.playTo(0);
}

} // namespace velmora
