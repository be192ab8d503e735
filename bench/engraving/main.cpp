#include "bench/Figure.h"
#include "engrave/Sheet.h"
#include "tests/notation/musicxml/RealScores.h"
#include "tests/notation/musicxml/ScoreText.h"

#include <QGuiApplication>

#include <malloc.h>
#include <pugixml.hpp>

#include <fstream>

namespace {

using namespace velmora;
using namespace velmora::notation;

constexpr int RUNS = 15;

/// Twelve notes a measure, with a word under every beam.
std::string pianoScore(int measures, bool withBreaks)
{
    QByteArray text = QByteArray::fromStdString(musicxml::pianoPiece(measures));
    for (const std::string end : {"begin", "end"}) {
        const std::string syllable = musicxml::tag("lyric", musicxml::tag("syllabic", end) + "<text>la</text>");
        text.replace(musicxml::beam(end).c_str(), (musicxml::beam(end) + syllable).c_str());
    }
    if (!withBreaks)
        text.replace(musicxml::NEW_SYSTEM.c_str(), "");
    return text.toStdString();
}

double heapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double readAndEngraveMillis(Sheet& sheet, const std::string& text)
{
    sheet.render(Sheet::read(text));
    return bench::medianMillisOf(RUNS, [&] { sheet.render(Sheet::read(text)); });
}

double thousandsOfNotes(Sheet& sheet)
{
    return static_cast<double>(pitchedNotes(*sheet.engine().score()).size()) / 1000;
}

double measureSpeed(const std::string& name, const std::string& text)
{
    Sheet sheet;
    const double millis = readAndEngraveMillis(sheet, text);
    bench::reportAtMost(name + ": per 1,000 notes", millis / thousandsOfNotes(sheet), 12, "ms");
    return millis;
}

/// Only these are held against the bare parse: an editor writes several times the XML that a generated note has.
void measureRealScores()
{
    for (const std::filesystem::path& path : realScores()) {
        if (path.parent_path().filename() != "piano")
            continue;
        std::ifstream file(path);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::string name = path.stem();
        const double bare =
            bench::medianMillisOf(RUNS, [&] { pugi::xml_document().load_buffer(text.data(), text.size()); });
        bench::reportAtMost(name + ": against the bare XML parse", measureSpeed(name, text) / bare, 15, "x");
    }
}

/// Ten scores whose views are all kept, so that they fill as much memory as one that is ten times as long.
double tenScoresMillis(Sheet& sheet, const std::string& text)
{
    std::array<std::shared_ptr<ScoreView>, 10> views;
    const auto renderAll = [&] {
        for (auto& view : views) {
            sheet.render(Sheet::read(text));
            view = sheet.engine().locator().getViewByScore(*sheet.engine().score());
        }
    };
    renderAll();
    return bench::medianMillisOf(RUNS, renderAll);
}

/// A short score that is engraved over and over never leaves the processor's cache, and a long one does not fit in
/// it. The second figure takes that advantage away; it is 10 when the work is linear. Without the score's breaks, the
/// engraver finds its own.
void measureGrowth(bool withBreaks)
{
    const std::string name = withBreaks ? "Ten times the measures" : "Ten times the measures, broken by the engraver";
    const std::string shortScore = pianoScore(100, withBreaks);
    Sheet sheet;
    const double few = readAndEngraveMillis(sheet, shortScore);
    const double many = readAndEngraveMillis(sheet, pianoScore(1000, withBreaks));
    bench::reportAtMost(name, many / few, 12, "x");
    bench::report(name + ", in equal memory", many / (tenScoresMillis(sheet, shortScore) / 10), "x");
}

void measureMemory()
{
    const std::string text = pianoScore(100, true);
    Sheet sheet;
    const double empty = heapMegabytes();
    sheet.render(Sheet::read(text));
    bench::reportAtMost("Heap per 1,000 notes", (heapMegabytes() - empty) / thousandsOfNotes(sheet), 10, "MB");

    const double settled = heapMegabytes();
    for (int i = 0; i < 100; ++i)
        sheet.render(Sheet::read(text));
    bench::reportAtMost("Heap growth over 100 renders", heapMegabytes() - settled, 0.1, "MB");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    measureSpeed("Generated score", pianoScore(100, true));
    measureRealScores();
    measureGrowth(true);
    measureGrowth(false);
    measureMemory();
}
