#include "sound/mixer/Piano.h"

#include <fluidsynth.h>

#include <array>
#include <bit>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora::sound {
namespace {

/// More at once could overrun the synthesizer's internal queue.
constexpr int MOST_KEYS_PER_PIECE = 16;
/// Far more than any device delays a key.
constexpr std::int64_t MOST_FRAMES_AHEAD = SAMPLE_RATE;

// At the default levels ten notes struck with full force stay just below full scale.
constexpr float DRY_GAIN = 1.0F;
constexpr float WET_GAIN = 0.2F;

constexpr float TREBLE_FROM_HZ = 900;
constexpr float BASS_SMOOTHING = 2 * std::numbers::pi_v<float> * TREBLE_FROM_HZ / SAMPLE_RATE;
/// How many times the treble doubles from the dullest setting to the brightest.
constexpr float TREBLE_DOUBLINGS = 4;

std::filesystem::path soundFontIn(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".sf3" || entry.path().extension() == ".sf2")
            return entry.path();
    throw std::runtime_error("No sound font in " + folder.string());
}

} // namespace

/// FluidSynth takes keys only between blocks of its own, as long as a piece. So that a key can sound on any frame,
/// each of its channels is heard that many frames late: a key due on the fifth frame of a piece is struck at the
/// start of the piece, on the channel that is heard five frames late.
class Piano::Synth {
public:
    struct Room {
        float size = -1;
        float damping = -1;
        float width = -1;

        bool operator==(const Room&) const = default;
    };

    /// One piece.
    struct Output {
        Frame dry(std::size_t i) const { return dryFrames[i]; }
        Frame wet(std::size_t i) const { return {wetLeft[i], wetRight[i]}; }

        std::array<Frame, PIECE> dryFrames{};
        std::array<float, PIECE> wetLeft{}, wetRight{};
    };

    explicit Synth(const std::filesystem::path& soundFont)
    {
        // Its complaints would be printed from the audio thread.
        for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO})
            fluid_set_log_function(level, nullptr, nullptr);

        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setnum(_settings.get(), "synth.gain", 1);
        fluid_settings_setnum(_settings.get(), "synth.reverb.level", 1);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.threadsafe-api", 0);
        // Channel c sounds in audio group c, out of its own pair of buffers.
        for (const char* setting : {"synth.midi-channels", "synth.audio-groups", "synth.audio-channels"})
            fluid_settings_setint(_settings.get(), setting, CHANNELS);
        _synth.reset(new_fluid_synth(_settings.get()));

        const int font = _synth ? fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            throw std::runtime_error("Cannot load a piano from " + soundFont.string());
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (fluid_synth_program_select(_synth.get(), channel, font, 0, 0) == FLUID_FAILED)
                throw std::runtime_error("Cannot load a piano from " + soundFont.string());
            fluid_synth_set_gen(_synth.get(), channel, GEN_REVERBSEND, FULL_SEND);
        }
        for (std::size_t buffer = 0; buffer < _groups.size(); ++buffer)
            _groupBuffers[buffer] = _groups[buffer].data();
    }

    /// `lateness` in frames, less than a piece.
    void play(KeyMessage message, std::size_t lateness)
    {
        if (message.key == KeyMessage::PEDAL) {
            for (int channel = 0; channel < CHANNELS; ++channel)
                fluid_synth_cc(_synth.get(), channel, SUSTAIN_CONTROLLER, message.velocity);
            return;
        }
        // One key lets go of all its strokes, as it would on a single channel.
        for (auto channels = std::exchange(_struck[message.key], 0); channels != 0; channels &= channels - 1)
            fluid_synth_noteoff(_synth.get(), std::countr_zero(channels), message.key);
        if (message.isDown()) {
            const auto channel = static_cast<int>(lateness);
            fluid_synth_noteon(_synth.get(), channel, message.key, message.velocity);
            _struck[message.key] = Channels{1} << channel;
        }
    }

    void setRoom(Room room)
    {
        if (std::exchange(_room, room) == room)
            return;
        fluid_synth_set_reverb_group_roomsize(_synth.get(), ALL_GROUPS, room.size);
        fluid_synth_set_reverb_group_damp(_synth.get(), ALL_GROUPS, room.damping);
        fluid_synth_set_reverb_group_width(_synth.get(), ALL_GROUPS, room.width);
    }

    /// The next piece, with the late part of the earlier ones.
    Output render()
    {
        Output output;
        std::array wet{output.wetLeft.data(), output.wetRight.data()};
        for (auto& buffer : _groups)
            buffer.fill(0);
        fluid_synth_process(_synth.get(), PIECE, wet.size(), wet.data(), std::ssize(_groupBuffers),
                            _groupBuffers.data());
        for (std::size_t channel = 0; channel < CHANNELS; ++channel)
            for (std::size_t i = 0; i < PIECE; ++i)
                _heard[channel + i] += {_groups[2 * channel][i], _groups[2 * channel + 1][i]};
        std::copy_n(_heard.begin(), PIECE, output.dryFrames.begin());
        std::copy(_heard.begin() + PIECE, _heard.end(), _heard.begin());
        std::fill(_heard.end() - PIECE, _heard.end(), Frame{});
        return output;
    }

