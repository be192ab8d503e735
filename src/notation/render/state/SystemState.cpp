#include "notation/render/state/SystemState.h"

#include "notation/render/engravers/text/LyricSpacing.h"
#include "notation/render/glyphs/IGlyphLib.h"

#include <algorithm>
#include <cmath>

namespace velmora::notation {

namespace {

/// In staff spaces: what lyrics keep clear of the staves on either side of them, together.
constexpr double LYRICS_CLEARANCE = 1;

/// In staff spaces: how far a stem reaches from its farthest note, as the stem pass draws it unbeamed.
constexpr double STEM_REACH = 3.5;

/// The lines of lyrics that a system sets on either side of a staff, and how far, in staff spaces, its notes and stems
/// reach out of its lines on either side.
struct LyricRows {
    int above = 0;
    int below = 0;
    double lineHeight = 0;
    double reachAbove = 0;
    double reachBelow = 0;
};

void addReachOf(const ChordModel& chord, LyricRows& staff)
{
    std::optional<std::pair<double, double>> lines;
    for (const NoteModel* note : chord.notes)
        if (!note->isRest && note->printObject)
            lines = std::pair(std::min(lines ? lines->first : note->line(), note->line()),
                              std::max(lines ? lines->second : note->line(), note->line()));
    if (!lines)
        return;
    auto [lowest, highest] = *lines;
    if (chord.stem || chord.beamGroup)
        (chord.stemDirection == DirectionType::UP ? highest += STEM_REACH : lowest -= STEM_REACH);
    staff.reachAbove = std::max(staff.reachAbove, highest - chord.staff->numLines);
    staff.reachBelow = std::max(staff.reachBelow, 1 - lowest);
}

std::vector<LyricRows> lyricRowsByStaff(const SystemModel& system)
{
    std::vector<LyricRows> rows(system.score->staves().size());
    for (const MeasureSliceModel* measure : system.measureSlices) {
        for (const ChordSliceModel* slice : measure->chordSlices) {
            for (const ChordModel* chord : slice->chords) {
                LyricRows& staff = rows.at(chord->staff->index);
                addReachOf(*chord, staff);
                if (chord->lyrics.empty())
                    continue;
                const auto above = std::ranges::count(chord->lyrics, PlacementType::ABOVE, &LyricModel::placement);
                staff.above = std::max(staff.above, static_cast<int>(above));
                staff.below = std::max(staff.below, static_cast<int>(std::ssize(chord->lyrics) - above));
                for (const LyricModel* lyric : chord->lyrics) {
                    TextStyle style = styleOf(*lyric->font);
                    style.family = SERIF_FAMILY;
                    const TextShape line = shapeText({}, style);
                    staff.lineHeight = std::max(staff.lineHeight, line.ascent + line.descent);
                }
            }
        }
    }
    return rows;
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
        const double farther = std::max(upper.reachBelow, lower.reachAbove);
        const double reach = farther > 0 ? 2 * (farther + LYRICS_CLEARANCE / 2) : 0;
        return rows == 0 ? 0
                         : rows * (lineHeight + LyricSpacing::VERSE_GAP * _staffLineSpace) +
                               (LYRICS_CLEARANCE + reach) * _staffLineSpace;
    };

    double y = 0;
    const auto& staves = system.score->staves();
    for (std::size_t i = 0; i < staves.size(); ++i) {
        const StaffModel& staff = *staves[i];
        const double bottom = y + std::max(staff.numLines - 1, 0) * _staffLineSpace;
        _staves.at(staff.index) = {y, bottom};
        const double room =
            i + 1 < staves.size() ? lyricsRoom(lyrics.at(staff.index), lyrics.at(staves[i + 1]->index)) : 0;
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

} // namespace velmora::notation
