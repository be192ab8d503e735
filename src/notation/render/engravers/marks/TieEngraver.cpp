/*
 * Draws ties as curves that swell towards the middle. `render` first gathers the ties by the chord
 * they start on, because a tie's side can depend on its siblings. It then chooses a side for each
 * tie that has none and stores it in the model, so later calls find it there. `drawTie` runs the
 * curve between the two noteheads, or to the edge of the system where one of them lies in another
 * system.
 */
#include "notation/render/engravers/marks/TieEngraver.h"

#include "notation/render/engravers/Curves.h"

#include <algorithm>
#include <unordered_map>

namespace velmora::notation {

namespace {

/// In staff spaces.
constexpr double HORIZONTAL_MARGIN = 0.5;
constexpr double MIN_TIE_HEIGHT = 0.5;
constexpr double MAX_TIE_HEIGHT = 2.5;
/// Of the control points, as fractions of the length.
constexpr double TIE_HEIGHT = 0.15;
constexpr double SHOULDER = 0.05;
// In pixels, unlike the margin it is taken from.
constexpr double GRACE_REACH = 4;

const NoteModel& startOf(const TieModel& tie)
{
    return *tie.startPoint.anchorNote;
}

bool hasSeveralNotes(const ChordModel& chord)
{
    return chord.visibleNonRestNotes().size() > 1;
}

/// Otherwise the tie is free to reach across the notehead.
bool tiesKeepBesideHead(const ChordModel& chord)
{
    return hasSeveralNotes(chord) || (chord.stem && hasStemUp(chord));
}

/// `siblings` are all the ties that start on the same chord, top to bottom.
OrientationType chooseOrientation(const TieModel& tie, const std::vector<const TieModel*>& siblings)
{
    using enum OrientationType;
    // The rules go from strong to weak: the voice where several share the place, then the stem for
    // a single note, then the tie's place within the chord.
    const NoteModel& note = startOf(tie);
    const ChordModel& chord = *note.chord;
    if (countVoicesAt(chord) > 1)
        return isLowerVoiceAt(chord) ? UNDER : OVER;

    const OrientationType byStem = OrientationUtil::getOrientationByStemDirection(chord.stemDirection);
    if (!hasSeveralNotes(chord))
        return byStem;

    // Twice the distance from the middle of the list, which keeps it a whole number. Four items
    // give -3, -1, 1, 3 and three give -2, 0, 2, so 0 means the exact middle.
    const auto pastMiddle = [](const auto& list, const auto* item) {
        return 2 * (std::ranges::find(list, item) - list.begin()) - (std::ssize(list) - 1);
    };
    // A lone tie from a chord has no siblings to be compared with, so its note's place among the
    // chord's notes counts.
    if (siblings.size() == 1) {
        const auto place = pastMiddle(chord.visibleNonRestNotes(), &note);
        return place == 0 ? OrientationUtil::getOrientationByCenterStaff(note) : place < 0 ? UNDER : OVER;
    }
    // Siblings run top to bottom, so the upper half curves over and the lower half under. Of three
    // ties, only the middle one follows the stem.
    const auto place = pastMiddle(siblings, &tie);
    return place == 0 ? byStem : place < 0 ? OVER : UNDER;
}

} // namespace

OrientationType OrientationUtil::getOrientationByStemDirection(std::optional<DirectionType> direction)
{
    // A chord without a stem direction counts like one with its stem down.
    return direction == DirectionType::UP ? OrientationType::UNDER : OrientationType::OVER;
}

OrientationType OrientationUtil::getOrientationByCenterStaff(const NoteModel& note)
{
    // A note exactly on the middle line gets its tie over it.
    return note.line() < note.chord->staff->middleLine() ? OrientationType::UNDER : OrientationType::OVER;
}

void TieEngraver::render()
{
    std::unordered_map<const ChordModel*, std::vector<const TieModel*>> tiesByChord;
    for (const TieModel* tie : _system.ties) {
        auto& siblings = tiesByChord[startOf(*tie).chord];
        const auto lineOf = [](const TieModel* other) { return startOf(*other).line(); };
        siblings.insert(std::ranges::upper_bound(siblings, lineOf(tie), std::greater(), lineOf), tie);
    }

    for (TieModel* tie : _system.ties) {
        if (!startOf(*tie).printObject)
            continue;
        // A side that is already set is kept, whether it came with the model or from an earlier
        // call. Choosing again could put the two pieces of a broken tie on different sides.
        if (!tie->orientation)
            tie->orientation = chooseOrientation(*tie, tiesByChord[startOf(*tie).chord]);
        // A tie without an end point still gets its side, but no curve.
        if (tie->endPoint)
            drawTie(*tie);
    }
}

void TieEngraver::drawTie(const TieModel& tie)
{
    const NoteModel& start = startOf(tie);
    const NoteModel& end = *tie.endPoint->anchorNote;
    const bool startsHere = isInSystem(*start.chord);
    const bool endsHere = isInSystem(*end.chord);
    const NoteView* head = viewOf(startsHere ? &start : &end);
    // When both ends are here, `head` is the start's, so the end's view needs a check of its own:
    // `getRightX` dereferences it.
    if (!head || (endsHere && !viewOf(&end)))
        return;

    const double left = startsHere ? getLeftX(start) : contentLeft();
    // A tie that goes on into another system ends at `curX`, so `curX` must already stand at the
    // right end of the music when this runs.
    const double right = endsHere ? getRightX(end, start.isGrace) : _systemState.curX;
    const double length = right - left;
    const double outward = tie.orientation == OrientationType::OVER ? -1 : 1;
    const bool joinsChords = hasSeveralNotes(*start.chord) || hasSeveralNotes(*end.chord);
    // With a chord at either end the curve starts level with the head. Between single notes it
    // starts half a space outward, since it may reach across the heads.
    const double y = head->y() + (joinsChords ? 0 : outward * _space / 2);
    // With a space of 10, a length of 20 gives 3, raised to 5; a length of 100 gives 15; a length
    // of 300 gives 45, cut to 25. This is the height of the control points, and the curve itself
    // reaches three quarters of it.
    const double height = std::min(std::max(TIE_HEIGHT * length, MIN_TIE_HEIGHT * _space), MAX_TIE_HEIGHT * _space);

    const CubicBezier curve{QPointF(left, y), QPointF(left + SHOULDER * length, y + outward * height),
                            QPointF(right - SHOULDER * length, y + outward * height), QPointF(right, y)};
    // The view is shared with other engravers. The count before drawing marks where this tie's
    // figures begin.
    const std::size_t firstFigure = _systemView.graphics().figures().size();
    InflatedBezier::render(withFill(_systemView, qtColor(tie.color)), curve,
                           Sine(_appearance.tieMiddleLineThickness / 2));
    const NoteModel& anchor = startsHere ? start : end;
    recordFigures(SymbolKind::TIE, anchor.chord->chordSlice->measureSlice, anchor.chord->staff, _systemView,
                  firstFigure);
}

double TieEngraver::getLeftX(const NoteModel& start) const
{
    const QRectF head = viewOf(&start)->boundsInParent();
    const auto& dots = _locator.getStateByNote(start).augmentationDots;
    // A tie that is free to cross the head starts from its left edge. One that keeps beside it
    // starts behind the head, or behind the last augmentation dot if there are any.
    const double edge = !tiesKeepBesideHead(*start.chord) ? head.left()
                        : dots.empty()                    ? head.right()
                                                          : dots.back()->boundsInParent().right();
    return sliceOrigin(*start.chord).x() + edge + margin(start.isGrace);
}

double TieEngraver::getRightX(const NoteModel& end, bool fromGrace) const
{
    const QRectF head = viewOf(&end)->boundsInParent();
    // The mirror of `getLeftX`, but without dots, which stand on the far side of this head.
    return sliceOrigin(*end.chord).x() + (tiesKeepBesideHead(*end.chord) ? head.left() : head.right()) -
           margin(fromGrace);
}

double TieEngraver::margin(bool fromGrace) const
{
    // A smaller margin lengthens the curve at both ends. With a space of 10 it is 5, or 1 from a
    // grace note, whose slur would otherwise be very short.
    return HORIZONTAL_MARGIN * _space - (fromGrace ? GRACE_REACH : 0);
}

} // namespace velmora::notation
