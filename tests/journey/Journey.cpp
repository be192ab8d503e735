#include "journey/Journey.h"

#include "journey/Melody.h"
#include "sound/VirtualKeyboard.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>

namespace velmora::journey {
namespace {

using namespace std::chrono_literals;

const QColor ACCENT(0x1D, 0x9A, 0xA9);
const QColor CHROME(0x16, 0x1C, 0x22);
const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor FIELD(0xF2, 0xF5, 0xF7);

/// Places on the design surface, which the window fills.
namespace Spot {
constexpr QPoint ANYWHERE{640, 400};
/// Runs through the form's fields and button, right of their texts.
constexpr int FORM_COLUMN = 850;
constexpr QPoint FIRST_LESSON{640, 110};
constexpr QPoint FIRST_COVER{340, 100};
/// Download, and once installed, open.
constexpr QPoint LESSON_ACTION{1238, 36};
constexpr QPoint SIDEBAR{140, 560};
constexpr QPoint PLAY{1178, 48};
constexpr QPoint TOOLBAR{640, 100};
constexpr QPoint RESULTS_OK{880, 540};

QPoint step(int number)
{
    return {30, 190 + (number - 1) * 60};
}
} // namespace Spot

const QRect INSTALL_BAR{940, 496, 280, 10};
const QRect PLAY_BUTTON{1150, 20, 56, 56};
const QRect LESSON_BUTTON{1214, 12, 48, 48};
/// Shows once the lesson is installed.
const QRect REMOVE_BUTTON{1164, 22, 28, 28};
const QColor ICON(0xF1, 0xF4, 0xF6);
const QRect STARS{620, 200, 230, 70};
const QColor STAR(0xF5, 0xB8, 0x3D);
const QRect SCORE{190, 190, 970, 400};
/// Holds the video's picture in the watching and the follow-along modes.
const QRect VIDEO{192, 112, 956, 340};

/// The lesson and step of the journey: the melody of the first demo lesson.
constexpr int WATCH_STEP = 2;
constexpr int WATCH_SEGMENT = 102;
constexpr int MELODY_FOLLOW_STEP = 3;
constexpr int MELODY_PERFORM_STEP = 5;
constexpr int MELODY_SEGMENT = 103;
constexpr int RIGHT_HAND = 1;
constexpr double MELODY_TEMPO = 100;

const QString TAKE_BEGINS = "The take begins";

/// The middles of the runs of at least 40 pixels of that colour down a column of the screen.
std::vector<int> bandsDown(const QImage& column, const QColor& colour, int tolerance)
{
    std::vector<int> middles;
    int start = -1;
    for (int y = 0; y <= column.height(); ++y) {
        const bool isLike = y < column.height() && looksLike(column.pixelColor(0, y), colour, tolerance);
        if (isLike && start < 0)
            start = y;
        if (!isLike && start >= 0) {
            if (y - start >= 40)
                middles.push_back((start + y) / 2);
            start = -1;
        }
    }
    return middles;
}

} // namespace

/// A form's fields and its button, top to bottom.
struct Form {
    std::vector<int> fields;
    std::optional<int> button;

    // A button is a shade darker under the mouse.
    explicit Form(const QImage& column) : fields(bandsDown(column, FIELD, 6))
    {
        if (const std::vector<int> buttons = bandsDown(column, ACCENT, 20); buttons.size() == 1)
            button = buttons.front();
    }

