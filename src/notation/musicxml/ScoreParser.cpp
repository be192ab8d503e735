/*
 * Turns a partwise MusicXML document into the score model. The part list is read first, so that
 * declared parts can be found by id. The measures of all parts are then lined up in columns, one
 * for each measure of the first declared part, and the columns are read in order into systems and
 * measure slices. Stem directions come last, as they need the finished chords and beams. `_state`
 * and the running totals of divisions and beats carry over from measure to measure.
 */
#include "notation/musicxml/ScoreParser.h"

#include "notation/musicxml/PartGroupParser.h"
#include "notation/musicxml/StemDirectionCalculator.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace velmora::notation {

namespace {

// Two unnumbered measures after measure 4 get the ids 4.1 and 4.2.
constexpr double UNNUMBERED_STEP = 0.1;

bool isUnnumbered(std::string_view number)
{
    return number.empty() || number.find_first_of("xX") != number.npos;
}

/// An unnumbered opening measure counts as coming just before the first numbered one.
double leadingMeasureId(std::span<const std::vector<PartMeasure>> columns)
{
    for (const auto& column : columns) {
        const std::string_view text = column.front().element.attribute("number").value_or("");
        // NaN and huge numbers fail the size test and are passed over. If the first usable number
        // is 1, the opening measure gets 1 - 1 + 0.1 = 0.1.
        if (const double number = toNumber(text); !isUnnumbered(text) && std::abs(number) < 0x1p31)
            return number - 1 + UNNUMBERED_STEP;
    }
    throw EngravoParseError("Unable to derive unique measure identifier");
}

// Ids grow from measure to measure even where the numbering does not: after 12, a measure numbered
// 13 gets 13, but one numbered 12, 3 or X1 gets 12.1. A missing attribute is an error, whereas an
// empty one counts as unnumbered.
double measureId(XmlElement measure, std::optional<double> previousId,
                 std::span<const std::vector<PartMeasure>> columns)
{
    if (const XmlValue number = measure.attribute("number")) {
        if (previousId)
            return isUnnumbered(*number) || toInt(*number) <= *previousId ? *previousId + UNNUMBERED_STEP
                                                                          : toInt(*number);
        // The first id may be 0 but not less: an unnumbered opening before a measure 0 would get
        // -0.9, and ends in the error below.
        if (const double id = isUnnumbered(*number) ? leadingMeasureId(columns) : toInt(*number); id >= 0)
            return id;
    }
    throw EngravoParseError("A measure number was never specified.");
}

bool startsSystem(XmlElement measure)
{
    const XmlElement print = measure.child("print");
    return print.attribute("new-system") == "yes" || print.attribute("new-page") == "yes";
}

} // namespace

void ScoreParser::parse(XmlElement root)
{
    const XmlElement partList = root.child("part-list");
    if (!partList)
        throw EngravoParseError("Malformed MusicXML. No part-list exists.");
    if (!root.child("part"))
        throw EngravoParseError("Malformed MusicXML. No part exists; only partwise scores are supported.");

    PartGroupParser(_state).parse(partList);
    readSystems(alignParts(root, partList));
    StemDirectionCalculator::calculateStemDirections(_score);
}

ScoreParser::Columns ScoreParser::alignParts(XmlElement root, XmlElement partList)
{
    // A number may repeat: its k-th measure in one part goes with its k-th in every other.
    struct Occurrences {
        // Indexes into the outer `columns` of the first part's measures with this number, in
        // document order.
        std::vector<std::size_t> columns;
        const PartParseState* countedPart = nullptr;
        std::size_t count = 0;
    };
    std::unordered_map<std::string_view, Occurrences> measuresByNumber;
    std::set<const PartParseState*> partsSeen;
    Columns columns;

    std::optional<std::string_view> leftOut;
    for (std::size_t place = 0; const XmlElement element : root.children("part")) {
        const std::string_view id = partId(element, place++, partList);
        const auto listed = _state.parts.find(id);
        if (listed == _state.parts.end()) {
            _state.warn("The part list does not declare the part \"" + std::string(id) + "\", which is left out.");
            leftOut = leftOut.value_or(id);
            continue;
        }
        PartParseState& part = listed->second;
        if (!partsSeen.insert(&part).second)
            throw EngravoParseError("The part \"" + part.id + "\" appears twice.");
        for (const XmlElement measure : element.children("measure")) {
            Occurrences& occurrences = measuresByNumber[measure.attribute("number").value_or("")];
            // Holds throughout the first declared part, which alone creates columns. Its measures
            // go in first, so no column is empty and the front of each is the first part's
            // measure.
            if (partsSeen.size() == 1) {
                occurrences.columns.push_back(columns.size());
                columns.emplace_back();
            }
            // The first time a part uses this number, its count starts again from 0.
            if (std::exchange(occurrences.countedPart, &part) != &part)
                occurrences.count = 0;
            // With the numbers 1, 2, 2 in the first part, another part's second 2 goes to the
            // third column. A third 2, or a number that the first part lacks, finds no column and
            // is dropped.
            if (occurrences.count < occurrences.columns.size())
                columns[occurrences.columns[occurrences.count++]].push_back({&part, measure});
        }
    }
    if (partsSeen.empty() && leftOut)
        throw EngravoParseError("The part list does not declare the part \"" + std::string(*leftOut) + "\".");
    // The columns point at entries of `_state.parts`, so the parts with music must stay in place
    // from here on.
    leaveOutPartsWithoutMusic(partsSeen);
    if (columns.empty())
        throw EngravoParseError("Malformed MusicXML. No measure exists in the first part.");
    return columns;
}

