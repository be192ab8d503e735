/*
 * Carries engine operations over a native bridge context and turns the statuses that come back
 * into events and log lines. An operation passes through `call()`, which converts its arguments,
 * and then `send()`, which traces it and hands it to the context. In the other direction
 * `onStatus()` sorts statuses by code; for MIDI input it makes a further call to fetch the message
 * before dispatching it. Track handles keep only a slot number and a path, and pass their work to
 * the object that created them.
 */
#include "app/audio/native/VelmoraJUCE.h"

#include "app/data/log/VelmoraLogger.h"

namespace velmora {
namespace {

class VelmoraJUCEAudioTrack final : public IVelmoraJUCEAudioTrack {
public:
    VelmoraJUCEAudioTrack(IVelmoraJUCE& parent, std::uint32_t trackIndex) : _parent(parent), _trackIndex(trackIndex) {}

    std::uint32_t trackIndex() const override { return _trackIndex; }
    // The path last given to this handle. A direct `setSourceFileForWavTrack()` call does not
    // update it.
    QString sourcePath() const override { return _source; }

    void setSource(const QString& path) override
    {
        _source = path;
        _parent.setSourceFileForWavTrack(_trackIndex, path);
    }

    // 1500 ms becomes 1.5 s; dividing by `1000.0` rather than `1000` keeps the fraction.
    void seek(std::uint32_t millis) override { _parent.setWavPosition(_trackIndex, millis / 1000.0); }
    void play() override { _parent.startWavTracks(TrackIndexes{_trackIndex}); }
    void stop() override { _parent.stopWavTracks(TrackIndexes{_trackIndex}); }
    void setVolume(double gain) override { _parent.setWavVolume(_trackIndex, gain); }

private:
    IVelmoraJUCE& _parent;
    const std::uint32_t _trackIndex;
    QString _source;
};

// A tick map is cut down to one word, and brackets set a track list off from the arguments around
// it.
std::string traceText(const NativeValue& argument)
{
    if (std::holds_alternative<std::vector<std::string>>(argument))
        return "tickMap";
    const std::string text = nativeText(argument);
    return std::holds_alternative<std::vector<double>>(argument) ? "[" + text + "]" : text;
}

std::string traceText(std::string_view operation, const std::vector<NativeValue>& arguments)
{
    std::string line = std::string(operation) + " (";
    // Comparing addresses finds the first argument, which gets no comma before it. Without
    // arguments the loop never runs, so `front()` is not reached on an empty vector.
    for (const NativeValue& argument : arguments)
        line += (&argument == &arguments.front() ? "" : ", ") + traceText(argument);
    return line + ")";
}

} // namespace

VelmoraJUCE::VelmoraJUCE(const NativeBridge& bridge) : _context(bridge.open(EXTENSION_ID))
{
    _scope.on(*_context, StatusEvent::STATUS, [this](const StatusEvent& status) { onStatus(status); });
}

bool VelmoraJUCE::hasCustomControlPanel()
{
    const NativeValue answer = call(__func__);
    debug("result: " + nativeText(answer));
    return nativeNumber(answer) == 1;
}

void VelmoraJUCE::setRenderingMethod(RenderingMethod method, const QString& sampleFolder)
{
    const auto number = static_cast<std::uint32_t>(method);
    // Any other method is only traced and never reaches the engine.
    if (method == RenderingMethod::VELMORA)
        call(__func__, number, sampleFolder);
    else
        debug("setRenderingMethod (" + numberText(number) + ") Method Unsupported");
}

IVelmoraJUCEAudioTrack& VelmoraJUCE::createWavTrack()
{
    // Calls 1 to 10 get slots 0 to 9. From the eleventh on the slot is 0, so several handles can
    // then drive the same one.
    const std::size_t slot = _wavTracks.size() < TRACK_SLOT_COUNT ? _wavTracks.size() : 0;
    return *_wavTracks.emplace_back(std::make_unique<VelmoraJUCEAudioTrack>(*this, slot));
}

void VelmoraJUCE::startWavTracks(const std::optional<TrackIndexes>& tracks)
{
    // Only a missing list stands for all handed-out slots; an empty list is passed on as empty.
    call(__func__, tracks.value_or(tracksHandedOut()));
}

void VelmoraJUCE::stopWavTracks(const std::optional<TrackIndexes>& tracks)
{
    call(__func__, tracks.value_or(tracksHandedOut()));
}

double VelmoraJUCE::getWavPosition(std::uint32_t track)
{
    const double seconds = nativeNumber(call(__func__, track));
    debug("returned " + numberText(seconds));
    return seconds;
}

void VelmoraJUCE::dispose()
{
    _context->dispose();
}

NativeValue VelmoraJUCE::toNative(const QStringList& texts)
{
    std::vector<std::string> list;
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

NativeValue VelmoraJUCE::send(std::string_view operation, const std::vector<NativeValue>& arguments)
{
    // `debug()` tests the flag too, but testing it here avoids building the text for each call.
    if (debugMode)
        debug(traceText(operation, arguments));
    return _context->call(operation, arguments);
}

void VelmoraJUCE::debug(const std::string& line) const
{
    if (debugMode)
        trace(QString::fromStdString(line));
}

TrackIndexes VelmoraJUCE::tracksHandedOut() const
{
    TrackIndexes indexes;
    for (const auto& track : _wavTracks)
        indexes.push_back(track->trackIndex());
    return indexes;
}

void VelmoraJUCE::onStatus(const StatusEvent& status)
{
    debug("Received Status Event: " + status.code);
    if (status.code == "midiEvent") {
        // The status only says that a message has arrived; its content has to be asked for.
        dispatchMidiMessage(getLastMidiMessage());
    } else if (status.code == "countInEvent") {
        dispatch(VelmoraJUCEEvent::COUNT_IN_COMPLETE);
    } else if (status.code == "debugEvent") {
        debug(status.level);
        // This is the only place where a learner without sound can find the reason.
        VelmoraLogger::log(QString::fromStdString(status.level));
    }
}

void VelmoraJUCE::dispatchMidiMessage(const QString& message)
{
    debug("LastMessage: " + message.toStdString());
    if (message == "+" || message == "-")
        return dispatch(message == "+" ? VelmoraJUCEEvent::PEDAL_DOWN : VelmoraJUCEEvent::PEDAL_UP);
    const auto field = [&](int index) { return toUint(message.section(',', index, index).toStdString()); };
    // "60,100" gives `KEY_DOWN` for note 60 with velocity 100, and "60,0" gives `KEY_UP`: as in
    // MIDI, a velocity of 0 means release.
    const std::uint32_t velocity = field(1);
    dispatch(velocity > 0 ? VelmoraJUCEEvent::KEY_DOWN : VelmoraJUCEEvent::KEY_UP,
             {.noteNumber = field(0), .velocity = velocity});
}

} // namespace velmora
