/*
 * Plays a learner's journey through the real programs: it runs the lesson service and the
 * application as processes and acts through clicks, keys and a virtual keyboard. What happened is
 * read from the pixels of the screen, the application's log and the files that both programs
 * store. stages() gives the steps in order, and later ones build on the account, the installed
 * lessons and the takes that earlier ones left. Waits for such signs go through waitUntil(), and a
 * failure is thrown as an exception that says what was missing.
 */
#include "journey/Journey.h"

#include "journey/Melody.h"
#include "sound/VirtualKeyboard.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

#include <csignal>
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

constexpr auto PASSWORD = "a long secret";

/// Places on the design surface, which the window fills.
namespace Spot {
constexpr QPoint ANYWHERE{640, 400};
constexpr QPoint BACK{30, 56};
/// Runs through the form's fields and button, right of their texts.
constexpr int FORM_COLUMN = 850;
constexpr QPoint FIRST_LESSON{640, 110};
// Added once for each row below the first: the third lesson is clicked at y = 110 + 2 * 100 = 310.
constexpr int LESSON_ROW = 100;
constexpr QPoint FIRST_COVER{340, 100};
/// Download, and once installed, open.
constexpr QPoint LESSON_ACTION{1238, 36};
constexpr QPoint SIDEBAR{140, 560};
constexpr QPoint PLAY{1178, 48};
constexpr QPoint TOOLBAR{640, 100};
constexpr QPoint RESULTS_OK{880, 540};

// Steps count from 1: step 1 lies at y = 190 and step 5 at 190 + 4 * 60 = 430.
QPoint step(int number)
{
    return {30, 190 + (number - 1) * 60};
}
} // namespace Spot

const QRect INSTALL_BAR{940, 496, 280, 10};
/// Where the bar stands while a download is under way.
const QRect DOWNLOAD_BAR{936, 461, 288, 6};
// Centred on Spot::PLAY: 1150 + 28 = 1178 and 20 + 28 = 48. Moving one of them means moving the
// other. Of its 3136 pixels, more than 1000 in the accent colour count as a button that is ready.
const QRect PLAY_BUTTON{1150, 20, 56, 56};
/// The words under the bar of the lesson pane, up to three lines of them.
const QRect PANE_WORDS{888, 470, 384, 64};
// Centred on Spot::LESSON_ACTION, at 1214 + 24 = 1238 and 12 + 24 = 36.
const QRect LESSON_BUTTON{1214, 12, 48, 48};
/// Shows once the lesson is installed.
const QRect REMOVE_BUTTON{1164, 22, 28, 28};
const QColor ICON(0xF1, 0xF4, 0xF6);
const QRect STARS{620, 200, 230, 70};
const QColor STAR(0xF5, 0xB8, 0x3D);
const QRect SCORE{190, 190, 970, 400};
/// Holds the video's picture in the watching and the follow-along modes.
const QRect VIDEO{192, 112, 956, 340};
/// Under the video's play button, where it says that the video cannot be played.
const QRect UNDER_THE_VIDEO_BUTTON{340, 430, 660, 60};

/// The lesson and step of the journey: the melody of the first demo lesson.
constexpr int DOCUMENT_STEP = 1;
constexpr int WATCH_STEP = 2;
constexpr int WATCH_SEGMENT = 102;
constexpr int MELODY_FOLLOW_STEP = 3;
constexpr int MELODY_PERFORM_STEP = 5;
// Shared by the follow-along and the performing step, whose progress the service keeps in one
// entry.
constexpr int MELODY_SEGMENT = 103;
constexpr int RIGHT_HAND = 1;
// The strokes are timed at this tempo, so it has to be the one at which the take runs.
constexpr double MELODY_TEMPO = 100;

// Texts like this one are searched for in the application's log and have to match its wording
// exactly.
const QString TAKE_BEGINS = "The take begins";
const QString NOTHING_TO_PLAY = "There is nothing to play in this step";
/// Longer than any count-in.
constexpr auto TAKE_WOULD_HAVE_BEGUN = 8s;

/// The second and third lessons of the library, whose videos the journey makes large: at the speed of a loopback
/// connection, a file of this size is still on its way long after its first bytes have arrived.
constexpr int STALLED_LESSON = 2;
constexpr int BROKEN_OFF_LESSON = 3;
const QString LARGE_FILE = "both.flv";
// 64 << 20 is 67,108,864 bytes, added to the end of the video.
constexpr qint64 LARGE_FILE_PADDING = qint64(64) << 20;
/// As the application stores it.
constexpr int INSTALLED = 4;

/// What the log says of the files that the journey damages.
const QString UNPLAYABLE_VIDEO = "The video could not be played";
const QString UNREADABLE_SCORE = "XML Loading Parse Error";
const QString UNREADABLE_LESSON = "The lesson could not be opened";