private:
    /// One for each frame of lateness.
    static constexpr int CHANNELS = PIECE;
    using Channels = std::uint64_t;
    static_assert(CHANNELS <= std::numeric_limits<Channels>::digits);

    static constexpr int SUSTAIN_CONTROLLER = 64;
    static constexpr int ALL_GROUPS = -1;
    /// In tenths of a percent.
    static constexpr float FULL_SEND = 1000;

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    Room _room;
    /// For each key, the channels it was struck on since it was last let go.
    std::array<Channels, KeyMessage::HIGHEST_NOTE + 1> _struck{};
    /// Left and right of each channel, for one piece.
    std::array<std::array<float, PIECE>, 2 * CHANNELS> _groups{};
    std::array<float*, 2 * CHANNELS> _groupBuffers{};
    /// What is heard from the piece now rendered on, and the late ends of the channels after it.
    std::array<Frame, 2 * PIECE> _heard{};
};

Piano::Piano() = default;
Piano::~Piano() = default;

void Piano::load(const std::filesystem::path& folder)
{
    _synth.offer(std::make_unique<Synth>(soundFontIn(folder)));
}

void Piano::addTo(std::span<Frame> block, std::optional<Arrival> keysFrom)
{
    Synth* synth = _synth.current().get();
    _blockStart = _pieceStart + static_cast<Position>(_served);
    _keysFrom = keysFrom;
    while (!block.empty()) {
        if (_served == PIECE)
            renderPiece(synth);
        const std::size_t served = mix(block, std::span(_piece).subspan(_served), 1);
        _served += served;
        block = block.subspan(served);
    }
}

void Piano::renderPiece(Synth* synth)
{
    _pieceStart += PIECE;
    _served = 0;
    for (KeyQueue* keys : {&_inputKeys, &_applicationKeys})
        takeKeys(synth, *keys);
    if (synth)
        addPiece(*synth);
    else
        _piece.fill({});
}

void Piano::takeKeys(Synth* synth, KeyQueue& keys)
{
    for (int taken = 0; taken < MOST_KEYS_PER_PIECE; ++taken) {
        const KeyMessage* message = keys.peek();
        if (!message)
            return;
        // A key that would be late sounds at once, and so does one whose moment lies so far ahead that its clock
        // must have gone wrong, rather than hold back the keys after it.
        const Position offset = offsetOf(*message).value_or(0);
        const bool isDueAhead = offset >= 0 && offset < MOST_FRAMES_AHEAD;
        if (isDueAhead && offset >= Position{PIECE})
            return;
        if (synth)
            synth->play(*message, isDueAhead ? static_cast<std::size_t>(offset) : 0);
        keys.pop();
    }
}

std::optional<Piano::Position> Piano::offsetOf(const KeyMessage& message) const
{
    if (!message.arrived || !_keysFrom)
        return std::nullopt;
    return _blockStart + std::chrono::round<FrameDuration>(timeBetween(*_keysFrom, *message.arrived)).count() -
           _pieceStart;
}

void Piano::addPiece(Synth& synth)
{
    synth.setRoom({roomSize.value(), damping.value(), width.value()});
    const Synth::Output output = synth.render();

    const float dryGain = volume.value() * dryLevel.value() * DRY_GAIN;
    const float wetGain = volume.value() * wetLevel.value() * WET_GAIN;
    const float trebleGain = std::exp2((brightness.value() - 0.5F) * TREBLE_DOUBLINGS);
    // Keeps the filter from decaying into denormal numbers, which are slow.
    constexpr Frame FLOOR{1e-20F, 1e-20F};
    for (std::size_t i = 0; i < PIECE; ++i) {
        const Frame whole = output.dry(i) * dryGain + output.wet(i) * wetGain + FLOOR;
        _bass += (whole - _bass) * BASS_SMOOTHING;
        _piece[i] = _bass + (whole - _bass) * trebleGain;
    }
}

} // namespace velmora::sound
