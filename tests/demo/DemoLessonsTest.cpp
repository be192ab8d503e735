/*
 * Holds the demo lessons against the application's own code: they must install unchanged from a
 * lesson service, their scores must hold the right hands' notes, and their recordings must keep
 * time. DemoLessonTest reads one lesson for each parameter. For the timing, TimedScore tells when
 * a note is due, onsetNear() finds when it sounds, and the difference has to stay within the
 * tolerance.
 */
#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/packages/VMAFactory.h"
#include "engrave/Sheet.h"
#include "lesson_service/LessonServer.h"
#include "notation/playback/TempoPlugin.h"
#include "platform/io/Zlib.h"
#include "sound/mixer/SoundFile.h"
#include "support/Eventually.h"

#include <QProcess>

namespace velmora {
namespace {

using namespace notation;
using enum LessonModeType;

constexpr double TOLERANCE_SECONDS = 0.02;

/// The time, within a tenth of a second of `expected`, at which the sound's treble grows most steeply.
double onsetNear(const sound::Sound& frames, double expected)
{
    // REACH is how far from the expected time to search, WINDOW how much sound to compare on
    // either side of a candidate. At 44100 frames a second they would be 4410 and 882 frames.
    constexpr int REACH = sound::SAMPLE_RATE / 10;
    constexpr int WINDOW = sound::SAMPLE_RATE / 50;
    constexpr double SILENCE = 1e-7;
    // Frames before the beginning count as silence, so a note due at time 0 can be searched for
    // like the others.
    const auto at = [&](int index) { return index < 0 ? 0.0 : frames.at(static_cast<std::size_t>(index)).left; };

    const int first = toInt(expected * sound::SAMPLE_RATE) - REACH - WINDOW;
    // A running sum: entry k holds the energy of the first k frames, so the energy of a stretch is
    // the difference of two entries. What is squared is the second difference of the samples, in
    // which slow waves nearly cancel and fast ones remain.
    std::vector<double> energy{0};
    for (int index = first; index < first + 2 * (REACH + WINDOW); ++index)
        energy.push_back(energy.back() + std::pow(at(index) - 2 * at(index - 1) + at(index - 2), 2));
    // Energy of the window after the index over that of the window before it. SILENCE keeps the
    // division from being by zero where nothing sounded before.
    const auto rise = [&](int index) {
        const auto sum = energy.begin() + index;
        return (sum[WINDOW] - *sum) / (*sum - sum[-WINDOW] + SILENCE);
    };
    // Candidates keep a full window on both sides, so the lookups in rise() stay within the sums.
    // The first one, WINDOW, lies REACH before the expected time, because the sums begin a window
    // earlier.
    const int steepest = std::ranges::max(std::views::iota(WINDOW, WINDOW + 2 * REACH), {}, rise);
    return static_cast<double>(first + steepest) / sound::SAMPLE_RATE;
}

/// A score with the player's own idea of its times.
struct TimedScore {
    explicit TimedScore(const QString& path) { sheet.render(Sheet::read(readFile(path).toStdString())); }

    const ScoreModel& model() { return *sheet.engine().score(); }
    double secondsAt(double measure, int division, bool inclusive = false) const
    {
        return tempo.getAdjustedTimeFromDivision({measure, division}, inclusive) / 1000.0;
    }

    // The order counts: members are built from top to bottom, and the two below take the sheet's
    // engine.
    Sheet sheet;
    PluginHelper helper{sheet.engine()};
    TempoPlugin tempo{sheet.engine(), helper};
};

struct DemoLessonTest : testing::TestWithParam<const char*> {
    QString pathOf(const LessonAssetMetadata& asset) const { return folder.filePath(asset.filename); }
    QString scoreOf(const LessonSegment& segment) const
    {
        return pathOf(*segment.getMusicXmlAssetForMode(segment.modes.at(0)));
    }

    /// On the video's own timeline.
    sound::Sound soundOfVideo(const QString& video) const
    {
        const QString wave = storage.path("sound.wav");
        createParentFolders(wave);
        // The file's time stamps are kept and silence fills the time before the first sound, so a
        // frame's index over the sample rate is its time in the video. -y is needed because the
        // segments share one wave file.
        EXPECT_EQ(QProcess::execute("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-copyts", "-i", video, "-af",
                                               "aresample=async=1:first_pts=0", wave}),
                  0);
        return sound::readSound(wave.toStdString());
    }