/// The middles of the runs of at least 40 pixels of that colour down a column of the screen.
std::vector<int> bandsDown(const QImage& column, const QColor& colour, int tolerance)
{
    std::vector<int> middles;
    int start = -1;
    // Goes one past the last row on purpose: that extra turn counts as another colour and closes a
    // run that reaches the bottom edge. The height is tested before the pixel is read.
    for (int y = 0; y <= column.height(); ++y) {
        const bool isLike = y < column.height() && looksLike(column.pixelColor(0, y), colour, tolerance);
        if (isLike && start < 0)
            start = y;
        if (!isLike && start >= 0) {
            // A run over rows 100 to 147 ends at y = 148: 48 rows are enough, and the middle is
            // 124. Shorter runs, such as a line or a letter, are dropped.
            if (y - start >= 40)
                middles.push_back((start + y) / 2);
            start = -1;
        }
    }
    return middles;
}

/// How much text a picture holds: its dark pixels.
int inkIn(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixelColor(x, y).lightness() < 170;
    return ink;
}

} // namespace

/// A form's fields and its button, top to bottom.
struct Form {
    std::vector<int> fields;
    std::optional<int> button;

    // A button is a shade darker under the mouse.
    explicit Form(const QImage& column) : fields(bandsDown(column, FIELD, 6))
    {
        // Exactly one band may pass for the button. With none or several the form stays without
        // one, and both questions below answer no.
        if (const std::vector<int> buttons = bandsDown(column, ACCENT, 20); buttons.size() == 1)
            button = buttons.front();
    }

    bool isSignIn() const { return button && fields.size() == 2; }
    bool isSignUp() const { return button && fields.size() == 5; }
};

namespace {

QString readText(const QString& path)
{
    // A file that is missing or cannot be opened reads as empty text. Those who parse it then see
    // no entries, so a wait simply looks again.
    QFile file(path);
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The package of the highest version in a lesson's folder, which is the one the application opens.
QString newestPackage(const QString& folder)
{
    QString newest;
    int newestVersion = -1;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"v*_*.vma"}, QDir::Files)) {
        // From "v12_en_US.vma" the part before the first underscore is "v12", and without its
        // letter 12. Compared as numbers, so version 10 beats version 9. Empty files are passed
        // over.
        const int version = file.fileName().section('_', 0, 0).mid(1).toInt();
        if (version > newestVersion && file.size() > 0) {
            newest = file.filePath();
            newestVersion = version;
        }
    }
    return newest.isEmpty() ? folder + "/v1_en_US.vma" : newest;
}

// Without the check a process that has ended would give the id 0, and kill() with 0 signals the
// caller's whole process group.
void signal(const QProcess& process, int number)
{
    if (process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(process.processId()), number);
}

/// Writes these bytes over part of a file, or cuts it short where none are given.
void damage(const QString& path, qint64 at, const QByteArray& bytes = {})
{
    QFile file(path);
    // The size is checked first because resize() beyond the end would lengthen the file instead of
    // cutting it. Opening for reading and writing can also create a missing file, which then fails
    // here for being empty.
    const bool isDamaged = file.open(QFile::ReadWrite) && file.size() > at &&
                           (bytes.isEmpty() ? file.resize(at) : file.seek(at) && file.write(bytes) == bytes.size());
    if (!isDamaged)
        throw std::runtime_error("Cannot damage " + path.toStdString());
}

} // namespace

Journey::Journey(const Programs& programs, const VirtualScreen& screen, JackServer& sound)
    : _programs(programs), _screen(screen), _sound(sound), _keyboard(std::in_place),
      _storage(_root.filePath("storage")), _accounts(_root.filePath("accounts")), _lessons(_root.filePath("lessons"))
{
    if (!_root.isValid())
        throw std::runtime_error("No temporary folder");
    _accounts.mkpath(".");
    copyLessons();
}

Journey::~Journey()
{
    // Waits for each process after killing it, so that neither still writes to the temporary
    // folder when that is removed.
    for (QProcess* const process : {&_application, &_service})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
}

// The steps hold a pointer to this journey, which therefore has to outlive the list. They depend
// on their order: the stages up to the first take share one run of the application, and the
// offline sign-in leaves its run open for the offline take.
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
        {"play over a document starts no take, and steps earn nothing", [this] { playOverTheDocument(); }},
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
             // The take is written after the last note, so the profile is watched until it holds
             // one more than before. The newest is last in the list, and its uuid is remembered
             // for the stage that goes online again.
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
        {"killed during a download, installed after the restart", [this] { killDuringADownload(); }},
        {"the service dies during a download and comes back", [this] { serviceDiesDuringADownload(); }},
        {"killed during a take, started again", [this] { killDuringATake(); }},
        {"a download stalls, drops and outlives a restart, untouched", [this] { stallDropAndRestart(); }},
        {"a damaged score, video and package", [this] { damagedFiles(); }},
    };
}

