/*
 * Finds where to draw a played key among the chords around a time. The pitch is first spelled in
 * the key signature, then given to the clef whose hand it suits, and last turned into a line on
 * the staff of the first nearby chord with that clef. The play plug-in supplies the surrounding
 * chord slices and the horizontal position.
 */
#include "notation/playback/PerformancePlugin.h"

#include "notation/model/PitchUtil.h"
#include "notation/playback/MidiUtil.h"

namespace velmora::notation {

namespace {

/// What one hand plays around a time.
struct HandRange {
    /// The pitch nearest to the other hand; infinitely far while there is none.
    double innerPitch;
    // Sums notes and rests; zero means that the hand has nothing around this time.
    double duration = 0;
};

double getHitNoteLine(int writtenPitch, std::optional<ClefSymbolType> sign, const StaffModel& staff)
{
    // Tablature has no pitches, so a note is shown there as in the bass.
    if (sign != ClefSymbolType::G && sign != ClefSymbolType::F && sign != ClefSymbolType::TAB)
        throw std::runtime_error("Cannot position a note on clef: " + std::string(sign ? textOf(*sign) : "null"));
    const ClefModel clef = sign == ClefSymbolType::G ? ClefModel{sign, 2} : ClefModel{ClefSymbolType::F, 4};

    // Rounds down for negative pitches too. The part's octave change is taken off again because
    // `getMIDIPitchValue` adds it: with a change of -1, a sounding 48 is placed as the C of octave
    // 4.
    const int octave = toInt(std::floor(writtenPitch / 12.0));
    const int transposition = staff.part->transpose ? staff.part->transpose->octaveChange : 0;
    return PitchUtil::getLineFromPitchModel(
        clef,
        {.keyStep = MidiUtil::getStepFromMIDIPitch(writtenPitch - 12 * octave), .octave = octave - 1 - transposition});
}

} // namespace

std::optional<EvaluationCoord> PerformancePlugin::getEvaluationCoordFromMillis(int midiPitch,
                                                                               double adjustedMillis) const
{
    const std::optional<ChordMillisBounds> bounds = _playPlugin.getChordMillisBounds(adjustedMillis);
    if (!bounds)
        return std::nullopt;
    // The previous slice's chords go first, so its key signature is used and its staff wins when
    // both slices have the clef.
    std::vector<ChordModel*> chords = bounds->previousChordSlice->chords;
    if (bounds->nextChordSlice)
        std::ranges::copy(bounds->nextChordSlice->chords, std::back_inserter(chords));

    const LayoutPitch written = MidiUtil::getLayoutPitch(midiPitch, *chords.front()->keySig);
    const auto sign = getPreferredClefSign(written.adjustedMidiVal, chords);
    const auto neighbour =
        std::ranges::find_if(chords, [&](const ChordModel* chord) { return chord->clef->sign == sign; });
    // Happens, for example, when the bass is preferred but no chord around has an F clef.
    if (neighbour == chords.end())
        return std::nullopt;
    StaffModel* staff = (*neighbour)->staff;
    return EvaluationCoord{_playPlugin.getSystemViewPointForMillis(adjustedMillis, bounds), written,
                           getHitNoteLine(written.adjustedMidiVal, sign, *staff), staff};
}

std::optional<ClefSymbolType> PerformancePlugin::getPreferredClefSign(int writtenPitch,
                                                                      const std::vector<ChordModel*>& chords) const
{
    using enum ClefSymbolType;
    constexpr int HIGHEST_UNDECIDED_BASS_PITCH = 53;

    HandRange treble{Infinity};
    HandRange bass{-Infinity};
    for (const ChordModel* chord : chords) {
        const std::optional<ClefSymbolType> sign = chord->clef->sign;
        // A chord that holds the pitch settles the matter at once, whatever its clef.
        if (PluginHelper::isMidiPitchPresentInChord(*chord, writtenPitch))
            return sign;
        if (sign != G && sign != F)
            continue;

        HandRange& hand = sign == G ? treble : bass;
        const NoteDirectionCursor notes = locator().getStateByChord(*chord).directionCursor();
        // The inner note is the treble's lowest or the bass's highest.
        if (const NoteModel* inner = sign == G ? notes.bottomNote() : notes.topNote()) {
            hand.duration += inner->duration;
            if (const std::optional<double> pitch = MidiUtil::getMIDIPitchValue(*inner))
                hand.innerPitch = sign == G ? std::min(hand.innerPitch, *pitch) : std::max(hand.innerPitch, *pitch);
        } else if (chord->notes.front()->isRest) {
            // A resting hand counts as present, yet its inner pitch stays infinitely far away.
            hand.duration += chord->notes.front()->duration;
        }
    }

    // With neither hand present the answer is the F clef.
    if (treble.duration == 0 || bass.duration == 0)
        return treble.duration == 0 ? F : G;
    const double aboveBass = writtenPitch - bass.innerPitch;
    const double belowTreble = treble.innerPitch - writtenPitch;
    if (aboveBass <= 0)
        return F;
    // Between 48 and 58 the pitch 53 is 5 from both and goes to the bass; between 48 and 60 the
    // pitch 54 goes to the treble. Two resting hands also tie, both being infinitely far.
    if (belowTreble == aboveBass)
        return writtenPitch <= HIGHEST_UNDECIDED_BASS_PITCH ? F : G;
    return belowTreble < aboveBass ? G : F;
}

} // namespace velmora::notation
