#include "notation/render/state/SystemState.h"

#include "notation/render/engravers/marks/WedgeEngraver.h"
#include "notation/render/engravers/notes/StemEngraverHelper.h"
#include "notation/render/engravers/text/LyricSpacing.h"
#include "notation/render/glyphs/IGlyphLib.h"

#include <algorithm>
#include <cmath>

namespace velmora::notation {

namespace {

/// In staff spaces: what lyrics keep clear of the staves on either side of them, together.
constexpr double LYRICS_CLEARANCE = 1;

/// The lines of lyrics that a system sets on either side of a staff, and how far, in staff spaces, the notes and stems
/// of the measures that set them reach into the gap below the staff, from either side of it.
struct LyricRows {
    int above = 0;
    int below = 0;
    double lineHeight = 0;
    double reachIntoGapBelow = 0;
};

/// In staff spaces, how far a chord's notes and stem reach out of its staff's lines, above and below.
struct Reach {
    double above = 0;
    double below = 0;
};

void addReachOf(const ChordModel& chord, Reach& reach)
{
    std::optional<std::pair<double, double>> lines;
    for (const NoteModel* note : chord.notes)
        if (!note->isRest && note->printObject)
            lines = std::pair(std::min(lines ? lines->first : note->line(), note->line()),
                              std::max(lines ? lines->second : note->line(), note->line()));
    if (!lines)
        return;
    auto [lowest, highest] = *lines;
    // As the stem pass draws a stem unbeamed.
    constexpr double STEM = StemEngraverHelper::NATURAL_STEM_LENGTH;
    if (chord.stem || chord.beamGroup)
        (chord.stemDirection == DirectionType::UP ? highest += STEM : lowest -= STEM);
    reach.above = std::max(reach.above, highest - chord.staff->numLines);
    reach.below = std::max(reach.below, 1 - lowest);
}

std::vector<LyricRows> lyricRowsByStaff(const SystemModel& system)
{
    const auto& staves = system.score->staves();
    std::vector<LyricRows> rows(staves.size());
    std::vector<Reach> reaches(staves.size());
    std::vector<char> versesAbove(staves.size());
    std::vector<char> versesBelow(staves.size());
    for (const MeasureSliceModel* measure : system.measureSlices) {
        std::ranges::fill(reaches, Reach{});
        std::ranges::fill(versesAbove, false);
        std::ranges::fill(versesBelow, false);
        for (const ChordSliceModel* slice : measure->chordSlices) {
            for (const ChordModel* chord : slice->chords) {
                const int index = chord->staff->index;
                addReachOf(*chord, reaches.at(index));
                if (chord->lyrics.empty())
                    continue;
                LyricRows& staff = rows.at(index);
                const auto above = std::ranges::count(chord->lyrics, PlacementType::ABOVE, &LyricModel::placement);
                const auto below = std::ssize(chord->lyrics) - above;
                staff.above = std::max(staff.above, static_cast<int>(above));
                staff.below = std::max(staff.below, static_cast<int>(below));
                versesAbove[index] = versesAbove[index] || above > 0;
                versesBelow[index] = versesBelow[index] || below > 0;
                for (const LyricModel* lyric : chord->lyrics) {
                    TextStyle style = styleOf(*lyric->font);
                    style.family = SERIF_FAMILY;
                    const TextShape line = shapeText({}, style);
                    staff.lineHeight = std::max(staff.lineHeight, line.ascent + line.descent);
                }
            }
        }
        // Only where verses stand in a gap do the notes on either side of it have to keep clear of them.
        for (std::size_t i = 0; i + 1 < staves.size(); ++i) {
            const int upper = staves[i]->index;
            const int lower = staves[i + 1]->index;
            if (versesBelow.at(upper) || versesAbove.at(lower))
                rows.at(upper).reachIntoGapBelow =
                    std::max({rows.at(upper).reachIntoGapBelow, reaches.at(upper).below, reaches.at(lower).above});
        }
    }
    return rows;
}

/// In staff spaces, by staff index: what the hairpins between a staff and the next one below need of the gap, which is
/// the farthest that the notes of the measures they run through reach into it from either side, a notehead's half,
/// their widest opening and their clearance from the notes on both sides.
std::vector<double> hairpinRoomBelow(const SystemModel& system)
{
    const auto& staves = system.score->staves();
    const auto& measures = system.measureSlices;
    const double space = system.score->appearance.staffLineSpace;
    std::vector<double> room(staves.size());
    for (const WedgeModel* wedge : system.wedges) {
        const auto staff = std::ranges::find(staves, system.score->getStaffByIndex(wedge->staffIndex));
        if (staff == staves.end())
            continue;
        const auto upper = staff - staves.begin() - (wedge->placement == PlacementType::ABOVE ? 1 : 0);
        if (upper < 0 || upper + 1 >= std::ssize(staves))
            continue;
        // A hairpin that resumes from the line before starts at this one's start, and one that runs on ends at its end.
        const auto start = std::ranges::find(measures, wedge->startPoint.measureSlice);
        const auto end = wedge->endPoint ? std::ranges::find(measures, wedge->endPoint->measureSlice) : measures.end();
        const bool broken = start == measures.end() || end == measures.end();
        Reach above;
        Reach below;
        for (auto measure = start == measures.end() ? measures.begin() : start;
             measure != (end == measures.end() ? end : std::next(end)); ++measure)
            for (const ChordSliceModel* slice : (*measure)->chordSlices)
                for (const ChordModel* chord : slice->chords)
                    if (chord->staff == staves[upper])
                        addReachOf(*chord, above);
                    else if (chord->staff == staves[upper + 1])
                        addReachOf(*chord, below);
        const double spread = std::isnan(wedge->spread) ? WedgeEngraver::DEFAULT_SPREAD : wedge->spread / space;
        const double opening = broken ? std::max(spread, WedgeEngraver::BREAK_LARGE_SPREAD) : spread;
        constexpr double HEAD = 0.5;
        const double needed = above.below + below.above + 2 * HEAD + opening + 2 * WedgeEngraver::INK_GAP;
        double& gap = room.at(staves[upper]->index);
        gap = std::max(gap, needed);
    }
    return room;
}

/// Pixels from the bottom line of `upper` to the top line of `lower`, the next staff.
double distanceBetween(const StaffModel& upper, const StaffModel& lower)
{
    const PartModel& part = *lower.part;
    const auto number = static_cast<std::size_t>(lower.index - part.startStaffIndex);
    if (number < part.staffLayoutsAbove.size() && part.staffLayoutsAbove[number])
        return part.staffLayoutsAbove[number]->staffDistance;
    return upper.part->staffLayout->staffDistance;
}

} // namespace

SystemState::SystemState(const SystemModel& system)
    : _staffLineSpace(system.score->appearance.staffLineSpace), _staves(system.score->staves().size())
{
    // The score's distances were chosen for the exporting program's lyrics; where those here need more, they get it.
    // The verses stand in the middle of the gap, so they keep the farther reach of the notes, and a clearance from it,
    // on both sides of it.
    const std::vector<LyricRows> lyrics = lyricRowsByStaff(system);
    const auto lyricsRoom = [&](const LyricRows& upper, const LyricRows& lower) {
        const int rows = upper.below + lower.above;
        const double lineHeight = std::max(upper.lineHeight, lower.lineHeight);
        const double farther = upper.reachIntoGapBelow;
        const double reach = farther > 0 ? 2 * (farther + LYRICS_CLEARANCE / 2) : 0;
        return rows == 0 ? 0
                         : rows * (lineHeight + LyricSpacing::VERSE_GAP * _staffLineSpace) +
                               (LYRICS_CLEARANCE + reach) * _staffLineSpace;
    };

    // So do the hairpins that stand between two staves, where the notes of both reach toward them.
    const std::vector<double> hairpins = hairpinRoomBelow(system);

    double y = 0;
    const auto& staves = system.score->staves();
    for (std::size_t i = 0; i < staves.size(); ++i) {
        const StaffModel& staff = *staves[i];
        const double bottom = y + std::max(staff.numLines - 1, 0) * _staffLineSpace;
        _staves.at(staff.index) = {y, bottom};
        const double room = i + 1 < staves.size()
                                ? std::max(lyricsRoom(lyrics.at(staff.index), lyrics.at(staves[i + 1]->index)),
                                           hairpins.at(staff.index) * _staffLineSpace)
                                : 0;
        y = bottom + std::max(i + 1 < staves.size() ? distanceBetween(staff, *staves[i + 1])
                                                    : staff.part->staffLayout->staffDistance,
                              room);
    }
    if (const auto& parts = system.score->parts(); !parts.empty()) {
        _firstPart = getPartMetrics(*parts.front());
        _lastPart = getPartMetrics(*parts.back());
    }
}

StaffMetrics SystemState::getStaffMetrics(const StaffModel& staff) const
{
    return staff.index < std::ssize(_staves) ? _staves[staff.index] : StaffMetrics();
}

PartMetrics SystemState::getPartMetrics(const PartModel& part) const
{
    if (part.staves.empty())
        return {};
    return {getStaffMetrics(*part.staves.front()).top, getStaffMetrics(*part.staves.back()).bottom};
}

double SystemState::getLineY(const StaffModel& staff, double line) const
{
    return std::floor(getStaffMetrics(staff).top + _staffLineSpace * (staff.numLines - line));
}

double SystemState::getStavesMiddleY(const StaffModel& first, const StaffModel& second) const
{
    const StaffModel& upper = first.index < second.index ? first : second;
    const StaffModel& lower = first.index < second.index ? second : first;
    return (getLineY(upper, 1) + getLineY(lower, lower.numLines)) / 2;
}

SystemState SystemState::lineOf(const SystemState& system)
{
    return {system._staffLineSpace, system._staves, system._firstPart, system._lastPart};
}

} // namespace velmora::notation
