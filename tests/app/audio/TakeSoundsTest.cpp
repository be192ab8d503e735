/*
 * Checks what the count-in, the metronome and the recording dialog ask of the engine, using a fake
 * that notes down its calls as text. The click tests are tables from metre and tempo to the
 * expected words or accents. The recording tests answer fake file dialogs by hand and let a hook
 * on the engine create the saved file, so that both a working and a failing save can be played
 * through.
 */
#include "app/audio/AudioAssets.h"
#include "app/audio/AudioFixture.h"
#include "app/audio/CountInManager.h"
#include "app/audio/FakeFileDialogs.h"
#include "app/audio/MetronomeManager.h"
#include "app/audio/RecordingHelper.h"
#include "app/data/events/PerformanceEvents.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ClicksTest = AudioFixture;

TEST_F(ClicksTest, TheCountInFitsMetreAndTempo)
{
    const std::string inTwo = "one,two,set,go";
    const std::string inThree = "one,two,three,one,set,go";
    const std::string inFour = "one,two,three,four,one,two,set,go";
    // The last column is the tempo sent to the engine. In 6/8, 9/8, 12/8 and 9/4 it counts groups
    // of three: 120 becomes 40, and 100 becomes 33 with the fraction cut off. A tempo of 2 in 6/8
    // would come to 0 that way, so it is raised to 1. At 4/4, 50.9 still gives the short wording
    // and 51 the long one.
    const std::tuple<TimeSignature, double, bool, std::string, int> cases[] = {
        {{4, 4}, 120, false, inFour, 120}, {{4, 4}, 50.9, false, inTwo, 50}, {{4, 4}, 51, false, inFour, 51},
        {{4, 4}, 40, true, "set,go", 40},  {{3, 4}, 90, false, inThree, 90}, {{3, 8}, 90, false, inFour, 90},
        {{6, 8}, 120, false, inTwo, 40},   {{12, 8}, 45, false, inTwo, 15},  {{9, 8}, 100, false, inThree, 33},
        {{9, 4}, 100, false, inFour, 33},  {{6, 8}, 2, false, inTwo, 1},     {{5, 4}, 60, false, inFour, 60},
    };
    CountInManager countIn(bus, midi);
    for (const auto& [signature, tempo, isShort, words, sentTempo] : cases) {
        countIn.start(signature, tempo, isShort);
        EXPECT_THAT(engine.takeCalls(), ElementsAre("stopCountIn", "setCountInMap [" + words + "]",
                                                    "startCountIn " + std::to_string(sentTempo)));
    }

    // The starts above replaced one another while the clock stood still, so just the last one may
    // complete. It has eight words at 60 a minute and ends well within the minute.
    int completions = 0;
    const Connection counting = bus.listen(CountInPerformanceEvent::COUNT_IN_COMPLETE, [&] { ++completions; });
    clock.advance(1min);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClicksTest, TheMetronomeAccentsTheMetreWithSoundsThatAreInstalled)
{
    // The loop below looks for the sound files on disk, so they have to be installed first.
    AudioAssets::installAssets();
    // Each digit is the last character of a sound file's base name, so `hihat_short_3` counts as
    // 3. A string such as "3121" is thus one bar of 2/2, tick by tick.
    const std::pair<TimeSignature, const char*> cases[] = {
        {{4, 4}, "41213121"}, {{5, 4}, "41213121"}, {{6, 2}, "41213121"},  {{2, 2}, "3121"},
        {{3, 8}, "311311"},   {{6, 8}, "311211"},   {{9, 4}, "311211211"}, {{12, 8}, "411211311211"}};
    for (const auto& [signature, expected] : cases) {
        QString accents;
        for (const QString& file : MetronomeHelper::getTickMapFileVector(signature)) {
            EXPECT_TRUE(QFile::exists(file));
            accents += QFileInfo(file).baseName().back();
        }
        EXPECT_EQ(accents, expected);
    }
    MetronomeManager(midi).start({2, 4}, 72.5, 1250);
    EXPECT_THAT(engine.calls,
                ElementsAre("setMetronomeTickMap [hihat_short_3,hihat_short_1,hihat_short_2,hihat_short_1]",
                            "startMetronome 72.5 1250"));
}

