#include "engrave/Performance.h"

#include "app/data/TemporaryStorage.h"
#include "engrave/Sheet.h"
#include "notation/musicxml/RealScores.h"
#include "notation/musicxml/ScoreText.h"
#include "support/TestFiles.h"

#include <QFile>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <random>

namespace velmora {
namespace {

using testing::HasSubstr;

/// A key that the score asks for, in quarter notes from its start; a tied note is one key from its first note to the
/// end of its last.
struct WrittenKey {
    int pitch = 0;
    double start = 0;
    double end = 0;
    /// Where the last of its tied notes begins.
    double lastStart = 0;
    bool isLeftHanded = false;
    /// How many grace notes come after it before the note they lead to.
    int graceNotesAfter = 0;
};

struct WrittenScore {
    std::vector<WrittenKey> keys;
    /// Where each measure begins, and where the last one ends.
    std::vector<double> barlines;
    /// Every note that is to be struck or held, tied notes each on its own.
    int numNotes = 0;
    int numLeftHanded = 0;

    int numNotesOf(bool isLeftHanded) const { return isLeftHanded ? numLeftHanded : numNotes - numLeftHanded; }
};

int midiNumber(const pugi::xml_node& pitch)
{
    static const std::map<std::string, int> steps{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5},
                                                  {"G", 7}, {"A", 9}, {"B", 11}};
    const int octave = pitch.child("octave").text().as_int();
    return 12 * (octave + 1) + steps.at(pitch.child_value("step")) +
           static_cast<int>(std::lround(pitch.child("alter").text().as_double()));
}

/// The sound's ties; an editor that writes only the drawn ones means them as well.
bool hasTie(const pugi::xml_node& note, const char* type)
{
    const auto ties = note.child("tie") ? note.children("tie") : note.child("notations").children("tied");
    return std::ranges::any_of(
        ties, [&](const pugi::xml_node& tie) { return tie.attribute("type").value() == std::string_view(type); });
}

/// Reads what a pianist plays straight from the MusicXML of a partwise score, as the format defines it: positions
/// from durations, backups and forwards in divisions, a chord at its first note, a grace note at the note it leads to,
/// the hand from the clef of the note's staff, ties from the sound's ties. Positions are in quarters.
class WrittenReader {
public:
    explicit WrittenReader(WrittenScore& score) : _score(score) {}

    void readPart(const pugi::xml_node& part, bool marksBarlines)
    {
        double measureStart = 0;
        for (const pugi::xml_node measure : part.children("measure")) {
            if (marksBarlines)
                _score.barlines.push_back(measureStart);
            _cursor = _furthest = _chordStart = measureStart;
            for (const pugi::xml_node element : measure.children())
                read(element);
            measureStart = _furthest;
        }
        if (marksBarlines)
            _score.barlines.push_back(measureStart);
    }

private:
    void read(const pugi::xml_node& element)
    {
        const std::string_view name = element.name();
        const double duration = element.child("duration").text().as_double() / _divisions;
        if (name == "attributes") {
            if (element.child("divisions"))
                _divisions = element.child("divisions").text().as_double();
            for (const pugi::xml_node clef : element.children("clef"))
                _clefs[clef.attribute("number").as_int(1)] = clef.child_value("sign");
        } else if (name == "backup") {
            _cursor -= duration;
        } else if (name == "forward") {
            moveOn(duration);
        } else if (name == "note") {
            const bool isGrace = element.child("grace");
            const bool isInChord = element.child("chord");
            const double start = isInChord ? _chordStart : _cursor;
            _chordStart = start;
            if (!isInChord && !isGrace)
                moveOn(duration);
            if (element.child("pitch") && !element.child("cue"))
                readKey(element, start, isGrace ? 0 : duration);
        }
    }

    void moveOn(double duration)
    {
        _cursor += duration;
        _furthest = std::max(_furthest, _cursor);
    }

