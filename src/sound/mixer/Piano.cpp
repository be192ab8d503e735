#include "sound/mixer/Piano.h"

#include <fluidsynth.h>

#include <array>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora::sound {
namespace {

/// The synthesizer's own block: it takes notice of keys only between two of them.
constexpr std::size_t PIECE = 64;
/// More at once could overrun the synthesizer's internal queue.
constexpr int MOST_KEYS_PER_PIECE = 16;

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

class Piano::Synth {
public:
    struct Room {
        float size = -1;
        float damping = -1;
        float width = -1;

        bool operator==(const Room&) const = default;
    };

    struct Output {
        Frame dry(std::size_t i) const { return {dryLeft[i], dryRight[i]}; }
        Frame wet(std::size_t i) const { return {wetLeft[i], wetRight[i]}; }

        std::array<float, PIECE> dryLeft{}, dryRight{}, wetLeft{}, wetRight{};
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
        _synth.reset(new_fluid_synth(_settings.get()));

        const int font = _synth ? fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED || fluid_synth_program_select(_synth.get(), CHANNEL, font, 0, 0) == FLUID_FAILED)
            throw std::runtime_error("Cannot load a piano from " + soundFont.string());
        fluid_synth_set_gen(_synth.get(), CHANNEL, GEN_REVERBSEND, FULL_SEND);
    }

    void play(KeyMessage message)
    {
        if (message.key == KeyMessage::PEDAL)
            fluid_synth_cc(_synth.get(), CHANNEL, SUSTAIN_CONTROLLER, message.velocity);
        else
            fluid_synth_noteon(_synth.get(), CHANNEL, message.key, message.velocity);
    }

    void setRoom(Room room)
    {
        if (std::exchange(_room, room) == room)
            return;
        fluid_synth_set_reverb_group_roomsize(_synth.get(), ALL_GROUPS, room.size);
        fluid_synth_set_reverb_group_damp(_synth.get(), ALL_GROUPS, room.damping);
        fluid_synth_set_reverb_group_width(_synth.get(), ALL_GROUPS, room.width);
    }

    Output render(std::size_t frames)
    {
        Output output;
        std::array dry{output.dryLeft.data(), output.dryRight.data()};
        std::array wet{output.wetLeft.data(), output.wetRight.data()};
        fluid_synth_process(_synth.get(), static_cast<int>(frames), wet.size(), wet.data(), dry.size(), dry.data());
        return output;
    }

private:
    static constexpr int CHANNEL = 0;
    static constexpr int SUSTAIN_CONTROLLER = 64;
    static constexpr int ALL_GROUPS = -1;
    /// In tenths of a percent.
    static constexpr float FULL_SEND = 1000;

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    Room _room;
};

Piano::Piano() = default;
Piano::~Piano() = default;

void Piano::load(const std::filesystem::path& folder)
{
    _synth.offer(std::make_unique<Synth>(soundFontIn(folder)));
}

void Piano::addTo(std::span<Frame> block)
{
    Synth* synth = _synth.current().get();
    forEachPiece(block, PIECE, [&](std::span<Frame> piece) {
        takeKeys(synth);
        if (synth)
            addPiece(*synth, piece);
    });
}

void Piano::takeKeys(Synth* synth)
{
    for (KeyQueue* keys : {&_inputKeys, &_applicationKeys})
        for (int taken = 0; taken < MOST_KEYS_PER_PIECE; ++taken) {
            const auto message = keys->pop();
            if (!message)
                break;
            if (synth)
                synth->play(*message);
        }
}

void Piano::addPiece(Synth& synth, std::span<Frame> piece)
{
    synth.setRoom({roomSize.value(), damping.value(), width.value()});
    const Synth::Output output = synth.render(piece.size());

    const float dryGain = volume.value() * dryLevel.value() * DRY_GAIN;
    const float wetGain = volume.value() * wetLevel.value() * WET_GAIN;
    const float trebleGain = std::exp2((brightness.value() - 0.5F) * TREBLE_DOUBLINGS);
    // Keeps the filter from decaying into denormal numbers, which are slow.
    constexpr Frame FLOOR{1e-20F, 1e-20F};
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Frame whole = output.dry(i) * dryGain + output.wet(i) * wetGain + FLOOR;
        _bass += (whole - _bass) * BASS_SMOOTHING;
        piece[i] += _bass + (whole - _bass) * trebleGain;
    }
}

} // namespace velmora::sound
