/*
 * Draws printed rests in two passes that share one leger line test. The slice pass takes a rest
 * that is alone in its chord and shorter than a whole, and sets it at the slice's anchor. The
 * system pass takes the whole rest that opens a staff's measure, and reads the measure's left and
 * right edges, so these must be known before it runs.
 */
#include "notation/render/engravers/notes/RestEngravers.h"

#include "notation/model/EngravoError.h"

namespace velmora::notation {

namespace {

constexpr double LEGER_EXTENSION = 1;

} // namespace

// `symbol` must already be in position and `target` must share the coordinates of its parent,
// because the line is measured from the symbol's bounds there.
bool RestEngraverHelper::drawLegerLine(DisplayNode& target, double thickness, const NoteModel& rest,
                                       const DisplayNode& symbol)
{
    const QRectF bounds = symbol.boundsInParent();
    const bool hangs = rest.type == NoteType::WHOLE;
    const double hangsFrom = rest.line() + 1;
    const bool isOutside = hangs ? hangsFrom < 1 || hangsFrom > rest.chord->staff->numLines : rest.legerCount() > 0;
    if (!isHalfOrWhole(rest) || !isOutside)
        return false;
    const double y = hangs ? bounds.top() : symbol.y();
    withPen(target, buttPen(thickness))
        .drawLine({bounds.left() - LEGER_EXTENSION, y}, {bounds.right() + LEGER_EXTENSION, y});
    return true;
}

void PartialMeasureRestEngraver::render()
{
    for (const ChordModel* chord : _slice.chords) {
        NoteModel& note = *chord->notes.front();
        if (chord->notes.size() == 1 && note.isPrintedRest() && note.type != NoteType::WHOLE &&
            note.type != NoteType::BREVE)
            drawRest(note);
    }
}

void PartialMeasureRestEngraver::drawRest(NoteModel& rest)
{
    const StaffModel& staff = *rest.chord->staff;
    const auto view = makeNode<NoteView>(rest);
    view->addChild(_glyphLib.getGlyphForRestType(rest.type));
    placeFromLeft(*view, _sliceState.xAnchor, lineY(staff, rest.line()));
    if (RestEngraverHelper::drawLegerLine(_sliceView, _appearance.legerLineThickness, rest, *view))
        recordFigure(SymbolKind::LEGER, _slice.measureSlice, &staff, _sliceView);

    _locator.setViewByNote(view, rest);
    _sliceState.getStaffUsage(staff).setLineUsed(rest.line());
    // The cursor may only move right here. With the anchor at 20 and a width of 9, a cursor
    // already at 34 stays, since 29 would pull the other staves back.
    if (const double right = _sliceState.xAnchor + view->width(); right > _sliceState.xCursor.max())
        _sliceState.xCursor.setXForAllStaves(right);
    addToChord(*rest.chord, view);
    record(SymbolKind::REST, _slice.measureSlice, &staff, *view);
}

void FullMeasureRestEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        for (const StaffModel* staff : _score.staves()) {
            const ChordModel* chord = measure->getFirstChordByStaff(*staff);
            // A staff may have no chord in this measure, and then there is nothing to centre.
            if (!chord || !chord->notes.front()->isPrintedRest())
                continue;
            const NoteModel& rest = *chord->notes.front();
            if (rest.type == NoteType::BREVE)
                throw EngravoRenderError("Breve rests not supported.");
            if (rest.type == NoteType::WHOLE)
                drawRest(rest, stateOf(*measure));
        }
    }
}

void FullMeasureRestEngraver::drawRest(const NoteModel& rest, const MeasureSliceState& measure)
{
    const auto glyph = _glyphLib.getGlyphForRestType(rest.type);
    // Midway between the edges: 100 and 220 give 160. The position must be set before the leger
    // line is asked for.
    glyph->setPosition({(measure.getLeft(true) + measure.getRight(true)) / 2, lineY(*rest.chord->staff, rest.line())});
    const MeasureSliceModel* model = rest.chord->chordSlice->measureSlice;
    record(SymbolKind::REST, model, rest.chord->staff, _systemView.addChild(glyph));
    if (RestEngraverHelper::drawLegerLine(_systemView, _appearance.legerLineThickness, rest, *glyph))
        recordFigure(SymbolKind::LEGER, model, rest.chord->staff, _systemView);
}

} // namespace velmora::notation
