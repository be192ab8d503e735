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

double thousandsOfNotes(Sheet& sheet)
{
    return static_cast<double>(pitchedNotes(*sheet.engine().score()).size()) / 1000;
}

double measureSpeed(const std::string& name, const std::string& text)
{
    Sheet sheet;
    sheet.render(Sheet::read(text));
    const double millis = bench::medianMillisOf(RUNS, [&] { sheet.render(Sheet::read(text)); });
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

/// How long one render takes of the short score, of the short score in as much memory as the long one fills, and of
/// the long score. They are measured in rounds: each round engraves the short score ten times, then ten short scores
/// whose views are all kept, then the long score once. So all three spend as long under whatever load the machine has
/// at that moment, and a change of load moves them alike. Each render pays for dropping the score that the last render
/// of its own kind left, as it does when one score is engraved over and over.
struct Growth {
    double few = 0;
    double fewInEqualMemory = 0;
    double many = 0;
};

Growth measureRounds(Sheet& sheet, const std::string& shortScore, const std::string& longScore)
{
    const auto shownView = [&] { return sheet.engine().locator().getViewByScore(*sheet.engine().score()); };
    const auto renderShortTenTimes = [&] {
        for (int i = 0; i < 10; ++i)
            sheet.render(Sheet::read(shortScore));
    };
    std::array<std::shared_ptr<ScoreView>, 10> keptViews;
    const auto renderShortKept = [&] {
        for (auto& view : keptViews) {
            sheet.render(Sheet::read(shortScore));
            view = shownView();
        }
    };
    std::shared_ptr<ScoreView> longView;
    const auto renderLong = [&] {
        longView.reset();
        sheet.render(Sheet::read(longScore));
        longView = shownView();
    };

    renderShortTenTimes();
    renderShortKept();
    renderLong();
    std::vector<double> few, fewKept, many;
    for (int round = 0; round < RUNS; ++round) {
        few.push_back(bench::millisOf(renderShortTenTimes) / 10);
        fewKept.push_back(bench::millisOf(renderShortKept) / 10);
        many.push_back(bench::millisOf(renderLong));
    }
    return {bench::percentile(few, 0.5), bench::percentile(fewKept, 0.5), bench::percentile(many, 0.5)};
}

/// A short score that is engraved over and over never leaves the processor's cache, and a long one does not fit in
/// it. The second figure takes that advantage away; it is 10 when the work is linear. Without the score's breaks, the
/// engraver finds its own: the score comes in as one system of a thousand measures, as no real score of that length
/// does, so its figure is shown without a target.
void measureGrowth(bool withBreaks)
{
    const std::string name = withBreaks ? "Ten times the measures" : "Ten times the measures, broken by the engraver";
    Sheet sheet;
    const Growth growth = measureRounds(sheet, pianoScore(100, withBreaks), pianoScore(1000, withBreaks));
    if (withBreaks)
        bench::reportAtMost(name, growth.many / growth.few, 12, "x");
    else
        bench::report(name, growth.many / growth.few, "x");
    bench::report(name + ", in equal memory", growth.many / growth.fewInEqualMemory, "x");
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
