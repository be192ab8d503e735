/*
 * Lays out the settings screen, its menu, its pages and the keyboard prompt as views made of named
 * parts. The views contain hardly any behaviour: mediators fill the lists, listen to the parts and
 * exchange the pages.
 */
#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ViewNavigator.h"

namespace velmora {

class SettingsNavigationView : public View {
    Q_OBJECT
    VELMORA_PART(Button, btn_back);
    // `SettingsNavigationMediator` turns the selected index into a location, so these labels must
    // stay in the order of its `LOCATIONS`.
    VELMORA_PART(OptionList, list_options, {"Account", "Piano", "Volume", "Introduction"});
};

class SettingsAccountView : public View {
    Q_OBJECT
    VELMORA_PART(Label, lbl_email);
    VELMORA_PART(Label, lbl_username);
};

class SettingsPianoView : public View {
    Q_OBJECT
    VELMORA_PART(OptionList, list_midi);
    // Left empty here; `SettingsPianoMediator` fills it from its table of sizes.
    VELMORA_PART(OptionList, list_keyboardSize);
    // Bound to the same stored volume as the slider of this name in `SettingsVolumeView`, so keep
    // the numbers of the two alike.
    VELMORA_PART(Slider, inp_pianoVolume, 0, 400);
    VELMORA_PART(Slider, inp_brightness);
    VELMORA_PART(Slider, inp_wetness);
    VELMORA_PART(Slider, inp_dryness);
    VELMORA_PART(Slider, inp_roomSize);
    VELMORA_PART(Slider, inp_damping);
    VELMORA_PART(Slider, inp_width);
    VELMORA_PART(Button, btn_resetToDefaults);
};

class SettingsVolumeView : public View {
    Q_OBJECT
    VELMORA_PART(Slider, inp_pianoVolume, 0, 400);
    VELMORA_PART(Slider, inp_accompanimentsVolume);
    VELMORA_PART(Slider, inp_metronomeVolume);
    VELMORA_PART(Slider, inp_countInVolume);
    VELMORA_PART(Button, btn_resetToDefaults);
};

/// Asks for the two outermost keys of the learner's keyboard.
class ConfigureKeyboardSizePrompt : public View {
    Q_OBJECT
    VELMORA_PART(Label, lbl_instructions, "Play the leftmost key");
    VELMORA_PART(Image, img_left);
    VELMORA_PART(Image, img_right);
    VELMORA_PART(Button, btn_close);

public:
    // Starts in the state for the first key, with only the left picture showing. `takeKey()` swaps
    // the pictures and the instruction after that key.
    ConfigureKeyboardSizePrompt()
    {
        img_left.setSource({"qrc:/pictures/keyboard-left.svg"});
        img_right.setSource({"qrc:/pictures/keyboard-right.svg"});
        img_right.setVisible(false);
    }
};

/// The settings screen: the menu, and beside it one page.
class SettingsView : public View {
    Q_OBJECT
    VELMORA_PART(ViewNavigator, viewNav_main);
    VELMORA_PART(ViewNavigator, viewNav_side);

public:
    // Opens on the account page, before any location event has arrived. `SettingsMediator` later
    // replaces what is in `viewNav_main` only, so the menu stays.
    SettingsView()
    {
        viewNav_main.pushView<SettingsAccountView>();
        viewNav_side.pushView<SettingsNavigationView>();
    }
};

} // namespace velmora
