#include "bench/Figure.h"
#include "engrave/Sheet.h"

#include <QGuiApplication>

#include <malloc.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>

namespace {

using namespace velmora;
using namespace velmora::notation;

constexpr int RUNS = 15;

std::string note(char step, int octave, const std::string& more)
{
    return "<note><pitch><step>" + std::string(1, step) + "</step><octave>" + std::to_string(octave) +
           "</octave></pitch>" + more + "</note>";
}

/// Beamed eighths with words over chords in the left hand: twelve notes a measure.
std::string pianoScore(int measures, bool withBreaks)
{
    std::string text = "<score-partwise><part-list><score-part id='P1'/></part-list><part id='P1'>";
    for (int number = 1; number <= measures; ++number) {
        text += "<measure number='" + std::to_string(number) + "'>";
        if (number == 1)
            text += "<attributes><divisions>2</divisions><staves>2</staves><clef number='1'><sign>G</sign></clef>"
                    "<clef number='2'><sign>F</sign></clef></attributes>";
        else if (withBreaks && number % 4 == 1)
            text += "<print new-system='yes'/>";
        for (int i = 0; i < 8; ++i) {
            const std::string end = i % 2 == 0 ? "begin" : "end";
            text += note("CDEFGAB"[(number + i) % 7], 5,
                         "<duration>1</duration><type>eighth</type><staff>1</staff><beam number='1'>" + end +
                             "</beam><lyric><syllabic>" + end + "</syllabic><text>la</text></lyric>");
        }
        text += "<backup><duration>8</duration></backup>";
        const std::string half = "<duration>4</duration><voice>5</voice><type>half</type><staff>2</staff>";
        for (int i = 0; i < 2; ++i)
            text += note('C', 3, half) + note('G', 3, "<chord/>" + half);
        text += "</measure>";
    }
    return text + "</part></score-partwise>";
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

/// Only these are held against the bare parse: an editor writes several times the XML for a note that `note` does.
void measureRealScores(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::string name = entry.path().stem();
        const double bare =
            bench::medianMillisOf(RUNS, [&] { pugi::xml_document().load_buffer(text.data(), text.size()); });
        bench::reportAtMost(name + ": against the bare XML parse", measureSpeed(name, text) / bare, 15, "x");
    }
}

void measureGrowth(bool withBreaks)
{
    Sheet sheet;
    const double few = readAndEngraveMillis(sheet, pianoScore(100, withBreaks));
    bench::reportAtMost(withBreaks ? "Ten times the measures" : "Ten times the measures, in one system",
                        readAndEngraveMillis(sheet, pianoScore(1000, withBreaks)) / few, 12, "x");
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
    if (const char* scores = std::getenv("VELMORA_SCORES"))
        measureRealScores(std::filesystem::path(scores) / "piano");
    measureGrowth(true);
    measureGrowth(false);
    measureMemory();
}
