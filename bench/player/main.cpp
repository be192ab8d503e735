/*
 * Runs the whole application on a virtual display and measures step changes, the work per frame,
 * the match of cursor and video, heap growth and peak memory. The Player constructor brings the
 * application up to an open lesson, and main then calls the measuring methods on that one
 * instance. They steer it through the event bus, the model and a few controls of the screen, and
 * let runUntil turn Qt's event loop until a condition holds. Each method picks its own step, but
 * the order in main matters for the memory figures.
 */
#include "app/audio/native/VelmoraJUCE.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/NavigationEvent.h"
#include "app/data/models/VelmoraModel.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player_screens/LessonPlayer.h"
#include "app/shell/VelmoraContext.h"
#include "bench/Figure.h"
#include "notation/playback/MidiUtil.h"
#include "platform/device/SystemClock.h"
#include "platform/ui/QuickFileDialogs.h"
#include "sound/SoundEngine.h"
#include "tests/app/data/TemporaryStorage.h"
#include "tests/app/player_screens/LessonFiles.h"
#include "tests/notation/musicxml/ScoreText.h"
#include "tests/support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <malloc.h>
#include <sys/resource.h>

using namespace velmora;
using namespace velmora::bench;
using namespace velmora::notation;

namespace {

// The values serve as indexes into the lesson's segments and the model's user segments, so they
// must keep the order in which makeLesson adds the scores.
enum Step { SHORT_SCORE, OTHER_SHORT_SCORE, LONG_SCORE, VIDEO };

constexpr double BLOCK_START = 1;

// CPU time of the calling thread, so time spent asleep waiting for events does not count.
double threadMillis()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void runUntil(const std::function<bool()>& done)
{
    // Each pass sleeps until some event arrives, so the condition has to come true through an
    // event; otherwise the wait does not end.
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside exec, processEvents leaves objects given to deleteLater waiting. Sending these
        // events by hand frees them, without which they would pile up and distort the heap
        // figures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void runFor(Millis duration)
{
    // The handler is empty because the timer is there to wake the loop and to turn inactive when
    // it has fired.
    const Connection timer = Clock::current().after(duration, [] {});
    runUntil([&] { return !timer.isActive(); });
}

std::shared_ptr<VMALesson> makeLesson()
{
    const auto lesson = std::make_shared<VMALesson>();
    lesson->tempos = {{120, "default"}};
    // One entry for each Step, in the same order. At twelve notes a measure, 84 measures make
    // 1,008 notes and 840 make 10,080.
    for (unsigned step = 0; const int measures : {84, 84, 840, 12}) {
        const auto mode = step == VIDEO ? LessonModeType::FOLLOW_ALONG : LessonModeType::PRACTICE;
        const auto segment = lesson->addSegment({.id = step + 1, .index = step, .trackStart = 0, .modes = {mode}});
        installScore(*segment, musicxml::pianoPiece(measures));
        ++step;
    }
    LessonSegment& filmed = *lesson->segments[VIDEO];
    installAsset(filmed, AssetFileType::FLV_VIDEO, readFile(VELMORA_DEMO_DIR "/ode-to-joy/both.flv"));
    // Ties measure 1 to second 1 of the video and measure 12 to second 23: eleven measures in 22
    // seconds, or two seconds each.
    addSyncBlock(filmed, {{.measure = 1, .position = BLOCK_START}, {.measure = 12, .position = 23}});
    return lesson;
}

/// The whole application in a window, with the real sound engine and a learner who is signed in offline.
class Player {
public:
    Player()
    {
        _bridge.install(VelmoraJUCE::EXTENSION_ID, sound::startSoundEngine);
        _context.startup();
        _context.injector().get<VelmoraModel>().signInOffline(TemporaryStorage::addUser(), {});
        _view.keyboard.setVisible(true);
        model().setCurrentLesson(makeLesson());
        goTo(SHORT_SCORE);
        open();
        runFor(2s);
    }

    void measureStepChange()
    {
        std::vector<double> samples;
        for (int run = 1; run <= 15; ++run)
            samples.push_back(millisOf([&] {
                const int frames = _frames;
                // The constructor ends on SHORT_SCORE, so the first run, being odd, already
                // changes to another score. The alternation keeps that true for the later runs.
                goTo(run % 2 == 0 ? SHORT_SCORE : OTHER_SHORT_SCORE);
                // A rendered score is not enough: a frame must also have been swapped since the
                // change began.
                runUntil([&] { return engravo().hasRenderedScore() && _frames > frames; });
            }));
        reportAtMost("Step change to a score of 1,000 notes", percentile(samples, 0.5), 150, "ms");
    }

    /// Counts all that the UI thread does for a frame, but not the drawing that is a graphics card's job.
    void measureTake(Step step, const std::string& name)
    {
        show(step);
        Scope learner;
        // The counter lives in the handler. Every fifth slice is struck one semitone too high, as
        // the comparison turns into 1 when passed on as an int.
        learner.on(bus(), PlayElapseEvent::PLAY_ELAPSE, [&, strokes = 0](const PlayElapseEvent& event) mutable {
            if (const ChordSliceModel* slice = event.cursorPosition.chordSlice)
                strike(*slice, ++strokes % 5 == 0);
        });
        bus().dispatch(LessonPlayerEvent::PLAY);
        // Sampling starts once the notation is playing, so what happens between the request and
        // that moment is left out.
        runUntil([&] { return engravo().playPlugin().isPlaying(); });

        std::vector<double> samples;
        double frameStart = threadMillis();
        // Gives the connections below their lifetime. Being declared after the samples and the
        // frame start, it is destroyed first and disconnects the handlers before the variables
        // they refer to are gone.
        QObject listener;
        // A sample runs from the end of one swap to the end of the next synchronization. The
        // drawing lies between synchronization and swap, so it falls outside.
        QObject::connect(&window(), &QQuickWindow::frameSwapped, &listener, [&] { frameStart = threadMillis(); });
        QObject::connect(&window(), &QQuickWindow::afterSynchronizing, &listener,
                         [&] { samples.push_back(threadMillis() - frameStart); });
        runFor(20s);
        bus().dispatch(LessonPlayerEvent::PAUSE_STOP);
        report("Frames drawn in 20 s of a take, " + name, static_cast<double>(samples.size()), "");
        report("Work per frame of a take, " + name + ": median", percentile(samples, 0.5), "ms");
        reportAtMost("Work per frame of a take, " + name + ": 99th percentile", percentile(samples, 0.99), 4, "ms");
    }

    void measureFollowing()
    {
        show(VIDEO);
        MediaPlayer& video = screen().box_video.mediaPlayer();
        runUntil([&] { return video.picture().isValid(); });
        runFor(500ms);

        double notationStart = 0;
        std::vector<double> samples;
        Scope scope;
        // Each start of play sets a new origin, so the three passages are measured from their own
        // start.
        scope.on(bus(), PlayEvent::PLAY_START, [&](const PlayEvent& event) { notationStart = event.startTimestamp; });
        scope.on(video, MediaEvent::PICTURE_CHANGE, [&] {
            // The picture's time is in microseconds. A picture at 5,000,000 is 5,000 ms into the
            // video and 4,000 ms into the block; if 4,030 ms have passed since the notation
            // started, the sample is 30 ms.
            const double intoBlock = static_cast<double>(video.picture().startTime()) / 1000 - BLOCK_START * 1000;
            if (engravo().playPlugin().isPlaying())
                samples.push_back(std::abs(_clock.now() - notationStart - intoBlock));
        });
        const auto watch = [&](const std::string& name) {
            samples.clear();
            bus().dispatch(LessonPlayerEvent::PLAY);
            runFor(4s);
            bus().dispatch(LessonPlayerEvent::PAUSE_STOP);
            runFor(500ms);
            reportAtMost("Cursor off the video " + name + ": 95th percentile", percentile(samples, 0.95), 50, "ms");
        };
        watch("from the start");
        watch("after a pause");
        screen().box_video.inp_scrubbar.moveTo(15.3);
        watch("after a seek");
    }

    /// Closes the player by turns during a render, a count-in and a video.
    void measureReopening()
    {
        constexpr int OPENINGS = 51;
        constexpr int WARM_UP = 9;
        constexpr std::array STEPS{OTHER_SHORT_SCORE, SHORT_SCORE, VIDEO};
        std::vector<double> heap;
        // Makes 52 passes, so that the last heap reading follows 51 openings made here. Each pass
        // first closes the player that the previous one left open.
        for (int opening = 0; opening <= OPENINGS; ++opening) {
            screen().toolbar.btn_close.click();
            runFor(200ms);
            heap.push_back(static_cast<double>(mallinfo2().uordblks) / 1e3);
            const Step step = STEPS[opening % STEPS.size()];
            goTo(step);
            open();
            if (step == OTHER_SHORT_SCORE) {
                // Goes on while the render is still under way, so that the next pass closes the
                // player in the middle of it.
                runUntil([&] { return engravo().isRendering(); });
                continue;
            }
            runUntil([&] { return engravo().hasRenderedScore(); });
            bus().dispatch(LessonPlayerEvent::PLAY);
            // For the short score this holds at once and the close follows right after PLAY. For
            // the video it waits until 0.2 seconds of the segment have played.
            runUntil([&] { return step != VIDEO || model().currentSegmentSeconds() > 0.2; });
        }
        // Compares readings 9 and 51, which are 42 openings apart. As 42 is a multiple of the
        // three steps, both readings follow the closing of a video. A growth of 840 kB would give
        // 20 kB for each opening.
        report("Heap growth for each opening", (heap.back() - heap[WARM_UP]) / (OPENINGS - WARM_UP), "kB");
    }

private:
    EventBus& bus() { return _context.bus(); }
    LessonPlayerModel& model() { return _context.injector().get<LessonPlayerModel>(); }
    EngravoAdapter& engravo() { return _context.injector().get<EngravoAdapter>(); }
    // Looked up on each call, because measureReopening closes the screen and opens it again.
    LessonPlayer& screen() const { return *_view.mainNavigator.activeViewAs<LessonPlayer>(); }
    QQuickWindow& window() const { return _window.window(); }

    void open() { bus().dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LESSON_PLAYER}); }
    void goTo(Step step) { model().setCurrentUserSegment(model().userSegments()[step]); }

