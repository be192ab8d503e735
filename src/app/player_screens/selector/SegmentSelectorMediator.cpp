/*
 * Ties the selector to the bus and the model. A new lesson on the view rebuilds the steps and
 * marks the selected one; a click on a step is relayed to the bus, and the mark moves once the
 * segment is reported changed.
 */
#include "app/player_screens/selector/SegmentSelectorMediator.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/models/VelmoraModel.h"
#include "app/player/LessonPlayerModel.h"

namespace velmora {

void SegmentSelectorMediator::onRegister()
{
    _scope.on(_view, SegmentSelectorEvent::LESSON_CHANGED,
              [this](const SegmentSelectorEvent& event) { showLesson(event.lesson.get()); });
    _scope.relay(_view, UserSegmentEvent::CHANGE_SEGMENT, _bus);
    _scope.on(_view.btn_toggle, PartEvent::CLICK, [this] { setOpen(!_view.box_content.visible()); });
    _scope.on(_bus, LessonPlayerEvent::USER_SEGMENT_CHANGED, [this] { markCurrentStep(); });
    // In the lesson player the panel starts closed, as a strip of tiles; elsewhere it starts open.
    setOpen(!_view.lessonPlayer);
}

void SegmentSelectorMediator::setOpen(bool open)
{
    constexpr double ROW_WIDTH = 275;
    constexpr double TILE_WIDTH = 60;
    // Outside the lesson player a closed panel has no tiles, so its width falls to 0.
    const bool showsTiles = !open && _view.lessonPlayer;
    _view.setWidth(open ? ROW_WIDTH : showsTiles ? TILE_WIDTH : 0);
    _view.box_content.setVisible(open);
    _view.box_minifiedContent.setVisible(showsTiles);
    _view.lbl_toggle.setText(open ? "«" : "»");
}

void SegmentSelectorMediator::showLesson(const Lesson* lesson)
{
    _view.lbl_title.setText(lesson ? lesson->name : QString());
    // The player's own step objects are used here, so that their `selected` flags can be read in
    // `markCurrentStep`.
    if (_view.lessonPlayer)
        _steps = _model.userSegments();
    else
        _steps = lesson ? lesson->createUserSegments(_velmoraModel.currentUser) : UserSegments();
    _view.showSteps(_steps);
    markCurrentStep();
}

void SegmentSelectorMediator::markCurrentStep()
{
    const auto current = std::ranges::find(_steps, true, &UserSegment::selected);
    for (List* const list : {&_view.list_segments, &_view.list_miniSegments})
        list->setSelectedIndex(static_cast<int>(current - _steps.begin()));
}

} // namespace velmora
