#pragma once

#include "sound/mixer/Frame.h"

#include <readerwriterqueue/readerwriterqueue.h>

#include <array>

namespace velmora::sound {

/// The unit in which sound crosses between the audio thread and the worker that reads and writes files.
struct Chunk {
    static constexpr std::size_t CAPACITY = 256;

    std::span<Frame> frames() { return std::span(storage).first(size); }

    std::array<Frame, CAPACITY> storage;
    std::size_t size = 0;
};

using FrameQueue = moodycamel::ReaderWriterQueue<Chunk>;

} // namespace velmora::sound
