/*
 * Throws random actions at the player and checks that it comes to rest afterwards. A round mixes
 * 150 actions, among them plays, stops, new steps, renders, video blocks, keys and passing time,
 * then lifts the pedal and the keys, stops the take and lets time pass. After that nothing may
 * play, sound or be lit. State carries over from round to round, and a seed yields the same draws
 * again, so a failure can be repeated.
 */
#include "app/player/PlayerTest.h"

#include <random>

namespace velmora {
namespace {

class StormTest : public PlayerTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1, so upTo(2) is a coin toss. The limit must not be 0, as it is the
    // divisor.
    int upTo(int limit) { return static_cast<int>(_random() % limit); }

    void actAtRandom()
    {
        switch (upTo(16)) {
        case 0:
        case 1:
            return bus.dispatch(LessonPlayerEvent::PLAY);
        case 2:
            return bus.dispatch(upTo(3) ? LessonPlayerEvent::PAUSE_STOP : LessonPlayerEvent::PLAY);
        case 3:
            return changeStep();
        case 4:
            return model.setCurrentTempo({40U + upTo(400)});
        case 5:
            model.setNotationLabelStyle(static_cast<NotationLabelStyle>(upTo(3)));
            return beginRender(_piece);
        case 6:
            model.loopingEnabled = upTo(2);
            model.instantFeedbackEnabled = upTo(4);
            return model.setAutoPlayHand(static_cast<HandType>(upTo(6)));
        case 7:
            return followVideo();
        case 8:
            // An empty list would make the limit 0. Uploads stay in the list, so one may be
            // accepted late or more than once.
            if (!recordService.uploads.empty())
                recordService.uploads[upTo(recordService.uploads.size())].accept();
            return;
        case 9:
            return engine.pedal(upTo(2));
        case 10:
        case 11:
        case 12:
            return key(LOWEST_KEY + upTo(NUM_KEYS), upTo(2) * 100);
        default:
            return clock.advance(Millis(upTo(2) ? upTo(60) : upTo(4000)));
        }
    }

    void changeStep()
    {
        if (upTo(3))
            return;
        bus.dispatch(UserSegmentEvent::CHANGE_SEGMENT,
                     {.userSegment = model.userSegments()[upTo(model.userSegments().size())]});
        // The new step's score arrives later, by when its take may have begun.
        scope.after(Millis(upTo(6000)), [this] {
            _piece = upTo(2) ? study() : notation::musicxml::pianoPiece(1 + upTo(6));
            engravo.resetSelection();
            beginRender(_piece);
        });
    }

    void followVideo()
    {
        // The block ends 1 to 3 measures after its start, so it can reach measure 6, past the end
        // of the four-measure study.
        const unsigned start = 1 + upTo(3);
        if (isVideoLed(model.currentMode()) && model.playMode() == PlayModeType::PLAYING)
            reachSyncBlock({{.measure = start, .position = 1}, {.measure = start + 1 + upTo(3), .position = 5}},
                           upTo(7));
    }

    // Random keys run from 46 to 71, and the test's closing loop lifts that same range. Both must
    // use these bounds, or a key could stay down.
    static constexpr int LOWEST_KEY = 46;
    static constexpr int NUM_KEYS = 26;

private:
    std::mt19937 _random{GetParam()};
    std::string _piece = study();
};

TEST_P(StormTest, LeavesNothingPlayingAndNoKeyHeld)
{
    std::set<int> sounding;
    engine.onCall = [&](std::string_view operation, std::span<const NativeValue> arguments) {
        if (operation == "notePressed")
            sounding.insert(toInt(nativeNumber(arguments[0])));
        else if (operation == "noteReleased")
            sounding.erase(toInt(nativeNumber(arguments[0])));
    };
    scope.on(bus, LessonPlayerVideoEvent::PAUSE_VIDEO, [this] { bus.dispatch(EngravoPauseEvent::PAUSE); });
    open(study(), LessonModeType::PRACTICE);

    for (int round = 0; round < 10; ++round) {
        for (int action = 0; action < 150; ++action)
            actAtRandom();
        // A key that is still down stays lit after a stop, so pedal and keys go up before the
        // checks.
        engine.pedal(false);
        for (int pitch = LOWEST_KEY; pitch < LOWEST_KEY + NUM_KEYS; ++pitch)
            key(pitch, 0);
        bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        // Ten seconds outlast the longest delay in changeStep, 5999 ms, so a late score arrives
        // before the checks and not in the next round.
        clock.advance(10s);

        ASSERT_FALSE(engravo.playPlugin().isPlaying());
        ASSERT_THAT(litKeys, testing::IsEmpty());
        ASSERT_THAT(sounding, testing::IsEmpty());
    }
}

// The upper bound is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1U, 7U));

} // namespace

} // namespace velmora
