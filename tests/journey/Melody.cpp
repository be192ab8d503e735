/*
 * Turns one staff of the first part of a MusicXML score into key strokes in milliseconds. A single
 * pass over the measures keeps a running time in divisions, which backup and forward elements
 * move, and converts it at the current tempo. Notes joined by ties lengthen the stroke they began
 * with, and the finished list is sorted by onset. A score that cannot be loaded or a pitch without
 * a valid step throws.
 */
#include "journey/Melody.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <stdexcept>

namespace velmora::journey {
namespace {

int midiPitch(const pugi::xml_node& pitch)
{
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    const auto step = steps.find(pitch.child_value("step")[0]);
    if (step == steps.end())
        throw std::runtime_error("A pitch has no step");
    // C4 gives (4 + 1) * 12 + 0 = 60, and B flat 3 gives (3 + 1) * 12 + 11 - 1 = 58. A missing
    // alter element reads as 0.
    return (pitch.child("octave").text().as_int() + 1) * 12 + step->second + pitch.child("alter").text().as_int();
}

bool hasTie(const pugi::xml_node& note, const char* type)
{
    for (const pugi::xml_node tie : note.children("tie"))
        if (std::string_view(tie.attribute("type").value()) == type)
            return true;
    return false;
}

} // namespace

std::vector<Stroke> readStrokes(const std::filesystem::path& score, int staff, double quartersPerMinute)
{
    pugi::xml_document document;
    if (!document.load_file(score.c_str()))
        throw std::runtime_error("Cannot read the score " + score.string());

    // Counted in divisions of a quarter, which a measure may change.
    double divisions = 1;
    double measureStart = 0;
    double millisPerDivision = 0;
    std::vector<Stroke> strokes;
    // The stroke that a tie carries on, by pitch.
    std::map<int, std::size_t> held;
    const auto millis = [&](double time) { return std::chrono::milliseconds(std::lround(time * millisPerDivision)); };

    for (const pugi::xml_node measure : document.select_nodes("/score-partwise/part[1]/measure") |
                                            std::views::transform([](auto found) { return found.node(); })) {
        double time = measureStart;
        double measureEnd = measureStart;
        double lastOnset = time;
        for (const pugi::xml_node element : measure.children()) {
            const std::string_view name = element.name();
            if (name == "attributes" && element.child("divisions"))
                divisions = element.child("divisions").text().as_double();
            // At 120 quarters a minute and 2 divisions a quarter this is 60000 / 120 / 2 = 250 ms.
            millisPerDivision = 60'000 / quartersPerMinute / divisions;
            if (name == "backup")
                time -= element.child("duration").text().as_double();
            else if (name == "forward")
                time += element.child("duration").text().as_double();
            if (name != "note")
                continue;
            const double duration = element.child("duration").text().as_double();
            // A chord note sounds together with the note before it, so it takes that onset and
            // does not advance the time.
            const double onset = element.child("chord") ? lastOnset : time;
            if (!element.child("chord"))
                time += duration;
            lastOnset = onset;
            measureEnd = std::max(measureEnd, time);
            // Skipped only at this point, since rests and notes of other staves must still move
            // the time on.
            if (element.child("rest") || element.child("grace") || element.child("staff").text().as_int(1) != staff)
                continue;
            const int pitch = midiPitch(element.child("pitch"));
            if (hasTie(element, "stop") && held.contains(pitch)) {
                Stroke& first = strokes[held[pitch]];
                first.length = millis(onset + duration) - first.at;
            } else {
                strokes.push_back({.at = millis(onset), .length = millis(duration), .pitch = pitch});
                held.erase(pitch);
            }
            if (hasTie(element, "start"))
                held[pitch] = strokes.size() - 1;
        }
        measureStart = measureEnd;
    }
    // Voices written after a backup arrive out of order. Sorting waits until here because held
    // stores indexes into the list.
    std::ranges::stable_sort(strokes, {}, &Stroke::at);
    return strokes;
}

} // namespace velmora::journey
