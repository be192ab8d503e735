/*
 * Sets the lyrics of one system and draws the extension lines and hyphens that go with them. The
 * first pass goes through the chords from left to right, stacks the verses of each above and below
 * its staff, and pushes a syllable right where it would run into the one before. That pass also
 * collects the words and the lines at given heights, which the later passes use. Extension lines
 * and hyphens come last because they take their ends and heights from the finished syllables.
 */
#include "notation/render/engravers/text/LyricEngraver.h"

#include "notation/render/engravers/text/LyricSpacing.h"
#include "notation/render/layout/LyricRoom.h"
#include "platform/display/Geometry.h"

#include <unordered_map>
#include <utility>

namespace velmora::notation {

namespace {

using namespace LyricSpacing;

/// In staff spaces.
constexpr double OUTSIDE_SYSTEM_MARGIN = 2;

/// In pixels.
constexpr double VERSE_OFFSET = 4;
// The gap between a syllable and the line that starts after it.
constexpr double EXTENSION_START = 4;
// How far past the left edge of the content a line starts when its syllable stands in another
// system.
constexpr double EXTENSION_RESUME = 8;
// How far short of the last measure's right edge a line stops when it goes on into a later system.
constexpr double EXTENSION_RUN_ON = 15;

double rightEnd(const TextLine& text)
{
    return text.x() + text.textWidth();
}

/// The line the text is set on, rather than its ink, so that syllables of a verse line up.
QRectF lineBox(const TextLine& text)
{
    return {text.x(), text.y() - text.ascent(), text.textWidth(), text.textHeight()};
}

} // namespace

void LyricEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices)
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (const ChordModel* chord : slice->chords)
                for (const bool above : {true, false})
                    renderVerticalLyricGroup(*chord, above);
    // Has to wait until the syllables of the whole system are placed, since a line moves as one,
    // and has to come before the extension lines and hyphens, which copy the baseline of their
    // syllable.
    keepGivenLinesClearOfNotes();
    for (const LyricModel* lyric : _system.lyricExtensions)
        drawExtensionLine(*lyric);
    for (const LyricWordModel* word : _words)
        hyphenate(*word);
}

void LyricEngraver::renderVerticalLyricGroup(const ChordModel& chord, bool above)
{
    std::vector<const LyricModel*> verses;
    double lineHeight = 0;
    for (LyricModel* lyric : chord.lyrics) {
        // A lyric with any placement other than above counts as below, so the two calls for a
        // chord draw each of its lyrics once.
        if ((lyric->placement == PlacementType::ABOVE) != above)
            continue;
        // The system view keeps the node; the lyric holds a pointer to it, through which the later
        // passes find the syllable.
        lyric->textLine = &_systemView.addChild(
            _glyphLib.getTextLineByModels(QString::fromStdString(lyric->text), *lyric->font, lyric->color));
        record(SymbolKind::LYRIC, chord.chordSlice->measureSlice, chord.staff, *lyric->textLine);
        // The tallest syllable sets the line height for the group, so a verse in a larger font
        // does not run into the next.
        lineHeight = std::max(lineHeight, lyric->textLine->textHeight());
        verses.push_back(lyric);
        // The exchange marks the word as known and returns the earlier mark, so a word is listed
        // at its first syllable here and hyphenated once.
        if (lyric->word && !std::exchange(_knownWords.obtain(*lyric->word), true))
            _words.push_back(lyric->word);
    }
    if (verses.empty())
        return;

    // The heights the score gives were chosen for the staff distances of the program that wrote it. Where the verses
    // do not fit between the staves here as given, they are stacked as if it gave none, which the staves make room for.
    if (!placeVerses(verses, lineHeight, true))
        placeVerses(verses, lineHeight, false);
    else
        rememberGiven(verses);
    // Comes after the placing, which sets x afresh and would undo the push.
    for (std::size_t verse = 0; verse < verses.size(); ++verse)
        keepClearOfSyllableBefore(*verses[verse], verse);
}

void LyricEngraver::keepClearOfSyllableBefore(const LyricModel& lyric, std::size_t verse)
{
    const bool above = lyric.placement == PlacementType::ABOVE;
    // A lyric without a number takes its place in the group, so the first is verse "1" and joins
    // the syllables that carry that number.
    const std::string name = lyric.id.value_or(std::to_string(verse + 1));
    const auto end = std::ranges::find_if(_verseEnds, [&](const VerseEnd& end) {
        return end.staff == lyric.chord->staff && end.above == above && end.verse == name;
    });
    if (end == _verseEnds.end()) {
        _verseEnds.push_back({lyric.chord->staff, above, name, &lyric});
        return;
    }
    const LyricModel& previous = *end->last;
    const double gap = gapAfterSyllable(previous, _space);
    // Moves to the right only. If the syllable before ends at 120 with a gap of 5 and this one
    // starts at 118, the overlap is 7 and it moves to 125.
    if (const double overlap = rightEnd(*previous.textLine) + gap - lyric.textLine->x(); overlap > 0)
        lyric.textLine->setX(lyric.textLine->x() + overlap);
    // Stored whether or not the syllable moved, so the next one is measured from where this one
    // really ends and a push can carry on along the verse.
    end->last = &lyric;
}

