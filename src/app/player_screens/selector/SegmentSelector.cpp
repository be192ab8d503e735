/*
 * Announces a change of lesson, and builds a row and a tile for each step, in the same order, so
 * one index fits both lists.
 */
#include "app/player_screens/selector/SegmentSelector.h"

namespace velmora {

void SegmentSelector::setLesson(std::shared_ptr<Lesson> lesson)
{
    // Lessons are compared by pointer, so setting the same one again sends nothing.
    if (std::exchange(_lesson, lesson) != lesson)
        dispatch(SegmentSelectorEvent::LESSON_CHANGED, {.lesson = std::move(lesson)});
}

void SegmentSelector::showSteps(const UserSegments& steps)
{
    removeAddedViews();
    QVariantList rows;
    QVariantList tiles;
    for (const auto& step : steps) {
        rows.append(QVariant::fromValue<QObject*>(&add(std::make_unique<SegmentSelectorItemRenderer>(step))));
        tiles.append(QVariant::fromValue<QObject*>(&add(std::make_unique<SegmentSelectorMiniItemRenderer>(step))));
    }
    list_segments.setItems(rows);
    list_miniSegments.setItems(tiles);
}

} // namespace velmora
