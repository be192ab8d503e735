/*
 * Keeps the document viewer in step with the current segment and mode, and saves a practice record
 * when the lesson's segment or mode changes. Both also run once on registering, for the state that
 * is already set.
 */
#include "app/player_screens/document/DocumentMediator.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PracticeRecords.h"

namespace velmora {

void DocumentMediator::onRegister()
{
    _scope.on(_bus, LessonSegmentChangeEvent::LESSON_SEGMENT_CHANGED, [this] { savePracticeRecordForOpening(); });
    _scope.on(_bus, LessonModeChangeEvent::LESSON_MODE_CHANGED, [this] { savePracticeRecordForOpening(); });
    _scope.on(_bus, LessonPlayerEvent::USER_SEGMENT_CHANGED, [this] { showDocument(); });
    savePracticeRecordForOpening();
    showDocument();
}

void DocumentMediator::showDocument()
{
    const auto& segment = _model.currentSegment();
    const bool isReading = segment && _model.currentMode() == LessonModeType::READ;
    // Outside reading mode, or with no installed document, this is null and the viewer is closed,
    // so no earlier document stays open.
    const auto document = isReading ? segment->getInstalledDocument() : nullptr;
    if (!document)
        _view.viewer.close();
    else if (!_view.viewer.open(*document->file()))
        VelmoraLogger::log("The document could not be read: " + *document->file(), LogLevel::ERROR);
}

void DocumentMediator::savePracticeRecordForOpening()
{
    const std::shared_ptr<User>& user = _velmoraModel.currentUser;
    // A record needs a user, a lesson and a segment; without one of them nothing is sent.
    if (!user || !_model.currentLesson() || !_model.currentSegment())
        return;
    PracticeRecord record = openPracticeRecord(*user, _model, PracticeRecordMode::DOCUMENT);
    // A fixed value, as no time is measured here.
    record.duration = 1;
    sendPracticeRecord(record, user, _records, _bus);
}

} // namespace velmora
