/*
 * Captures the mix on the audio thread, writes it to a temporary WAV file on the worker thread,
 * and copies that file to its destination when a take is saved. Frames go from capture into a
 * take's queue, and write drains the queue into the file. Starting and stopping swap the take that
 * both threads work on; a stopped take is finished before it joins the list that saving and
 * discarding draw from.
 */
#include "sound/mixer/Recorder.h"

#include "sound/mixer/FrameQueue.h"
#include "sound/mixer/Level.h"
#include "sound/mixer/SoundFile.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

namespace velmora::sound {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Three seconds even when every chunk holds only a small block.
constexpr std::size_t CHUNKS_BEHIND = 2048;

[[noreturn]] void throwSystemError(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

bool copyWhole(std::FILE* source, std::FILE* target)
{
    // The writer shared this file's descriptor and left its offset wherever it last wrote, so the
    // copy has to go back to the start.
    std::rewind(source);
    std::vector<char> buffer(1 << 16);
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), source))
        if (std::fwrite(buffer.data(), 1, count, target) != count)
            return false;
    // fread gives 0 for an error as well as for the end, and ferror tells them apart. Flushing
    // here brings out a late write error while it can still be reported.
    return !std::ferror(source) && std::fflush(target) == 0;
}

} // namespace

class Recorder::Take {
public:
    explicit Take(double volume)
    {
        _volume.set(volume);
        SF_INFO format{.samplerate = SAMPLE_RATE, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        // SF_FALSE leaves the descriptor open when the writer closes, because saveAs still reads
        // from `_storage`. Without a temporary file `_writer` stays null, so both failures end in
        // the throw below.
        if (_storage)
            _writer.reset(sf_open_fd(fileno(_storage.get()), SFM_WRITE, &format, SF_FALSE));
        if (!_writer)
            throwSystemError("Cannot start a recording");
        // Samples beyond full scale are held at the 16-bit limits instead of wrapping round.
        sf_command(_writer.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }

    void capture(std::span<Frame> block)
    {
        forEachPiece(block, Chunk::CAPACITY, [this](std::span<Frame> piece) {
            Chunk chunk;
            chunk.size = mix(chunk.storage, piece, _volume.value());
            _captured.try_enqueue(chunk);
        });
    }

    void write()
    {
        // The worker and finish take turns here. After finish the writer is null, so a late call
        // from the worker does nothing.
        const std::scoped_lock lock(_writerMutex);
        for (Chunk chunk; _writer && _captured.try_dequeue(chunk);) {
            const sf_count_t count = std::ssize(chunk.frames());
            _isDamaged |= sf_writef_float(_writer.get(), samplesOf(chunk.frames()), count) != count;
        }
    }

    void finish()
    {
        // write locks the same mutex, which is not recursive, so it must return before the lock
        // below is taken.
        write();
        const std::scoped_lock lock(_writerMutex);
        _writer.reset();
    }

    void saveAs(const std::filesystem::path& file)
    {
        if (_isDamaged)
            throw std::runtime_error("The recording did not fit into the temporary folder");
        // The partial file lies in the target's own folder, so rename can replace the target in
        // one step without crossing file systems.
        const std::filesystem::path partial = file.parent_path() / (".recording-" + std::to_string(getpid()));
        const File target(std::fopen(partial.c_str(), "wbx"), std::fclose);
        if (!target)
            throwSystemError("Cannot write " + file.string());
        if (!copyWhole(_storage.get(), target.get()) || std::rename(partial.c_str(), file.c_str()) != 0) {
            // remove may change errno, so the reason is kept first.
            const int reason = errno;
            std::remove(partial.c_str());
            throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
        }
    }

private:
    Level _volume;
    FrameQueue _captured{CHUNKS_BEHIND};
    File _storage{std::tmpfile(), std::fclose};
    std::mutex _writerMutex;
    SoundFileHandle _writer{nullptr, sf_close};
    bool _isDamaged = false;
};

void Recorder::start(double volume)
{
    // The new take is built before the exchange, so when its constructor throws, the running take
    // goes on.
    exchangeRunning(std::make_shared<Take>(volume));
}

void Recorder::stop()
{
    if (auto take = exchangeRunning(nullptr)) {
        take->finish();
        _finished.push_back(std::move(take));
    }
}

void Recorder::saveLast(const std::filesystem::path& file)
{
    if (_finished.empty())
        throw std::runtime_error("There is no recording to save");
    // This copy keeps the take alive after it leaves the list, and the take is forgotten even if
    // saving throws.
    const auto take = _finished.back();
    discardLast();
    take->saveAs(file);
}

void Recorder::discardLast()
{
    if (!_finished.empty())
        _finished.pop_back();
}

std::shared_ptr<Recorder::Take> Recorder::exchangeRunning(std::shared_ptr<Take> take)
{
    _capturing.offer(take);
    const std::scoped_lock lock(_mutex);
    return std::exchange(_running, std::move(take));
}

void Recorder::writeBehind()
{
    // The lock covers only the copying of the pointer, so start and stop need not wait for the
    // disk.
    std::unique_lock lock(_mutex);
    const auto take = _running;
    lock.unlock();
    if (take)
        take->write();
}

void Recorder::capture(std::span<Frame> block)
{
    if (const auto& take = _capturing.current())
        take->capture(block);
}

} // namespace velmora::sound
