/*
 * Plays notes on a piano into a buffer in memory, then hands the samples to an encoder. Key
 * messages are sorted by frame, and the piano sounds up to each one before it takes it.
 */
#include "Studio.h"

#include "Encoder.h"
#include "platform/core/Number.h"
#include "platform/device/ApplicationDirectory.h"

namespace velmora::demo {
namespace {

using namespace sound;

/// A key comes up this long before its note ends, so that it can be struck again.
constexpr double LIFT_SECONDS = 0.02;
/// The last chord is held this far into the tail.
constexpr double FERMATA_SECONDS = 0.8;
constexpr float VOLUME = 4;

std::size_t framesIn(double seconds)
{
    return toUint(roundHalfUp(seconds * SAMPLE_RATE));
}

} // namespace

Studio::Studio()
{
    _piano.load(applicationDirectory().filePath("assets/audio/DODuzur").toStdString());
    _piano.volume.set(VOLUME);
}

void Studio::record(const Notes& notes, Timing timing, const QString& path, const QStringList& options)
{
    const auto secondsAt = [&](double scoreSeconds) { return timing.leadInSeconds + scoreSeconds * timing.stretch; };
    // There must be at least one note, since an empty range has no maximum.
    const double end = secondsAt(std::ranges::max(notes, {}, &Note::end).end);

    // Messages for the same frame keep the order in which they were inserted.
    std::multimap<std::size_t, KeyMessage> messages;
    for (const Note& note : notes) {
        const auto key = static_cast<std::uint8_t>(note.pitch);
        const double lift = secondsAt(note.end) - LIFT_SECONDS;
        // True for notes that end less than 0.02 seconds before the end, so a final chord is
        // released together.
        const bool isLast = lift + 2 * LIFT_SECONDS > end;
        messages.insert({framesIn(secondsAt(note.start)), {key, static_cast<std::uint8_t>(note.velocity)}});
        messages.insert({framesIn(isLast ? end + FERMATA_SECONDS : lift), {key, 0}});
    }

    // The tail outlasts the fermata, so the last release still falls inside the buffer.
    std::vector<Frame> frames(framesIn(end + TAIL_SECONDS));
    std::size_t done = 0;
    for (const auto& [frame, message] : messages) {
        _piano.addTo(std::span(frames).subspan(done, frame - done));
        _piano.play(message);
        done = frame;
    }
    _piano.addTo(std::span(frames).subspan(done));

    // Describes the raw input: stereo 32-bit floats on standard input.
    Encoder encoder(QStringList{"-f", "f32le", "-ar", QString::number(SAMPLE_RATE), "-ac", "2", "-i", "-"} + options +
                    QStringList{path});
    encoder.write(std::as_bytes(std::span(frames)));
    encoder.finish();
}

} // namespace velmora::demo
