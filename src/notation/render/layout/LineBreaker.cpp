#include "notation/render/layout/LineBreaker.h"

#include "notation/render/engravers/frame/PartBraceEngraver.h"
#include "notation/render/engravers/signs/MeasureMetaEngraver.h"
#include "notation/render/layout/DefinedMeasureWidthLayout.h"

#include <algorithm>
#include <unordered_map>

namespace velmora::notation {

namespace {

/// Pixels: what rounding may add to a sum of widths that fits.
constexpr double TOLERANCE = 1e-6;
/// A line that has to be broken is filled to give its notes this much more than their least room, so that they can
/// be read and their words sung.
constexpr double ROOM_TO_BREATHE = 1.5;
/// The last line of the piece ends short only where it leaves at least this part of its room free.
constexpr double RAGGED_LAST_LINE = 0.1;

const MeasureSliceModel* measureOf(const NoteModel* note)
{
    return note ? note->chord->chordSlice->measureSlice : nullptr;
}

/// Where marks that run between two measures are listed once a system is split: in every line from the one that
/// holds the first measure to the one that holds the last. A measure of another system lies before or after them all.
class Lines {
public:
    Lines(const SystemModel& system, const std::vector<SystemModel*>& lines) : _system(system), _lines(lines)
    {
        for (std::size_t line = 0; line < lines.size(); ++line)
            for (const MeasureSliceModel* measure : lines[line]->measureSlices)
                _lineOf[measure] = static_cast<int>(line);
    }

    /// `ends` gives the first and the last measure of a mark; a last measure of none runs to the end of the score.
    template <typename Mark>
    void list(std::vector<Mark*> SystemModel::*marks, const auto& ends) const
    {
        const std::vector<Mark*> all = _system.*marks;
        for (SystemModel* line : _lines)
            (line->*marks).clear();
        for (Mark* mark : all) {
            const auto [first, last] = ends(*mark);
            // A mark that ends before it starts stays where it starts.
            const int from = lineOf(first, 0);
            for (int line = from; line <= std::max(from, lineOf(last, std::ssize(_lines) - 1)); ++line)
                (_lines[line]->*marks).push_back(mark);
        }
    }

private:
    int lineOf(const MeasureSliceModel* measure, int otherwise) const
    {
        if (!measure)
            return otherwise;
        if (const auto found = _lineOf.find(measure); found != _lineOf.end())
            return found->second;
        return measure->system->index < _system.index ? 0 : static_cast<int>(_lines.size()) - 1;
    }

