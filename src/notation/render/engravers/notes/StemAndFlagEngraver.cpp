/*
 * Gives each unbeamed chord of a slice its stem and flags. The natural stem is computed first,
 * then lengthened to make room for the flags, and only then drawn, so that it reaches the
 * outermost flag. The final metrics are stored on the chord's state, for grace chords as well.
 */
#include "notation/render/engravers/notes/StemAndFlagEngraver.h"

#include "notation/render/engravers/notes/StemEngraverHelper.h"

namespace velmora::notation {

namespace {

// The place in the list gives the count: an eighth is first and has 1 flag, a 128th is fifth and
// has 5.
int getNumFlags(const NoteModel& note)
{
    static constexpr std::array FLAGGED{NoteType::EIGHTH, NoteType::_16TH, NoteType::_32ND, NoteType::_64TH,
                                        NoteType::_128TH};
    const auto found = std::find(FLAGGED.begin(), FLAGGED.end(), note.type);
    return found == FLAGGED.end() ? 0 : static_cast<int>(found - FLAGGED.begin()) + 1;
}

} // namespace

void StemAndFlagEngraver::render()
{
    const StemEngraverHelper stemHelper(*this);
    for (const ChordModel* chord : _slice.chords) {
        // The farthest note needs a view, because the stem takes its x and its lower end from that
        // notehead.
        if (!chord->stem || chord->beamGroup || !viewOf(stateOf(*chord).proximityCursor().farthestFromFlags()))
            continue;
        StemMetrics stem = stemHelper.getNaturalStemMetrics(*chord);
        // The picture of a grace note has its own stem and flag.
        if (const NoteModel& first = *chord->notes.front(); !first.isGrace) {
            addFlags(*chord, getNumFlags(first), stem);
            stemHelper.drawStem(_sliceView, *chord, stem);
        }
        stateOf(*chord).metrics.setStem(stem);
    }
}

void StemAndFlagEngraver::addFlags(const ChordModel& chord, int count, StemMetrics& stem)
{
    if (count == 0)
        return;
    // Three flags add one spacing and five add three. This comes before the flags are placed,
    // since they are positioned from the new tip.
    stem.extendInFlagDirection(std::max(count - 2, 0) * flagSpacing());

    const auto flags = makeFlags(count);
    // The glyphs are made for stems that point up, so they are mirrored for the others.
    if (!stem.up)
        flags->setScale(flags->scaleX(), -flags->scaleY());
    placeFromLeft(*flags, stem.x, stem.flagTipY + (stem.up ? flagSpacing() : -flagSpacing()));
    record(SymbolKind::FLAG, _slice.measureSlice, chord.staff, _sliceView.addChild(flags));
}

// `count` must be at least 1. From three on, a double flag sits nearest the note with single ones
// beyond it: for four, the singles are at 0 and 1 spacings and the double at 2.
std::shared_ptr<DisplayNode> StemAndFlagEngraver::makeFlags(int count) const
{
    if (count <= 2)
        return _glyphLib.getGlyph(count == 1 ? GlyphType::FLAG_8TH_LONG_UP : GlyphType::FLAG_16TH_MEDIUM_UP);

    auto stack = makeNode<DisplayNode>();
    stack->addChild(_glyphLib.getGlyph(GlyphType::FLAG_16TH_LONG_UP)).setY((count - 2) * flagSpacing());
    for (int i = 0; i < count - 2; ++i)
        stack->addChild(_glyphLib.getGlyph(GlyphType::FLAG_8TH_SHORT_UP)).setY(i * flagSpacing());
    return stack;
}

} // namespace velmora::notation