bool LyricEngraver::placeVerses(const std::vector<const LyricModel*>& verses, double lineHeight, bool asGiven)
{
    const StaffModel& staff = *verses.front()->chord->staff;
    const bool above = verses.front()->placement == PlacementType::ABOVE;
    const double gap = VERSE_GAP * _space;
    // The height counts one gap fewer than there are verses: two lines of 20 with a gap of 2 make
    // 42.
    double y = getGroupYCursor(staff, above, static_cast<double>(verses.size()) * (lineHeight + gap) - gap);
    QRectF group;
    for (const LyricModel* lyric : verses) {
        const PositionModel& given = lyric->position;
        // A default-y counts from the top line of the staff, as the reader turned it downward.
        const double givenY = givenOr(topLineY(staff) + given.defaultY, y) + givenOr(given.relativeY, 0);
        // The second attempt drops the given heights but keeps the sideways offset.
        lyric->textLine->setPosition({getLyricX(*lyric) + givenOr(given.relativeX, 0), asGiven ? givenY : y});
        group = unite(group, lineBox(*lyric->textLine));
        // Moves on even past a verse with a height of its own, so a verse without one still gets
        // the slot of its place in the stack.
        y += lineHeight + gap;
    }
    // The verses keep their order and spacing, and move together off the staves.
    const double clearance = TEXT_STAFF_CLEARANCE * _space;
    const double shift = shiftClearOfStaves(group, staff, clearance);
    for (const LyricModel* lyric : verses)
        lyric->textLine->setY(lyric->textLine->y() + shift);
    // False tells the caller that even the shifted group touches a staff. The verses have been
    // moved all the same, and a second call places them anew.
    return isClearOfStaves(group.translated(0, shift), clearance);
}

void LyricEngraver::rememberGiven(const std::vector<const LyricModel*>& verses)
{
    for (const LyricModel* lyric : verses) {
        // An absent value is NaN. A verse with neither height stands on the stacked line, which is
        // not to be shifted here.
        if (std::isnan(lyric->position.defaultY) && std::isnan(lyric->position.relativeY))
            continue;
        const bool above = lyric->placement == PlacementType::ABOVE;
        const StaffModel* staff = lyric->chord->staff;
        auto line = std::ranges::find_if(
            _givenLines, [&](const GivenLine& line) { return line.staff == staff && line.above == above; });
        if (line == _givenLines.end())
            line = _givenLines.insert(line, {staff, above, {}});
        // The entry is shared by all verses on this side of the staff, so they later move by the
        // same amount and keep their distances.
        line->syllables.push_back(lyric);
    }
}

void LyricEngraver::keepGivenLinesClearOfNotes()
{
    const double gap = TEXT_STAFF_CLEARANCE * _space;
    std::unordered_map<const MeasureSliceModel*, std::vector<QRectF>> inkByMeasure;
    for (const GivenLine& line : _givenLines) {
        // Each step moves the line away from its staff, so the syllables already looked at stay clear of their notes.
        double shift = 0;
        QRectF reach;
        for (const LyricModel* lyric : line.syllables) {
            const MeasureSliceModel* measure = lyric->chord->chordSlice->measureSlice;
            // The ink of a measure is gathered once, since the lines of several staves and many
            // syllables pass the same measure.
            auto [ink, isNew] = inkByMeasure.try_emplace(measure);
            if (isNew)
                ink->second = inkOf(*measure);
            const QRectF box = lineBox(*lyric->textLine);
            // Each syllable is tested where the line has got to so far and adds just what is still
            // lacking: if the first needs 4 and the second 6, the second adds 2.
            shift += shiftAwayFromInk(box.translated(0, shift), ink->second, line.above, gap);
            reach = unite(reach, box);
        }
        // Not onto a staff: there the line stays where the score has it.
        if (shift == 0 || !isClearOfStaves(reach.translated(0, shift), gap))
            continue;
        for (const LyricModel* lyric : line.syllables)
            lyric->textLine->setY(lyric->textLine->y() + shift);
    }
}