    const SystemModel& _system;
    const std::vector<SystemModel*>& _lines;
    std::unordered_map<const MeasureSliceModel*, int> _lineOf;
};

} // namespace

std::vector<SystemModel*> LineBreaker::breakSystem(SystemModel& system)
{
    auto& systems = _score.systems;
    const auto place = systems.begin() + system.index;
    const auto later = std::ranges::find_if(std::next(place), systems.end(),
                                            [](const SystemModel* other) { return !other->measureSlices.empty(); });
    Breaks breaks = linesOf(system, later == systems.end() ? nullptr : (*later)->measureSlices.front());
    if (breaks.lines.size() <= 1)
        return {};

    std::vector<SystemModel*> made = split(system, std::move(breaks));
    made.erase(made.begin());
    systems.insert(std::next(place), made.begin(), made.end());
    for (auto renumbered = std::next(systems.begin() + system.index); renumbered != systems.end(); ++renumbered)
        (*renumbered)->index = static_cast<int>(renumbered - systems.begin());
    return made;
}

LineBreaker::Breaks LineBreaker::linesOf(SystemModel& system, const MeasureSliceModel* nextLineStart)
{
    const MeasureMetaEngraver signs(system, _locator.getStateBySystem(system), *_locator.getViewBySystem(system),
                                    _locator, _glyphLib);
    const auto& measures = system.measureSlices;
    // Pixels: what the notes of a measure need at the least, and what its signs take; and the divisions that it lasts.
    // A measure without chord slices is laid out at no width, signs and all.
    struct Room {
        double notes = 0;
        double signs = 0;
        double divisions = 0;

        double at(double spread) const { return spread * notes + signs; }
        Room& operator+=(const Room& other)
        {
            notes += other.notes;
            signs += other.signs;
            divisions += other.divisions;
            return *this;
        }
    };
    const auto roomOf = [&](std::size_t i, bool opensLine, bool closesLine) {
        const MeasureSliceModel& measure = *measures[i];
        if (measure.chordSlices.empty())
            return Room{};
        const MeasureSliceModel* next = i + 1 < measures.size() ? measures[i + 1] : nextLineStart;
        Room room{.notes =
                      DefinedMeasureWidthLayout::leastWidthOfNotes(measure, _locator, _score.appearance.staffLineSpace),
                  .divisions = static_cast<double>(measure.numDivisions())};
        try {
            room.signs = signs.widthOf(measure, opensLine, next, closesLine);
        } catch (const std::exception&) {
            // The signs that cannot be drawn fail the measure pass, which reports it; here they take no room.
        }
        return room;
    };
    // The measures that fit on a line from `first`, at `spread` times their least room, and what they take.
    const auto lineFrom = [&](std::size_t first, double room, double spread) {
        Room taken;
        std::size_t end = first;
        for (; end < measures.size(); ++end) {
            const bool opensLine = end == first;
            if (!opensLine && taken.at(spread) + roomOf(end, false, true).at(spread) > room + TOLERANCE)
                break;
            taken += roomOf(end, opensLine, end + 1 == measures.size());
        }
        return std::pair(end, taken);
    };

    if (lineFrom(0, measureRoom(*system.systemLayout), 1).first == measures.size())
        return {{measures}};
    Breaks breaks;
    // The time that the full lines hold, and the room that they give it.
    Room full;
    double fullRoom = 0;
    for (std::size_t first = 0; first < measures.size();) {
        const double room = measureRoom(breaks.lines.empty() ? *system.systemLayout : _score.appearance.systemLayout);
        const auto [end, taken] = lineFrom(first, room, ROOM_TO_BREATHE);
        breaks.lines.emplace_back(measures.begin() + first, measures.begin() + end);
        if (end < measures.size()) {
            full += taken;
            fullRoom += room;
        } else if (!nextLineStart && full.divisions > 0) {
            // The last line of the piece gives its time the room that the lines before it give theirs, and ends short
            // where that leaves room, though never so short that its notes stand closer than on a full line. A line
            // that nearly reaches the end is filled, as it would look cut off.
            const double perDivision = (fullRoom - full.signs) / full.divisions;
            const double wanted = std::max(taken.signs + taken.divisions * perDivision, taken.at(ROOM_TO_BREATHE));
            if (wanted < (1 - RAGGED_LAST_LINE) * room)
                breaks.lastLineRoomLeft = room - wanted;
        }
        first = end;
    }
    return breaks;
}

void LineBreaker::moveSymbols(const SystemModel& system)
{
    // Only the chord slices are drawn before the lines are broken, and each of their symbols names its measure.
    std::vector<DrawnSymbol>& symbols = _locator.getStateBySystem(system).symbols;
    const auto moved = std::ranges::stable_partition(
        symbols, [&](const DrawnSymbol& symbol) { return !symbol.measure || symbol.measure->system == &system; });
    for (const DrawnSymbol& symbol : moved)
        _locator.getStateBySystem(*symbol.measure->system).symbols.push_back(symbol);
    symbols.erase(moved.begin(), moved.end());
}

double LineBreaker::measureRoom(const SystemLayoutModel& layout) const
{
    const PageLayoutModel& page = _score.appearance.pageLayout;
    return page.pageWidth - page.pageLeftMargin - page.pageRightMargin - layout.rightMargin - layout.leftMargin -
           PartBraceEngraver::advanceOf(_score);
}

std::vector<SystemModel*> LineBreaker::split(SystemModel& system, Breaks breaks)
{
    auto& lines = breaks.lines;
    // Until the score's systems are numbered again, the new ones share the number of the system they come from.
    std::vector<SystemModel*> split{&system};
    for (std::size_t line = 1; line < lines.size(); ++line)
        split.push_back(_score.add(
            SystemModel{.index = system.index, .score = &_score, .systemLayout = &_score.appearance.systemLayout}));
    for (std::size_t line = 0; line < lines.size(); ++line)
        split[line]->measureSlices = std::move(lines[line]);
    if (breaks.lastLineRoomLeft > 0) {
        SystemLayoutModel shortened = *split.back()->systemLayout;
        shortened.rightMargin += breaks.lastLineRoomLeft;
        split.back()->systemLayout = _score.add(shortened);
    }

    // The marks are sorted while every measure still names the system that it was read into.
    const Lines sorted(system, split);
    sorted.list(&SystemModel::ties, [](const TieModel& tie) {
        const MeasureSliceModel* first = measureOf(tie.startPoint.anchorNote);
        return std::pair(first, tie.endPoint ? measureOf(tie.endPoint->anchorNote) : first);
    });
    sorted.list(&SystemModel::wedges,
                [](const WedgeModel& wedge) -> std::pair<const MeasureSliceModel*, const MeasureSliceModel*> {
                    return {wedge.startPoint.measureSlice,
                            wedge.endPoint ? wedge.endPoint->measureSlice : wedge.startPoint.measureSlice};
                });
    sorted.list(&SystemModel::lyricExtensions, [](const LyricModel& lyric) {
        const MeasureSliceModel* first = lyric.chord->chordSlice->measureSlice;
        return std::pair(first, lyric.extendTo ? lyric.extendTo->chord->chordSlice->measureSlice : nullptr);
    });
    sorted.list(&SystemModel::hammerPulls, [](const HammerPullModel& mark) {
        const MeasureSliceModel* first = measureOf(mark.startNote);
        return std::pair(first, mark.endNote ? measureOf(mark.endNote) : first);
    });

    const SystemState& drawn = _locator.getStateBySystem(system);
    for (SystemModel* line : split) {
        for (MeasureSliceModel* measure : line->measureSlices)
            measure->system = line;
        if (line != &system)
            _locator.getStateBySystem(*line, drawn);
    }
    moveSymbols(system);
    return split;
}

} // namespace velmora::notation
