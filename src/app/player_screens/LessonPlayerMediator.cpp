/*
 * Chooses the visible panes by lesson mode and runs the description box through two effects, one
 * for the text's opacity and one for the box's height. Paragraphs are collected when a render
 * completes, or at once for a step without a score, and shown after a short delay. Playing folds
 * the box, any other play mode brings the description up to date, and a video-led mode keeps it
 * closed.
 */
#include "app/player_screens/LessonPlayerMediator.h"

#include "app/data/events/DeviceEvents.h"
#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player_screens/results/LessonPlayerResultsView.h"
#include "app/player_screens/tempo/CustomTempoPrompt.h"
#include "platform/io/Conversions.h"

namespace velmora {

void LessonPlayerMediator::onRegister()
{
    const auto showLesson = [this] { _view.segmentSelector.setLesson(_model.currentLesson()); };
    _scope.on(_bus, LessonPlayerEvent::LESSON_CHANGED, showLesson);
    _scope.on(_bus, LessonPlayerEvent::USER_SEGMENT_CHANGED, [this] { handleModeChanged(); });
    _scope.on(_bus, LessonPlayerEvent::SEGMENT_CHANGED, [this] { hideDescriptionText(); });
    _scope.on(_bus, PlayModeChangeEvent::PLAY_MODE_CHANGED, [this] { handlePlayModeChanged(); });
    _scope.on(_bus, notation::RenderEvent::COMPLETE, [this] { collectDescription(_engravo.score().get()); });
    _scope.on(_bus, OrientationEvent::ASPECT_RATIO_CHANGED, [this] { handleRotation(); });
    _scope.on(_bus, LessonPlayerEvent::OPEN_RESULTS,
              [this] { _view.add(std::make_unique<LessonPlayerResultsView>()); });
    _scope.on(_bus, LessonPlayerEvent::SHOW_TEMPO_PROMPT, [this] { _view.add(std::make_unique<CustomTempoPrompt>()); });

    // The lesson and mode may have been set before these listeners existed, so both are shown once
    // without an event.
    showLesson();
    handleModeChanged();
    _scope.after(1000ms, [this] {
        _bus.dispatch(LessonPlayerEvent::INITIALIZED);
        _view.box_loading.setVisible(false);
    });
}

void LessonPlayerMediator::handleModeChanged()
{
    const LessonModeType mode = _model.currentMode();
    _view.box_video.setVisible(isVideoLed(mode));
    _view.box_notation.setVisible(isJudged(mode) || mode == LessonModeType::FOLLOW_ALONG);
    _view.box_document.setVisible(mode == LessonModeType::READ);
    if (isVideoLed(mode))
        closeDescription();

    // If the step still lies in the segment already handled, the collected paragraphs hold good
    // and only their display is refreshed.
    const auto& step = _model.currentUserSegment();
    if (step && step->segment == _currentSegment)
        return updateSegmentDescription();
    _currentSegment = _model.currentSegment();
    // No render is coming for a step without a score, such as a document, to show its description.
    if (_currentSegment && !_currentSegment->getMusicXmlAssetForMode(mode))
        collectDescription(nullptr);
}

void LessonPlayerMediator::handlePlayModeChanged()
{
    if (_model.playMode() != PlayModeType::PLAYING)
        return updateSegmentDescription();
    // A looping take stops and starts in one breath, and must not leave the box about to open.
    _opening.end();
    _view.fx_resize.playTo(0);
}

void LessonPlayerMediator::handleRotation()
{
    _scope.after(1000ms, [this] { revealDescription(50ms); });
}

void LessonPlayerMediator::collectDescription(const notation::ScoreModel* rendered)
{
    _segmentDescriptionParagraphs.clear();
    // The segment's own description wins, and the score's words are used only when it is empty.
    // With neither, the list stays empty and the box closes.
    if (const auto& segment = _model.currentSegment(); segment && !segment->description.isEmpty())
        _segmentDescriptionParagraphs.append(segment->description);
    else if (rendered)
        for (const std::string& words : rendered->text)
            _segmentDescriptionParagraphs.append(toQString(words));
    // The first collection waits 400 ms and later ones 200 ms.
    _scope.after(std::exchange(_isFirst, false) ? 400ms : 200ms, [this] { updateSegmentDescription(); });
}

void LessonPlayerMediator::updateSegmentDescription()
{
    QVariantList labels;
    // Works on a copy of each paragraph, so the collected text keeps its line breaks. "a\n b"
    // first becomes "a", two spaces and "b", and then "a b".
    if (!isVideoLed(_model.currentMode()))
        for (QString paragraph : _segmentDescriptionParagraphs)
            labels.append(paragraph.replace('\n', ' ').replace("  ", " "));
    // In a video-led mode the list is empty here even if paragraphs were collected, which leads to
    // closing below.
    _view.box_notationText.setItems(labels);
    if (labels.isEmpty())
        closeDescription();
    else
        revealDescription(0ms);
}

void LessonPlayerMediator::revealDescription(Millis openingDelay)
{
    _view.fx_fade.setValue(0);
    _view.fx_fade.playTo(1);
    // Runs on the clock and not in `_scope`, so it is kept in `_opening`, where closing, playing
    // and onRemove() can cancel it.
    _opening = Clock::current().after(openingDelay, [this] { _view.fx_resize.playTo(1); });
}

void LessonPlayerMediator::closeDescription()
{
    hideDescriptionText();
    // Cancels an opening still to come and stops the running effect before setting 0, so that
    // neither can open the box again.
    _opening.end();
    _view.fx_resize.stop();
    _view.fx_resize.setValue(0);
}

void LessonPlayerMediator::hideDescriptionText()
{
    _view.fx_fade.stop();
    _view.fx_fade.setValue(0);
}

} // namespace velmora
