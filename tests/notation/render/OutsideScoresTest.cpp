/*
 * Sends whole scores, real ones and randomly damaged ones, through the reader and the engraver,
 * and checks that they get to the end with notes and text in their places. A score that the reader
 * refuses with a runtime_error is passed over. Errors reported during a render are collected
 * rather than left to fail the test, and expectEngraved compares them with the few messages it
 * allows. Each test uses one sheet for all its scores, so anything left over from one score meets
 * the next.
 */
#include "engrave/Marks.h"
#include "engrave/Sheet.h"
#include "notation/musicxml/RealScores.h"
#include "notation/musicxml/ScoreMutator.h"
#include "platform/display/Geometry.h"
#include "platform/display/Snapshot.h"
#include "support/ExpectedErrors.h"
#include "support/TestFiles.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace testing;

/// Engraves a document unless the reader refuses it, and returns the score it read. Passes may fail only over what
/// the engine declines to draw.
std::shared_ptr<ScoreModel> expectEngraved(Sheet& sheet, const std::string& text)
{
    std::shared_ptr<ScoreModel> score;
    try {
        score = Sheet::read(text);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    // Has to exist before the render, because reported errors are collected just while it lives
    // and would otherwise fail the test.
    const ExpectedErrors errors;
    sheet.render(score);

    EngravoLocator& locator = sheet.engine().locator();
    EXPECT_THAT(errors.messages(),
                Each(ContainsRegex("s not supported|not currently supported|unexpected|Invalid note type|two chords")));
    // A pass that ended in an error may leave notes without views, so views are checked after a
    // render without errors. A note must then have a view exactly when it is to be printed. Rests
    // are exempt, since one that fills its measure is drawn without a view.
    if (errors.messages().empty()) {
        for (const NoteModel* note : pitchedNotes(*score))
            EXPECT_TRUE(note->isRest || (locator.getViewByNote(*note) != nullptr) == note->printObject);
    }
    // Paints each system for the sake of running the painting code; the picture itself is not
    // examined.
    for (const SystemModel* system : score->systems)
        snapshot(*locator.getViewBySystem(*system), {0, -50, Sheet::WIDTH, 200});
    return score;
}

/// The pieces that editors wrote whole: no measure of theirs is wider than the sheet.
bool isWholePiece(const std::filesystem::path& file)
{
    const auto folder = file.parent_path().filename();
    return folder == "piano" || folder == "songs";
}

void expectNotesOnTheirStaves(Sheet& sheet, const ScoreModel& score)
{
    EngravoLocator& locator = sheet.engine().locator();
    for (const NoteModel* note : pitchedNotes(score)) {
        if (const NoteView* view = locator.findViewByNote(*note)) {
            // The view's bounds are relative to its parent, so the x of the chord slice is added
            // to compare them with the sheet.
            const double right =
                locator.findViewByChordSlice(*note->chord->chordSlice)->x() + view->boundsInParent().right();
            EXPECT_LE(right, Sheet::WIDTH + 0.5) << "a note of measure " << note->chord->chordSlice->measureSlice->id;
        }
    }
}

TEST(OutsideScores, RealOnesAreEngravedToTheEnd)
{
    const auto files = realScores();
    if (files.empty())
        GTEST_SKIP() << "VELMORA_SCORES names no scores";
    Sheet sheet;
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        const auto score = expectEngraved(sheet, contentsOf(file));
        if (score && isWholePiece(file))
            expectNotesOnTheirStaves(sheet, *score);
    }
}

// The array holds left, top, width and height. A missing entry reads as 0, which gives a box
// without area.
QRectF boxOf(const QJsonValue& box)
{
    return {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
}

/// Words read on from where they start; the other text marks belong where their middle is.
void expectTextMarksInPlace(const QJsonObject& system)
{
    constexpr double TOLERANCE = 0.5;
    std::map<QString, QRectF> measures;
    for (const QJsonValue measure : system["measures"].toArray())
        measures[measure["number"].toString()] = boxOf(measure["box"]);
    for (const QJsonValue symbol : system["symbols"].toArray()) {
        const QString kind = symbol["kind"].toString();
        const QRectF box = boxOf(symbol["box"]);
        if (!QStringList{"words", "harmony", "dynamic", "lyric"}.contains(kind) || !hasArea(box))
            continue;
        const std::string what = kind.toStdString() + " in measure " + symbol["measure"].toString().toStdString();
        // The staff is made half a unit smaller at the top and at the bottom, so text that just
        // touches an outer line still passes.
        for (const QJsonValue staff : system["staves"].toArray())
            EXPECT_FALSE(box.intersects(boxOf(staff["box"]).adjusted(0, TOLERANCE, 0, -TOLERANCE)))
                << what << " lies on staff " << staff["index"].toInt();
        // A measure number that the system does not list makes at() throw, which fails the test.
        const QRectF measure = measures.at(symbol["measure"].toString());
        const double x = kind == "words" ? box.left() : box.center().x();
        EXPECT_TRUE(x >= measure.left() - TOLERANCE && x <= measure.right() + TOLERANCE)
            << what << " stands outside it";
    }
}

TEST(OutsideScores, TextMarksStayOffTheStavesAndInsideTheirMeasures)
{
    const auto files = realScores();
    if (files.empty())
        GTEST_SKIP() << "VELMORA_SCORES names no scores";
    Sheet sheet;
    // Switched on before the first render, so that the symbols are recorded by the time marksOf
    // reads them.
    sheet.engine().locator().setRecordsSymbols(true);
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        std::shared_ptr<ScoreModel> score;
        try {
            score = Sheet::read(contentsOf(file));
        } catch (const std::runtime_error&) {
            continue;
        }
        // The messages are not looked at here; the test of the real scores above judges them.
        const ExpectedErrors errors;
        sheet.render(score);
        for (const QJsonValue system : marksOf(sheet.engine())["systems"].toArray())
            expectTextMarksInPlace(system.toObject());
    }
}

// To fuzz for longer, add --gtest_repeat=N --gtest_shuffle: every repetition then has a seed of its own.
TEST(OutsideScores, DamagedOnesAreEngravedToTheEnd)
{
    const std::array ownSeeds{contentsOf(testFile("notation/render/pictures/piano.musicxml")),
                              contentsOf(testFile("notation/render/pictures/song.musicxml"))};
    const auto realFiles = realScores();

    Sheet sheet;
    // Without shuffling the seed is 0 and each run damages the scores in the same way. With it,
    // the seed is the one that GoogleTest shuffles by.
    ScoreMutator mutator(GTEST_FLAG_GET(shuffle) ? UnitTest::GetInstance()->random_seed() : 0);
    for (int round = 0; round < 200; ++round) {
        // Even rounds damage one of the two scores kept with the tests, and odd rounds a real one
        // if there are any.
        const std::string mutant = mutator.mutate(
            round % 2 == 0 || realFiles.empty() ? mutator.pick(ownSeeds) : contentsOf(mutator.pick(realFiles)));
        expectEngraved(sheet, mutant);
        // Stops at the first failure and prints the damaged text, which can then be engraved again
        // on its own.
        ASSERT_FALSE(HasFailure()) << mutant;
    }
}

} // namespace
} // namespace velmora::notation
