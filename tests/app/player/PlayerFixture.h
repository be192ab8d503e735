/*
 * Lets a test play takes on the lesson player at times it sets itself, with fakes for sound, file
 * dialogs and the practice record service. A test opens a lesson, a step and a score, starts a
 * take and sends strokes; MIDI input, evaluation and scoring then run through the mapped commands
 * and singletons. Stroke times count from the start of the score, which is recorded when the
 * count-in ends, and are turned into times on the manual clock from there.
 */
#pragma once

#include "app/audio/AudioDeviceManager.h"
#include "app/audio/CountInManager.h"
#include "app/audio/FakeFileDialogs.h"
#include "app/audio/FakeSoundEngine.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/audio/MetronomeManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/data/CommandMap.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/events/EngravoEvents.h"
#include "app/data/models/ConfigModel.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/service/clients/LessonService.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/stores/LocalAuthService.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PerformanceManager.h"
#include "app/player/PianoDemoManager.h"
#include "app/player/commands/Cmd_Engravo_LoadMusicXML.h"
#include "app/player/commands/Cmd_LessonPlayer_ExecuteSyncBlock.h"
#include "app/player/commands/Cmd_Performance_Start.h"
#include "app/player/commands/Cmd_Performance_Stop.h"
#include "app/player/commands/LessonCommands.h"
#include "app/player/commands/PlayCommands.h"
#include "app/player/evaluation/PerformanceEvaluationManager.h"
#include "app/player/evaluation/SystemEvaluationNotesManager.h"
#include "app/player/scoring/ScoringManager.h"
#include "app/player/scoring/ScoringModel.h"
#include "app/player/scoring/SongScoringModel.h"
#include "notation/musicxml/ScoreText.h"
#include "notation/render/PageFit.h"
#include "platform/core/ManualClock.h"
#include "platform/framework/Context.h"

namespace velmora {

/// Keeps every upload waiting until the test answers it.
class FakePracticeRecordService final : public IPracticeRecordService {
public:
    struct Upload {
        std::vector<PracticeRecord> records;
        Deferred<AddRecordsReply> reply;

        /// Answers as the web service does when it has stored the records.
        void accept() const
        {
            // Reads the first record, so the upload must hold at least one. That record gets the
            // id 99 as if newly stored; the totals are fixed whatever was sent.
            AddRecordsReply stored{.user = UserTotals{.total_points = 500, .total_time = 60},
                                   .practiceRecords = records,
                                   .timeSessionPointsAwarded = 3,
                                   .performanceSessionPointsAwarded = 40,
                                   .starsAwarded = 2};
            stored.practiceRecords.front().id = 99;
            reply.resolve(stored);
        }
    };

    Promise<std::vector<PracticeRecord>> getList(const PracticeRecordGetListRequest&) override
    {
        return Promise<std::vector<PracticeRecord>>::resolved();
    }

    Promise<AddRecordsReply> addRecords(const std::vector<PracticeRecord>& records) override
    {
        // Braces set only the records; the reply stays pending until `accept` resolves it.
        uploads.push_back({records});
        return uploads.back().reply.promise();
    }

    // A deque keeps references to earlier uploads valid when another is appended.
    std::deque<Upload> uploads;
};

/// One key of the learner, with the times on the play clock at which it goes down and comes up.
struct Stroke {
    int pitch = 0;
    double down = 0;
    // Follows `down` when left out: a stroke {C4, 20} comes up at 120.
    double up = down + 100;
};

/// The player's shared objects and commands, wired as in the application and with a user signed in, on a manual clock
/// and a fake sound engine. It has no screens; `show` stands in for the notation pane.
class PlayerFixture {
public:
    ManualClock clock;
    TemporaryStorage storage;
    FakeSoundEngine engine;
    FakeFileDialogs dialogs;
    FakePracticeRecordService recordService;
    View root;
    Context<CommandMap> context{root};
    // Members are built in the order they are declared. `wire` needs the fakes and the context
    // above it, and the objects below are fetched through the mappings it makes, so this line must
    // stay between them.
    EventBus& bus = wire();
    const std::shared_ptr<User> user = get<VelmoraModel>().currentUser = TemporaryStorage::addUser(1234);
    LessonPlayerModel& model = get<LessonPlayerModel>();
    EngravoAdapter& engravo = get<EngravoAdapter>();
    SongScoringModel& scoring = get<SongScoringModel>();

