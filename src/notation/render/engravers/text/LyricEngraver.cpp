#include "notation/render/engravers/text/LyricEngraver.h"

#include <utility>

namespace velmora::notation {

namespace {

/// In staff spaces.
constexpr double OUTSIDE_SYSTEM_MARGIN = 2;
constexpr double VERSE_GAP = 0.2;
constexpr double CENTER_JUSTIFY_ADJUST = 0.6;

/// In pixels.
constexpr double VERSE_OFFSET = 4;
constexpr double EXTENSION_START = 4;
constexpr double EXTENSION_RESUME = 8;
constexpr double EXTENSION_RUN_ON = 15;
constexpr double HYPHEN_ROOM = 2;

double rightEnd(const TextLine& text)
{
    return text.x() + text.textWidth();
}

} // namespace

void LyricEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices)
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (const ChordModel* chord : slice->chords)
                for (const bool above : {true, false})
                    renderVerticalLyricGroup(*chord, above);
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
        if ((lyric->placement == PlacementType::ABOVE) != above)
            continue;
        lyric->textLine = &_systemView.addChild(
            _glyphLib.getTextLineByModels(QString::fromStdString(lyric->text), *lyric->font, lyric->color));
        record(SymbolKind::LYRIC, chord.chordSlice->measureSlice, chord.staff, *lyric->textLine);
        lineHeight = std::max(lineHeight, lyric->textLine->textHeight());
        verses.push_back(lyric);
        if (lyric->word && !std::exchange(_knownWords.obtain(*lyric->word), true))
            _words.push_back(lyric->word);
    }
    if (verses.empty())
        return;

    const double gap = VERSE_GAP * _space;
    double y = getGroupYCursor(*chord.staff, above, static_cast<double>(verses.size()) * (lineHeight + gap) - gap);
    for (const LyricModel* lyric : verses) {
        const PositionModel& given = lyric->position;
        lyric->textLine->setPosition(
            {givenOr(given.defaultX, getLyricX(*lyric)) + givenOr(given.relativeX, 0),
             givenOr(topLineY(*chord.staff) + given.defaultY, y) + givenOr(given.relativeY, 0)});
        y += lineHeight + gap;
    }
}

double LyricEngraver::getGroupYCursor(const StaffModel& staff, bool above, double groupHeight) const
{
    const auto [top, bottom] = _systemState.getStaffMetrics(staff);
    if (const StaffModel* neighbour = staffBeside(staff, above)) {
        const StaffMetrics other = _systemState.getStaffMetrics(*neighbour);
        return (above ? other.bottom + top : bottom + other.top) / 2 + VERSE_OFFSET;
    }
    const double margin = OUTSIDE_SYSTEM_MARGIN * _space;
    return above ? top - margin - groupHeight : bottom + margin + VERSE_OFFSET;
}

double LyricEngraver::getLyricX(const LyricModel& lyric) const
{
    const double anchor = _locator.getStateByChordSlice(*lyric.chord->chordSlice).getXRelativeToSystem();
    const double width = lyric.textLine->textWidth();
    if (lyric.justify == HAlignType::LEFT)
        return anchor;
    if (lyric.justify == HAlignType::RIGHT)
        return anchor - width;
    return anchor - width / 2 + (lyric.justify == HAlignType::CENTER ? CENTER_JUSTIFY_ADJUST * _space : 0);
}

void LyricEngraver::drawExtensionLine(const LyricModel& lyric)
{
    const StaffModel& staff = *lyric.chord->staff;
    const ChordModel* last = lyric.extendTo ? lyric.extendTo->chord->getPreviousPlayableChordByStaff(staff)
                                            : _score.getLastPlayableChordByStaff(staff);
    if (!lyric.textLine || !last || last->chordSlice->measureSlice->system->index < _system.index)
        return;

    const double left =
        textHere(lyric) ? rightEnd(*lyric.textLine) + EXTENSION_START : contentLeft() + EXTENSION_RESUME;
    const double right = isInSystem(*last) ? _locator.getStateByChordSlice(*last->chordSlice).getXRelativeToSystem() +
                                                 _locator.findViewByChordSlice(*last->chordSlice)->width()
                                           : stateOf(*_system.measureSlices.back()).getRight(true) - EXTENSION_RUN_ON;
    // A syllable that already reaches its last note would have the line run backward through it.
    if (right > left)
        withPen(_systemView, {}).drawLine({left, lyric.textLine->y()}, {right, lyric.textLine->y()});
}

void LyricEngraver::hyphenate(const LyricWordModel& word)
{
    for (std::size_t i = 0; i + 1 < word.syllables.size(); ++i) {
        const LyricModel& syllable = *word.syllables[i];
        const TextLine* text = textHere(syllable);
        if (!text)
            continue;
        const TextLine* next = textHere(*word.syllables[i + 1]);
        const double room = (next ? next->x() : _systemState.curX) - rightEnd(*text);
        const auto hyphen = _glyphLib.getTextLineByModels("-", *syllable.font, syllable.color);
        if (room > hyphen->textWidth() + HYPHEN_ROOM) {
            hyphen->setPosition({rightEnd(*text) + (room - hyphen->textWidth()) / 2, text->y()});
            record(SymbolKind::LYRIC, nullptr, syllable.chord->staff, _systemView.addChild(hyphen));
        }
    }
}

const TextLine* LyricEngraver::textHere(const LyricModel& lyric) const
{
    return isInSystem(*lyric.chord) ? lyric.textLine : nullptr;
}

} // namespace velmora::notation
