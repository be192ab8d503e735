/*
 * Prepares a take from the state of the lesson and the score. After the checks, it switches the
 * play mode, opens the practice record and announces the take, all within the request. The rest is
 * put off to a later turn, which works out tempo, files and start positions and queues them,
 * unless the play mode has changed away from playing in the meantime. The notation and metronome
 * count time at the chosen tempo, but the accompaniment start is a position in a recording and is
 * worked out separately.
 */
#include "app/player/commands/Cmd_Performance_Start.h"

#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonChangeEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PerformanceManager.h"
#include "app/player/PracticeRecords.h"
#include "notation/model/ScoreModel.h"
#include "notation/playback/MidiUtil.h"
#include "platform/io/Conversions.h"

namespace velmora {

void Cmd_Performance_Start::execute()
{
    // The code below dereferences the user, lesson, segment and score without further tests and
    // relies on this check.
    if (const std::optional<QString> reason = obstacle())
        return VelmoraLogger::log("The take cannot start: " + *reason, LogLevel::WARN);
    _timeSignature = TimeSignature::of(_engravo.score()->measures().front()->timeSig());
    // The flag latches: once the mode has left playing, a return to playing does not revive this
    // request. The listener is in place before the mode is set, and the change to playing itself
    // leaves the flag alone.
    _scope.on(_bus, PlayModeChangeEvent::PLAY_MODE_CHANGED,
              [this](const PlayModeChangeEvent& change) { _stopped |= change.playMode != PlayModeType::PLAYING; });
    _model.setPlayMode(PlayModeType::PLAYING);
    // Tempo points left by a video's sync block would otherwise go on timing the score.
    _engravo.clearCustomTempoPoints();
    openRecord();
    _bus.dispatch(EngravoPrepareForPlayEvent::PREPARE_FOR_PLAY);
    // A looping take starts inside the last tick of the one before, whose other listeners must have their turn first.
    after(0ms, [this] {
        if (!_stopped)
            queuePerformance();
    });
}

std::optional<QString> Cmd_Performance_Start::obstacle() const
{
    if (!_velmoraModel.currentUser || !_model.currentLesson() || !_model.currentSegment())
        return "no lesson is open";
    if (!_engravo.hasRenderedScore())
        return "no score is rendered";
    // The current tempo becomes a divisor when the start in a slow accompaniment is worked out, so
    // zero must be refused here.
    if (_model.currentBeatsPerMinute() == 0 || _model.defaultBeatsPerMinute() == 0)
        return "the lesson has no tempo";
    return std::nullopt;
}

void Cmd_Performance_Start::openRecord()
{
    PracticeRecord record = openPracticeRecord(*_velmoraModel.currentUser, _model, toQString(_model.currentMode()));
    record.hands = _model.currentSegment()->hands.toLower();
    record.setSelection(_engravo.selection());
    _model.currentRecord = std::make_shared<PracticeRecord>(std::move(record));
}

void Cmd_Performance_Start::queuePerformance()
{
    const double tempo = _model.currentBeatsPerMinute();
    const QStringList files = accompanimentFiles();
    // Only a take of the whole score is scored; a selection turns scoring off.
    _model.doScoring = !_engravo.selection();
    _performanceManager.queuePerformance({.tempo = tempo,
                                          .startPosition = selectionStartMillis(tempo),
                                          .useMetronome = _model.metronomeEnabled,
                                          .metronomeTempo = tempo,
                                          .useShortCountIn = _shortCountIn,
                                          .timeSignature = _timeSignature,
                                          .useAccompaniment = _model.accompanimentsEnabled && !files.isEmpty(),
                                          .accompanimentURLs = files,
                                          .accompStartMillis = accompanimentStartMillis(),
                                          .recordEnabled = isJudged(_model.currentMode()) && _model.recordingEnabled});
}

QStringList Cmd_Performance_Start::accompanimentFiles() const
{
    const QString quality = _settings.getValue(LessonInstallSetting::ACCOMPANIMENT_AUDIO_QUALITY).toString();
    QStringList files;
    for (const AudioTrack& track : _model.currentAccompaniments()) {
        auto asset = track.includeInPlayback ? track.getAssetByQuality(quality) : nullptr;
        // If the file in the preferred quality is not on disk, the installed asset stands in for
        // it.
        if (asset && !asset->fileExists())
            asset = track.getInstalledAsset();
        if (asset)
            files.append(*asset->file());
    }
    return files;
}

int Cmd_Performance_Start::accompanimentStartMillis() const
{
    const double fullSpeed = _model.defaultBeatsPerMinute();
    const notation::ScoreModel& score = *_engravo.score();
    // The selection is timed at the tempo written in the score, converted from quarter notes to
    // the beat of the first measure. Without a written tempo the lesson's default tempo is used.
    const int written = score.defaultTempo();
    const double scoreTempo =
        notation::MidiUtil::getTempoFromQuarterTempo(written, score.measures().front()->timeSig().beatType);
    // The track start is in seconds and the selection start in milliseconds: 2 s and 4000 ms give
    // 6000.
    const double start =
        _model.currentSegment()->trackStart * 1000 + selectionStartMillis(written > 0 ? scoreTempo : fullSpeed);
    const std::optional<Tempo> slow = _model.currentLesson()->slowTempo();
    const bool isSlow = slow && slow->beatsPerMinute == _model.currentBeatsPerMinute();
    // The same music comes later in a slow recording. At a default of 120 and a slow tempo of 60,
    // a start of 6000 ms becomes 12000. At a tempo other than the slow one the start is not
    // scaled.
    return toInt(isSlow ? start * (fullSpeed / slow->beatsPerMinute) : start);
}

double Cmd_Performance_Start::selectionStartMillis(double tempo) const
{
    using namespace notation;
    const std::optional<Selection>& selection = _engravo.selection();
    // The stored start is measured at a constant reference tempo and has to be converted; at twice
    // that tempo the selection begins after half the time.
    return selection ? MidiUtil::getMillisFromTempoChange(selection->startPoint.unadjustedMillis,
                                                          TempoPlugin::CONSTANT_TEMPO, tempo)
                     : 0;
}

} // namespace velmora