    void readKey(const pugi::xml_node& note, double start, double duration)
    {
        const bool isLeftHanded = _clefs[note.child("staff").text().as_int(1)] == "F";
        ++_score.numNotes;
        _score.numLeftHanded += isLeftHanded;
        const int pitch = midiNumber(note.child("pitch"));
        if (const auto tied = _openTies.find(pitch); tied != _openTies.end() && hasTie(note, "stop")) {
            WrittenKey& held = _score.keys[tied->second];
            held.end = start + duration;
            held.lastStart = start;
            if (!hasTie(note, "start"))
                _openTies.erase(tied);
            return;
        }
        if (duration == 0) {
            _graceKeys.push_back(_score.keys.size());
        } else {
            for (std::size_t after = _graceKeys.size(); const std::size_t grace : std::exchange(_graceKeys, {}))
                _score.keys[grace].graceNotesAfter = toInt(--after);
        }
        if (hasTie(note, "start"))
            _openTies[pitch] = _score.keys.size();
        _score.keys.push_back({pitch, start, start + duration, start, isLeftHanded});
    }

    WrittenScore& _score;
    double _divisions = 1;
    std::map<int, std::string> _clefs;
    /// The key of each pitch whose tie waits for its stop.
    std::map<int, std::size_t> _openTies;
    std::vector<std::size_t> _graceKeys;
    double _cursor = 0;
    double _furthest = 0;
    double _chordStart = 0;
};

WrittenScore readWritten(const std::string& musicXml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(musicXml.c_str()));
    WrittenScore score;
    bool isFirstPart = true;
    for (const pugi::xml_node part : document.child("score-partwise").children("part"))
        WrittenReader(score).readPart(part, std::exchange(isFirstPart, false));
    return score;
}

enum class Way { PLAIN, EARLY_OR_LATE, UNDER_THE_PEDAL };

/// A grace note is struck this many quarters before the note that follows it.
constexpr double GRACE_NOTE_LEAD = 1.0 / 16;
constexpr double JITTER_MILLIS = 25;

/// At one moment the pedal comes up first and goes down last, and a key comes up before it goes down again.
int orderAtOneMoment(const PlayedEvent& event)
{
    if (const auto* pedal = std::get_if<PlayedEvent::Pedal>(&event.action))
        return pedal->isDown ? 3 : 0;
    return std::get<PlayedEvent::Key>(event.action).velocity == 0 ? 1 : 2;
}

struct Stroke {
    int pitch;
    double down;
    double up;
};

/// One hand cannot strike a key that is down: of two strokes of one pitch that overlap, the first comes up as the
/// second goes down, and two that go down together, in unison, are one.
std::vector<Stroke> playable(std::vector<Stroke> strokes)
{
    std::ranges::stable_sort(strokes, {}, &Stroke::down);
    std::map<int, std::size_t> lastOfPitch;
    std::vector<Stroke> played;
    for (const Stroke& stroke : strokes) {
        if (const auto earlier = lastOfPitch.find(stroke.pitch); earlier != lastOfPitch.end()) {
            Stroke& held = played[earlier->second];
            if (held.down == stroke.down) {
                held.up = std::max(held.up, stroke.up);
                continue;
            }
            held.up = std::min(held.up, stroke.down);
        }
        lastOfPitch[stroke.pitch] = played.size();
        played.push_back(stroke);
    }
    return played;
}

