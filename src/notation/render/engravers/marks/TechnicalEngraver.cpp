/*
 * Draws the fingerings of each chord in a slice, those above before those below. For each chord
 * with fingerings, a `FingeringEngraver` is built from the running engraver and does the work.
 * Each text joins the chord before the next is placed, so that the helper's clear y can take it
 * into account. A fingering with a position of its own goes there instead.
 */
#include "notation/render/engravers/marks/TechnicalEngraver.h"

namespace velmora::notation {

namespace {

// NaN stands for a coordinate that was not given. One given coordinate is enough, and an explicit
// 0 counts.
bool isGiven(const PositionModel& position)
{
    return !std::isnan(position.defaultX) || !std::isnan(position.defaultY) || !std::isnan(position.relativeX) ||
           !std::isnan(position.relativeY);
}

} // namespace

void TechnicalEngraver::render()
{
    for (const ChordModel* chord : _slice.chords)
        if (!chord->marksOrNone().technical.fingerings.empty())
            FingeringEngraver(*this).render(*chord);
}

void FingeringEngraver::render(const ChordModel& chord)
{
    const NoteView* reference = viewOf(stateOf(chord).proximityCursor().closestToFlags());
    // Given positions are measured from this head, so without its view the chord gets no
    // fingerings at all.
    if (!reference)
        return;

    const auto& fingerings = chord.marksOrNone().technical.fingerings;
    for (const PlacementType side : {PlacementType::ABOVE, PlacementType::BELOW}) {
        for (auto next = fingerings.rbegin(); next != fingerings.rend(); ++next) {
            const FingeringModel& fingering = **next;
            if (fingering.placement != side || fingering.text.empty())
                continue;
            const auto text =
                _glyphLib.getTextLineByModels(QString::fromStdString(fingering.text), _appearance.fingeringFont);
            text->setPosition(positionOf(*text, fingering, chord, *reference));
            addToChord(chord, text);
            record(SymbolKind::FINGERING, _slice.measureSlice, chord.staff, *text);
            // Tuplets look fingerings up through the locator to see which side they are on, so
            // this has to happen before tuplets are placed.
            _locator.setViewByFingering(text, fingering, chord);
        }
    }
}

QPointF FingeringEngraver::positionOf(const TextLine& text, const FingeringModel& fingering, const ChordModel& chord,
                                      const NoteView& reference) const
{
    // x counts from the left edge of the reference head and y from the top staff line, with 0 for
    // what is missing. A `defaultY` of -20 alone puts the text at the head's left edge, 20 above
    // that line. The clear y is not consulted.
    if (const PositionModel& position = fingering.printStyle.position; isGiven(position))
        return {reference.boundsInParent().left() + givenOr(position.defaultX, 0) + givenOr(position.relativeX, 0),
                topLineY(*chord.staff) + givenOr(position.defaultY, 0) + givenOr(position.relativeY, 0)};

    const bool above = fingering.placement == PlacementType::ABOVE;
    // The text is centred by half its width. Adding the ascent below the chord brings the top of
    // the letters, not their baseline, to the clear y.
    return {_helper.getXAnchorNotePreferred(chord) - text.textWidth() / 2,
            _helper.getClearY(chord, above) + (above ? 0 : text.ascent())};
}

} // namespace velmora::notation
