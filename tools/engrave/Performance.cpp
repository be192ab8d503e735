/*
 * Plays a list of timed keys and pedal moves to the lesson player and reports how it judged them.
 * The score is rendered and a lesson opened on it once; a take then runs through the count-in, the
 * score and the release of whatever is still down. Keys enter as MIDI text through an engine
 * behind the native bridge, and verdicts come back as events on the bus, where they are counted.
 * All of this runs on a manual clock, which the player moves from one event to the next, so the
 * order of advancing and sending decides what is heard when.
 */
#include "engrave/Performance.h"

#include "app/audio/AudioDeviceManager.h"
#include "app/audio/CountInManager.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/audio/MetronomeManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/audio/native/VelmoraJUCE.h"
#include "app/data/CommandMap.h"
#include "app/data/events/EngravoEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/util/ApplicationUtil.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PerformanceManager.h"
#include "app/player/PianoDemoManager.h"
#include "app/player/commands/Cmd_Performance_Start.h"
#include "app/player/evaluation/PerformanceEvaluationManager.h"
#include "app/player/evaluation/SystemEvaluationNotesManager.h"
#include "app/player/scoring/ScoringManager.h"
#include "app/player/scoring/ScoringModel.h"
#include "app/player/scoring/SongScoringModel.h"
#include "engrave/Sheet.h"
#include "notation/musicxml/MusicXMLParser.h"
#include "notation/render/PageFit.h"
#include "platform/core/ManualClock.h"
#include "platform/device/NativeBridge.h"
#include "platform/framework/Context.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <deque>
#include <iostream>
#include <set>

namespace velmora {
namespace {

using namespace notation;

constexpr int HIGHEST_MIDI_NUMBER = 127;
/// The lesson player lays every score out at this width.
constexpr double PAGE_WIDTH = 700;
constexpr unsigned LESSON_ID = 1;
constexpr unsigned SEGMENT_ID = 1;
constexpr unsigned HARDEST = 9;
// The exit status for options or a performance that cannot be read. Whatever fails after that,
// from the storage folder to the take, gives the other.
constexpr int UNUSABLE_INPUT = 2;
constexpr int UNPLAYABLE_SCORE = 1;
/// Keys played before the start of the score go down no earlier than this before it.
constexpr Millis LONGEST_COUNT_IN = 10s;

/// Takes the engine's place behind the bridge: it sounds nothing and offers no device, passes on the keys it is
/// given, and counts in until it is told that the count-in is over.
class SilentEngine {
public:
    // The bridge's factory keeps a pointer to this object, so the engine must outlive the bridge.
    void installIn(NativeBridge& bridge)
    {
        bridge.install(VelmoraJUCE::EXTENSION_ID,
                       [this](NativeModule::Wake wake) { return std::make_unique<Module>(*this, std::move(wake)); });
    }

    /// A key ("60,100", "60,0") or the pedal ("+", "-"), as the keyboard's driver gives them.
    void sendMidi(std::string message) { send({"midiEvent", std::move(message)}); }
    // This only announces the end. `isCountingIn` stays true until the application answers with
    // "stopCountIn".
    void endCountIn() { send({"countInEvent", {}}); }
    bool isCountingIn() const { return _isCountingIn; }

private:
    // The bridge owns the module, while the queue and the state stay in the engine.
    class Module final : public NativeModule {
    public:
        Module(SilentEngine& engine, Wake wake) : _engine(engine) { _engine._wake = std::move(wake); }
        // Without this, `send` would call the wake function of a module that is gone.
        ~Module() override { _engine._wake = nullptr; }

        NativeValue call(std::string_view operation, std::span<const NativeValue>) override
        {
            if (operation == "startCountIn" || operation == "stopCountIn")
                _engine._isCountingIn = operation == "startCountIn";
            // Answers with the status taken last, not the newest in the queue, so a key is read as
            // the one being reported.
            if (operation == "getLastMidiMessage")
                return _engine._delivered.level;
            // Whatever is counted, devices or rates, there are none.
            if (operation.starts_with("getNum") || operation.ends_with("Count"))
                return 0.0;
            // Other operations are accepted and answered with an empty value.
            return {};
        }

        // Hands over one status at a time, oldest first, and nothing once the queue is empty.
        std::optional<NativeStatus> takeStatus() override
        {
            if (_engine._statuses.empty())
                return std::nullopt;
            // Kept as well as returned, because "getLastMidiMessage" asks for it afterwards.
            _engine._delivered = std::move(_engine._statuses.front());
            _engine._statuses.pop_front();
            return _engine._delivered;
        }

