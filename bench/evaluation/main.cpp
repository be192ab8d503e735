#include "app/player/Study.h"
#include "bench/Figure.h"

#include <QGuiApplication>

using namespace velmora;

namespace {

/// Twelve notes each, of which the learner plays the eight of the right hand: just over 5,000.
constexpr int NUM_MEASURES = 626;

struct Samples {
    std::vector<double> keys;
    std::vector<double> ticks;
};

/// Plays a take in which every fifth key is a wrong one, while auto-play sounds the left hand. The learner plays the
/// right hand, above middle C.
Samples measureTake()
{
    PlayerFixture player;
    player.open(notation::musicxml::pianoPiece(NUM_MEASURES), LessonModeType::PRACTICE);
    player.model.setAutoPlayHand(HandType::LEFT_HAND);
    player.startTake();

    std::vector<Stroke> strokes = flawlessStrokes(player.engravo);
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.pitch < C4; });
    const notation::PlayPlugin& playClock = player.engravo.playPlugin();
    Samples samples;
    for (std::size_t next = 0; next < strokes.size();) {
        const Millis interval(notation::PlayPlugin::TimerInterval);
        samples.ticks.push_back(bench::millisOf([&] { player.clock.advance(interval); }));
        for (; next < strokes.size() && strokes[next].down <= playClock.currentAdjMillis(); ++next) {
            const int pitch = strokes[next].pitch + (next % 5 == 0 ? 13 : 0);
            samples.keys.push_back(bench::millisOf([&] { player.key(pitch); }));
            player.key(pitch, 0);
        }
        player.engine.takeCalls();
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto [keys, ticks] = measureTake();
    const auto micros = [](const std::vector<double>& samples) { return bench::percentile(samples, 0.99) * 1000; };
    bench::reportAtMost("Key to verdict, scored and drawn (5,000 notes, 99th percentile)", micros(keys), 200, "us");
    bench::reportAtMost("Tick with evaluation and auto-play (99th percentile)", micros(ticks), 500, "us");
}