/// A flawless performance of the keys, in one of three ways, by one hand or both.
std::vector<PlayedEvent> flawlessPerformance(const WrittenScore& score, Way way, const Judge& judge,
                                             std::optional<bool> onlyLeftHanded = std::nullopt)
{
    std::vector<Stroke> strokes;
    for (const WrittenKey& key : score.keys) {
        if (onlyLeftHanded && key.isLeftHanded != *onlyLeftHanded)
            continue;
        const bool isGrace = key.end == key.start;
        strokes.push_back({key.pitch, key.start - (isGrace ? GRACE_NOTE_LEAD * (key.graceNotesAfter + 1) : 0),
                           way == Way::UNDER_THE_PEDAL ? (key.lastStart + key.end) / 2 : key.end});
    }
    strokes = playable(std::move(strokes));
    if (way == Way::EARLY_OR_LATE) {
        std::mt19937 random(23);
        for (Stroke& stroke : strokes) {
            const double millisPerQuarter = judge.millisAt(stroke.down + 0.5) - judge.millisAt(stroke.down - 0.5);
            const double shift = (random() % 2 ? 1 : -1) * JITTER_MILLIS / millisPerQuarter;
            stroke.down += shift;
            stroke.up += shift;
        }
        strokes = playable(std::move(strokes));
    }

    std::vector<PlayedEvent> events;
    for (const Stroke& stroke : strokes) {
        events.push_back({stroke.down, PlayedEvent::Key{stroke.pitch, 80}});
        events.push_back({stroke.up, PlayedEvent::Key{stroke.pitch, 0}});
    }
    if (way == Way::UNDER_THE_PEDAL)
        for (std::size_t index = 0; index + 1 < score.barlines.size(); ++index) {
            events.push_back({score.barlines[index], PlayedEvent::Pedal{true}});
            events.push_back({score.barlines[index + 1], PlayedEvent::Pedal{false}});
        }
    std::ranges::stable_sort(events, [](const PlayedEvent& a, const PlayedEvent& b) {
        return std::pair(a.quarter, orderAtOneMoment(a)) < std::pair(b.quarter, orderAtOneMoment(b));
    });
    return events;
}

std::vector<std::pair<std::string, std::string>> pianoPieces()
{
    std::vector<std::pair<std::string, std::string>> pieces{{"generated", notation::musicxml::pianoPiece(8)}};
    for (const std::filesystem::path& file : notation::realScores())
        if (file.parent_path().filename() == "piano")
            pieces.emplace_back(file.filename(), contentsOf(file));
    return pieces;
}

/// Full marks for this many notes, but for the points, which grow with the streak, as the text of the figures.
std::string flawlessFor(int numNotes)
{
    return TakeFigures{.correct = numNotes, .stars = 5, .accuracy = 100}.toJson();
}

std::string withoutPoints(TakeFigures figures)
{
    figures.points = 0;
    return figures.toJson();
}

class PerformanceTest : public testing::Test {
protected:
    TemporaryStorage storage;
};

TEST_F(PerformanceTest, APerformanceIsReadOnlyWhenEveryEventCanBePlayed)
{
    const std::pair<const char*, const char*> faults[] = {
        {"[{\"quarter\": 0, \"pitch\": 60", "not JSON"},
        {"{\"quarter\": 0}", "not a JSON array"},
        {"[{\"pitch\": 60, \"velocity\": 90}]", "Event 1 of the performance has no \"quarter\""},
        {"[{\"quarter\": 1, \"pedal\": true}, {\"quarter\": 0.5, \"pedal\": false}]",
         "Event 2 of the performance comes before"},
        {"[{\"quarter\": 0, \"pitch\": 128, \"velocity\": 90}]", "from 0 to 127"},
        {"[{\"quarter\": 0, \"pitch\": 60.5, \"velocity\": 90}]", "whole number"},
        {"[{\"quarter\": 0, \"pitch\": 60}]", "\"velocity\""},
        {"[{\"quarter\": 0, \"pedal\": 1}]", "neither true nor false"},
    };
    for (const auto& [text, problem] : faults) {
        try {
            readPerformance(text);
            ADD_FAILURE() << text;
        } catch (const PerformanceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem)) << text;
        }
    }
    const std::vector<PlayedEvent> events = readPerformance(
        R"([{"quarter": -0.25, "pitch": 60, "velocity": 90}, {"quarter": 0, "pedal": true},
            {"quarter": 0.5, "pitch": 60, "velocity": 0}])");
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].quarter, -0.25);
    EXPECT_EQ(std::get<PlayedEvent::Key>(events[0].action).velocity, 90);
    EXPECT_TRUE(std::get<PlayedEvent::Pedal>(events[1].action).isDown);
}