    void show(Step step)
    {
        goTo(step);
        runUntil([&] { return engravo().hasRenderedScore(); });
    }

    void strike(const ChordSliceModel& slice, int semitonesOff)
    {
        for (const ChordModel* chord : slice.chords)
            for (const NoteModel* note : chord->notes) {
                // Press and release share this one note object, which the release handler keeps
                // alive until it has run.
                const auto key = std::make_shared<KeyboardNote>(KeyboardNote{
                    .midiPitch = *MidiUtil::getMIDIPitchValue(*note) + semitonesOff, .isUserPlayed = true});
                bus().dispatch(DeviceEvent::KEY_PRESSED, {.keyboardNote = key});
                _releases.after(150ms,
                                [this, key] { bus().dispatch(DeviceEvent::KEY_RELEASED, {.keyboardNote = key}); });
            }
    }

    // The order of these members is the order of construction: the context takes references to the
    // view, the bridge and the dialogs, and the dialogs take the window.
    SystemClock _clock;
    TemporaryStorage _storage;
    NativeBridge _bridge;
    Velmora _view;
    ViewWindow _window{_view};
    QuickFileDialogs _dialogs{_window};
    VelmoraContext _context{_view, Configuration::defaults(), _bridge, _dialogs};
    int _frames = 0;
    QMetaObject::Connection _counting = QObject::connect(&window(), &QQuickWindow::frameSwapped, [this] { ++_frames; });
    // Declared last and so destroyed first, which drops pending releases before the context whose
    // bus they use.
    Scope _releases;
};

void reportPeakMemory(const std::string& name)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The highest value of the process so far, so each report also covers everything that ran
    // before it.
    reportAtMost("Peak memory " + name, static_cast<double>(usage.ru_maxrss) / 1024, 450, "MB");
}

} // namespace

int main(int argc, char** argv)
{
    const VirtualDisplay display;
    // One thread then does everything, and its clock can tell the parts of a frame apart.
    qputenv("QSG_RENDER_LOOP", "basic");
    ViewWindow::prepareProcess();
    const QGuiApplication application(argc, argv);

    Player player;
    player.measureStepChange();
    player.measureTake(SHORT_SCORE, "1,000 notes");
    reportPeakMemory("after a take");
    player.measureFollowing();
    reportPeakMemory("after a video");
    player.measureReopening();
    // The long score comes last because its peak would otherwise hide those of the smaller
    // workloads.
    player.measureTake(LONG_SCORE, "10,000 notes");
    reportPeakMemory("after 10,000 notes");
}