    TemporaryStorage storage;
    // Stands before the package, which is read from it, and the package before the lesson, which
    // is made from that.
    const QDir folder{QDir(VELMORA_DEMO_DIR).filePath(GetParam())};
    QByteArray package = Zlib::deflate(readFile(folder.filePath("lesson.xml")));
    const std::shared_ptr<VMALesson> lesson = VMAFactory::createVMALessonFromVMAData(package);
};

TEST_P(DemoLessonTest, InstallsFromTheCourse)
{
    const lesson_service::LessonServer server(QString(VELMORA_DEMO_DIR), storage.path("service"));
    DataContext app(server.baseAddress());
    const User learner{.username = "learner",
                       .password = "a long secret",
                       .firstname = "A",
                       .lastname = "B",
                       .email = "learner@example.test"};
    awaited(app.get<IUserService>().registerUser(learner));
    const auto reply = awaited(app.get<IAuthService>().startSession(learner.username, learner.password));
    app.get<VelmoraModel>().signInOnline(*reply.apiSession, reply.user, reply.lessonCatalog);

    LessonGetListRequest course;
    course.addFilter(LessonInCourseFilter(1));
    const auto entries = awaited(app.get<ILessonCourseService>().getLessonList(course)).lessonCourseLessons;
    // Relies on the course listing its lessons by id from 1 without gaps: lesson 3 is entry 2.
    const Lesson& listed = *entries.at(lesson->id - 1).lesson;
    app.bus.dispatch(VMALessonEvent::INSTALL_REQUEST,
                     {.vmaLessonVersions = {listed.vmaVersion()}, .forceInstallNow = true});
    ASSERT_TRUE(eventually([&] { return listed.lessonInstallAggregate().anyVersionsInstalled(); }));

    const auto installed = app.get<VMAFileManager>().loadLatestVMAFileForLessonId(lesson->id);
    ASSERT_TRUE(installed);
    LessonAssets assets;
    for (const AudioTrack& track : installed->audioTracks)
        assets.push_back(track.assets.at(0));
    for (const auto& segment : installed->segments)
        assets.insert(assets.end(), segment->assets.begin(), segment->assets.end());
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both files' bytes on a difference.
    for (const auto& asset : assets)
        EXPECT_TRUE(readFile(*asset->file()) == readFile(pathOf(*asset))) << asset->filename.toStdString();
}

TEST_P(DemoLessonTest, EachScoreHoldsTheNotesOfItsHandsAloneAndADocumentHasNone)
{
    const std::map<QString, std::set<int>> stavesOf{{"Right", {0}}, {"Left", {1}}, {"Both", {0, 1}}};
    for (const auto& segment : lesson->segments) {
        SCOPED_TRACE(segment->name.toStdString());
        // Play over a document would otherwise run a take on notes that nobody sees.
        EXPECT_FALSE(segment->getMusicXmlAssetForMode(READ));
        if (segment->modes == std::vector{READ})
            continue;
        TimedScore score(scoreOf(*segment));
        std::set<int> staves;
        for (const NoteModel* note : pitchedNotes(score.model()))
            staves.insert(note->chord->staff->index);
        EXPECT_EQ(staves, stavesOf.at(segment->hands));
    }
}

TEST_P(DemoLessonTest, TheAccompanimentsKeepTimeWithTheScore)
{
    TimedScore score(scoreOf(*lesson->segments.back()));
    ASSERT_EQ(lesson->audioTracks.size(), 2U);
    double worst = 0;
    for (const AudioTrack& track : lesson->audioTracks) {
        const sound::Sound frames = sound::readSound(pathOf(*track.assets.at(0)).toStdString());
        // A track at 80 beats for a lesson at 100 gives 0.8, and secondsAt() then answers for that
        // tempo.
        score.tempo.tempoFactor = track.tempo / lesson->defaultTempo()->beatsPerMinute;
        for (const MeasureSliceModel* measure : score.model().measures()) {
            const double expected = score.secondsAt(measure->id, 0);
            const double error = std::abs(onsetNear(frames, expected) - expected);
            EXPECT_LT(error, TOLERANCE_SECONDS) << "measure " << measure->id << " at " << track.tempo;
            worst = std::max(worst, error);
        }
    }
    RecordProperty("worstMillis", numberText(worst * 1000));
}

TEST_P(DemoLessonTest, TheVideosKeepTimeWithTheirSyncPoints)
{
    double worst = 0;
    for (const auto& segment : lesson->segments) {
        if (!segment->hasMode(FOLLOW_ALONG))
            continue;
        SCOPED_TRACE(segment->name.toStdString());
        const QString video = pathOf(*segment->getVideoAssetForMode(FOLLOW_ALONG));
        EXPECT_TRUE(readFile(video).contains("filepositions"));

        const sound::Sound frames = soundOfVideo(video);
        TimedScore score(scoreOf(*segment));
        const SyncBlock& block = *segment->syncBlocks.at(0);
        for (const SyncPoint& point : block.syncPoints) {
            // Told by address, so the loop has to run over references; a copy would not be
            // recognised as the last point.
            const bool isEnd = &point == &block.syncPoints.back();
            EXPECT_NEAR(point.position - block.videoSeconds(),
                        score.secondsAt(point.measure, static_cast<int>(point.division), isEnd), 0.002);
        }
        for (const NoteModel* note : pitchedNotes(score.model())) {
            // A note tied to an earlier one is not struck again, so there is no onset to look for.
            // The first note of a tie is its own start and is checked.
            if (!note->ties.empty() && note->ties.front()->startPoint.anchorNote != note)
                continue;
            const ChordSliceModel& slice = *note->chord->chordSlice;
            const double expected =
                block.videoSeconds() + score.secondsAt(slice.measureSlice->id, slice.startDivisionIndex);
            const double error = std::abs(onsetNear(frames, expected) - expected);
            EXPECT_LT(error, TOLERANCE_SECONDS) << "at " << expected;
            worst = std::max(worst, error);
        }
    }
    RecordProperty("worstMillis", numberText(worst * 1000));
}

// Names of folders under VELMORA_DEMO_DIR; a further lesson is tested once its folder is named
// here.
INSTANTIATE_TEST_SUITE_P(Catalogue, DemoLessonTest, testing::Values("ode-to-joy", "amazing-grace", "greensleeves"));

} // namespace
} // namespace velmora
