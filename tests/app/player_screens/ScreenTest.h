#pragma once

#include "app/player/PlayerTest.h"
#include "app/player_screens/LessonFiles.h"
#include "app/player_screens/LessonPlayerMediator.h"
#include "app/player_screens/document/DocumentMediator.h"
#include "app/player_screens/notation/NotationMediator.h"
#include "app/player_screens/notation/NotationSystemMediator.h"
#include "app/player_screens/results/LessonPlayerResultsMediator.h"
#include "app/player_screens/selector/SegmentSelectorMediator.h"
#include "app/player_screens/tempo/CustomTempoPromptMediator.h"
#include "app/player_screens/toolbar/LessonPlayerToolbarMediator.h"
#include "app/player_screens/video/LessonVideoPlayerMediator.h"

namespace velmora {

/// Plays every file as 800 seconds on the current clock, unless it reads "damaged".
class FakeVideoDecoder final : public VideoDecoder {
public:
    // In seconds, like all positions here, while the clock counts in milliseconds.
    static constexpr double DURATION = 800;

    void open(const QString& path) override
    {
        opened.append(path);
        // The file is read when the timer fires, so open itself reports neither success nor
        // failure.
        _pending = Clock::current().after(10ms, [this, path] {
            if (readFile(path) == "damaged")
                return dispatch(VideoDecoderEvent::FAILED, {.reason = "not a video"});
            _duration = DURATION;
            const QVideoFrame picture(QVideoFrameFormat({4, 3}, QVideoFrameFormat::Format_XRGB8888));
            dispatch(VideoDecoderEvent::PICTURE, {.picture = picture});
            // The length is announced 10 ms after the picture. The timer goes into the same
            // member, so close can end whichever step is waiting.
            _pending = Clock::current().after(10ms, [this] { dispatch(VideoDecoderEvent::DURATION_KNOWN); });
        });
    }

    void close() override
    {
        // Pausing writes the position reached, so it must come before the position is reset.
        pause();
        _pending.end();
        _position = 0;
        _duration = NaN;
    }

    void play() override { run(position(), true); }
    void pause() override { run(position(), false); }
    void seek(double time) override { run(time, isRunning()); }
    void setVolume(double value) override { volume = value; }

    // Example: set to 2 at clock time 1000 and running, it reads 2 + (4500 - 1000) / 1000 = 5.5 at
    // 4500.
    double position() const override { return _position + (isRunning() ? Clock::current().now() - _since : 0) / 1000; }
    double duration() const override { return _duration; }
    // The timer for the end doubles as the running flag, so the two cannot disagree.
    bool isRunning() const { return _end.isActive(); }

    QStringList opened;
    double volume = 1;

private:
    // Play, pause and seek all come through here: it fixes a new starting point and, when running,
    // sets the timer for the time left. Callers work out the position before the call, while the
    // old starting point still holds.
    void run(double from, bool running)
    {
        _position = from;
        _since = Clock::current().now();
        _end.end();
        if (running)
            _end = Clock::current().after(1s * (DURATION - from), [this] {
                // Stopped at the full length before the event goes out, so listeners already find
                // the decoder at rest.
                run(DURATION, false);
                dispatch(VideoDecoderEvent::ENDED);
            });
    }

    double _position = 0;
    double _since = 0;
    double _duration = NaN;
    Connection _pending;
    Connection _end;
};

/// The player's screen with its mediators, but without a window. The lesson's first segment has a score.
class ScreenTest : public PlayerTest {
protected:
    using enum LessonModeType;

    ScreenTest()
    {
        MediatorMap& map = context.mediatorMap();
        map.mapView<LessonPlayer, LessonPlayerMediator>();
        map.mapView<DocumentView, DocumentMediator>();
        map.mapView<LessonPlayerResultsView, LessonPlayerResultsMediator>();
        map.mapView<SegmentSelector, SegmentSelectorMediator>();
        map.mapView<LessonPlayerToolbar, LessonPlayerToolbarMediator>();
        map.mapView<LessonVideoPlayer, LessonVideoPlayerMediator>();
        map.mapView<NotationView, NotationMediator>();
        map.mapView<NotationSystem, NotationSystemMediator>();
        map.mapView<CustomTempoPrompt, CustomTempoPromptMediator>();
        installScore(first, study());
    }

    void openScreen(LessonModeType mode)
    {
        // Lesson and mode are set first, because the mediators look at the model as soon as the
        // screen is added.
        model.setCurrentLesson(lesson);
        goTo(mode);
        screen = &root.add(std::make_unique<LessonPlayer>());
        auto fake = std::make_unique<FakeVideoDecoder>();
        // The media player takes ownership in the next line; this pointer only lets tests look at
        // the decoder.
        decoder = fake.get();
        screen->box_video.mediaPlayer().setDecoder(std::move(fake));
    }

    /// Until the score, the description and the video are there.
    void openAndSettle(LessonModeType mode)
    {
        openScreen(mode);
        clock.advance(2s);
    }

    void goToSecondSegment() { model.setCurrentUserSegment(model.userSegments().back()); }

    template <typename Overlay>
    Overlay* overlay() const
    {
        // Null both when nothing is open and when the first added view is of another type; asking
        // for View accepts whatever is open.
        return qobject_cast<Overlay*>(screen->addedViews().value(0));
    }

    // Goes by the first record of each upload, so an upload must not be empty, and further records
    // in it are not looked at.
    std::vector<PracticeRecord> recordsOf(const QString& mode) const
    {
        std::vector<PracticeRecord> records;
        for (const auto& upload : recordService.uploads)
            if (upload.records.front().mode == mode)
                records.push_back(upload.records.front());
        return records;
    }

    LessonPlayerToolbar& toolbar() const { return screen->toolbar; }
    NotationSystem& systems() const { return screen->box_notation.systemsManager; }

    // Declared before the two references, which are bound to its segments and would otherwise be
    // initialised too early.
    const std::shared_ptr<VMALesson> lesson = makeLesson(120);
    LessonSegment& first = *lesson->segments.front();
    LessonSegment& second = *lesson->segments.back();
    LessonPlayer* screen = nullptr;
    FakeVideoDecoder* decoder = nullptr;
};

} // namespace velmora