    private:
        SilentEngine& _engine;
    };

    void send(NativeStatus status)
    {
        // Queued before the wake, so that whoever is woken finds it. With no module installed it
        // waits in the queue.
        _statuses.push_back(std::move(status));
        if (_wake)
            _wake();
    }

    NativeModule::Wake _wake;
    std::deque<NativeStatus> _statuses;
    NativeStatus _delivered;
    bool _isCountingIn = false;
};

/// A take is never recorded, so no file is ever saved or shown.
class NoFileDialogs final : public FileDialogs {
public:
    // Resolves at once with no path, so nothing waits for an answer.
    Promise<std::optional<QString>> browseForSave(const QString&, const QString&) override
    {
        return Promise<std::optional<QString>>::resolved(std::nullopt);
    }

    void openWithDefaultApplication(const QString&) override {}
};

// Key 60 at velocity 100 becomes "60,100", and its release "60,0".
std::string midiMessageOf(const PlayedEvent& event)
{
    if (const auto* pedal = std::get_if<PlayedEvent::Pedal>(&event.action))
        return pedal->isDown ? "+" : "-";
    const auto& key = std::get<PlayedEvent::Key>(event.action);
    return numberText(key.pitch) + "," + numberText(key.velocity);
}

// Accepts 60 but neither 60.5 nor the text "60". Anything but a number becomes NaN, which fails
// the comparisons.
bool isWholeNumberIn(const QJsonValue& value, int lowest, int highest)
{
    const double number = value.toDouble(NaN);
    return value.isDouble() && number == std::trunc(number) && number >= lowest && number <= highest;
}

// `number` counts from 1 and serves the messages only. As `fail` throws, each check can rely on
// those before it.
PlayedEvent readEvent(const QJsonValue& value, int number)
{
    const auto fail = [number](const std::string& problem) {
        throw PerformanceError("Event " + numberText(number) + " of the performance " + problem);
    };
    if (!value.isObject())
        fail("is not an object.");
    const QJsonObject event = value.toObject();
    const QJsonValue quarter = event.value("quarter");
    if (!quarter.isDouble() || !std::isfinite(quarter.toDouble()))
        fail("has no \"quarter\" that is a number.");
    // The presence of "pedal" decides the kind of event, whatever its value, so an event that
    // mixes both kinds is refused rather than half read.
    if (event.contains("pedal")) {
        if (!event.value("pedal").isBool())
            fail("has a \"pedal\" that is neither true nor false.");
        if (event.contains("pitch") || event.contains("velocity"))
            fail("is both a key and the pedal.");
        return {.quarter = quarter.toDouble(), .action = PlayedEvent::Pedal{event.value("pedal").toBool()}};
    }
    // A missing "pitch" is not a number either, so an event that is neither key nor pedal ends
    // here.
    if (!isWholeNumberIn(event.value("pitch"), 0, HIGHEST_MIDI_NUMBER))
        fail("needs a \"pitch\" that is a whole number from 0 to 127, or a \"pedal\".");
    if (!isWholeNumberIn(event.value("velocity"), 0, HIGHEST_MIDI_NUMBER))
        fail("needs a \"velocity\" that is a whole number from 0 to 127; 0 lets the key up.");
    return {.quarter = quarter.toDouble(),
            .action =
                PlayedEvent::Key{toInt(event.value("pitch").toDouble()), toInt(event.value("velocity").toDouble())}};
}

/// Throws `PerformanceError`.
TakeOptions readOptions(const QString& difficulty, const QString& autoPlayHand)
{
    TakeOptions options;
    // An empty text means that the option was not given, and leaves the default.
    if (!difficulty.isEmpty()) {
        const double level = toNumber(difficulty.toStdString());
        // Written as a negated range so that NaN, for which each comparison is false, is refused
        // too.
        if (!(level >= 0 && level <= HARDEST && level == std::trunc(level)))
            throw PerformanceError("--difficulty takes a whole number from 0 to 9.");
        options.difficulty = toUint(level);
    }
    if (autoPlayHand == "left")
        options.autoPlayHand = HandType::LEFT_HAND;
    else if (autoPlayHand == "right")
        options.autoPlayHand = HandType::RIGHT_HAND;
    else if (!autoPlayHand.isEmpty())
        throw PerformanceError("--auto-play takes \"left\" or \"right\".");
    return options;
}

} // namespace

// Gives the events in the order of the file, which must be their order in time. `perform` depends
// on that when it splits off the count-in and when it stops at the end of the score.
std::vector<PlayedEvent> readPerformance(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw PerformanceError("The performance is not JSON: " + error.errorString().toStdString() + " at character " +
                               numberText(error.offset) + ".");
    if (!document.isArray())
        throw PerformanceError("The performance is not a JSON array of events.");
    std::vector<PlayedEvent> events;
    for (const QJsonValue& value : document.array()) {
        const PlayedEvent event = readEvent(value, toInt(events.size() + 1.0));
        // Equal times are allowed, so the keys of a chord can be separate events.
        if (!events.empty() && event.quarter < events.back().quarter)
            throw PerformanceError("Event " + numberText(events.size() + 1.0) +
                                   " of the performance comes before the one ahead of it: events are in time order.");
        events.push_back(event);
    }
    return events;
}

// Writes one line with the fields in the order listed, such as {"correct": 3, "incorrectTime": 0,
// and so on. The first field opens the brace and the others bring a comma.
std::string TakeFigures::toJson() const
{
    const std::pair<const char*, double> fields[] = {{"correct", correct},
                                                     {"incorrectTime", incorrectTime},
                                                     {"incorrectPitch", incorrectPitch},
                                                     {"extraneous", extraneous},
                                                     {"absent", absent},
                                                     {"pending", pending},
                                                     {"points", points},
                                                     {"stars", stars},
                                                     {"accuracy", accuracy}};
    std::string line;
    for (const auto& [name, value] : fields)
        line += (line.empty() ? "{\"" : ", \"") + std::string(name) + "\": " + numberText(value);
    return line + "}";
}

/// The lesson player's shared objects, wired as the application wires them, around one lesson of one score.
class Judge::Player {
public:
    Player(std::string_view musicXml, const TakeOptions& options);