class RecordingHelperTest : public AudioFixture {
protected:
    RecordingHelperTest()
    {
        // Plays the engine's part in saving by creating an empty file at the path it is given. In
        // a folder that does not exist the open fails and no file appears.
        engine.onCall = [](std::string_view operation, std::span<const NativeValue> arguments) {
            if (operation == "saveLastRecording")
                QFile(QString::fromStdString(nativeText(arguments[0]))).open(QFile::WriteOnly);
        };
    }

    FakeFileDialogs dialogs;
    // Built from `dialogs`, which therefore has to be declared before it.
    RecordingHelper helper{midi, dialogs};
};

TEST_F(RecordingHelperTest, SavesUnderAWavNameAndOpensTheFile)
{
    // The ending is recognised in either case and written in lower case. Just the end of the name
    // counts, so "song.wav.old" gets a second ending.
    const std::pair<const char*, const char*> cases[] = {{"take", "take.wav"},
                                                         {"named.wav", "named.wav"},
                                                         {"loud.WAV", "loud.wav"},
                                                         {"my.take.wav", "my.take.wav"},
                                                         {"song.wav.old", "song.wav.old.wav"}};
    for (const auto& [typed, saved] : cases) {
        helper.saveLastRecording();
        EXPECT_EQ(dialogs.showing.back().title, "Save Recording");
        EXPECT_EQ(dialogs.showing.back().suggestedPath, QDir::homePath() + "/untitled.wav");
        dialogs.answer(storage.path(typed));
        // The exchange empties the list, so that the next round sees its own file alone.
        EXPECT_THAT(std::exchange(dialogs.opened, {}), ElementsAre(storage.path(saved)));
    }
}

TEST_F(RecordingHelperTest, AsksAgainBeforeOverwritingAnotherFileAndOpensNothingThatWasNotSaved)
{
    writeFileAtomically(storage.path("take.wav"), "earlier");
    helper.saveLastRecording();
    dialogs.answer(storage.path("take"));
    // The typed "take" turned into "take.wav", which exists and is not the name the user chose, so
    // a new dialog has replaced the answered one.
    ASSERT_EQ(dialogs.showing.size(), 1);
    EXPECT_EQ(dialogs.showing.back().suggestedPath, storage.path("take.wav"));
    dialogs.answer(std::nullopt);
    EXPECT_THAT(engine.calls, ElementsAre("cancelRecording"));

    helper.saveLastRecording();
    dialogs.answer(storage.path("missing/take.wav"));
    EXPECT_THAT(dialogs.opened, IsEmpty());
    EXPECT_THAT(storage.log(), testing::HasSubstr("could not be saved"));

    QFile earlier(storage.path("take.wav"));
    earlier.open(QFile::ReadOnly);
    // An ancient time makes a later rewrite plain to see, however coarse the file system's clock
    // is. Qt needs the file open to set it.
    earlier.setFileTime(QDateTime::fromSecsSinceEpoch(0), QFile::FileModificationTime);
    // The engine now writes nothing, and the old file stays where it was. Its mere existence must
    // not pass for a successful save. The previous hook is kept to be put back below.
    const auto saving = std::exchange(engine.onCall, [](auto...) {});
    helper.saveLastRecording();
    dialogs.answer(earlier.fileName());
    EXPECT_THAT(dialogs.opened, IsEmpty());

    engine.onCall = saving;
    helper.saveLastRecording();
    dialogs.answer(earlier.fileName());
    EXPECT_THAT(dialogs.opened, ElementsAre(earlier.fileName()));
}

} // namespace
} // namespace velmora
