#include "notation/musicxml/RealScores.h"
#include "notation/musicxml/ScoreMutator.h"
#include "notation/musicxml/ScoreText.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

/// What engraving and playback rely on without checking.
void expectSound(const ScoreModel& score)
{
    ASSERT_GT(score.divisionsPerQuarter, 0);
    double previousId = -1;
    for (const MeasureSliceModel* measure : score.measures()) {
        ASSERT_GT(measure->id, std::exchange(previousId, measure->id));
        ASSERT_FALSE(measure->chordSlices.empty());
        ASSERT_TRUE(
            std::ranges::is_sorted(measure->chordSlices, std::less_equal(), &ChordSliceModel::startDivisionIndex));
        ASSERT_GE(measure->numDivisions(), 0);
    }
    for (const NoteModel* note : notesOf(score)) {
        const ChordModel& chord = *note->chord;
        ASSERT_TRUE(chord.clef && chord.keySig && chord.timeSig->beatType > 0 && chord.stemDirection);
        ASSERT_EQ(score.getStaffByIndex(chord.staff->index), chord.staff);
        ASSERT_TRUE(!chord.beamGroup || chord.beamGroup->parentBeam());
    }
}

/// The reason for a refusal, if the document is refused.
std::optional<std::string> readOrRefuse(Text text, const MusicXMLParser& parser = {})
{
    try {
        expectSound(*parser.parse(text));
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(OutsideScores, RealOnesAreReadOrRefusedWithAReason)
{
    const auto files = realScores();
    if (files.empty())
        GTEST_SKIP() << "VELMORA_SCORES names no scores";
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        // Only a document that is no XML, or that uses a staff it does not declare, cannot be read.
        if (const auto refusal = readOrRefuse(contentsOf(file))) {
            std::cout << file.filename().string() << ": " << *refusal << '\n';
            EXPECT_THAT(*refusal, AnyOf(StartsWith("Malformed XML"), StartsWith("The staff value")));
            EXPECT_NE(file.parent_path().filename(), "piano");
        }
    }
}

// To fuzz for longer, add --gtest_repeat=N --gtest_shuffle: every repetition then has a seed of its own.
TEST(OutsideScores, DamagedOnesAreReadOrRefused)
{
    constexpr std::size_t LARGEST_SEED = 20'000;
    std::vector<std::string> seeds{pianoPiece(2)};
    for (const auto& file : realScores())
        if (file_size(file) < LARGEST_SEED)
            seeds.push_back(contentsOf(file));

    ScoreMutator mutator(GTEST_FLAG_GET(shuffle) ? UnitTest::GetInstance()->random_seed() : 0);
    for (int round = 0; round < 500; ++round) {
        const std::string mutant = mutator.mutate(mutator.pick(seeds));
        readOrRefuse(mutant, {.fingeringsAsNoteNames = round % 2 == 0});
        ASSERT_FALSE(HasFailure()) << mutant;
    }
}

} // namespace
} // namespace velmora::notation
