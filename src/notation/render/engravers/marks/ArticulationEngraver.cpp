/*
 * Places the marks of each chord in a slice: those above, those below, then the fermata. No list
 * of taken places is kept here. `stack` asks the helper for the next clear y, which comes from the
 * chord's bounds, and the stacking relies on `addToChord` making each new symbol count in those
 * bounds. Every symbol must therefore be added before the next one is placed. A staccato dot may
 * instead go into a free space of the staff.
 */
#include "notation/render/engravers/marks/ArticulationEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

// A function template, so that each test can stand in the table below as a plain function pointer.
template <typename Kind>
bool is(const Articulation& mark)
{
    return std::holds_alternative<Kind>(mark);
}

/// The one picture of two neighbouring marks. It goes by their order alone, not by the side they are on.
std::optional<GlyphType::Name> getPairedGlyph(const Articulation& outer, const Articulation& inner)
{
    using Test = bool (*)(const Articulation&);
    // Order matters: an accent outside a staccato and a staccato outside an accent are two entries
    // with different pictures. A combination that is not listed, such as tenuto with strong
    // accent, gives nothing, and the marks are then drawn one by one.
    static constexpr struct {
        Test outer;
        Test inner;
        GlyphType::Name glyph;
    } PAIRS[] = {
        {is<AccentModel>, is<StaccatoModel>, GlyphType::ACCENT_STACCATO_ABOVE},
        {is<AccentModel>, is<TenutoModel>, GlyphType::ACCENT_TENUTO_ABOVE},
        {is<StaccatoModel>, is<AccentModel>, GlyphType::ACCENT_STACCATO_BELOW},
        {is<StaccatoModel>, is<TenutoModel>, GlyphType::TENUTO_STACCATO_BELOW},
        {is<StaccatoModel>, is<StrongAccentModel>, GlyphType::MARCATO_STACCATO_BELOW},
        {is<TenutoModel>, is<AccentModel>, GlyphType::ACCENT_TENUTO_BELOW},
        {is<TenutoModel>, is<StaccatoModel>, GlyphType::TENUTO_STACCATO_ABOVE},
        {is<StrongAccentModel>, is<StaccatoModel>, GlyphType::MARCATO_STACCATO_ABOVE},
    };
    for (const auto& pair : PAIRS)
        if (pair.outer(outer) && pair.inner(inner))
            return pair.glyph;
    return std::nullopt;
}

/// For the marks that are simply centred on the notehead.
std::optional<GlyphType::Name> getSingleGlyph(const Articulation& mark, bool above)
{
    if (is<AccentModel>(mark))
        return GlyphType::ACCENT;
    if (is<TenutoModel>(mark))
        return GlyphType::TENUTO;
    if (is<DetachedLegatoModel>(mark))
        return above ? GlyphType::TENUTO_STACCATO_ABOVE : GlyphType::TENUTO_STACCATO_BELOW;
    if (is<StrongAccentModel>(mark))
        return above ? GlyphType::MARCATO_ABOVE : GlyphType::MARCATO_BELOW;
    // Staccato and staccatissimo are handled by `drawSingle` before it asks here. For any other
    // kind the empty result means that nothing is drawn.
    return std::nullopt;
}

} // namespace

void ArticulationEngraver::render()
{
    for (const ChordModel* chord : _slice.chords) {
        drawSide(*chord, true);
        drawSide(*chord, false);
        // The fermata comes last because its clear y has to lie beyond the articulations.
        if (chord->marksOrNone().fermata)
            drawFermata(*chord);
    }
}

void ArticulationEngraver::drawSide(const ChordModel& chord, bool above)
{
    // Marks are listed top to bottom, and drawn from the chord outward.
    std::vector<const Articulation*> marks;
    for (const Articulation& mark : chord.marksOrNone().articulations)
        if (isAbove(mark) == above)
            marks.push_back(&mark);
    // Above the chord the last mark listed is the nearest. Accent, staccato becomes staccato,
    // accent, so the dot is placed first. Below, the listed order already runs outward.
    if (above)
        std::ranges::reverse(marks);

    for (std::size_t i = 0; i < marks.size(); ++i) {
        // `marks[i + 1]` is the outer of the two, being drawn later. Pairs form from the chord
        // outward, so of three marks the first two are tried together before the second is tried
        // with the third.
        if (const auto pair = i + 1 < marks.size() ? getPairedGlyph(*marks[i + 1], *marks[i]) : std::nullopt) {
            stack(chord, _glyphLib.getGlyph(*pair), _helper.getXAnchorNotePreferred(chord), above);
            // The pair's picture already shows the next mark, so the loop skips it.
            ++i;
        } else {
            drawSingle(chord, *marks[i], above);
        }
    }
}