// The service is given a copy because the journey changes what is served: two of the videos grow
// below.
void Journey::copyLessons()
{
    const QString from = _programs.lessons.absolutePath();
    for (QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // Keeps the path below the lessons' folder, so that the copy has the same tree.
        const QString copy = _lessons.filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            throw std::runtime_error("Cannot copy the lessons to " + _lessons.path().toStdString());
    }
    for (const int id : {STALLED_LESSON, BROKEN_OFF_LESSON}) {
        QFile video(servedFile(id, LARGE_FILE));
        if (!video.open(QFile::ReadWrite) || !video.resize(video.size() + LARGE_FILE_PADDING))
            throw std::runtime_error("Cannot enlarge " + video.fileName().toStdString());
    }
}

QString Journey::servedFile(int lessonId, const QString& name) const
{
    // The id is taken from lesson.xml, as folder names do not tell it. A folder without that file
    // yields an empty capture, hence 0, which is neither of the ids asked for.
    const QRegularExpression pid(R"x(<lesson pid="(\d+)")x");
    for (const QString& folder : _lessons.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (pid.match(readText(_lessons.filePath(folder + "/lesson.xml"))).captured(1).toInt() == lessonId)
            return _lessons.filePath(folder + '/' + name);
    throw std::runtime_error("No lesson " + std::to_string(lessonId) + " among the lessons");
}

void Journey::startService()
{
    QStringList arguments{"--lessons", _lessons.path(), "--data", _accounts.path()};
    // The first start leaves the port to the service. Later ones ask for the same port again, so
    // that an application which is already running, or a take that waits, finds the service at the
    // known address.
    if (!_serviceAddress.isEmpty())
        arguments << "--port" << QString::number(QUrl(_serviceAddress).port());
    _service.setProgram(_programs.bin.filePath("lesson-service"));
    _service.setArguments(arguments);
    _service.setStandardErrorFile(_root.filePath("lesson-service.txt"), QIODevice::Append);
    _service.start();
    // It names its address once it listens.
    if (!_service.waitForReadyRead(30'000))
        throw std::runtime_error("The lesson service did not start");
    // Trimmed because the line's end would otherwise become part of the application's arguments.
    _serviceAddress = QString(_service.readLine()).trimmed();
}

void Journey::stopService()
{
    // Asks the service to end and insists on exit code 0, unlike the kill() with which other
    // stages make it vanish.
    _service.terminate();
    if (!_service.waitForFinished(30'000) || _service.exitCode() != 0)
        throw std::runtime_error("The lesson service did not end cleanly");
}

void Journey::startApplication()
{
    // The log grows over several runs. Its size before the start marks where this run begins, so
    // log() does not take lines of an earlier run for new ones; a log that does not exist yet has
    // size 0.
    _logStart = QFileInfo(_storage.filePath("VelmoraLog.txt")).size();
    _application.setProgram(_programs.bin.filePath("velmora"));
    _application.setArguments(
        {"--service-url", _serviceAddress, "--site-url", _serviceAddress, "--storage", _storage.path()});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes Qt draw through X11, whatever platform the caller's environment asks for.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    _application.setProcessEnvironment(environment);
    // Both streams are appended to one file, in which checkTheLog() looks for warnings about the
    // screens.
    _application.setStandardOutputFile(_root.filePath("velmora.txt"), QIODevice::Append);
    _application.setStandardErrorFile(_root.filePath("velmora.txt"), QIODevice::Append);
    _application.start();
    if (!_application.waitForStarted(30'000))
        throw std::runtime_error("velmora did not start");
    waitUntil([&] { return logLine("The piano is ready").has_value(); }, "the piano");
}

void Journey::closeApplication(const QStringList& expectedErrors)
{
    _screen.closeWindow("Velmora");
    if (!_application.waitForFinished(60'000))
        throw std::runtime_error("velmora did not end when its window closed");
    if (_application.exitStatus() != QProcess::NormalExit || _application.exitCode() != 0)
        throw std::runtime_error("velmora ended with " + std::to_string(_application.exitCode()));
    // Comes after the process has ended, when nothing more can be added to the log.
    checkTheLog(expectedErrors);
}

void Journey::killApplication()
{
    _application.kill();
    if (!_application.waitForFinished(30'000))
        throw std::runtime_error("velmora did not end when it was killed");
    // The sound server stops answering its other clients once one of them is killed.
    _sound.stop(SIGKILL);
    // The keyboard was made while the old server ran, so it is made anew, and only once the new
    // server is up.
    _keyboard.reset();
    _sound.start();
    _keyboard.emplace();
}

void Journey::tapThroughIntro()
{
    const auto isLogin = [&] { return form().isSignIn(); };
    // Each tap shows the next slide once the last one has come to rest.
    QImage shown = _screen.grab();
    // Ten taps are the limit, in case the sign-in screen does not come; the wait after the loop
    // then reports it.
    for (int tap = 0; tap < 10 && !isLogin(); ++tap) {
        _screen.click(Spot::ANYWHERE);
        waitUntil(
            [&] {
                const QImage now = _screen.grab();
                // Two things are asked: the screen differs from the last look, so the tap had an
                // effect, and a second picture taken at once is the same, so the movement is over.
                // During a slide the second picture differs and the wait goes on.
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
    // A click enters the first field and Tab leads to the next, so the texts have to stand in the
    // form's order. Four texts and the password fill the five fields that isSignUp() counted.
    _screen.click({Spot::FORM_COLUMN, form().fields.front()});
    for (const char* const text : {"Ada", "Learner", "ada@example.test", "ada"}) {
        _screen.type(text);
        _screen.press("Tab");
    }
    _screen.type(PASSWORD);
    _screen.press("Return");
    // The account is read from the service's own file, so this shows that the sign-up arrived
    // there and not merely that the form closed.
    waitUntil([&] { return account().value("username") == "ada"; }, "the account at the service");
    waitUntil([&] { return looksLike(_screen.pixel(Spot::SIDEBAR), CHROME, 40); }, "the library");
}

void Journey::chooseFirstLesson()
{
    chooseLesson(1);
}

void Journey::chooseLesson(int row)
{
    // Row 1 is not shifted, row 3 by 200. The place of the cover moves along with that of the
    // click, and the lesson is clicked once its cover is no longer white.
    const QPoint below(0, (row - 1) * Spot::LESSON_ROW);
    clickWhen(
        Spot::FIRST_LESSON + below, [&] { return !looksLike(_screen.pixel(Spot::FIRST_COVER + below), WHITE, 8); },
        "lesson " + QString::number(row));
}

void Journey::install()
{
    chooseFirstLesson();
    installChosenLesson();
}

void Journey::pressOpen()
{
    // The button in this place downloads before the install and opens after it. The remove icon
    // beside it tells the two apart, so it has to show before the click.
    clickWhen(
        Spot::LESSON_ACTION, [&] { return countLike(_screen.grab(REMOVE_BUTTON), ICON) > 40; }, "the open button");
}

void Journey::openLesson()
{
    chooseFirstLesson();
    pressOpen();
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
    // A step that is in view already is not clicked again.
    if (!isShown())
        _screen.click(Spot::step(step));
    waitUntil(isShown, "step " + QString::number(step));
}

void Journey::watch(int step, int segmentId)
{
    // Read before the video plays, as the wait at the end needs a value to exceed. A segment
    // without progress gives 0.
    const int seconds = segmentProgress(segmentId).value("time_video").toInt();
    goToStep(step);
    // Its play button shows over the first frame once the video is ready.
    waitUntil([&] { return countLike(_screen.grab(VIDEO), ACCENT) > 3000; }, "the video's first frame");
    keepPicture("step-" + QString::number(step));
    _screen.click(Spot::PLAY);
    // The learner watches the picture move for a few seconds.
    const auto started = std::chrono::steady_clock::now();
    QImage frame = _screen.grab(VIDEO);
    // Holds the whole seconds in which the picture changed. Changes at 0.4, 0.9, 1.2 and 3.7
    // seconds give 0, 1 and 3, which is enough; one single jump of the picture gives one entry and
    // is not.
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
    // The same button halts the video, and the time watched is then expected at the service.
    _screen.click(Spot::PLAY);
    waitUntil([&] { return segmentProgress(segmentId).value("time_video").toInt() > seconds; },
              "the watching time at the service");
}

void Journey::playOverTheDocument()
{
    const int records = serviceRecords();
    goToStep(DOCUMENT_STEP);
    // The handout's title band is in the accent colour.
    waitUntil([&] { return countLike(_screen.grab(SCORE), ACCENT) > 20'000; }, "the document");
    // Counted before the click, since the line may already stand in this run's log; a search for
    // the text alone could be met by an older line.
    const int refused = log().count(NOTHING_TO_PLAY);
    _screen.click(Spot::PLAY);
    waitUntil([&] { return log().count(NOTHING_TO_PLAY) > refused; }, "Play to be heard");
    const int takes = log().count(TAKE_BEGINS);
    // The good outcome is that nothing happens, so the condition also ends by the clock. Left to
    // waitUntil()'s own limit, the quiet would be thrown as a failure.
    const auto until = std::chrono::steady_clock::now() + TAKE_WOULD_HAVE_BEGUN;
    waitUntil([&] { return log().count(TAKE_BEGINS) > takes || std::chrono::steady_clock::now() > until; },
              "the time of a count-in");
    if (log().count(TAKE_BEGINS) > takes)
        throw std::runtime_error("A take began over the document");
    keepPicture("document-play");

    for (const int step : {WATCH_STEP, DOCUMENT_STEP, MELODY_FOLLOW_STEP, DOCUMENT_STEP})
        goToStep(step);
    // The records of the steps went out before that of the watching, which the service counts.
    watch(WATCH_STEP, WATCH_SEGMENT);
    // With 5 records before, 6 pass. A 7th would mean that walking through the steps or pressing
    // Play over the document had been recorded too.
    if (const int added = serviceRecords() - records; added != 1)
        throw std::runtime_error("The service counted " + std::to_string(added) +
                                 " records for one stretch of watching");
}

void Journey::waitForScore() const
{
    // Engraved notation is black on white, and stays put until the take starts.
    QImage shown;
    waitUntil(
        [&] {
            // The first look is compared with an empty picture and cannot match, so it takes at
            // least two equal looks in a row. The play button is checked as well, for startTake()
            // clicks on it next.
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
    // Searched from the end, because a run's log can hold several takes and the latest is wanted.
    // The wait above has seen the count rise, so there is a line to find.
    const QString begins = *std::ranges::find_if(lines | std::views::reverse,
                                                 [](const QString& line) { return line.contains(TAKE_BEGINS); });
    // The date, a space and the time to the millisecond are 10 + 1 + 12 = 23 characters. The time
    // is turned into the system clock's, which both processes share.
    const QDateTime started = QDateTime::fromString(begins.left(23), "yyyy-MM-dd hh:mm:ss.zzz");
    if (!started.isValid())
        throw std::runtime_error("The take's start has no time: " + begins.toStdString());
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(started.toMSecsSinceEpoch()));
}

void Journey::playMelody(std::chrono::system_clock::time_point zero, double share)
{
    // Read from the application's installed copy, so lesson 1 has to be installed and undamaged by
    // now.
    const QString score = _storage.filePath("assets/Lesson-1/right.musicxml");
    const std::vector<Stroke> strokes = readStrokes(score.toStdString(), RIGHT_HAND, MELODY_TEMPO);
    struct Touch {
        std::chrono::system_clock::time_point at;
        int pitch;
        bool isPress;
    };
    std::vector<Touch> touches;
    // Rounded to whole strokes: half of 31 strokes is 15.5 and gives 16. The rest of the melody is
    // left out.
    for (const Stroke& stroke : strokes | std::views::take(std::lround(strokes.size() * share))) {
        touches.push_back({zero + stroke.at, stroke.pitch, true});
        // A key is let go after four fifths of its note: at 100 beats a minute a quarter lasts 600
        // ms and is held for 480. The gap lets the same pitch be struck again.
        touches.push_back({zero + stroke.at + stroke.length * 4 / 5, stroke.pitch, false});
    }
    // Notes may overlap, so presses and releases have to be brought into one order of time.
    // Stable, so touches at the same instant keep the order in which they were added.
    std::ranges::stable_sort(touches, {}, &Touch::at);
    for (const Touch& touch : touches) {
        // Waits for a point in time and not for a length, so that a late wake-up does not shift
        // the notes after it.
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
    // Destroying the keyboard is the unplugging. The take has to run to its end without it and
    // still reach the service; a new keyboard is made afterwards for the stages that follow.
    _keyboard.reset();
    waitUntil([&] { return serviceRecords() > records; }, "the take at the service");
    closeResults();
    _keyboard.emplace();
    closeApplication();
}

void Journey::pressDownload()
{
    // Checks that no remove icon shows, since the same click on an installed lesson would open it.
    clickWhen(
        Spot::LESSON_ACTION,
        [&] {
            return countLike(_screen.grab(LESSON_BUTTON), ACCENT) > 300 &&
                   countLike(_screen.grab(REMOVE_BUTTON), ICON) == 0;
        },
        "the download button");
}

void Journey::startLargeDownload(int lessonId)
{
    // Returns in the middle of the transfer, as the callers want to disturb it. That works for the
    // two lessons whose videos copyLessons() enlarged.
    pressDownload();
    const QString video = _storage.filePath(QString("assets/Lesson-%1/%2").arg(lessonId).arg(LARGE_FILE));
    // Looked at often, for even the large file takes only some tens of milliseconds.
    waitUntil([&] { return QFileInfo(video).size() > 0; }, "the video's first bytes", 60s, 1ms);
}

void Journey::installChosenLesson()
{
    pressDownload();
    // Looks through the whole log of this run, so an earlier install in the same run would satisfy
    // it at once. The callers install one lesson in a run this way.
    waitUntil([&] { return logLine("Lesson Installed").has_value(); }, "the install");
    waitUntil([&] { return countLike(_screen.grab(INSTALL_BAR), ACCENT) > 500; }, "the full progress bar");
}

void Journey::installAfterRestart(int row, const QJsonObject& before)
{
    startApplication();
    signInAgain();
    chooseLesson(row);
    // The install goes on by itself.
    waitForOpenButton();
    // The row also serves as the lesson's id, as the library lists the lessons in the order of
    // their ids. The profile may differ from the earlier one by this lesson alone.
    checkProfileIsWhole(withInstalled(before, row));
    closeApplication();
}

void Journey::waitForOpenButton() const
{
    waitUntil([&] { return countLike(_screen.grab(REMOVE_BUTTON), ICON) > 40; }, "the open button", 180s);
}

QJsonObject Journey::withInstalled(QJsonObject profile, int lessonId)
{
    QJsonArray installed = profile["installed"].toArray();
    if (!installed.contains(lessonId))
        installed.append(lessonId);
    // Works on a copy and adds the id at the end, unless it is there already. The order matters,
    // as profiles are compared whole and arrays are equal only in the same order.
    profile["installed"] = installed;
    return profile;
}

void Journey::stallDropAndRestart()
{
    startApplication();
    signInAgain();
    chooseLesson(BROKEN_OFF_LESSON);
    // An earlier stage installed this lesson, so it has to go before it can be downloaded again.
    // The profile to compare with is read after that.
    pressRemove();
    const QJsonObject before = profile();
    startLargeDownload(BROKEN_OFF_LESSON);
    const QString video = _storage.filePath(QString("assets/Lesson-%1/%2").arg(BROKEN_OFF_LESSON).arg(LARGE_FILE));

    // The pane's words, once they have stood still for a while: the screen shows a change a frame or more after the
    // log tells of it. They say why in more words than a percentage.
    const int percentage = inkIn(_screen.grab(PANE_WORDS));
    QImage words;
    const auto saysWhy = [&] {
        const QImage now = _screen.grab(PANE_WORDS);
        const bool isStill = now == words;
        words = now;
        // The ink has to be over four thirds of that of the percentage: 300 dark pixels there ask
        // for more than 400 here.
        return isStill && 3 * inkIn(now) > 4 * percentage;
    };

    // The service stops answering: after half a minute the pane says so, and the download is tried again.
    signal(_service, SIGSTOP);
    // A stopped process keeps its connections open, so nothing but the application's own time
    // limit can notice this. A killed one, further down, breaks the connection instead.
    waitUntil([&] { return logLine("The connection timed out").has_value(); }, "the download to stall", 90s);
    waitUntil(saysWhy, "the pane to tell of the stall", 30s, 250ms);
    // Kept so that the words about the drop can be told from these, which may still show when the
    // service goes away.
    const QImage stalled = words;
    keepPicture("download-stalled-words");
    signal(_service, SIGCONT);
    // The size after the pause is the mark; the file has to grow beyond it.
    const qint64 stalledAt = QFileInfo(video).size();
    waitUntil([&] { return QFileInfo(video).size() > stalledAt; }, "the download to go on from where it stopped", 90s,
              1ms);

    // Then the service goes away in the middle of it, and the learner quits before it comes back.
    _service.kill();
    _service.waitForFinished();
    waitUntil([&] { return log().count("Download input/output error") >= 2; }, "the drop", 90s);
    waitUntil([&] { return saysWhy() && words != stalled; }, "the pane to tell of the drop", 30s, 250ms);
    keepPicture("download-dropped-words");
    closeApplication();
    // Had the whole video arrived, the restart would have nothing left to fetch and the rest of
    // this stage would prove nothing.
    if (QFileInfo(video).size() >= QFileInfo(servedFile(BROKEN_OFF_LESSON, LARGE_FILE)).size())
        throw std::runtime_error("The video was whole before the restart");

    startService();
    startApplication();
    signInAgain();
    waitUntil([&] { return logLine("Resuming the install").has_value(); }, "the install to be taken up");
    chooseLesson(BROKEN_OFF_LESSON);
    waitForOpenButton();
    keepPicture("installed-after-restart");
    checkProfileIsWhole(withInstalled(before, BROKEN_OFF_LESSON));
    closeApplication();
}

void Journey::pressRemove()
{
    clickWhen(
        REMOVE_BUTTON.center(), [&] { return countLike(_screen.grab(REMOVE_BUTTON), ICON) > 40; }, "the remove button");
    waitUntil([&] { return countLike(_screen.grab(LESSON_BUTTON), ACCENT) > 300; }, "the download button");
}

void Journey::killDuringADownload()
{
    startApplication();
    signInAgain();
    const QJsonObject before = profile();
    chooseLesson(STALLED_LESSON);
    startLargeDownload(STALLED_LESSON);
    // A stopped service holds the download where it is, and the application shows how far it got.
    signal(_service, SIGSTOP);
    // The files before the video make a few pixels of it.
    waitUntil([&] { return countLike(_screen.grab(DOWNLOAD_BAR), ACCENT) > 12; }, "the progress bar to move");
    keepPicture("download-stalled");
    // Killed while the service still stands still, so the download cannot finish first. The
    // service goes on afterwards, in time for the restart.
    killApplication();
    signal(_service, SIGCONT);
    installAfterRestart(STALLED_LESSON, before);
}

void Journey::serviceDiesDuringADownload()
{
    startApplication();
    signInAgain();
    const QJsonObject before = profile();
    chooseLesson(BROKEN_OFF_LESSON);
    startLargeDownload(BROKEN_OFF_LESSON);
    _service.kill();
    // The process has to be gone before startService() can use the same QProcess and port again.
    _service.waitForFinished();
    waitUntil([&] { return logLine("Download input/output error").has_value(); }, "the download to fail");
    keepPicture("download-broken-off");
    // The service forgets its sessions, so the learner signs in again once it is back.
    startService();
    closeApplication();
    installAfterRestart(BROKEN_OFF_LESSON, before);
}

void Journey::killDuringATake()
{
    startApplication();
    signInAgain();
    openLesson();
    goToStep(MELODY_PERFORM_STEP);
    playMelody(startTake(), 0.2);
    // Read while the take is still running: after the kill the profile has to be the same, with no
    // trace of the unfinished take.
    const QJsonObject before = profile();
    killApplication();

    startApplication();
    signInAgain();
    checkProfileIsWhole(before);
    openLesson();
    goToStep(MELODY_PERFORM_STEP);
    waitForScore();
    closeApplication();
}

void Journey::damagedFiles()
{
    const QJsonObject before = profile();
    const QString lesson = _storage.filePath("assets/Lesson-1/");
    // The application is closed at this point. Half a score is no longer complete XML; the video
    // loses its first 65,536 bytes, the beginning of the file, to other values.
    damage(lesson + "right.musicxml", QFileInfo(lesson + "right.musicxml").size() / 2);
    damage(lesson + "both.flv", 0, QByteArray(64 << 10, '\xA5'));
    // Packages lie under "lesson-" and the unpacked files under "Lesson-"; the two names differ in
    // their first letter's case. This lesson keeps 100 bytes of its package.
    damage(newestPackage(_storage.filePath(QString("assets/lesson-%1").arg(BROKEN_OFF_LESSON))), 100);

    startApplication();
    signInAgain();
    checkProfileIsWhole(before);
    openLesson();
    goToStep(WATCH_STEP);
    waitUntil([&] { return logLine(UNPLAYABLE_VIDEO) && countLike(_screen.grab(UNDER_THE_VIDEO_BUTTON), ICON) > 200; },
              "the video to be refused");
    keepPicture("damaged-video");
    goToStep(MELODY_PERFORM_STEP);
    // Neither the score of the step before nor any other stands in for the damaged one.
    waitUntil([&] { return logLine(UNREADABLE_SCORE) && countLike(_screen.grab(SCORE), Qt::black, 40) < 100; },
              "the score to be refused");
    keepPicture("damaged-score");

    _screen.click(Spot::BACK);
    waitUntil([&] { return looksLike(_screen.pixel(Spot::SIDEBAR), CHROME, 40); }, "the library");
    chooseLesson(BROKEN_OFF_LESSON);
    pressOpen();
    waitUntil([&] { return logLine(UNREADABLE_LESSON).has_value(); }, "the lesson to be refused");
    // Expects the download button, so a lesson that could not be opened has to be offered for
    // download again, and this install has to succeed.
    installChosenLesson();
    // The profile need not be equal here, since opening lessons and steps may have added records.
    checkNothingIsLost(before);
    closeApplication({UNPLAYABLE_VIDEO, UNREADABLE_SCORE, UNREADABLE_LESSON});
}

void Journey::checkProfileIsWhole(const QJsonObject& before) const
{
    const QJsonObject now = profile();
    if (now != before)
        throw std::runtime_error("The profile changed from\n" + QJsonDocument(before).toJson().toStdString() + "to\n" +
                                 QJsonDocument(now).toJson().toStdString());
}

// Records may be added but not vanish, while the user and the list of installed lessons have to be
// exactly as before.
void Journey::checkNothingIsLost(const QJsonObject& before) const
{
    const QJsonObject now = profile();
    const QJsonArray records = now["progress"]["records"].toArray();
    for (const QJsonValue record : before["progress"]["records"].toArray())
        if (!records.contains(record))
            throw std::runtime_error("The service lost the record " + record.toString().toStdString());
    for (const QString key : {"user", "installed"})
        if (now[key] != before[key])
            throw std::runtime_error("The profile's " + key.toStdString() + " changed");
}

void Journey::perform()
{
    const int records = serviceRecords();
    goToStep(MELODY_PERFORM_STEP);
    playTake();
    waitUntil(
        [&] {
            // Both are asked for: a new record, and stars in the segment's progress, which the
            // service may not store at the same moment as far as this test can tell.
            return serviceRecords() > records &&
                   segmentProgress(MELODY_SEGMENT).value("perform_best_stars").toInt() > 0;
        },
        "a take with stars at the service");
    // Counts on more than 1000 pixels for each star, so two large stars should not pass for three.
    waitUntil([&] { return countLike(_screen.grab(STARS), STAR, 40) > 3 * 1000; }, "three stars in the results");
    keepPicture("results");
    closeResults();
    waitUntil([&] { return countLike(_screen.grab(STARS), STAR, 40) == 0; }, "the results to close");
}

void Journey::signInAgain()
{
    // The last learner's name is filled in. Without a desktop keyring, as here, the password is not kept between runs.
    waitUntil([&] { return form().isSignIn(); }, "the sign-in screen");
    // The password is the last field of the form. Its content is selected first, so that typing
    // replaces whatever stands there.
    _screen.click({Spot::FORM_COLUMN, form().fields.back()});
    _screen.press("ctrl+a");
    _screen.type(PASSWORD);
    _screen.press("Return");
    waitUntil([&] { return looksLike(_screen.pixel(Spot::SIDEBAR), CHROME, 40); }, "the library");
}

Form Journey::form() const
{
    // One pixel wide and as high as the screen, which is what bandsDown() reads: column 0 from top
    // to bottom.
    return Form(_screen.grab({Spot::FORM_COLUMN, 0, 1, VirtualScreen::SIZE.height()}));
}

void Journey::checkTheLog(const QStringList& expectedErrors) const
{
    QStringList errors = log().split('\n').filter("[ERROR]");
    errors.removeIf([&](const QString& error) {
        return std::ranges::any_of(expectedErrors, [&](const QString& expected) { return error.contains(expected); });
    });
    if (!errors.isEmpty())
        throw std::runtime_error("The log has errors:\n" + errors.join('\n').toStdString());
    // This file is not cut to the current run, unlike the log above, so a warning from an earlier
    // run is reported as well.
    const QStringList warnings = readText(_root.filePath("velmora.txt")).split('\n').filter(".qml");
    if (!warnings.isEmpty())
        throw std::runtime_error("The screens have warnings:\n" + warnings.join('\n').toStdString());
}

void Journey::waitUntil(const std::function<bool()>& condition, const QString& what, std::chrono::seconds limit,
                        std::chrono::milliseconds every) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition comes before the other checks, so something that is already true passes even
    // if the application has ended or the time is up.
    while (!condition()) {
        if (_application.state() == QProcess::NotRunning)
            throw std::runtime_error("velmora ended while waiting for " + what.toStdString());
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        // Notices the application's end at once.
        _application.waitForFinished(static_cast<int>(every.count()));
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
    // A log that is not there yet gives an empty text, so callers find no line and wait on.
    if (!file.open(QFile::ReadOnly) || !file.seek(_logStart))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> Journey::logLine(const QString& text) const
{
    // Gives the first match of this run, where startTake() looks for the last.
    for (const QString& line : log().split('\n'))
        if (line.contains(text))
            return line;
    return std::nullopt;
}

QJsonObject Journey::account() const
{
    // The journey signs up a single learner, so the first account is the one. A file that is
    // missing or does not parse gives an empty object, and the numbers read from it become 0.
    const QJsonArray accounts =
        QJsonDocument::fromJson(readText(_accounts.filePath("accounts.json")).toUtf8())["accounts"].toArray();
    return accounts.isEmpty() ? QJsonObject() : accounts.first().toObject();
}

// Gathers what must survive a crash from three files: the application's profiles and installs, and
// the service's accounts. The changing parts are left out, so two results can be compared with ==.
QJsonObject Journey::profile() const
{
    const QJsonObject kept =
        QJsonDocument::fromJson(readText(_storage.filePath("stores/UserProfiles.json")).toUtf8())["values"][0]
            .toObject();
    QJsonArray installed;
    const QJsonDocument installs =
        QJsonDocument::fromJson(readText(_storage.filePath("stores/VMALessonInstall.json")).toUtf8());
    for (const QJsonValue install : installs["values"].toArray())
        if (install["status"].toInt() == INSTALLED)
            installed.append(install["header"]["version"]["lessonId"]);
    // Each sign-in salts the password afresh, and brings the totals up to those of the progress at the service.
    QJsonObject user = kept["user"].toObject();
    // keys() returns a list of its own, so members can be removed from the object during the loop.
    for (const QString& key : user.keys())
        if (key == "password" || key.startsWith("total_"))
            user.remove(key);
    return {{"user", user},
            {"practiceRecords", kept["practiceRecords"]},
            {"installed", installed},
            {"progress", account()["progress"]}};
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
    // Searches at whatever depth the records lie. A lambda cannot call itself by name here, so it
    // is passed to itself as the second argument.
    const auto collect = [&](const QJsonValue& value, const auto& self) -> void {
        if (value.isArray())
            for (const QJsonValue item : value.toArray())
                self(item, self);
        if (!value.isObject())
            return;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            if (member.key() == "practiceRecords")
                for (const QJsonValue record : member.value().toArray()) {
                    // Opening a document or watching a video also leaves a record, but no take.
                    if (const QString mode = record["mode"].toString(); mode == "practice" || mode == "perform")
                        uuids << record["uuid"].toString();
                }
            else
                self(member.value(), self);
    };
    collect(profiles.isArray() ? QJsonValue(profiles.array()) : QJsonValue(profiles.object()), collect);
    return uuids;
}

bool Journey::serviceHolds(const QString& uuid) const
{
    const QJsonArray records = account()["progress"].toObject()["records"].toArray();
    // The service's record is a text that ends with the take's uuid, with more before it, so the
    // two are not compared for equality.
    return std::ranges::any_of(records, [&](const QJsonValue& record) { return record.toString().endsWith(uuid); });
}

void Journey::keepFiles()
{
    // Has to be called while the journey still exists, as the temporary folder is removed along
    // with it otherwise.
    _root.setAutoRemove(false);
    std::cout << "The programs' files are kept in " << _root.path().toStdString() << std::endl;
}

void Journey::keepPicture(const QString& name) const
{
    if (_programs.pictures)
        _screen.grab().save(_programs.pictures->filePath(name + ".png"));
}

} // namespace velmora::journey
