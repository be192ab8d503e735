/*
 * Checks that the settings pages store what is chosen, pass it to the sound engine and reshape the
 * on-screen keyboard. The Settings tests navigate to a page, move its controls, and compare the
 * fake engine's recorded calls with the stored and displayed values. The last test lays out a
 * Keyboard alone, without the application.
 */
#include "app/audio/settings/KeyRange.h"
#include "app/audio/settings/SettingsViews.h"
#include "app/shell/ShellFixture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Settings : ShellFixture {
    Settings()
    {
        start();
        app->navigate(NavigationScreen::LOGIN);
        app->navigate(NavigationScreen::SETTINGS_ACCOUNT);
        // Drops what start-up sent to the engine, so that the exact lists in the tests hold just
        // their own calls.
        app->engine.takeCalls();
    }

    template <typename Page>
    Page& open(const QString& location)
    {
        app->navigate(location);
        return *app->screen<SettingsView>().viewNav_main.activeViewAs<Page>();
    }

    SettingsPianoView& openPiano() { return open<SettingsPianoView>(NavigationScreen::SETTINGS_PIANO); }
    KeyRange storedRange() { return KeyRange::storedIn(app->get<LocalSettingService>()); }
    Keyboard& keyboard() { return app->view.keyboard; }
};

TEST_F(Settings, SlidersStoreAndSoundTheirValuesUntilReset)
{
    auto& volume = open<SettingsVolumeView>(NavigationScreen::SETTINGS_VOLUME);
    volume.inp_accompanimentsVolume.moveTo(80);
    volume.inp_pianoVolume.moveTo(150);
    // The match is exact: moving the accompaniment slider sends the engine nothing here. The
    // slider counts in hundredths, so 150 becomes 1.5.
    EXPECT_THAT(app->engine.takeCalls(), ElementsAre("setPianoVolume 1.5"));

    SettingsPianoView& piano = openPiano();
    EXPECT_EQ(piano.inp_pianoVolume.value(), 150);
    piano.list_keyboardSize.choose(5);
    // Choice 5 hides the keyboard, which the reset below has to undo.
    EXPECT_EQ(keyboard().height(), 0);

    piano.btn_resetToDefaults.click();
    EXPECT_THAT(app->engine.takeCalls(), Contains("setPianoVolume 2"));
    EXPECT_EQ(piano.list_keyboardSize.selectedIndex(), 1);
    EXPECT_EQ(keyboard().keys().size(), 61);
}

TEST_F(Settings, TheInputInUseIsShownAsChosen)
{
    EXPECT_EQ(openPiano().list_midi.selectedLabel(), "No device found");
    EXPECT_FALSE(openPiano().list_midi.enabled());

    // The clock does not move after this, so the list has to take up the new inputs when the page
    // is opened again.
    app->engine.midiInputs = {"Upright", "Grand"};
    openPiano().list_midi.choose(1);
    EXPECT_EQ(openPiano().list_midi.selectedLabel(), "Grand");
}

TEST_F(Settings, ACustomSizeTakesTwoKeysInEitherOrderAndLeavesNoneSounding)
{
    SettingsPianoView& piano = openPiano();
    piano.list_keyboardSize.choose(4);
    app->engine.press(103);
    // Gives the engine's key press its turn before the second key is touched. The higher key comes
    // first, and the range is still stored as 40 to 103.
    clock.advance(0ms);
    keyboard().keyOf(40)->touch();

    EXPECT_EQ(storedRange(), (KeyRange{40, 103}));
    EXPECT_THAT(piano.addedViews(), IsEmpty());
    // Key 103 came from the engine and is not sent back to it. Key 40 was touched on screen, so it
    // sounds and must also be released.
    EXPECT_THAT(app->engine.takeCalls(), ElementsAre("notePressed 40 90", "noteReleased 40"));
    EXPECT_THAT(keyboard().keyOf(40)->highlights(), IsEmpty());
    EXPECT_EQ(openPiano().list_keyboardSize.selectedIndex(), 4);
}

TEST(Keyboard, LaysOutAnyRange)
{
    const ManualClock clock;
    Keyboard keyboard;
    // Added before any key exists, so it has to be kept until the layout creates key 96.
    keyboard.addFingering({.text = "1", .midiPitch = 96});
    keyboard.setKeyboardSize(36, 96, 1000);
    // The range has 36 white keys, 1000 / 36 = 27.78 wide each. Key 37 is black: it is narrower
    // and straddles the first border, from 15.60 to 32.93.
    EXPECT_NEAR(keyboard.keyOf(37)->frame().x(), 15.60, 0.01);
    EXPECT_NEAR(keyboard.keyOf(37)->frame().width(), 17.33, 0.01);
    EXPECT_EQ(keyboard.keyOf(96)->fingering()->text, "1");

    // A range needs two different keys in rising order, or it yields none. Bounds outside MIDI are
    // cut to pitches 0 to 127, which makes 128 keys.
    const std::tuple<int, int, int> ranges[] = {{37, 38, 2}, {37, 37, 0}, {60, 50, 0}, {-1, 1'000'000, 128}};
    for (const auto& [lowest, highest, keyCount] : ranges) {
        keyboard.setKeyboardSize(lowest, highest, 1000);
        EXPECT_EQ(keyboard.keys().size(), keyCount) << lowest << " to " << highest;
    }
}

} // namespace
} // namespace velmora
