/*
 * Handles the text directions of one system: most are drawn by their staff, but some go into the
 * score's own text as its description. Drawn words get a first position from their division and
 * staff, are centred between two staves of a part where no height is given, and are then moved
 * clear of what is in the way. The final box is stored in the state of the measure. Description
 * texts are gathered over the whole system first, because they are sorted by height before they
 * are added.
 */
#include "notation/render/engravers/text/WordsEngraver.h"

#include "platform/display/Markup.h"

#include <algorithm>

namespace velmora::notation {

namespace {

/// In staff spaces.
constexpr double WORDS_SYSTEM_PADDING = 1;
// Subtracted from x as it stands, not multiplied by the staff space.
constexpr double LEFT_SHIFT = 2;
constexpr double DEFAULT_FONT_SIZE = 14;

} // namespace

void WordsEngraver::render()
{
    std::vector<const WordsModel*> description;
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        for (const BoundlessDirection& direction : measure->boundlessDirections) {
            const auto* words = std::get_if<WordsModel>(&direction);
            if (!words)
                continue;
            FontModel& font = *words->textFormat.printStyle.font;
            // Writes the size back into the font model, so the drawing below, and anything else
            // that uses this font, sees a size that is filled in.
            font.size = font.getFontSizeWithDefault(DEFAULT_FONT_SIZE);
            if (isDescription(*words))
                description.push_back(words);
            else
                drawWords(*words);
        }
    }

    // Heights count downward, so the most negative, which is the highest text, comes first. Texts
    // at the same height keep the order in which they were met.
    std::ranges::stable_sort(description, {}, [](const WordsModel* words) { return words->position.defaultY; });
    for (const WordsModel* words : description)
        _score.text.push_back(words->text);
}

bool WordsEngraver::isDescription(const WordsModel& words) const
{
    // A missing height is NaN and fails this comparison, so such words are drawn, and no NaN gets
    // into the sort in render.
    return _score.noDescriptionProvided && _system.index == 0 && words.position.defaultY < 0;
}

void WordsEngraver::drawWords(const WordsModel& words)
{
    const StaffModel* staff = _score.getStaffByIndex(words.staffIndex);
    if (!staff)
        return;
    const PrintStyleModel& style = words.textFormat.printStyle;
    const auto text =
        _glyphLib.getTextFlowByModels(markupOfText(QString::fromStdString(words.text)), *style.font, style.color);
    text->setPosition({getXPos(words), getYPos(words, *staff, *text)});
    // The order matters: centring replaces the first height, and standClear then works from the
    // centred place.
    centreBetweenStaves(*text, words, *staff);
    standClear(*text, *staff, *words.measureSlice, _placed);
    // Stored after the last move, as the box is a copy and would not follow the text.
    stateOf(*words.measureSlice).words.push_back(text->boundsInParent());
    record(SymbolKind::WORDS, words.measureSlice, staff, _systemView.addChild(text));
}

double WordsEngraver::getXPos(const WordsModel& words) const
{
    // A default-x counts from the left barline as the exporting program laid the measure out, which is not how it is
    // laid out here; the division keeps the words by the note they belong to.
    const double x = stateOf(*words.measureSlice).getXForDivision(words.divisionIndex) - LEFT_SHIFT;
    // Rounds up to a whole unit after the offset: a division at 50.3 gives 48.3 and then 49.
    return std::ceil(x + givenOr(words.position.relativeX, 0));
}

void WordsEngraver::centreBetweenStaves(TextFlow& text, const WordsModel& words, const StaffModel& staff) const
{
    const bool above = words.placement != PlacementType::BELOW;
    const StaffModel* neighbour = staffBeside(staff, above);
    // Words with a height of their own stay there, and a neighbour from another part does not
    // count, since the words would seem to belong to both.
    if (!std::isnan(words.position.defaultY) || !neighbour || neighbour->part != staff.part)
        return;
    const QRectF box = text.boundsInParent();
    const std::vector<QRectF> ink = inkOf(*words.measureSlice);
    const double middle = _systemState.getStavesMiddleY(staff, *neighbour);
    const double clearance = TEXT_STAFF_CLEARANCE * _space;
    // The upper staff is passed first, which is the neighbour for words above and the words' own
    // staff for words below.
    const double y = above ? clearBetweenStaves(*neighbour, staff, box, middle, ink, clearance)
                           : clearBetweenStaves(staff, *neighbour, box, middle, ink, clearance);
    // The result is a height for the centre of the box, so the text moves by the difference: from
    // a centre of 40 to 55 is 15 down.
    text.setY(text.y() + y - box.center().y());
}

double WordsEngraver::getYPos(const WordsModel& words, const StaffModel& staff, const TextFlow& text) const
{
    const PositionModel& given = words.position;
    double y = 0;
    // With the top line at 100, a default-y of 30 and an ascent of 12, the text is set at 118 and
    // its first baseline falls on 130.
    if (!std::isnan(given.defaultY)) {
        // A default-y puts the first baseline that far from the top line, and the text hangs from its top.
        y = topLineY(staff) + given.defaultY - shapeText({}, text.style()).ascent;
    } else {
        // Without a height the words keep one padding off the staff. Above it the lower edge of
        // the text counts: a top line at 100, a padding of 10 and a text reaching down to 20 give
        // 70.
        const double padding = WORDS_SYSTEM_PADDING * _space;
        y = words.placement == PlacementType::BELOW ? bottomLineY(staff) + padding
                                                    : topLineY(staff) - padding - text.bounds().bottom();
    }
    return y + givenOr(given.relativeY, 0);
}

} // namespace velmora::notation
