/*
 * Times engraving, preparation for playback and single clock ticks on generated scores of two
 * lengths. Comparing the lengths shows whether a tick costs more as the score grows.
 */
#include "bench/Figure.h"
#include "tests/notation/musicxml/ScoreText.h"
#include "tests/notation/playback/PlaybackRig.h"

#include <QGuiApplication>

namespace {

using namespace velmora;
using namespace velmora::notation;

struct Figures {
    double engravingMillis;
    double mapMillis;
    double tickMicros;
};

Figures measure(int numNotes)
{
    constexpr int NOTES_PER_MEASURE = 12;
    // Rounds up past the division: 500 / 12 is 41, so 42 measures are made, enough for 504 notes.
    const std::string text = musicxml::pianoPiece(numNotes / NOTES_PER_MEASURE + 1);
    PlaybackRig rig;
    rig.render(text);

    // Reading happens here, outside the timed render.
    const auto score = PlaybackRig::read(text);
    const double renderMillis = bench::millisOf([&] { rig.render(score); });
    const double mapMillis = bench::medianMillisOf(9, [&] {
        rig.player.cleanup();
        rig.player.prepareForPlay();
    });

    std::vector<double> ticks;
    for (rig.player.play(); rig.player.isPlaying();)
        ticks.push_back(1000 * bench::millisOf([&] { rig.clock.advance(Millis(PlayPlugin::TimerInterval)); }));
    // Counts one building of the map as part of the render and takes it off: 90 ms less 15 ms
    // leaves 75 ms for engraving.
    return {renderMillis - mapMillis, mapMillis, bench::percentile(std::move(ticks), 0.5)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const Figures small = measure(500);
    const Figures large = measure(5000);
    bench::reportAtMost("median tick, 5,000 notes", large.tickMicros, 50, "us");
    bench::reportAtMost("median tick, 5,000 notes / 500 notes", large.tickMicros / small.tickMicros, 2, "x");
    bench::report("building the cursor map, 5,000 notes", large.mapMillis, "ms");
    bench::reportAtMost("building the cursor map / engraving", large.mapMillis / large.engravingMillis, 1, "x");
}
