#pragma once

#include "Song.h"
#include "sound/mixer/Piano.h"

namespace velmora::demo {

/// Records notes on the application's own piano.
class Studio {
public:
    /// How long a recording goes on after its last note, while the sound dies away.
    static constexpr double TAIL_SECONDS = 2;

    struct Timing {
        double leadInSeconds = 0;
        /// Above 1 is slower than written.
        double stretch = 1;
    };

    Studio();

    /// The file's extension chooses its format; `options` are the encoder's.
    void record(const Notes& notes, Timing timing, const QString& path, const QStringList& options = {});

private:
    sound::Piano _piano;
};

} // namespace velmora::demo
