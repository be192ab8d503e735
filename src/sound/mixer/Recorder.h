#pragma once

#include "sound/mixer/Frame.h"
#include "sound/mixer/Handover.h"

#include <filesystem>
#include <mutex>
#include <vector>

namespace velmora::sound {

/// Records the mix into nameless temporary files. A finished take waits until it is saved or discarded, however many
/// are recorded after it.
class Recorder {
public:
    /// Drops a take that is still running. Throws when there is nowhere to record to.
    void start(double volume);
    void stop();

    /// Writes the latest finished take as a 16-bit stereo WAV file and forgets it. When that fails it throws, and an
    /// existing file stays as it was.
    void saveLast(const std::filesystem::path& file);
    void discardLast();

    /// Worker thread.
    void writeBehind();
    /// Audio thread.
    void capture(std::span<Frame> block);

private:
    class Take;

    std::shared_ptr<Take> exchangeRunning(std::shared_ptr<Take> take);

    /// Guards `_running` against the worker.
    std::mutex _mutex;
    std::shared_ptr<Take> _running;
    std::vector<std::shared_ptr<Take>> _finished;
    Handover<std::shared_ptr<Take>> _capturing;
};

} // namespace velmora::sound