TEST_F(PerformanceTest, AFlawlessPianistIsNeverMarkedWrong)
{
    for (const auto& [name, musicXml] : pianoPieces()) {
        const WrittenScore written = readWritten(musicXml);
        Judge judge(musicXml, {.difficulty = 9});
        for (const auto& [way, wayName] :
             {std::pair(Way::PLAIN, "plain"), {Way::EARLY_OR_LATE, "early or late"}, {Way::UNDER_THE_PEDAL, "pedal"}}) {
            const TakeFigures figures = judge.perform(flawlessPerformance(written, way, judge));
            EXPECT_EQ(withoutPoints(figures), flawlessFor(written.numNotes)) << name << ", " << wayName;
            EXPECT_GE(figures.points, 0.95) << name << ", " << wayName;
        }
    }
}

TEST_F(PerformanceTest, NotesThatAutoPlayPlaysAreNeitherExpectedNorCounted)
{
    for (const auto& [name, musicXml] : pianoPieces()) {
        const WrittenScore written = readWritten(musicXml);
        for (const auto& [autoPlayed, learnerPlaysLeft] :
             {std::pair(HandType::LEFT_HAND, false), {HandType::RIGHT_HAND, true}}) {
            Judge judge(musicXml, {.autoPlayHand = autoPlayed});
            const TakeFigures figures =
                judge.perform(flawlessPerformance(written, Way::UNDER_THE_PEDAL, judge, learnerPlaysLeft));
            EXPECT_EQ(withoutPoints(figures), flawlessFor(written.numNotesOf(learnerPlaysLeft)))
                << name << ", the learner's " << (learnerPlaysLeft ? "left" : "right") << " hand";
        }
    }
}

TEST_F(PerformanceTest, TheCommandLinePlaysWhatItCanAndRefusesTheRest)
{
    const auto file = [&](const QString& name, const std::string& contents) {
        writeFileAtomically(storage.path(name), QByteArray::fromStdString(contents));
        return storage.path(name);
    };
    const QString score = file("score.musicxml", notation::musicxml::pianoPiece(1));
    const QString performance = file("take.json", R"([{"quarter": 0, "pitch": 60, "velocity": 90}])");
    EXPECT_EQ(judgeFromCommandLine(score, performance, "3", "left"), 0);
    // Keys an age before the score or after it do not keep the take waiting.
    EXPECT_EQ(judgeFromCommandLine(score, file("far.json", R"([{"quarter": -1e12, "pitch": 60, "velocity": 90},
                                                        {"quarter": 1e12, "pitch": 60, "velocity": 0}])"),
                                   "", ""),
              0);
    EXPECT_EQ(judgeFromCommandLine(score, file("bad.json", "[{\"quarter\": 0, \"pitch\": -1}]"), "", ""), 2);
    EXPECT_EQ(judgeFromCommandLine(score, storage.path("missing.json"), "", ""), 2);
    EXPECT_EQ(judgeFromCommandLine(score, performance, "10", ""), 2);
    EXPECT_EQ(judgeFromCommandLine(score, performance, "", "both"), 2);
    EXPECT_EQ(judgeFromCommandLine(file("bad.musicxml", "<score-partwise>"), performance, "", ""), 1);

    // A gigabyte that claims to be a score is refused by its size, unread.
    QFile huge(storage.path("huge.musicxml"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
    huge.close();
    EXPECT_EQ(judgeFromCommandLine(huge.fileName(), performance, "", ""), 1);
    EXPECT_THAT([&] { notation::scoreContents(huge.fileName()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than")));
}

} // namespace
} // namespace velmora