    PlayerFixture()
    {
        get<MIDIConnectionManager>().init();
        get<PianoDemoManager>().init();
        // The results are dropped: fetching them here makes both exist before the first event.
        get<PerformanceEvaluationManager>();
        get<ScoringManager>();
        engine.takeCalls();
    }

    template <typename T>
    T& get()
    {
        return context.injector().get<T>();
    }

    /// Segment 10 has every mode and begins two seconds into the tracks; segment 11 is only practised.
    static std::shared_ptr<VMALesson> makeLesson(unsigned tempo = 100, unsigned difficulty = 1)
    {
        using enum LessonModeType;
        const auto lesson = std::make_shared<VMALesson>();
        lesson->id = 5;
        lesson->difficulty = difficulty;
        lesson->tempos = {{tempo, "default"}, {60, "slow"}};
        lesson->addSegment(
            {.id = 10, .hands = "Both", .trackStart = 2, .modes = {PLAY, FOLLOW_ALONG, PRACTICE, PERFORM, READ}});
        lesson->addSegment({.id = 11, .index = 1, .hands = "Left", .trackStart = 0, .modes = {PRACTICE}});
        return lesson;
    }

    // The lesson comes first, because `goTo` looks the step up in the current lesson, and the
    // score last. The default argument is evaluated at each call, so every `open` without a lesson
    // gets a new one.
    void open(const std::string& musicXml, LessonModeType mode, std::shared_ptr<VMALesson> lesson = makeLesson())
    {
        model.setCurrentLesson(std::move(lesson));
        goTo(mode);
        show(musicXml);
    }

    void goTo(LessonModeType mode) { model.setCurrentUserSegment(model.getUserSegmentBySegmentIdAndMode(10, mode)); }

    // Returns while the score is still rendering, so that a test can overlap two renders. The page
    // is fitted to a width of 700 before the score is handed over.
    void beginRender(const std::string& musicXml)
    {
        const notation::MusicXMLParser reader{engravo.renderFingeringAsNote, engravo.hideNoteNames};
        const auto score = reader.parse(musicXml);
        notation::fitToWidth(*score, 700);
        bus.dispatch(EngravoRenderEvent::RENDER, {.score = score});
    }

    void show(const std::string& musicXml)
    {
        // Drops the listeners of the previous score; otherwise scoring would be set up twice when
        // the next one completes.
        _pane.clear();
        get<SystemEvaluationNotesManager>().showVerdicts(_pane);
        // Connected before the render begins, so that its completion cannot be missed.
        _pane.on(bus, notation::RenderEvent::COMPLETE,
                 [this] { scoring.setUpForScore(engravo.score()->systems, get<VelmoraLogger>()); });
        beginRender(musicXml);
        clock.advanceUntil([this] { return !engravo.isRendering(); });
    }

    /// Presses play and waits for the end of the count-in.
    void startTake()
    {
        bus.dispatch(LessonPlayerEvent::PLAY);
        awaitCountIn();
    }

    void awaitCountIn()
    {
        // Lives only as long as this call. If the event comes at 5000 on the clock with 200 ms
        // already played, the score started at 4800, and play time 300 is reached at 5100. Call
        // this before the count-in ends, or the start is missed and the old one stays in use.
        const Connection start = bus.listen(notation::PlayEvent::PLAY_START, [this](const notation::PlayEvent& event) {
            _scoreStart = clock.now() - event.currentAdjustedMillis;
        });
        clock.advanceUntil([this] { return engravo.playPlugin().isPlaying(); });
    }

    // A time that has already passed advances the clock by 0, never backwards.
    void advanceTo(double playMillis) { clock.advance(Millis(std::max(0.0, _scoreStart + playMillis - clock.now()))); }

    /// Holds the play clock up so that its next tick comes at exactly that time.
    void tickAt(double playMillis)
    {
        // Unlike in `advanceTo` nothing is clamped, so the time must not have passed yet.
        clock.stall(Millis(_scoreStart + playMillis - clock.now()));
        clock.advance(0ms);
    }

    /// Plays a key of the MIDI keyboard; a velocity of 0 releases it.
    void key(int pitch, int velocity = 100)
    {
        engine.press(pitch, velocity);
        clock.advance(0ms);
    }

