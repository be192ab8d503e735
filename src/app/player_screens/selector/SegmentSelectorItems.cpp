/*
 * Gives each step its icon, texts and score, and keeps them up to date as scoring changes. An item
 * listens to the scoring aggregate of its step, while its icon also listens to the neighbours'
 * because its lines depend on them. A click is bubbled up with the step, for others to act on.
 */
#include "app/player_screens/selector/SegmentSelectorItems.h"

#include "app/data/events/LessonPlayerEvents.h"

namespace velmora {
namespace {

using enum LessonModeType;

struct ModeLook {
    QString name;
    QString icon;
};

ModeLook lookOf(LessonModeType mode)
{
    switch (mode) {
    case PLAY:
        return {"Video Lesson", "step-follow-along"};
    case FOLLOW_ALONG:
        return {"Follow Along", "step-follow-along"};
    case PRACTICE:
        return {"Practice", "piano"};
    case PERFORM:
        return {"Performance", "star"};
    default:
        return {};
    }
}

// A step with no hands set shows its mode alone, without the bracketed part.
QString subTitleOf(const UserSegment& step)
{
    const QString mode = lookOf(step.mode).name;
    return step.segment->hands == "None" ? mode : mode + ": (" + step.segment->handsPretty() + ")";
}

// Only practice and performance steps have a score, and it stays empty until some time has been
// spent in that mode, so an untried step does not show 0%.
QString scoreOf(const UserSegment& step)
{
    const UserSegmentAggregate& progress = *step.aggregate();
    if (step.mode == PRACTICE && progress.time_practice > 0)
        return QString::number(progress.practice_best_accuracy) + '%';
    if (step.mode == PERFORM && progress.time_perform > 0)
        return QString::number(progress.perform_best_accuracy) + '%';
    return {};
}

} // namespace

SegmentSelectorItemIcon::SegmentSelectorItemIcon(QObject* parent, std::shared_ptr<const UserSegment> step)
    : Part(parent), _step(std::move(step))
{
    setModeIcon(lookOf(_step->mode).icon);
    setLast(!_step->nextUserSegment());
    // The first step has no previous one and the last no next, so null neighbours are skipped.
    for (const auto& shown : std::initializer_list<std::shared_ptr<const UserSegment>>{_step->previousUserSegment(),
                                                                                       _step, _step->nextUserSegment()})
        if (shown)
            _scope.on(*shown->aggregate(), UserScoringEvent::SEGMENT_SCORING_UPDATED, [this] { updateDisplay(); });
    updateDisplay();
}

void SegmentSelectorItemIcon::updateDisplay()
{
    const auto previous = _step->previousUserSegment();
    const auto next = _step->nextUserSegment();
    setDone(_step->isComplete());
    // If steps 1 and 2 of three are complete, step 2 shows its top line and hides its bottom one.
    // A completed first step shows its top line too, but the last step never shows a bottom one.
    lineTop.setVisible(done() && (!previous || previous->isComplete()));
    lineBottom.setVisible(done() && next && next->isComplete());
}

void SegmentSelectorItem::click()
{
    bubble(UserSegmentEvent::CHANGE_SEGMENT, {.userSegment = userSegment});
}

SegmentSelectorItemRenderer::SegmentSelectorItemRenderer(std::shared_ptr<UserSegment> step)
    : SegmentSelectorItem(std::move(step))
{
    // The base class has set the step's number, counted from 1; a row turns "1" into "1:", and a
    // tile keeps it bare.
    lbl_name.setText(lbl_name.text() + ':');
    lbl_title.setText(userSegment->segment->name);
    lbl_subTitle.setText(subTitleOf(*userSegment));

    const auto showScore = [this] { lbl_score.setText(scoreOf(*userSegment)); };
    _scope.on(*userSegment->aggregate(), UserScoringEvent::SEGMENT_SCORING_UPDATED, showScore);
    showScore();
}

} // namespace velmora
