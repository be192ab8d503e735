/*
 * Takes a score from its file to the screen, and passes play and pointer input to the view.
 * chooseScore requests the segment's asset, onLoaded keeps its document, render reads that in the
 * background and asks the engraver to draw it, and onRenderComplete leads to stackSystems, whose
 * end is announced as LESSON_RENDER_COMPLETE. A newer document or redraw may overtake these
 * stages, so results are matched by file, read number or awaited score before use. The progress
 * follows the stages and tells the engraver whether its score is outdated.
 */
#include "app/player_screens/notation/NotationSystemMediator.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/systems/NotationSelectionChangeEvent.h"
#include "notation/musicxml/MusicXMLParser.h"
#include "notation/render/PageFit.h"
#include "platform/core/Background.h"
#include "platform/io/Conversions.h"

#include <numeric>

namespace velmora {

using namespace notation;

void NotationSystemMediator::onRegister()
{
    _scope.on(_bus, LessonPlayerEvent::USER_SEGMENT_CHANGED, [this] { chooseScore(); });
    _scope.on(_bus, EngravoMusicXMLEvent::LOAD_COMPLETE,
              [this](const EngravoMusicXMLEvent& event) { onLoaded(event); });
    _scope.on(_bus, EngravoMusicXMLEvent::LOAD_FAILED, [this](const EngravoMusicXMLEvent& event) {
        // A failure for a score that has since been replaced is ignored.
        if (_currentXMLAsset && event.file == _currentXMLAsset->file())
            showUnreadable();
    });
    _scope.on(_bus, LessonRenderEvent::REDRAW_REQUEST, [this] { render(); });
    _scope.on(_bus, RenderEvent::COMPLETE, [this] { onRenderComplete(); });
    listenToPlay();
    listenToPointer();

    followPlayMode();
    // This comes before chooseScore, which reapplies the present progress when it has nothing new
    // to load.
    setProgress(Progress::LOADING);
    _view.lbl_unreadable.setVisible(false);
    chooseScore();
}

void NotationSystemMediator::onRemove()
{
    // A pending announcement would otherwise stack or announce a score after the view was cleared.
    _announcement.end();
    _view.onNoteMouseUp();
    _view.removeSystems();
    setProgress(Progress::LOADING);
}

void NotationSystemMediator::listenToPlay()
{
    _scope.on(_bus, PlayEvent::PLAY_TICK, [this](const PlayEvent& tick) {
        // A tick for a system without a holder leaves the cursor where it is.
        if (const auto holder = _view.holderOf(tick.systemViewPoint.system.get()))
            _view.updateCursor(holder, tick.systemViewPoint.x);
    });
    // A take may start while a long score is still being stacked.
    _scope.on(_bus, PlayEvent::PLAY_START, [this] { _view.finishStacking(); });
    for (const auto end : {PlayEvent::PLAY_COMPLETE, PlayEvent::PLAY_CANCELED})
        _scope.on(_bus, end, [this] { _view.clearCursor(); });
    _scope.on(_bus, PlayModeChangeEvent::PLAY_MODE_CHANGED, [this] { followPlayMode(); });
    _scope.on(_bus, LessonModeChangeEvent::LESSON_MODE_CHANGED, [this] { followPlayMode(); });
}

void NotationSystemMediator::listenToPointer()
{
    _scope.on(_view.stage, PointerEvent::PRESS,
              [this](const PointerEvent& press) { _drag = {.previousY = press.stagePosition.y()}; });
    _scope.on(_view.stage, PointerEvent::MOVE, [this](const PointerEvent& move) { dragTo(move.stagePosition.y()); });
    for (const auto end : {PointerEvent::RELEASE, PointerEvent::LEAVE})
        _scope.on(_view.stage, end, [this] { _drag.reset(); });
    // A wheel or a touchpad moves the music as a drag would, within the same limits.
    _scope.on(_view.stage, ScrollEvent::SCROLL,
              [this](const ScrollEvent& scroll) { _view.scrollByY(-scroll.distance.y()); });

    _scope.on(_bus, NoteEvent::NOTE_MOUSE_DOWN, [this](const NoteEvent& event) { _view.onNoteMouseDown(event); });
    for (const auto end : {NoteEvent::NOTE_MOUSE_UP, NoteEvent::NOTE_MOUSE_UP_OUTSIDE})
        _scope.on(_bus, end, [this] { _view.onNoteMouseUp(); });
    for (const auto key : {DeviceEvent::KEY_PRESSED, DeviceEvent::KEY_RELEASED})
        _scope.relay(_view, key, _bus);
    _scope.on(_view, NotationSelectionChangeEvent::SELECTION_CHANGE,
              [this](const NotationSelectionChangeEvent& range) { select(range); });
}

void NotationSystemMediator::chooseScore()
{
    if (!_model.currentSegment())
        return;
    const auto asset = _model.currentSegment()->getMusicXmlAssetForMode(_model.currentMode());
    _view.setVisible(asset && asset->fileExists());
    // The asset stays current while the view is hidden, so coming back to it loads nothing.
    // Progress is set again because the outdated flag also depends on visibility, which may just
    // have changed.
    if (!_view.visible() || asset == _currentXMLAsset)
        return setProgress(_progress);
    // Set before the request, as onLoaded compares the answer with it.
    _currentXMLAsset = asset;
    setProgress(Progress::LOADING);
    _view.lbl_unreadable.setVisible(false);
    _bus.dispatch(EngravoMusicXMLEvent::LOAD, {.file = *asset->file()});
}

void NotationSystemMediator::onLoaded(const EngravoMusicXMLEvent& event)
{
    if (!_currentXMLAsset || event.file != _currentXMLAsset->file())
        return;
    // An announcement left from the earlier score would find RENDERING in place and mark the wrong
    // score as shown.
    _announcement.end();
    setProgress(Progress::RENDERING);
    _engravo.resetSelection();
    _bus.dispatch(LessonRenderEvent::LESSON_RENDERING);
    _view.removeSystems();
    _currentXML = event.xml;
    render();
}

void NotationSystemMediator::render()
{
    if (!_currentXML)
        return;
    // During a render the request is only noted, and onRenderComplete calls back here. Clearing
    // the awaited score keeps the render under way from being stacked, and the new number discards
    // a read still running, even when this call goes no further.
    _renderIsDue = _engravo.isRendering();
    _awaitedScore = nullptr;
    const std::uint64_t read = ++_reads;
    if (_renderIsDue)
        return;
    // A long score takes many frames to read; a later document or redraw overtakes this read.
    _scope.then(
        inBackground([xml = *_currentXML, settings = readingSettings()] { return readScore(xml, settings); }),
        [this, read](const std::shared_ptr<ScoreModel>& score) {
            if (read != _reads)
                return;
            for (const std::string& warning : score->warnings)
                VelmoraLogger::log("Reading the score: " + toQString(warning), LogLevel::WARN);
            // Another render may have begun during the read; the document is then read again once
            // that one ends.
            if (_engravo.isRendering()) {
                _renderIsDue = true;
                return;
            }
            _awaitedScore = score;
            _bus.dispatch(EngravoRenderEvent::RENDER, {.score = score});
        },
        [this, read](const Failure& failure) {
            if (read != _reads)
                return;
            VelmoraLogger::log("The score could not be read: " + toQString(failure.message()), LogLevel::ERROR);
            showUnreadable();
        });
}

void NotationSystemMediator::showUnreadable()
{
    _announcement.end();
    _view.removeSystems();
    // Without a document, later redraw requests do nothing, and the new number discards a read
    // under way.
    _currentXML.reset();
    ++_reads;
    _view.lbl_unreadable.setVisible(true);
}

NotationSystemMediator::ReadingSettings NotationSystemMediator::readingSettings() const
{
    return {.fingeringsAsNoteNames = _engravo.renderFingeringAsNote,
            .hideNoteNames = _engravo.hideNoteNames,
            .noDescriptionProvided = !_model.currentSegment() || _model.currentSegment()->description.isEmpty()};
}

// Runs in the background, so it takes all it needs as arguments, with the settings gathered
// beforehand.
std::shared_ptr<ScoreModel> NotationSystemMediator::readScore(const XmlDocument& xml, ReadingSettings settings)
{
    const MusicXMLParser reader{.fingeringsAsNoteNames = settings.fingeringsAsNoteNames,
                                .hideNotesNames = settings.hideNoteNames};
    const auto score = reader.parse(xml);
    score->noDescriptionProvided = settings.noDescriptionProvided;
    score->fingeringsAsNoteNames = settings.fingeringsAsNoteNames;
    score->hideNoteNames = settings.hideNoteNames;
    fitToWidth(*score, SYSTEM_WIDTH);
    return score;
}

void NotationSystemMediator::onRenderComplete()
{
    // The adapter takes no request until it has finished announcing this render.
    if (_renderIsDue)
        _scope.after(0ms, [this] {
            // Another call of render may have served the request in the meantime.
            if (_renderIsDue)
                render();
        });
    else if (_engravo.score() == _awaitedScore)
        // Apart from the work that hearing of the render did in this turn.
        _announcement = Clock::current().after(0ms, [this] { stackSystems(); });
}

void NotationSystemMediator::stackSystems()
{
    std::vector<std::shared_ptr<SystemView>> views;
    // The column takes over the score's order, and a system without a view is left out.
    for (const SystemModel* system : _engravo.score()->systems)
        if (auto view = _engravo.locator().getViewBySystem(*system))
            views.push_back(std::move(view));
    _view.addSystems(std::move(views), [this] {
        // The same connection holds first the wait before stacking and then this one frame, so
        // ending it stops either. In between, only removeSystems stops the stacking, which is why
        // both are called when a score is dropped.
        _announcement = Clock::current().nextFrame([this] {
            // A redraw of a shown score is already at SHOWN, and a newer request has gone back to
            // LOADING, which must stand.
            if (_progress == Progress::RENDERING)
                setProgress(Progress::SHOWN);
            _bus.dispatch(LessonRenderEvent::LESSON_RENDER_COMPLETE);
        });
    });
}

void NotationSystemMediator::setProgress(Progress progress)
{
    _progress = progress;
    _engravo.scoreIsOutdated = progress != Progress::SHOWN || !_view.visible();
}

void NotationSystemMediator::followPlayMode()
{
    // Entering play jumps to the first system without the step limit.
    if (_model.playMode() != PlayModeType::PLAYING)
        _view.clearCursor();
    else if (!_view.systemContainers().empty())
        _view.scrollToSystem(*_view.systemContainers().front(), false);
}

void NotationSystemMediator::dragTo(double y)
{
    constexpr double LARGEST_DELTA = 8;
    constexpr std::size_t SMOOTHING = 5;
    if (!_drag)
        return;
    std::deque<double>& deltas = _drag->deltas;
    // Moving up gives a positive delta. From 300 to 296 and then 276, the deltas are 4 and 8, the
    // second cut from 20, so the music moves by 4 and then by (8 + 4) / 2 = 6.
    deltas.push_front(std::clamp(std::exchange(_drag->previousY, y) - y, -LARGEST_DELTA, LARGEST_DELTA));
    if (deltas.size() > SMOOTHING)
        deltas.pop_back();
    _view.scrollByY(std::accumulate(deltas.begin(), deltas.end(), 0.0) / static_cast<double>(deltas.size()));
}

void NotationSystemMediator::select(const NotationSelectionChangeEvent& range)
{
    // A range counts only with both ends; if either is missing, the selection is cleared.
    if (range.startSystem && range.endSystem)
        _engravo.setPixelBasedSelection({range.startSystem->system(), range.startSystemX},
                                        {range.endSystem->system(), range.endSystemX});
    else
        _engravo.resetSelection();
}

} // namespace velmora
