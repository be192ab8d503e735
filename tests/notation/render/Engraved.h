#pragma once

#include "engrave/Sheet.h"
#include "notation/musicxml/ScoreText.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace velmora::notation {

/// Pieces of MusicXML, to be joined with `+`. Lengths are given as note types, which is what engraving goes by.
namespace write {

using musicxml::beam, musicxml::key, musicxml::notations, musicxml::tag;
using musicxml::CHORD, musicxml::GRAND_STAFF, musicxml::TREBLE;

inline const std::string BAR = "|";
inline const std::string LINE_BREAK = BAR + musicxml::NEW_SYSTEM;
inline const std::string UP = "<stem>up</stem>";
inline const std::string DOWN = "<stem>down</stem>";
inline const std::string DOT = "<dot/>";
inline const std::string HIDDEN = " print-object='no'";
inline const std::string SECOND_VOICE = "<voice>2</voice>";

/// `pitch` is like "C5", "F#4" or "Bb3", or "R" for a rest. Children that hold `<grace/>` make a note without length.
std::string note(const std::string& pitch, const std::string& type = "quarter", const std::string& children = "",
                 const std::string& attributes = "");
std::string backup(const std::string& type);
std::string tie(const std::string& type);
std::string direction(const std::string& content, const std::string& placement = "above");
std::string lyric(const std::string& text, const std::string& syllabic = "single", const std::string& more = "");
/// A document of one part that opens with `attributes`.
std::string score(const std::string& music, const std::string& attributes = TREBLE);

} // namespace write

/// A rendered score with a staff space of 10, so that the lines of its first staff lie at y 0 to 40. Whatever it
/// tells is in the coordinates of a system.
class Engraved {
public:
    explicit Engraved(const std::string& music, const std::string& attributes = write::TREBLE,
                      const std::function<void(ScoreModel&)>& prepare = {});

    ScoreModel& score() { return *_sheet.engine().score(); }
    EngravoLocator& locator() { return _sheet.engine().locator(); }
    SystemView& system(int index = 0) { return *locator().getViewBySystem(*score().systems.at(index)); }
    MeasureSliceState& measure(int index) { return locator().getStateByMeasureSlice(*score().measures().at(index)); }

    /// Notes and rests count slice by slice, and within a slice as written.
    NoteModel& note(int index) { return *_notes.at(index); }
    QRectF head(int index);
    double anchor(int index);
    StemMetrics stem(int index);

    /// In drawing order.
    template <typename Node>
    std::vector<const Node*> nodes(int systemIndex = 0)
    {
        std::vector<const Node*> found;
        visit(system(systemIndex), [&](DisplayNode& node) {
            if (const auto* wanted = dynamic_cast<const Node*>(&node))
                found.push_back(wanted);
        });
        return found;
    }

    std::vector<QRectF> glyphs(GlyphType::Name name, int systemIndex = 0);
    /// The staff positions on which the origins of those glyphs stand.
    std::vector<double> glyphLines(GlyphType::Name name, int systemIndex = 0);
    const TextLine* text(const QString& wanted, int systemIndex = 0);
    /// Beams, ties and braces.
    std::vector<QPolygonF> polygons(int systemIndex = 0);
    /// What the system draws after its frame, which is six lines for a single staff.
    std::vector<QLineF> linesAfterFrame(int systemIndex = 0);

private:
    static void visit(DisplayNode& node, const std::function<void(DisplayNode&)>& visitor);

    Sheet _sheet;
    std::vector<NoteModel*> _notes;
};

inline auto near(double value, double tolerance = 0.01)
{
    return testing::DoubleNear(value, tolerance);
}

} // namespace velmora::notation
