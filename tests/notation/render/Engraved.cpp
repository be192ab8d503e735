/*
 * Writes small MusicXML scores from short texts, renders them and reads back where things were
 * drawn. The write functions build notes, directions and lyrics as strings, and the score function
 * joins them into measures for the constructor. The constructor parses that text, lets the caller
 * adjust the model, collects the notes and then renders. The queries look into the rendered
 * systems, and notes are addressed by their index in the collected list.
 */
#include "notation/render/Engraved.h"

namespace velmora::notation {

namespace write {

namespace {

constexpr int DIVISIONS = 96;

std::string duration(const std::string& type)
{
    // A quarter gets 96 and an eighth 4 * 96 / 8 = 48. An unknown type name counts as a quarter.
    return tag("duration",
               numberText(4 * DIVISIONS * proportionalValue(getByType<NoteType>(type).value_or(NoteType::QUARTER))));
}

} // namespace

std::string note(const std::string& pitch, const std::string& type, const std::string& children,
                 const std::string& attributes)
{
    // A pitch is a step, an optional sign and a one-digit octave: F4 has no sign, F#4 is raised,
    // and any other middle character lowers the note.
    const std::string alter = pitch.size() < 3 ? "" : tag("alter", pitch[1] == '#' ? "1" : "-1");
    const std::string what =
        pitch == "R" ? "<rest/>"
                     : tag("pitch", tag("step", pitch.substr(0, 1)) + alter + tag("octave", pitch.back() - '0'));
    // A grace note takes no time in its measure, so it is written without a duration.
    const bool isGrace = children.find("<grace/>") != std::string::npos;
    return tag("note", what + (isGrace ? "" : duration(type)) + tag("type", type) + children, attributes);
}

std::string backup(const std::string& type)
{
    return tag("backup", duration(type));
}

std::string tie(const std::string& type)
{
    // MusicXML gives the sound of a tie and its drawn curve separate elements, and both are
    // needed.
    return "<tie type='" + type + "'/>" + notations("<tied type='" + type + "'/>");
}

std::string direction(const std::string& content, const std::string& placement)
{
    return tag("direction", tag("direction-type", content), " placement='" + placement + "'");
}

std::string lyric(const std::string& text, const std::string& syllabic, const std::string& more)
{
    return tag("lyric", tag("syllabic", syllabic) + tag("text", text) + more);
}

std::string score(const std::string& music, const std::string& attributes)
{
    std::vector<std::string> measures;
    // Empty parts are kept, so two bars in a row give an empty measure.
    for (const QString& measure : QString::fromStdString(music).split(BAR.front()))
        measures.push_back(measure.toStdString());
    return musicxml::solo(std::move(measures), attributes, DIVISIONS);
}

} // namespace write

Engraved::Engraved(const std::string& music, const std::string& attributes,
                   const std::function<void(ScoreModel&)>& prepare)
{
    const auto score = Sheet::read(write::score(music, attributes));
    // The line readings below divide by this 10, so it is set before rendering. The callback runs
    // after it and may override it.
    score->appearance.staffLineSpace = 10;
    if (prepare)
        prepare(*score);
    _notes = musicxml::notesOf(*score);
    _sheet.render(score);
}

QRectF Engraved::head(int index)
{
    const auto view = locator().getViewByNote(note(index));
    if (!view)
        throw std::runtime_error("The note has no view");
    return view->boundsIn(*view->parent()->parent());
}

double Engraved::anchor(int index)
{
    return locator().getStateByChordSlice(*note(index).chord->chordSlice).getXRelativeToSystem();
}

StemMetrics Engraved::stem(int index)
{
    const ChordModel& chord = *note(index).chord;
    // The stem is measured within its chord slice, so the position of the slice's view is added.
    return locator().getStateByChord(chord).metrics.stemMetrics.value().translated(
        locator().getViewByChordSlice(*chord.chordSlice)->position());
}

std::vector<QRectF> Engraved::glyphs(GlyphType::Name name, int systemIndex)
{
    std::vector<QRectF> bounds;
    for (const Glyph* glyph : nodes<Glyph>(systemIndex))
        if (glyph->name() == name)
            bounds.push_back(glyph->boundsIn(system(systemIndex)));
    return bounds;
}

std::vector<double> Engraved::glyphLines(GlyphType::Name name, int systemIndex)
{
    std::vector<double> lines;
    // With 10 units between lines, y = 0 is the top line, 5, and y = 40 the bottom line, 1; a
    // glyph at 25 is on 2.5.
    for (const Glyph* glyph : nodes<Glyph>(systemIndex))
        if (glyph->name() == name)
            lines.push_back(5 - glyph->mapTo(system(systemIndex), {}).y() / 10);
    return lines;
}

const TextLine* Engraved::text(const QString& wanted, int systemIndex)
{
    const auto lines = nodes<TextLine>(systemIndex);
    const auto found = std::ranges::find(lines, wanted, &TextLine::text);
    // Null when no line has exactly this text; otherwise the first match.
    return found == lines.end() ? nullptr : *found;
}

std::vector<QPolygonF> Engraved::polygons(int systemIndex)
{
    std::vector<QPolygonF> found;
    // Only figures drawn on the system itself are searched, not those of its children.
    for (const Graphics::Figure& figure : system(systemIndex).graphics().figures())
        if (const auto* polygon = std::get_if<QPolygonF>(&figure.shape))
            found.push_back(*polygon);
    return found;
}

std::vector<QLineF> Engraved::linesAfterFrame(int systemIndex)
{
    std::vector<QLineF> found;
    for (const Graphics::Figure& figure : system(systemIndex).graphics().figures())
        if (const auto* line = std::get_if<QLineF>(&figure.shape))
            found.push_back(*line);
    // The frame is one line and five for each staff, drawn first, so two staves skip 11. A system
    // with fewer lines than that would break the erase.
    found.erase(found.begin(), found.begin() + 1 + 5 * std::ssize(score().staves()));
    return found;
}

void Engraved::visit(DisplayNode& node, const std::function<void(DisplayNode&)>& visitor)
{
    // A node is visited before its children. The visitor must not add or remove siblings of the
    // node, because the loop one level up is still walking them.
    visitor(node);
    for (const auto& child : node.children())
        visit(*child, visitor);
}

} // namespace velmora::notation
