/*
 * Counts the notes and sections of a score, then works out what a take earns from them. The
 * printed notes share a fixed portion of the difficulty scale by weight, so long and short scores
 * reach the same range. Verdicts feed the streak, which raises the points of later notes and
 * decides the section bonuses. Totals, stars and the percentage are computed from the counts when
 * asked for.
 */
#include "app/player/scoring/SongScoringModel.h"

#include "app/player/ScoreNotes.h"
#include "app/player/scoring/LessonScoring.h"
#include "notation/model/ScoreModel.h"

#include <numeric>

namespace velmora {
namespace {

using namespace notation;

/// Each measure of a streak adds one per cent, up to this many.
constexpr int LONGEST_REWARDED_STREAK = 10;
/// What all sections together can earn, and likewise all transitions.
constexpr double BONUS_PORTION = 0.04;
// Shares of the difficulty scale, one star for each that is reached: at difficulty 1, a total of
// 0.85 gives 4 stars.
constexpr std::array STAR_THRESHOLDS{0.2, 0.4, 0.6, 0.8, 0.9};

auto measuresOf(SongScoringModel::Systems systems)
{
    return systems | std::views::transform(&SystemModel::measureSlices) | std::views::join;
}

// The text is kept whole as the name, with its "Section:" included.
std::optional<std::string> sectionOpenedBy(const MeasureSliceModel& measure)
{
    if (!measure.partNameDisplay || !measure.partNameDisplay->displayText)
        return std::nullopt;
    const std::string& text = measure.partNameDisplay->displayText->text;
    return text.find("Section:") != std::string::npos ? std::optional(text) : std::nullopt;
}

} // namespace

void SongScoringModel::setUpForScore(Systems systems, VelmoraLogger& logger)
{
    currentTempo = 1;
    findAllNoteTypes(systems);
    sections.clear();
    findAllSections(systems);
    setVelmoraLogger(logger);
}

void SongScoringModel::findAllNoteTypes(Systems systems, const ChordFilter& isPlayedForLearner)
{
    // Starting from zero lets a second call, with another filter, replace the counts instead of
    // adding to them.
    numWholeNotes = numHalfNotes = numQuarterNotes = numUnderQuarterNotes = 0;
    for (const MeasureSliceModel* measure : measuresOf(systems))
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (const ChordModel* chord : slice->chords)
                if (!isPlayedForLearner || !isPlayedForLearner(*chord))
                    for (const NoteModel* note : chord->notes)
                        if (hasKey(*note) && note->printObject)
                            ++countOf(note->type);
}

int& SongScoringModel::countOf(std::optional<NoteType> type)
{
    using enum NoteType;
    // An empty `type` equals none of the three and so lands in the last count, which matches its
    // weight in `LessonScoring`.
    return type == WHOLE     ? numWholeNotes
           : type == HALF    ? numHalfNotes
           : type == QUARTER ? numQuarterNotes
                             : numUnderQuarterNotes;
}

void SongScoringModel::findAllSections(Systems systems)
{
    sections.clear();
    // A section runs until the next one opens or the score ends. With openings at measures 1 and 9
    // of 16, the sections are 1 to 8 and 9 to 16. Measures before the first opening belong to
    // none.
    for (const MeasureSliceModel* measure : measuresOf(systems)) {
        if (std::optional<std::string> name = sectionOpenedBy(*measure)) {
            if (!sections.empty())
                sections.back().sectionEndNumber = measure->id - 1;
            sections.push_back({.sectionStartNumber = measure->id, .sectionName = std::move(*name)});
        }
        if (!sections.empty())
            sections.back().sectionEndNumber = measure->id;
    }
}

void SongScoringModel::resetScores()
{
    numRhythmAccurate = numRhythmInAccurate = numWrong = numMissed = 0;
    currentStreak = numPerfectSections = numPerfectTransitions = 0;
    _currentMeasureStreak = true;
    _lastStreakMeasure = 0;
    notesScores.clear();
    std::ranges::for_each(sections, &BonusSection::resetChecks);
}

void SongScoringModel::calculateStreak(bool isCorrect, double measureId)
{
    // This also keeps a pickup measure from being credited.
    if (_lastStreakMeasure == 0)
        _lastStreakMeasure = measureId;
    // The first verdict in a later measure steps the streak, provided the verdict before it was
    // correct. This happens before the new verdict can zero the streak. Going back to an earlier
    // measure adds nothing until the furthest one counted is passed.
    if (_currentMeasureStreak && _lastStreakMeasure < measureId) {
        _lastStreakMeasure = measureId;
        if (++currentStreak > 2 && performanceMode)
            creditSections(measureId);
    }
    if (!isCorrect)
        currentStreak = 0;
    _currentMeasureStreak = isCorrect;
}

void SongScoringModel::creditSections(double measureId)
{
    // With sections 1 to 4 and 5 to 8 played without fault, the streak is 4 on entering measure 5,
    // which covers the first section's length. Entering measure 6 then settles the transition
    // between them.
    for (std::size_t index = 1; index < sections.size(); ++index) {
        BonusSection& left = sections[index - 1];
        const double start = sections[index].sectionStartNumber;
        if (measureId == start + 1 && measureId > 2 && !left.isPerfectTransition.has_value()) {
            left.isPerfectTransition = currentStreak >= 2;
            numPerfectTransitions += *left.isPerfectTransition;
        }
        if (measureId == start && measureId > 1 && !left.isPerfectSection.has_value())
            judgeSection(left);
    }
    // No later section opens to trigger the last one, so its own last measure does.
    if (!sections.empty() && measureId == sections.back().sectionEndNumber)
        judgeSection(sections.back());
}

void SongScoringModel::judgeSection(BonusSection& section)
{
    section.isPerfectSection = currentStreak >= section.getSectionLength();
    numPerfectSections += *section.isPerfectSection;
}

double SongScoringModel::caluculateNoteScore(std::optional<NoteType> type, double factor)
{
    // The streak and tempo of this moment are fixed into the stored points; later changes do not
    // alter them.
    const double points =
        getPointMultiplier() * LessonScoring::getNoteTypeValue(type) * factor * getStreakMultiplier() * currentTempo;
    notesScores.push_back(points);
    return points;
}

double SongScoringModel::getPointMultiplier() const
{
    using namespace LessonScoring;
    const double weight = WHOLE_NOTE * numWholeNotes + HALF_NOTE * numHalfNotes + QUARTER_NOTE * numQuarterNotes +
                          UNDER_QUARTER_NOTE * numUnderQuarterNotes;
    // At difficulty 1, ten quarter notes weigh 6, so each earns 0.6 * 0.95 / 6 = 0.095, and
    // together 0.95. A score without counted notes gives 0 rather than a division by zero.
    return weight == 0 ? 0 : currentDifficulityType * SCORE_PORTION / weight;
}

double SongScoringModel::getStreakMultiplier() const
{
    // A streak of 3 gives 1.03, and 10 or more gives 1.1.
    return 1 + std::min(currentStreak, LONGEST_REWARDED_STREAK) / 100.0;
}

double SongScoringModel::getSongScore() const
{
    // Wrong presses are deducted from the sum here, not from single notes, and cannot take it
    // below zero.
    return std::max(0.0, std::accumulate(notesScores.begin(), notesScores.end(), 0.0) - getPointReduction());
}

double SongScoringModel::getBonusScore() const
{
    const auto share = [this](int perfect, double possible) {
        return possible < 1 ? 0 : perfect * (BONUS_PORTION * currentDifficulityType / possible);
    };
    // Held as a double so that taking 1 from an empty list gives -1, which `share` turns into 0,
    // instead of wrapping round.
    const double numSections = sections.size();
    return share(numPerfectTransitions, numSections - 1) + share(numPerfectSections, numSections);
}

int SongScoringModel::getStarsScore() const
{
    const double total = getTotalPerformanceScore();
    return std::ranges::count_if(STAR_THRESHOLDS,
                                 [&](double threshold) { return total >= threshold * currentDifficulityType; });
}

double SongScoringModel::getPracticePercentage()
{
    numRhythmAccurate = std::min(numRhythmAccurate, getTotalNumNotes());
    // A double keeps the division from being cut to whole numbers: 18 accurate, 1 wrong and 1
    // missed give 90.
    const double judged = getAllNotesPlayed() + numMissed;
    return judged == 0 ? 0 : numRhythmAccurate / judged * 100;
}

} // namespace velmora
