/*
 * Engraves one MusicXML score from the command line and prints its counts, messages and median
 * timings as a line of JSON. The score is read and rendered once as a warm-up, then again for each
 * timed run, and the counts come from the last run. A picture and a file of marks are taken from
 * the same sheet afterwards, before the JSON is printed. With a performance given, control passes
 * to the judge instead and nothing is engraved here.
 */
#include "bench/Figure.h"
#include "engrave/Marks.h"
#include "engrave/Performance.h"
#include "engrave/Sheet.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <pugixml.hpp>

#include <iostream>

namespace {

using namespace velmora;
using namespace velmora::notation;

constexpr double PICTURE_SCALE = 2;

// Rounds to three decimals: 1.23456 ms becomes 1234.56, then 1235, then 1.235.
double median(std::vector<double> millis)
{
    return roundHalfUp(bench::percentile(std::move(millis), 0.5) * 1000) / 1000;
}

QJsonObject engrave(Sheet& sheet, const std::string& text, int repeat)
{
    QJsonArray errors;
    const ErrorReporter reporter(
        [&](std::string_view, const std::string& message) { errors.append(QString::fromStdString(message)); });
    // This first pass is not timed, so that costs paid only once stay out of the medians.
    std::shared_ptr<ScoreModel> score = Sheet::read(text);
    sheet.render(score);

    std::vector<double> xmlMs, readMs, engraveMs;
    for (int run = 0; run < repeat; ++run) {
        // Emptied for each run, or an error that recurs would be listed once per run; the report
        // keeps those of the last.
        errors = {};
        // Parses the same text with pugixml alone, as a measure to hold the reading time against.
        xmlMs.push_back(bench::millisOf([&] { pugi::xml_document().load_buffer(text.data(), text.size()); }));
        // Each run renders a freshly read score, not one that an earlier render has already worked
        // on.
        readMs.push_back(bench::millisOf([&] { score = Sheet::read(text); }));
        engraveMs.push_back(bench::millisOf([&] { sheet.render(score); }));
    }

    QJsonArray warnings;
    for (const std::string& warning : score->warnings)
        warnings.append(QString::fromStdString(warning));
    // The score still held here is the one rendered last, so its notes are those to look up in the
    // engine's locator.
    const auto notes = pitchedNotes(*score);
    const auto hasView = [&](const NoteModel* note) {
        return sheet.engine().locator().getViewByNote(*note) != nullptr;
    };
    return {{"notes", static_cast<qint64>(notes.size())},
            {"noteViews", static_cast<qint64>(std::ranges::count_if(notes, hasView))},
            {"systems", static_cast<qint64>(score->systems.size())},
            {"warnings", warnings},
            {"errors", errors},
            {"xmlMs", median(xmlMs)},
            {"readMs", median(readMs)},
            {"engraveMs", median(engraveMs)}};
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt would warn of the missing runtime folder, which is of no use here.
    qSetMessagePattern("");
    const QGuiApplication application(argc, argv);
    qSetMessagePattern("%{message}");

    const QCommandLineOption png("png", "Paints the systems into the file <out>.", "out");
    const QCommandLineOption marks("marks", "Writes where each symbol lies into the JSON file <out>.", "out");
    const QCommandLineOption repeat("repeat", "Times <n> runs after a warm-up.", "n", "1");
    const QCommandLineOption perform("perform",
                                     "Plays the performance in <json> and prints the take's figures instead.", "json");
    const QCommandLineOption difficulty("difficulty", "The lesson's difficulty <n>, from 0 to 9, for --perform.", "n");
    const QCommandLineOption autoPlay("auto-play", "Practises with auto-play of <hand>, left or right, for --perform.",
                                      "hand");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Engraves a MusicXML score and prints one line of JSON about it.");
    arguments.addHelpOption();
    arguments.addOptions({png, marks, repeat, perform, difficulty, autoPlay});
    arguments.addPositionalArgument("file", "A partwise MusicXML file.");
    arguments.process(application);
    // Text that is not a number converts to 0, so "--repeat x" ends here just as "--repeat 0"
    // does. Showing the help exits with status 2.
    if (arguments.positionalArguments().size() != 1 || arguments.value(repeat).toInt() < 1)
        arguments.showHelp(2);

    if (arguments.isSet(perform))
        return judgeFromCommandLine(arguments.positionalArguments().front(), arguments.value(perform),
                                    arguments.value(difficulty), arguments.value(autoPlay));
    try {
        Sheet sheet;
        // Set before the engraving, so that it already holds while the score is rendered.
        sheet.engine().locator().setRecordsSymbols(arguments.isSet(marks));
        const QJsonObject report = engrave(sheet, scoreContents(arguments.positionalArguments().front()).toStdString(),
                                           arguments.value(repeat).toInt());
        // Saving a null image fails, so systems too large for one picture end here too, with
        // status 1 and no JSON printed.
        if (arguments.isSet(png) && !sheet.picture(PICTURE_SCALE).save(arguments.value(png), "PNG"))
            throw std::runtime_error("Cannot write the picture " + arguments.value(png).toStdString());
        if (arguments.isSet(marks))
            writeMarks(sheet.engine(), arguments.value(marks));
        std::cout << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