    double millisAt(double quarter) const;
    TakeFigures perform(std::span<const PlayedEvent> events);

private:
    /// Where the score ends on the play clock.
    double endMillis() const;
    template <typename T>
    T& get()
    {
        return _context.injector().get<T>();
    }

    template <typename... Types>
    void mapSingletons()
    {
        (_context.injector().mapSingleton<Types>(), ...);
    }

    EventBus& wire();
    void render(std::string_view musicXml);
    void openLesson(const TakeOptions& options);
    void countVerdicts();
    void startTake(std::span<const PlayedEvent> countIn);
    void play(const PlayedEvent& event);
    // The clock never goes back: a time already passed advances it by 0.
    void advanceTo(double wallMillis) { _clock.advance(Millis(std::max(0.0, wallMillis - _clock.now()))); }
    void finishTake();
    void letGoOfEverything();
    TakeFigures figures();

    // The order of these members matters. `wire` runs while `_bus` is being initialized and uses
    // the engine, bridge, dialogs and context above it, and `_engravo` needs the mappings that
    // `wire` makes. Destruction runs the other way, so the context goes before the objects that
    // were mapped into it by reference.
    ManualClock _clock;
    SilentEngine _engine;
    NativeBridge _bridge;
    NoFileDialogs _dialogs;
    View _root;
    Context<CommandMap> _context{_root};
    EventBus& _bus = wire();
    EngravoAdapter& _engravo = get<EngravoAdapter>();
    TakeFigures _verdicts;
    /// The wall-clock time at which the play clock stood at 0.
    double _scoreStart = 0;
    // What the performance has left down.
    std::set<int> _keysDown;
    bool _pedalDown = false;
    // Declared last and so destroyed first, while the bus and the counts that its listeners use
    // still exist.
    Scope _scope;
};

// The score must be rendered first, as the lesson takes its tempo from it.
Judge::Player::Player(std::string_view musicXml, const TakeOptions& options)
{
    render(musicXml);
    openLesson(options);
    countVerdicts();
}

// Runs before `_bus`, `_engravo` and the members below them are initialized, so it must not touch
// them. It returns the bus to initialize the first of these.
EventBus& Judge::Player::wire()
{
    _engine.installIn(_bridge);
    Injector& injector = _context.injector();
    injector.mapValue<NativeBridge>(_bridge);
    injector.mapValue<FileDialogs>(_dialogs);
    injector.mapValue<VelmoraLogger>(VelmoraLogger::getInstance());
    injector.mapSingleton<IVelmoraJUCE, VelmoraJUCE>();
    mapSingletons<VelmoraModel, LocalSettingService, MidiDeviceManager, AudioDeviceManager, MIDIConnectionManager,
                  CountInManager, MetronomeManager, LessonPlayerModel, EngravoAdapter, PerformanceManager,
                  PianoDemoManager, PerformanceEvaluationManager, SystemEvaluationNotesManager, ScoringManager,
                  ScoringModel, SongScoringModel>();
    // This is what makes the event dispatched by `startTake` begin a performance.
    _context.commandMap().mapEvent<Cmd_Performance_Start>(PerformanceEvent::START_PERFORMANCE);

    get<VelmoraModel>().currentUser = std::make_shared<User>(User{.id = 1, .username = "learner"});
    get<MIDIConnectionManager>().init();
    get<PianoDemoManager>().init();
    // The results are not used here. Asking for these two makes sure that they exist before the
    // first take.
    get<PerformanceEvaluationManager>();
    get<ScoringManager>();
    return _context.bus();
}

void Judge::Player::render(std::string_view musicXml)
{
    // The adapter's own settings go to the parser, so the score is read as the lesson player would
    // show it.
    const auto score = MusicXMLParser{_engravo.renderFingeringAsNote, _engravo.hideNoteNames}.parse(musicXml);
    fitToWidth(*score, PAGE_WIDTH);
    _bus.dispatch(EngravoRenderEvent::RENDER, {.score = score});
    // Rendering goes on after the dispatch returns, so the clock is run until it is done. Before
    // that there is no layout to take times or systems from.
    _clock.advanceUntil([this] { return !_engravo.isRendering(); });
    if (!_engravo.hasRenderedScore() || score->measures().empty())
        throw std::runtime_error("The score has no music that can be played.");
    // As the notation pane does when it shows the score.
    get<SongScoringModel>().setUpForScore(score->systems, get<VelmoraLogger>());
    get<SystemEvaluationNotesManager>().showVerdicts(_scope);
}

void Judge::Player::openLesson(const TakeOptions& options)
{
    using enum LessonModeType;
    // The lesson's tempo is the score's, so that the score plays as written.
    const std::optional<TempoPoint> written = _engravo.tempoPlugin().getTempoPointAtAdjustedTime(0);
    // Falls back to the plugin's constant when the score has no tempo point, and never goes below
    // 1.
    const unsigned tempo = std::max(1U, written ? toUint(written->tempo) : TempoPlugin::CONSTANT_TEMPO);
    const auto lesson = std::make_shared<VMALesson>();
    lesson->id = LESSON_ID;
    lesson->difficulty = options.difficulty;
    lesson->tempos = {{tempo, "default"}};
    // The one segment offers both modes, so either can be looked up below.
    lesson->addSegment({.id = SEGMENT_ID, .hands = "Both", .modes = {PRACTICE, PERFORM}});

    LessonPlayerModel& model = get<LessonPlayerModel>();
    model.setCurrentLesson(lesson);
    // With a hand played automatically the take is practice, otherwise it is a performance.
    model.setCurrentUserSegment(
        model.getUserSegmentBySegmentIdAndMode(SEGMENT_ID, options.autoPlayHand ? PRACTICE : PERFORM));
    model.setAutoPlayHand(options.autoPlayHand.value_or(HandType::NONE));
}

// Each kind of verdict raises its own field, picked by a pointer to member. The listeners last as
// long as the player, and `startTake` sets the counts back to 0.
void Judge::Player::countVerdicts()
{
    const auto count = [this](EvaluationEvent::Type type, int TakeFigures::*verdicts) {
        _scope.on(_bus, type, [this, verdicts] { ++(_verdicts.*verdicts); });
    };
    using E = EvaluationEvent;
    count(E::CORRECT_EVALUATION_NOTE, &TakeFigures::correct);
    count(E::INCORRECT_TIME_EVALUATION_NOTE, &TakeFigures::incorrectTime);
    count(E::INCORRECT_PITCH_EVALUATION_NOTE, &TakeFigures::incorrectPitch);
    count(E::EXTRANEOUS_EVALUATION_NOTE, &TakeFigures::extraneous);
    count(E::ABSENT_EVALUATION_NOTE, &TakeFigures::absent);
}

// Turns a place in the score, in quarters, into milliseconds on the play clock. Places before the
// start come out negative, which is how `perform` recognizes keys for the count-in.
double Judge::Player::millisAt(double quarter) const
{
    const ScoreModel& score = *_engravo.score();
    // With 4 divisions to a quarter, quarter 1.5 is division 6.
    const double division = quarter * score.divisionsPerQuarter;
    const std::vector<MeasureSliceModel*>& measures = score.measures();
    // Finds the first measure that starts after the division; the one before it holds the
    // division. With starts at 0, 16 and 32, division 20 finds 32 and steps back to 16. A division
    // before the first measure has nothing to step back to and stays with the first.
    const auto next = std::ranges::upper_bound(measures, division, {}, [](const MeasureSliceModel* measure) {
        return static_cast<double>(measure->absoluteStartDivisionIndex);
    });
    const MeasureSliceModel& measure = **(next == measures.begin() ? next : std::prev(next));
    // Between whole divisions, and before the score or after it, time runs as in the nearest division.
    const double within = division - measure.absoluteStartDivisionIndex;
    // The inner `max` keeps the upper bound from falling below the lower, which `clamp` does not
    // allow.
    const int whole = std::clamp(toInt(std::floor(within)), 0, std::max(measure.numDivisions() - 1, 0));
    const MeasureModelPoint point{measure.id, whole};
    const double start = _engravo.getAdjustedTimeFromDivision(point);
    const double end = _engravo.getAdjustedTimeFromDivision(point, true);
    // For 2.5 divisions into a measure `whole` is 2, and if that division runs from 500 to 600 ms
    // the result is 550. One division before a score whose first lasts 100 ms from 0, `within` is
    // -1 and `whole` 0, which gives -100.
    return start + (within - whole) * (end - start);
}

// Runs one whole take. Events before time 0 are played during the count-in, the rest while the
// score runs.
TakeFigures Judge::Player::perform(std::span<const PlayedEvent> events)
{
    // The events are in time order, so the first at or after 0 divides the list in two.
    const auto onTime =
        std::ranges::find_if(events, [this](const PlayedEvent& event) { return millisAt(event.quarter) >= 0; });
    startTake({events.begin(), onTime});
    // What comes after the end of the score comes after the take.
    const double end = endMillis();
    for (const PlayedEvent& event : std::span(onTime, events.end())) {
        const double millis = millisAt(event.quarter);
        // Later events are no earlier than this one, so the loop can stop. An event exactly at the
        // end is still played.
        if (millis > end)
            break;
        // Score time becomes wall-clock time by adding the moment at which the play clock stood at
        // 0.
        advanceTo(_scoreStart + millis);
        play(event);
    }
    finishTake();
    return figures();
}

// The end of the last measure lies one past its last division, which `millisAt` reaches by
// extending that division. In a measure of 16, `within` is 16 and `whole` is 15, which gives the
// end of division 15.
double Judge::Player::endMillis() const
{
    const ScoreModel& score = *_engravo.score();
    const MeasureSliceModel& last = *score.measures().back();
    return millisAt(static_cast<double>(last.absoluteStartDivisionIndex + last.numDivisions()) /
                    score.divisionsPerQuarter);
}

// Starts the take, plays the early keys during the count-in and ends it when the score is due.
// `_scoreStart` is set here, and `perform` and `finishTake` need it.
void Judge::Player::startTake(std::span<const PlayedEvent> countIn)
{
    // Clears what an earlier take counted, as one judge can perform several.
    _verdicts = {};
    _bus.dispatch(PerformanceEvent::START_PERFORMANCE);
    // The take start hands the take on after a deferral.
    _clock.advance(0ms);
    if (!_engine.isCountingIn())
        throw std::runtime_error("The take did not start.");
    // Keys that go down early for the first notes go down during the count-in, and none earlier than it begins.
    const auto beforeStart = [this](const PlayedEvent& event) {
        // A key at -12000 ms is moved to -10000.
        return std::max(millisAt(event.quarter), -LONGEST_COUNT_IN.count());
    };
    // The first early key is played at once and the score follows after its lead: if that key is
    // at -500 ms, the score is due 500 ms from now. Without early keys it is due now.
    const double playStart = _clock.now() - (countIn.empty() ? 0 : beforeStart(countIn.front()));
    for (const PlayedEvent& event : countIn) {
        advanceTo(playStart + beforeStart(event));
        play(event);
    }
    // The last early key may come some time before the start, so the rest of the wait is made up
    // here.
    advanceTo(playStart);
    // Must be listening before the count-in ends, or the start would be missed. The connection
    // lasts to the end of this function.
    const Connection start = _bus.listen(PlayEvent::PLAY_START, [this](const PlayEvent& event) {
        // If the play clock already shows 20 ms when the event comes, its 0 lay 20 ms ago.
        _scoreStart = _clock.now() - event.currentAdjustedMillis;
    });
    _engine.endCountIn();
    _clock.advance(0ms);
    if (!_engravo.playPlugin().isPlaying())
        throw std::runtime_error("The score did not start to play.");
}

// Notes what is now down, sends the event as the keyboard's driver would, and lets it be handled.
void Judge::Player::play(const PlayedEvent& event)
{
    if (const auto* key = std::get_if<PlayedEvent::Key>(&event.action)) {
        // Velocity 0 is a release, as in the MIDI text.
        if (key->velocity > 0)
            _keysDown.insert(key->pitch);
        else
            _keysDown.erase(key->pitch);
    } else {
        _pedalDown = std::get<PlayedEvent::Pedal>(event.action).isDown;
    }
    _engine.sendMidi(midiMessageOf(event));
    // Lets deferred work run at this very moment, before the next event moves the clock on.
    _clock.advance(0ms);
}

// Lets the score run out, then releases what is down, and only then stops the take.
void Judge::Player::finishTake()
{
    // However slow the tempo, the clock needs no longer than the score lasts, and a little for its last tick.
    if (!_clock.advanceUntil([this] { return !_engravo.playPlugin().isPlaying(); },
                             Millis(_scoreStart + endMillis() - _clock.now()) + 1s))
        throw std::runtime_error("The score did not come to its end.");
    // Releases come before the stop, so they still reach the player while the take is open.
    letGoOfEverything();
    get<LessonPlayerModel>().setPlayMode(PlayModeType::STOPPED);
    get<PerformanceManager>().stop();
}

void Judge::Player::letGoOfEverything()
{
    // `play` erases each key from `_keysDown`, which would break a loop over that set. The
    // exchange empties it first and loops over the old contents.
    for (const int pitch : std::exchange(_keysDown, {}))
        play({.action = PlayedEvent::Key{pitch, 0}});
    if (_pedalDown)
        play({.action = PlayedEvent::Pedal{false}});
}

// Combines the counted verdicts with the scoring model's totals. It is read after `finishTake`,
// when no more verdicts are awaited.
TakeFigures Judge::Player::figures()
{
    TakeFigures figures = _verdicts;
    // A note still pending has had no verdict and so no event, and is counted from the groups
    // themselves.
    for (const auto& group : get<PerformanceEvaluationManager>().noteGroups())
        figures.pending += toInt(std::ranges::count(group->notes, Verdict::PENDING, &EvaluationNote::evaluation));
    SongScoringModel& scoring = get<SongScoringModel>();
    figures.points = scoring.getTotalPerformanceScore();
    figures.stars = scoring.getStarsScore();
    figures.accuracy = scoring.getPracticePercentage();
    return figures;
}

Judge::Judge(std::string_view musicXml, const TakeOptions& options)
    : _player(std::make_unique<Player>(musicXml, options))
{}

// Defined here because destroying the `unique_ptr` needs the complete `Player`, which only this
// source file has.
Judge::~Judge() = default;

double Judge::millisAt(double quarter) const
{
    return _player->millisAt(quarter);
}

TakeFigures Judge::perform(std::span<const PlayedEvent> events)
{
    return _player->perform(events);
}

// Returns the exit status. The first block covers the options and the performance, the second the
// score and the take, so each kind of failure gets its own number.
int judgeFromCommandLine(const QString& scoreFile, const QString& performanceFile, const QString& difficulty,
                         const QString& autoPlayHand)
{
    std::vector<PlayedEvent> events;
    TakeOptions options;
    try {
        options = readOptions(difficulty, autoPlayHand);
        events = readPerformance(fileContents(performanceFile));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return UNUSABLE_INPUT;
    }
    try {
        // The take's settings, records and log are its own, and go with it.
        const QTemporaryDir storage;
        if (!storage.isValid())
            throw std::runtime_error("Cannot make a folder for the take: " + storage.errorString().toStdString());
        // Must come before the judge is built, since building it sets up the settings service.
        ApplicationUtil::setStorageDirectory(storage.path());
        // The judge is a temporary and is gone at the end of this statement, before its storage
        // folder is removed.
        const TakeFigures figures = Judge(scoreContents(scoreFile).toStdString(), options).perform(events);
        // The figures go to standard output and the errors to standard error, so a caller can read
        // the JSON by itself.
        std::cout << figures.toJson() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return UNPLAYABLE_SCORE;
    }
}

} // namespace velmora