    bool isSignIn() const { return button && fields.size() == 2; }
    bool isSignUp() const { return button && fields.size() == 5; }
};

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Journey::Journey(const Programs& programs, const VirtualScreen& screen)
    : _programs(programs), _screen(screen), _keyboard(std::in_place), _storage(_root.filePath("storage")),
      _accounts(_root.filePath("accounts"))
{
    if (!_root.isValid())
        throw std::runtime_error("No temporary folder");
    _accounts.mkpath(".");
}

Journey::~Journey()
{
    for (QProcess* const process : {&_application, &_service})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
}

std::vector<Journey::Stage> Journey::stages()
{
    return {
        {"the application starts on the lesson service",
         [this] {
             startService();
             startApplication();
         }},
        {"the introduction", [this] { tapThroughIntro(); }},
        {"sign-up", [this] { signUp(); }},
        {"install", [this] { install(); }},
        {"open the lesson", [this] { openLesson(); }},
        {"watch", [this] { watch(WATCH_STEP, WATCH_SEGMENT); }},
        {"follow along", [this] { watch(MELODY_FOLLOW_STEP, MELODY_SEGMENT); }},
        {"a take with its results, held by the service", [this] { perform(); }},
        {"the application closes cleanly", [this] { closeApplication(); }},
        {"offline sign-in",
         [this] {
             stopService();
             startApplication();
             signInAgain();
         }},
        {"an offline take, kept for later",
         [this] {
             openLesson();
             const QStringList kept = keptTakes();
             goToStep(MELODY_PERFORM_STEP);
             playTake();
             waitUntil([&] { return keptTakes().size() > kept.size(); }, "the take to be kept in the profile");
             _offlineTake = keptTakes().back();
             closeApplication();
         }},
        {"online again, the offline take arrives",
         [this] {
             startService();
             startApplication();
             signInAgain();
             // It goes with the next record, which opening the lesson makes.
             openLesson();
             waitUntil([&] { return serviceHolds(_offlineTake) && !keptTakes().contains(_offlineTake); },
                       "the offline take to reach the service");
             closeApplication();
         }},
        {"the keyboard unplugged during a take", [this] { unplugDuringATake(); }},
    };
}

void Journey::startService()
{
    _service.setProgram(_programs.bin.filePath("lesson-service"));
    _service.setArguments({"--lessons", _programs.lessons.path(), "--data", _accounts.path()});
    _service.setStandardErrorFile(_root.filePath("lesson-service.txt"), QIODevice::Append);
    _service.start();
    // It names its address once it listens.
    if (!_service.waitForReadyRead(30'000))
        throw std::runtime_error("The lesson service did not start");
    _serviceAddress = QString(_service.readLine()).trimmed();
}

void Journey::stopService()
{
    _service.terminate();
    if (!_service.waitForFinished(30'000) || _service.exitCode() != 0)
        throw std::runtime_error("The lesson service did not end cleanly");
}

void Journey::startApplication()
{
    _logStart = QFileInfo(_storage.filePath("VelmoraLog.txt")).size();
    _application.setProgram(_programs.bin.filePath("velmora"));
    _application.setArguments(
        {"--service-url", _serviceAddress, "--site-url", _serviceAddress, "--storage", _storage.path()});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    _application.setProcessEnvironment(environment);
    _application.setStandardOutputFile(_root.filePath("velmora.txt"), QIODevice::Append);
    _application.setStandardErrorFile(_root.filePath("velmora.txt"), QIODevice::Append);
    _application.start();
    if (!_application.waitForStarted(30'000))
        throw std::runtime_error("velmora did not start");
    waitUntil([&] { return logLine("The piano is ready").has_value(); }, "the piano");
}

void Journey::closeApplication()
{
    _screen.closeWindow("Velmora");
    if (!_application.waitForFinished(60'000))
        throw std::runtime_error("velmora did not end when its window closed");
    if (_application.exitStatus() != QProcess::NormalExit || _application.exitCode() != 0)
        throw std::runtime_error("velmora ended with " + std::to_string(_application.exitCode()));
    checkTheLog();
}

void Journey::tapThroughIntro()
{
    const auto isLogin = [&] { return form().isSignIn(); };
    // Each tap shows the next slide once the last one has come to rest.
    QImage shown = _screen.grab();
    for (int tap = 0; tap < 10 && !isLogin(); ++tap) {
        _screen.click(Spot::ANYWHERE);
        waitUntil(
            [&] {
                const QImage now = _screen.grab();
                const bool moved = now != shown;
                shown = now;
                return isLogin() || (moved && _screen.grab() == now);
            },
            "the next slide");
    }
    waitUntil(isLogin, "the sign-in screen");
}

void Journey::signUp()
{
    // The link to the sign-up form lies under the sign-in button.
    _screen.click({VirtualScreen::SIZE.width() / 2, *form().button + 83});
    waitUntil([&] { return form().isSignUp(); }, "the sign-up form");
    _screen.click({Spot::FORM_COLUMN, form().fields.front()});
    for (const char* const text : {"Ada", "Learner", "ada@example.test", "ada"}) {
        _screen.type(text);
        _screen.press("Tab");
    }
    _screen.type("a long secret");
    _screen.press("Return");
    waitUntil([&] { return account().value("username") == "ada"; }, "the account at the service");
    waitUntil([&] { return looksLike(_screen.pixel(Spot::SIDEBAR), CHROME, 40); }, "the library");
}

void Journey::chooseFirstLesson()
{
    clickWhen(
        Spot::FIRST_LESSON, [&] { return !looksLike(_screen.pixel(Spot::FIRST_COVER), WHITE, 8); }, "the first lesson");
}

void Journey::install()
{
    chooseFirstLesson();
    clickWhen(
        Spot::LESSON_ACTION, [&] { return countLike(_screen.grab(LESSON_BUTTON), ACCENT) > 300; },
        "the download button");
    waitUntil([&] { return logLine("Lesson Installed").has_value(); }, "the install");
    waitUntil([&] { return countLike(_screen.grab(INSTALL_BAR), ACCENT) > 500; }, "the full progress bar");
}

void Journey::openLesson()
{
    chooseFirstLesson();
    clickWhen(
        Spot::LESSON_ACTION, [&] { return countLike(_screen.grab(REMOVE_BUTTON), ICON) > 40; }, "the open button");
    waitUntil([&] { return logLine("Launching Lesson").has_value(); }, "the lesson to launch");
    waitUntil(
        [&] {
            return looksLike(_screen.pixel(Spot::TOOLBAR), CHROME, 8) &&
                   countLike(_screen.grab(PLAY_BUTTON), ACCENT) > 1000;
        },
        "the player");
}

void Journey::goToStep(int step)
{
    // The step in view is marked at the selector's edge.
    const auto isShown = [&] { return looksLike(_screen.pixel({1, Spot::step(step).y()}), ACCENT); };
    if (!isShown())
        _screen.click(Spot::step(step));
    waitUntil(isShown, "step " + QString::number(step));
}

void Journey::watch(int step, int segmentId)
{
    const int seconds = segmentProgress(segmentId).value("time_video").toInt();
    goToStep(step);
    // Its play button shows over the first frame once the video is ready.
    waitUntil([&] { return countLike(_screen.grab(VIDEO), ACCENT) > 3000; }, "the video's first frame");
    keepPicture("step-" + QString::number(step));
    _screen.click(Spot::PLAY);
    // The learner watches the picture move for a few seconds.
    const auto started = std::chrono::steady_clock::now();
    QImage frame = _screen.grab(VIDEO);
    std::set<long> secondsWithMotion;
    waitUntil(
        [&] {
            const QImage now = _screen.grab(VIDEO);
            if (now != frame)
                secondsWithMotion.insert(
                    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
                        .count());
            frame = now;
            return secondsWithMotion.size() >= 3;
        },
        "the video to play");
    _screen.click(Spot::PLAY);
    waitUntil([&] { return segmentProgress(segmentId).value("time_video").toInt() > seconds; },
              "the watching time at the service");
}

void Journey::waitForScore() const
{
    // Engraved notation is black on white, and stays put until the take starts.
    QImage shown;
    waitUntil(
        [&] {
            const QImage now = _screen.grab(SCORE);
            const bool isStill = now == shown;
            shown = now;
            return isStill && countLike(now, Qt::black, 40) > 3000 &&
                   countLike(_screen.grab(PLAY_BUTTON), ACCENT) > 1000;
        },
        "the score");
}

std::chrono::system_clock::time_point Journey::startTake()
{
    waitForScore();
    const int logged = log().count(TAKE_BEGINS);
    _screen.click(Spot::PLAY);
    waitUntil([&] { return log().count(TAKE_BEGINS) > logged; }, "the count-in", 30s);

    // The log gives the time to the millisecond at which the take's clock started.
    const QStringList lines = log().split('\n');
    const QString begins = *std::ranges::find_if(lines | std::views::reverse,
                                                 [](const QString& line) { return line.contains(TAKE_BEGINS); });
    const QDateTime started = QDateTime::fromString(begins.left(23), "yyyy-MM-dd hh:mm:ss.zzz");
    if (!started.isValid())
        throw std::runtime_error("The take's start has no time: " + begins.toStdString());
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(started.toMSecsSinceEpoch()));
}

void Journey::playMelody(std::chrono::system_clock::time_point zero, double share)
{
    const QString score = _storage.filePath("assets/Lesson-1/right.musicxml");
    const std::vector<Stroke> strokes = readStrokes(score.toStdString(), RIGHT_HAND, MELODY_TEMPO);
    struct Touch {
        std::chrono::system_clock::time_point at;
        int pitch;
        bool isPress;
    };
    std::vector<Touch> touches;
    for (const Stroke& stroke : strokes | std::views::take(std::lround(strokes.size() * share))) {
        touches.push_back({zero + stroke.at, stroke.pitch, true});
        touches.push_back({zero + stroke.at + stroke.length * 4 / 5, stroke.pitch, false});
    }
    std::ranges::stable_sort(touches, {}, &Touch::at);
    for (const Touch& touch : touches) {
        std::this_thread::sleep_until(touch.at);
        if (touch.isPress)
            _keyboard->press(touch.pitch);
        else
            _keyboard->release(touch.pitch);
    }
}

void Journey::playTake()
{
    playMelody(startTake());
}

void Journey::closeResults()
{
    clickWhen(
        Spot::RESULTS_OK, [&] { return looksLike(_screen.pixel(Spot::RESULTS_OK), ACCENT); }, "the OK button");
    waitUntil([&] { return !looksLike(_screen.pixel(Spot::RESULTS_OK), ACCENT); }, "the results to close");
}

void Journey::unplugDuringATake()
{
    startApplication();
    signInAgain();
    openLesson();
    goToStep(MELODY_PERFORM_STEP);
    const int records = serviceRecords();
    playMelody(startTake(), 0.5);
    _keyboard.reset();
    waitUntil([&] { return serviceRecords() > records; }, "the take at the service");
    closeResults();
    _keyboard.emplace();
    closeApplication();
}

void Journey::perform()
{
    const int records = serviceRecords();
    goToStep(MELODY_PERFORM_STEP);
    playTake();
    waitUntil(
        [&] {
            return serviceRecords() > records &&
                   segmentProgress(MELODY_SEGMENT).value("perform_best_stars").toInt() > 0;
        },
        "a take with stars at the service");
    waitUntil([&] { return countLike(_screen.grab(STARS), STAR, 40) > 3 * 1000; }, "three stars in the results");
    keepPicture("results");
    clickWhen(
        Spot::RESULTS_OK, [&] { return looksLike(_screen.pixel(Spot::RESULTS_OK), ACCENT); }, "the OK button");
    waitUntil([&] { return countLike(_screen.grab(STARS), STAR, 40) == 0; }, "the results to close");
}

void Journey::signInAgain()
{
    // The last learner's name and password are filled in.
    waitUntil([&] { return form().isSignIn(); }, "the sign-in screen");
    _screen.click({Spot::FORM_COLUMN, *form().button});
    waitUntil([&] { return looksLike(_screen.pixel(Spot::SIDEBAR), CHROME, 40); }, "the library");
}

Form Journey::form() const
{
    return Form(_screen.grab({Spot::FORM_COLUMN, 0, 1, VirtualScreen::SIZE.height()}));
}

void Journey::checkTheLog() const
{
    const QStringList errors = log().split('\n').filter("[ERROR]");
    if (!errors.isEmpty())
        throw std::runtime_error("The log has errors:\n" + errors.join('\n').toStdString());
    const QStringList warnings = readText(_root.filePath("velmora.txt")).split('\n').filter(".qml");
    if (!warnings.isEmpty())
        throw std::runtime_error("The screens have warnings:\n" + warnings.join('\n').toStdString());
}

void Journey::waitUntil(const std::function<bool()>& condition, const QString& what, std::chrono::seconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (_application.state() == QProcess::NotRunning)
            throw std::runtime_error("velmora ended while waiting for " + what.toStdString());
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        // Notices the application's end at once.
        _application.waitForFinished(25);
    }
}

void Journey::clickWhen(QPoint point, const std::function<bool()>& isReady, const QString& what) const
{
    waitUntil(isReady, what);
    _screen.click(point);
}

QString Journey::log() const
{
    QFile file(_storage.filePath("VelmoraLog.txt"));
    if (!file.open(QFile::ReadOnly) || !file.seek(_logStart))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> Journey::logLine(const QString& text) const
{
    for (const QString& line : log().split('\n'))
        if (line.contains(text))
            return line;
    return std::nullopt;
}

QJsonObject Journey::account() const
{
    const QJsonArray accounts =
        QJsonDocument::fromJson(readText(_accounts.filePath("accounts.json")).toUtf8())["accounts"].toArray();
    return accounts.isEmpty() ? QJsonObject() : accounts.first().toObject();
}

int Journey::serviceRecords() const
{
    return static_cast<int>(account()["progress"].toObject()["records"].toArray().size());
}

QJsonObject Journey::segmentProgress(int segmentId) const
{
    for (const QJsonValue segment : account()["progress"].toObject()["segments"].toArray())
        if (segment["segment_id"].toInt() == segmentId)
            return segment.toObject();
    return {};
}

QStringList Journey::keptTakes() const
{
    const QJsonDocument profiles =
        QJsonDocument::fromJson(readText(_storage.filePath("stores/UserProfiles.json")).toUtf8());
    QStringList uuids;
    const auto collect = [&](const QJsonValue& value, const auto& self) -> void {
        if (value.isArray())
            for (const QJsonValue item : value.toArray())
                self(item, self);
        if (!value.isObject())
            return;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            if (member.key() == "practiceRecords")
                for (const QJsonValue record : member.value().toArray())
                    uuids << record["uuid"].toString();
            else
                self(member.value(), self);
    };
    collect(profiles.isArray() ? QJsonValue(profiles.array()) : QJsonValue(profiles.object()), collect);
    return uuids;
}

bool Journey::serviceHolds(const QString& uuid) const
{
    const QJsonArray records = account()["progress"].toObject()["records"].toArray();
    return std::ranges::any_of(records, [&](const QJsonValue& record) { return record.toString().endsWith(uuid); });
}

void Journey::keepFiles()
{
    _root.setAutoRemove(false);
    std::cout << "The programs' files are kept in " << _root.path().toStdString() << std::endl;
}

void Journey::keepPicture(const QString& name) const
{
    if (_programs.pictures)
        _screen.grab().save(_programs.pictures->filePath(name + ".png"));
}

} // namespace velmora::journey