double LyricEngraver::getGroupYCursor(const StaffModel& staff, bool above, double groupHeight) const
{
    const auto [top, bottom] = _systemState.getStaffMetrics(staff);
    if (const StaffModel* neighbour = staffBeside(staff, above)) {
        const StaffMetrics other = _systemState.getStaffMetrics(*neighbour);
        // Between two staves the first baseline starts just past the middle, whatever the group's
        // height: edges at 100 and 160 give 130 + 4 = 134. placeVerses then shifts the group if it
        // touches a staff.
        return (above ? other.bottom + top : bottom + other.top) / 2 + VERSE_OFFSET;
    }
    const double margin = OUTSIDE_SYSTEM_MARGIN * _space;
    // Above the top staff the first baseline goes up by the height of the group, so that further
    // verses have room to stack down towards the staff. Below the last staff they grow away from
    // it and the height does not matter.
    return above ? top - margin - groupHeight : bottom + margin + VERSE_OFFSET;
}

double LyricEngraver::getLyricX(const LyricModel& lyric) const
{
    const double width = lyric.textLine->textWidth();
    const double anchor = getLyricXAnchor(lyric);
    // The anchor is the left edge, the right edge or the middle of the text. With an anchor of 100
    // and a width of 40 the text starts at 100, 60 or 80.
    if (lyric.justify == HAlignType::LEFT)
        return anchor;
    if (lyric.justify == HAlignType::RIGHT)
        return anchor - width;
    return anchor - width / 2;
}

double LyricEngraver::getLyricXAnchor(const LyricModel& lyric) const
{
    // The chord must have at least one note, as its first is read without a check.
    const ChordModel& chord = *lyric.chord;
    // A default-x counts from the left edge of the note the syllable is sung on, which this layout keeps.
    if (const NoteView* head = viewOf(chord.notes.front()); head && !std::isnan(lyric.position.defaultX))
        return sliceOrigin(chord).x() + head->boundsInParent().left() + lyric.position.defaultX;
    const double anchor = _locator.getStateByChordSlice(*chord.chordSlice).getXRelativeToSystem();
    return anchor + (lyric.justify == HAlignType::CENTER ? CENTER_JUSTIFY_ADJUST * _space : 0);
}

void LyricEngraver::drawExtensionLine(const LyricModel& lyric)
{
    const StaffModel& staff = *lyric.chord->staff;
    // The line ends at the chord before the one it extends to, or at the last playable chord of
    // the staff in the score when it has no such end. If that chord lies in an earlier system,
    // there is nothing left to draw here.
    const ChordModel* last = lyric.extendTo ? lyric.extendTo->chord->getPreviousPlayableChordByStaff(staff)
                                            : _score.getLastPlayableChordByStaff(staff);
    if (!lyric.textLine || !last || last->chordSlice->measureSlice->system->index < _system.index)
        return;

    const double left =
        textHere(lyric) ? rightEnd(*lyric.textLine) + EXTENSION_START : contentLeft() + EXTENSION_RESUME;
    // The view of the last chord is asked for only when the chord stands in this system; otherwise
    // the line runs on towards the end of the last measure.
    const double right = isInSystem(*last) ? _locator.getStateByChordSlice(*last->chordSlice).getXRelativeToSystem() +
                                                 _locator.findViewByChordSlice(*last->chordSlice)->width()
                                           : stateOf(*_system.measureSlices.back()).getRight(true) - EXTENSION_RUN_ON;
    // A syllable that already reaches its last note would have the line run backward through it.
    if (right > left)
        withPen(_systemView, {}).drawLine({left, lyric.textLine->y()}, {right, lyric.textLine->y()});
}

void LyricEngraver::hyphenate(const LyricWordModel& word)
{
    // Pairs each syllable with the next, so a word of one syllable gets no hyphen.
    for (std::size_t i = 0; i + 1 < word.syllables.size(); ++i) {
        const LyricModel& syllable = *word.syllables[i];
        const TextLine* text = textHere(syllable);
        if (!text)
            continue;
        const TextLine* next = textHere(*word.syllables[i + 1]);
        // Where the next syllable is not in this system, the room runs to the system's current x
        // instead.
        const double room = (next ? next->x() : _systemState.curX) - rightEnd(*text);
        const auto hyphen = _glyphLib.getTextLineByModels("-", *syllable.font, syllable.color);
        if (room > hyphen->textWidth() + HYPHEN_ROOM) {
            // Centres the hyphen in the room: from 100 to 130 with a hyphen 6 wide, it starts at
            // 100 + 12 = 112.
            hyphen->setPosition({rightEnd(*text) + (room - hyphen->textWidth()) / 2, text->y()});
            record(SymbolKind::LYRIC, nullptr, syllable.chord->staff, _systemView.addChild(hyphen));
        }
    }
}

const TextLine* LyricEngraver::textHere(const LyricModel& lyric) const
{
    // The pointer alone is not enough, since it may have been set while another system was drawn.
    return isInSystem(*lyric.chord) ? lyric.textLine : nullptr;
}

} // namespace velmora::notation