void ArticulationEngraver::drawSingle(const ChordModel& chord, const Articulation& mark, bool above)
{
    if (is<StaccatoModel>(mark)) {
        if (const auto space = spaceForStaccato(chord, above)) {
            const auto dot = _glyphLib.getGlyph(GlyphType::AUGMENTATION_DOT);
            dot->setPosition({narrowMarkX(chord, above), lineY(*chord.staff, *space)});
            // Marks the space as used in the staff usage, which the stacked marks outside the
            // staff do not do.
            _sliceState.getStaffUsage(*chord.staff).setLineUsed(*space);
            addToChord(chord, dot);
            record(SymbolKind::ARTICULATION, _slice.measureSlice, chord.staff, *dot);
        } else {
            // Reached when no space within reach is clear, or when the chord has no bounds to
            // judge by.
            stack(chord, standing(GlyphType::AUGMENTATION_DOT), narrowMarkX(chord, above), above);
        }
    } else if (is<StaccatissimoModel>(mark)) {
        // Only the glyph for above goes through `standing`, because its origin is not yet at the
        // bottom edge that `stack` expects.
        stack(chord,
              above ? standing(GlyphType::STACCATISSIMO_2ABOVE) : _glyphLib.getGlyph(GlyphType::STACCATISSIMO_2BELOW),
              narrowMarkX(chord, above), above);
    } else if (const auto name = getSingleGlyph(mark, above)) {
        stack(chord, _glyphLib.getGlyph(*name), _helper.getXAnchorNotePreferred(chord), above);
    }
}

void ArticulationEngraver::drawFermata(const ChordModel& chord)
{
    // A fermata goes below only when its direction is DOWN.
    const bool above = chord.marksOrNone().fermata->direction != DirectionType::DOWN;
    const auto glyph = _glyphLib.getGlyph(above ? GlyphType::FERMATA_ABOVE : GlyphType::FERMATA_BELOW);
    glyph->setPosition({_helper.getXAnchorNotePreferred(chord), _helper.getClearY(chord, above)});
    addToChord(chord, glyph);
    record(SymbolKind::ARTICULATION, _slice.measureSlice, chord.staff, *glyph);
}

void ArticulationEngraver::stack(const ChordModel& chord, const std::shared_ptr<DisplayNode>& symbol, double x,
                                 bool above)
{
    // The origin is the bottom edge, so above the chord the symbol sits directly on the clear y.
    // Below, its height is added to bring the top edge there: a clear y of 50 and a height of 6
    // give 56.
    symbol->setPosition({x, _helper.getClearY(chord, above) + (above ? 0 : symbol->height())});
    addToChord(chord, symbol);
    record(SymbolKind::ARTICULATION, _slice.measureSlice, chord.staff, *symbol);
}

std::shared_ptr<DisplayNode> ArticulationEngraver::standing(GlyphType::Name name) const
{
    // `stack` overwrites the position of the symbol it gets, so the shift has to live in a child.
    // A glyph 4 high is raised by 2, which puts its lower edge on the holder's origin.
    auto holder = makeNode<DisplayNode>();
    Glyph& glyph = holder->addChild(_glyphLib.getGlyph(name));
    glyph.setY(-glyph.height() / 2);
    return holder;
}

double ArticulationEngraver::narrowMarkX(const ChordModel& chord, bool above) const
{
    const std::optional<StemMetrics>& stem = stateOf(chord).metrics.stemMetrics;
    // Without a stem, or on the side away from it, the mark is centred like the wide ones.
    return chord.stem && stem && stem->up == above ? stem->x : _helper.getXAnchorNotePreferred(chord);
}

std::optional<double> ArticulationEngraver::spaceForStaccato(const ChordModel& chord, bool above) const
{
    const std::optional<QRectF>& bounds = stateOf(chord).metrics.bounds;
    if (!bounds)
        return std::nullopt;

    const StaffModel& staff = *chord.staff;
    // The search follows a note out of the staff, along its leger lines.
    const double noteLine = chord.notes.front()->line();
    std::optional<double> space;
    if (above)
        for (int line = staff.numLines - 1; line >= std::min(1.0, noteLine) && lineY(staff, line) <= bounds->top();
             --line)
            space = line + 0.5;
    else
        for (int line = 1; line <= std::max<double>(staff.numLines, noteLine) && lineY(staff, line) >= bounds->bottom();
             ++line)
            space = line - 0.5;
    return space;
}

} // namespace velmora::notation
