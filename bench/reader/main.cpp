/*
 * Times the score reader against a bare pugixml parse of the same text, and checks how its time
 * grows with length. Both use the same number of runs and the median, so their quotient leaves out
 * most of the machine's own speed.
 */
#include "bench/Figure.h"
#include "tests/notation/musicxml/RealScores.h"
#include "tests/notation/musicxml/ScoreText.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace {

using namespace velmora;
using namespace velmora::notation;

constexpr int RUNS = 31;

double readingMillis(const std::string& text)
{
    return bench::medianMillisOf(RUNS, [&] { musicxml::readScore(text); });
}

double bareParseMillis(const std::string& text)
{
    // The document is a temporary, so each run also pays for creating and freeing it, as well as
    // for the parse.
    return bench::medianMillisOf(RUNS, [&] { pugi::xml_document().load_buffer(text.data(), text.size()); });
}

void compareWithBareParse(const std::string& name, const std::string& text)
{
    bench::reportAtMost("reading " + name + " / bare XML parse", readingMillis(text) / bareParseMillis(text), 5, "x");
}

} // namespace

/// Measures the files given as arguments, or else the piano pieces among the real scores, after a generated one.
int main(int argc, char** argv)
{
    const std::string shorter = musicxml::pianoPiece(200);
    const std::string longer = musicxml::pianoPiece(2000);
    // Ten times the measures should take about ten times as long if reading is linear: 50 ms
    // against 5 ms gives 10, which the target of 12 allows.
    bench::reportAtMost("reading 2,000 measures / 200 measures", readingMillis(longer) / readingMillis(shorter), 12,
                        "x");
    bench::report("the same for the bare XML parse", bareParseMillis(longer) / bareParseMillis(shorter), "x");
    bench::report("reading 200 measures, 2,400 notes", readingMillis(shorter), "ms");
    compareWithBareParse("200 measures", shorter);

    std::vector<std::filesystem::path> files(argv + 1, argv + argc);
    // With no arguments the list is empty, and scores whose folder is called piano fill it.
    if (files.empty())
        std::ranges::copy_if(realScores(), std::back_inserter(files),
                             [](const auto& file) { return file.parent_path().filename() == "piano"; });
    for (const auto& file : files) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        compareWithBareParse(file.stem().string(), text.str());
    }
}
