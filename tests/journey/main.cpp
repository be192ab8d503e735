/*
 * Runs a number of journeys on one virtual screen and reports each stage as it ends. The options
 * are checked first, then each round builds its own sound server and journey and adds its results
 * to a shared tally. A stage that throws ends its round, while an exception from setting up the
 * screen or a round ends the whole run. The exit code is 0 when nothing failed, 1 after a failure
 * and 2 for wrong options.
 */
#include "journey/Journey.h"
#include "sound/JackServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <iostream>

using namespace velmora;
using namespace velmora::journey;

namespace {

struct Tally {
    int passed = 0;
    int failed = 0;
};

/// One journey on fresh programs with a fresh sound system and keyboard. A failed stage ends it, and the stages after
/// it count as failed too.
void travel(const Programs& programs, const VirtualScreen& screen, int round, Tally& tally)
{
    // Declared before the journey that is given it, so that it is destroyed after the journey.
    JackServer sound;
    Journey journey(programs, screen, sound);
    const std::vector<Journey::Stage> stages = journey.stages();
    for (std::size_t index = 0; index < stages.size(); ++index) {
        QElapsedTimer timer;
        timer.start();
        try {
            stages[index].run();
            ++tally.passed;
            std::cout << "ok     " << round << ": " << stages[index].name << " (" << timer.elapsed() / 1000.0 << " s)"
                      << std::endl;
        } catch (const std::exception& error) {
            std::cout << "FAILED " << round << ": " << stages[index].name << ": " << error.what() << std::endl;
            journey.keepPicture(QString("failed-%1-%2").arg(round).arg(index + 1));
            journey.keepFiles();
            // With 5 stages and a failure at index 2, 5 - 2 = 3 count as failed: that one and the
            // two that never run.
            tally.failed += static_cast<int>(stages.size() - index);
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Plays a new learner's first lesson on the real programs, as a learner would.");
    options.addHelpOption();
    options.addOptions({{"bin", "The folder of velmora and lesson-service.", "DIR"},
                        {"lessons", "The lessons to serve.", "DIR"},
                        {"pictures", "Keeps pictures of the screen here.", "DIR"},
                        {"rounds", "How many journeys to make, one after another.", "N", "1"}});
    options.process(application);
    bool isCount = false;
    // Text that is not a whole number leaves isCount false, so both "two" and "0" end in the help
    // text below.
    const int rounds = options.value("rounds").toInt(&isCount);
    if (options.value("bin").isEmpty() || options.value("lessons").isEmpty() || !isCount || rounds < 1) {
        std::cerr << options.helpText().toStdString();
        return 2;
    }

    Programs programs{.bin = QDir(options.value("bin")), .lessons = QDir(options.value("lessons"))};
    if (options.isSet("pictures")) {
        programs.pictures = QDir(options.value("pictures"));
        programs.pictures->mkpath(".");
    }

    Tally tally;
    try {
        const VirtualScreen screen;
        for (int round = 1; round <= rounds; ++round)
            travel(programs, screen, round, tally);
    } catch (const std::exception& error) {
        std::cout << "FAILED: " << error.what() << std::endl;
        // Counts the abandoned run as one failure, so that the exit code shows it.
        ++tally.failed;
    }
    std::cout << tally.passed << " passed, " << tally.failed << " failed" << std::endl;
    return tally.failed == 0 ? 0 : 1;
}