std::string_view ScoreParser::partId(XmlElement part, std::size_t place, XmlElement partList)
{
    if (const XmlValue id = part.attribute("id"))
        return *id;
    // Without an id, a part can only be the one that the part list names in its place.
    std::string_view id;
    // A place past the end of the list leaves the id empty.
    for (std::size_t index = 0; const XmlElement listed : partList.children("score-part"))
        if (index++ == place)
            id = listed.attribute("id").value_or("");
    _state.warn("The part in place " + std::to_string(place + 1) + " has no id, and is read as the part \"" +
                std::string(id) + "\" listed there.");
    return id;
}

void ScoreParser::leaveOutPartsWithoutMusic(const std::set<const PartParseState*>& given)
{
    for (auto state = _state.parts.begin(); state != _state.parts.end();) {
        if (given.contains(&state->second)) {
            ++state;
            continue;
        }
        _state.warn("The part list declares the part \"" + state->first + "\", which has no music and is left out.");
        // The group is reached through the entry, so this must come before the entry is erased.
        std::erase(state->second.part->partGroup->parts, state->second.part);
        state = _state.parts.erase(state);
    }
    std::erase_if(_score.partGroups, [](const PartGroupModel* group) { return group->parts.empty(); });
}

void ScoreParser::readSystems(const Columns& columns)
{
    std::optional<double> id;
    openSystem();
    for (const std::vector<PartMeasure>& column : columns) {
        const XmlElement leading = column.front().element;
        // The first measure already has its system, so a break marked on it does not leave an
        // empty one in front.
        if (id && startsSystem(leading)) {
            closeSystem();
            openSystem();
        }
        id = measureId(leading, id, columns);

        SystemModel* system = _score.systems.back();
        MeasureSliceModel* slice = system->measureSlices.emplace_back(_score.add<MeasureSliceModel>());
        slice->system = system;
        slice->id = *id;
        MeasureParser(_state, *slice).parse(column);
        placeInTime(*slice);
    }
    closeSystem();
}

void ScoreParser::openSystem()
{
    _score.systems.push_back(_score.add(SystemModel{.index = static_cast<int>(_score.systems.size()),
                                                    .score = &_score,
                                                    .systemLayout = &_score.appearance.systemLayout}));
}

// Lyric extensions still open here run on past the break and are listed in this system too. It
// works on the last system, so call it before `openSystem` adds the next.
void ScoreParser::closeSystem()
{
    for (LyricModel* extended : _state.open.lyricExtensions.getAll())
        _score.systems.back()->lyricExtensions.push_back(extended);
}

void ScoreParser::placeInTime(MeasureSliceModel& measure)
{
    const int end = measure.endDivisionIndex();
    measure.absoluteStartDivisionIndex = _divisionsSoFar;
    _divisionsSoFar += end - measure.startDivisionIndex();
    // Beats are counted in the unit of the time signature: with 480 divisions per quarter, a 6/8
    // measure that ends at 1440 adds 1440 / 4.0 / 480 * 8 = 6.
    _beatsSoFar += end / 4.0 / _score.divisionsPerQuarter * measure.timeSig().beatType;
    if (_divisionsSoFar > Limits::DIVISIONS || _beatsSoFar > Limits::BEATS_IN_SCORE)
        throw EngravoParseError("The score is too long.");
}

} // namespace velmora::notation
