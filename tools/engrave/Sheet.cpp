/*
 * Turns MusicXML text into a score fitted to the sheet's width, engraves it on a clock advanced by
 * hand instead of waiting in real time, and paints the engraved systems into one image. A picture
 * takes its systems and views from the engine, so a render has to come first.
 */
#include "engrave/Sheet.h"

#include "notation/musicxml/Limits.h"
#include "notation/musicxml/MusicXMLParser.h"
#include "notation/render/PageFit.h"
#include "platform/display/Geometry.h"
#include "platform/display/Snapshot.h"
#include "platform/io/Files.h"

#include <stdexcept>

namespace velmora::notation {

namespace {

constexpr double SYSTEM_GAP = 20;
constexpr double MARGIN = 10;

} // namespace

std::shared_ptr<ScoreModel> Sheet::read(std::string_view musicXml)
{
    auto score = MusicXMLParser().parse(musicXml);
    fitToWidth(*score, WIDTH);
    return score;
}

Sheet::Sheet()
{
    _clock.advanceUntil([&glyphLib = _engine.glyphLib()] { return glyphLib.initialized(); });
}

void Sheet::render(std::shared_ptr<ScoreModel> score)
{
    bool complete = false;
    // Listening starts before the render, so a completion raised within the call itself is caught
    // too.
    const Connection listener = _engine.listen(RenderEvent::COMPLETE, [&] { complete = true; });
    _engine.render(std::move(score));
    if (!_clock.advanceUntil([&] { return complete; }))
        throw std::runtime_error("The render did not complete.");
}

QImage Sheet::picture(double scale)
{
    DisplayNode stack;
    double y = 0;
    for (const SystemModel* system : _engine.score()->systems) {
        SystemView& view = stack.addChild(_engine.locator().getViewBySystem(*system));
        // Puts the system's top edge, not its origin, at y: with a top of -12.4 and y at 100, the
        // position is 112.
        view.setPosition({0, std::round(y - view.bounds().top())});
        y += view.height() + SYSTEM_GAP;
    }
    // The strip keeps the picture at least 720 units wide, margins included, when the systems are
    // narrower than the sheet.
    const QRectF ink = unite(stack.bounds(), {0, 0, WIDTH, 1});
    return snapshot(stack,
                    {QPointF(std::floor(ink.left()) - MARGIN, -MARGIN), ink.bottomRight() + QPointF(MARGIN, MARGIN)},
                    scale, Qt::white);
}

// Notes without a pitch are left out along with the unpitched ones. The pointers don't own the
// notes.
std::vector<const NoteModel*> pitchedNotes(const ScoreModel& score)
{
    std::vector<const NoteModel*> notes;
    for (const MeasureSliceModel* measure : score.measures())
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (const ChordModel* chord : slice->chords)
                std::ranges::copy_if(chord->notes, std::back_inserter(notes),
                                     [](const NoteModel* note) { return note->pitch && !note->pitch->unpitched; });
    return notes;
}

QByteArray fileContents(const QString& path, qint64 maxBytes)
{
    try {
        return readFile(path, maxBytes);
    } catch (const FileError& error) {
        throw std::runtime_error("Cannot read " + std::string(error.what()));
    }
}

QByteArray scoreContents(const QString& path)
{
    return fileContents(path, Limits::SCORE_BYTES);
}

} // namespace velmora::notation