    void play(const std::vector<Stroke>& strokes)
    {
        // Sorts presses and releases of overlapping strokes by time. Equal times keep the order of
        // insertion, so with {C4, 20, 40} and {D4, 40, 60} the C4 comes up before D4 goes down,
        // and a chord is struck in the order listed.
        std::multimap<double, std::pair<int, int>> messages;
        for (const Stroke& stroke : strokes) {
            messages.insert({stroke.down, {stroke.pitch, 100}});
            messages.insert({stroke.up, {stroke.pitch, 0}});
        }
        for (const auto& [time, message] : messages) {
            advanceTo(time);
            key(message.first, message.second);
        }
    }

    void finishTake()
    {
        // The condition already holds when nothing is playing, so a take must have been started.
        clock.advanceUntil([this] { return !engravo.playPlugin().isPlaying(); });
    }

    void playTake(const std::vector<Stroke>& strokes)
    {
        startTake();
        play(strokes);
        finishTake();
    }

private:
    EventBus& wire()
    {
        // Runs while later members, `_scoreStart` and `_pane` among them, do not exist yet, so it
        // may use only what is declared above `bus`.
        Injector& injector = context.injector();
        // The fakes are mapped under the types the player asks for. They are declared before the
        // context, so they outlive it.
        injector.mapValue<NativeBridge>(engine.bridge);
        injector.mapValue<FileDialogs>(dialogs);
        injector.mapValue<IPracticeRecordService>(recordService);
        injector.mapValue<VelmoraLogger>(VelmoraLogger::getInstance());
        injector.mapSingleton<IVelmoraJUCE, VelmoraJUCE>();
        injector.mapSingleton<ILessonService, LessonService>();
        mapSingletons<ConfigModel, LocalAuthService, VelmoraModel, LocalSettingService, VMAFileManager,
                      PracticeRecordManager, MidiDeviceManager, AudioDeviceManager, MIDIConnectionManager,
                      CountInManager, MetronomeManager, LessonPlayerModel, EngravoAdapter, PerformanceManager,
                      PianoDemoManager, PerformanceEvaluationManager, SystemEvaluationNotesManager, ScoringManager,
                      ScoringModel, SongScoringModel>();

        CommandMap& commands = context.commandMap();
        commands.mapEventOfAnyClass<Cmd_LessonPlayer_OpenLesson>(VMALessonEvent::PLAY_REQUEST);
        commands.mapEvent<Cmd_LessonPlayer_OpenSegment>(UserSegmentEvent::CHANGE_SEGMENT);
        commands.mapEvent<Cmd_LessonPlayer_OpenNextSection>(LessonPlayerEvent::OPEN_NEXT_SECTION);
        commands.mapEvent<Cmd_LessonPlayer_OpenPreviousSection>(LessonPlayerEvent::OPEN_PREVIOUS_SECTION);
        commands.mapEvent<Cmd_LessonPlayer_Play>(LessonPlayerEvent::PLAY);
        commands.mapEvent<Cmd_LessonPlayer_PauseStop>(LessonPlayerEvent::PAUSE_STOP);
        commands.mapEvent<Cmd_LessonPlayer_Stopped>(notation::PlayEvent::PLAY_COMPLETE);
        commands.mapEvent<Cmd_LessonPlayer_ExecuteSyncBlock>(SyncBlockEvent::EXECUTE_SYNC_BLOCK);
        commands.mapEvent<Cmd_Performance_Start>(PerformanceEvent::START_PERFORMANCE);
        commands.mapEventOfAnyClass<Cmd_Performance_Stop>(PerformanceEvent::STOP_PERFORMANCE);
        commands.mapEvent<Cmd_Engravo_LoadMusicXML>(EngravoMusicXMLEvent::LOAD);
        return context.bus();
    }

    // Maps every listed type to itself, one after another from left to right.
    template <typename... Types>
    void mapSingletons()
    {
        (context.injector().mapSingleton<Types>(), ...);
    }

    /// The wall-clock time of 0 on the play clock.
    double _scoreStart = 0;
    // Declared last and so destroyed first: its listeners capture the fixture and must go before
    // the objects they use.
    Scope _pane;
};

} // namespace velmora
