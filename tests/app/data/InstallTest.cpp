/*
 * Follows lessons from the package reply to files on disk and back to removal. `fetch` and
 * `lesson` serve packages that the tests build as XML; queueing one makes the download manager
 * request its assets from the scripted server, while the tests watch status, problems, requests
 * and files. Time is a manual clock, so retries and timeouts happen when a test advances it,
 * whereas network and digest work is awaited with `eventually`. Packages are kept in "lesson-12"
 * and the assets of released versions in "Lesson-12", which differ in one capital letter.
 */
#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/downloads/Downloader.h"
#include "app/data/packages/VMAFactory.h"
#include "app/data/records/installs/LessonInstallAggregate.h"
#include "platform/core/ManualClock.h"
#include "platform/device/WorkerThreads.h"
#include "platform/io/Crypto.h"
#include "platform/io/Zlib.h"
#include "platform/net/ScriptedServer.h"

#include <QDirIterator>

namespace velmora {
namespace {

using enum LessonInstallStatus;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends four of eight bytes and then keeps the connection open, so a transfer stays half done
// until the test acts.
const ScriptedServer::Reply STALLED{.body = "half", .missingBytes = 4, .stalls = true};

struct InstallTest : testing::Test {
    // Eight bytes for each path without a reply of its own, which fits the default size in
    // `asset`.
    InstallTest() { server.fallback.body = "contents"; }

    QString asset(const QString& name, const QString& size = "8", const QString& more = {}) const
    {
        return QString("<asset file='%1' size='%2' %3><source><url>%4</url></source></asset>")
            .arg(name, size, more, server.url('/' + name));
    }

    static QString segment(const QString& assets)
    {
        return "<segments><segment><assets>" + assets + "</assets></segment></segments>";
    }

    // Gives the form in which the service sends a package: XML, compressed and then in Base64. The
    // content is inserted last, so a percent sign and digit in it would not be taken for a place
    // marker.
    static QByteArray package(unsigned id, int version, const QString& content, const QString& language = "en_US")
    {
        const QString xml =
            QString("<l pid='%1' version='%2' language='%3'>%4</l>").arg(id).arg(version).arg(language, content);
        return Zlib::deflate(xml.toUtf8()).toBase64();
    }

    Promise<VMALessons> fetch(const QByteArrayList& packages)
    {
        server.replies["/lessons/vma"].body = R"({"VMAs": [")" + packages.join("\",\"") + "\"]}";
        // The request names lesson 12 whatever the packages hold; the ids that count afterwards
        // are those inside the packages.
        const auto fetched = app.get<VMAFileManager>().downloadVMALessons({{.lessonId = 12}});
        eventually([&] { return !fetched.isPending(); });
        // Forgets the request for the packages, so that `requested` lists what came later. A test
        // that needs several lessons has to create them before it queues the first.
        server.requests.clear();
        return fetched;
    }

    std::shared_ptr<VMALesson> lesson(unsigned id, int version, const QString& content)
    {
        return awaited(fetch({package(id, version, content)})).at(0);
    }

    static bool reaches(const VMALesson& lesson, LessonInstallStatus status)
    {
        return eventually([&] { return lesson.lessonInstall()->status() == status; });
    }

    std::vector<std::string> requested() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server.requests)
            paths.push_back(request.path.toStdString());
        return paths;
    }

    std::set<std::string> filesOnDevice() const
    {
        // A set, so expected names are listed in sorted order, in which "Lesson-12" comes before
        // "lesson-12".
        std::set<std::string> files;
        const QDir assets(storage.path("assets"));
        for (QDirIterator entries(assets.path(), QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
            files.insert(assets.relativeFilePath(entries.next()).toStdString());
        return files;
    }

    // Goes over the bus to the bound command, as a request from the application would. It names
    // the lesson without a version.
    void uninstall() { app.bus.dispatch(VMALessonEvent::UNINSTALL_REQUEST, {.vmaLessonVersions = {{.lessonId = 12}}}); }

    /// Until the package, read off the window thread, has told which files to delete.
    void uninstallInstalled(const VMALesson& lesson)
    {
        uninstall();
        EXPECT_TRUE(lesson.lessonInstallAggregate().anyVersionsInstalled()) << "before the package is read";
        ASSERT_TRUE(eventually([&] { return !lesson.lessonInstallAggregate().anyVersionsInstalled(); }));
    }

    // The order matters: `app` needs the address of `server`, and being last it is destroyed while
    // the server, clock and storage still exist.
    TemporaryStorage storage;
    ManualClock clock;
    // Packages and digests are read off the window thread, as in the application.
    const WorkerThreads threads;
    ScriptedServer server;
    DataContext app{server.url()};
    IDownloadManager& downloads = app.get<IDownloadManager>();
};

TEST_F(InstallTest, APackageIsReadLeniently)
{
    const auto draft = lesson(12, -1, R"(<title>Étude</title><difficulty>x</difficulty><coverArt/>
        <artists><artist>First</artist><artist pid='2'>Last</artist></artists>
        <tempos><tempo type='default'>99.9</tempo></tempos>
        <fingerings><fingering pitch='60' color='#1d9aa9'>1</fingering><fingering color='#red'/></fingerings>
        <segments><segment pid='-1' trackStart='soon'><modes><mode>dance</mode><mode>read</mode></modes>
            <syncBlocks><syncBlock><syncPoints><syncPoint measure='2' position='5'/><syncPoint measure='1' position='3'/>
            </syncPoints></syncBlock></syncBlocks>
            <assets><asset file='a'><source><url md5='f00'> u </url></source></asset></assets></segment></segments>)");
    // Version -1 marks a draft, which shows in the package's file name and, further down, in the
    // separate asset folder.
    EXPECT_THAT(filesOnDevice(), ElementsAre("lesson-12/draft_en_US.vma"));
    EXPECT_EQ(draft->name, "Étude");
    EXPECT_EQ(draft->difficulty, 0U);
    // Of several artists the last one wins.
    EXPECT_EQ(draft->artist->name, "Last");
    EXPECT_EQ(draft->defaultTempo()->beatsPerMinute, 99U);
    EXPECT_FALSE(draft->coverArtAsset);
    EXPECT_EQ(draft->fingerings.at(0).color, 0x1D9AA9U);
    // Text that is not a hexadecimal colour gives 0, as does the missing pitch's neighbour here,
    // "#red".
    EXPECT_EQ(draft->fingerings.at(1).color, 0U);

    // The id -1 is stored unsigned and so turns into the largest 32-bit value.
    const LessonSegment& part = *draft->getSegmentById(4'294'967'295);
    EXPECT_TRUE(std::isnan(part.trackStart));
    // The unknown mode is dropped and the known one kept.
    EXPECT_THAT(part.modes, ElementsAre(LessonModeType::READ));
    // The points keep the order of the package, not of their measures: the last position 3 minus
    // the first position 5 gives -2.
    EXPECT_EQ(part.syncBlocks.at(0)->durationSeconds(), -2);
    EXPECT_EQ(part.assets.at(0)->file(), storage.path("assets/studioLesson-12/a"));
    EXPECT_EQ(part.assets[0]->url() + part.assets[0]->md5, "uf00");
    EXPECT_EQ(part.assets[0]->numBytes, 0);
}

TEST_F(InstallTest, ABadPackageRejectsAndLeavesOnlyThoseBeforeIt)
{
    // The compressed bytes without Base64, so that they can be cut short below.
    const QByteArray whole = QByteArray::fromBase64(package(13, 1, ""));
    const std::pair<QByteArray, const char*> cases[] = {
        {package(13, 1, "").insert(4, '*'), "not valid Base64"},
        {QByteArray("no zlib").toBase64(), "damaged"},
        {whole.chopped(1).toBase64(), "incomplete"},
        {Zlib::deflate(QByteArray(65 << 20, ' ')).toBase64(), "too large"},
        {package(13, 1, "<open>"), "Malformed XML"},
        {package(13, 1, "", "../x"), "language"},
        {package(0, 1, ""), "names no lesson"},
    };
    for (const auto& [bad, message] : cases) {
        // The sound package comes first in the reply. It is stored before the bad one rejects the
        // whole request, and it stays.
        EXPECT_THAT(fetch({package(12, 3, ""), bad}).failure().value().message(), HasSubstr(message));
        EXPECT_THAT(filesOnDevice(), ElementsAre("lesson-12/v3_en_US.vma"));
    }
    EXPECT_THAT(storage.log(), HasSubstr("Error preparing lesson for download/install: Malformed XML"));

    writeFileAtomically(storage.path("assets/lesson-13"), "a file where the folder belongs");
    EXPECT_TRUE(fetch({whole.toBase64()}).failure().value().as<FileError>());
    // A reply without the list of packages is an error of its own, not an empty result.
    server.replies["/lessons/vma"] = {"{}"};
    EXPECT_THROW(awaited(app.get<VMAFileManager>().downloadVMALessons({})), ReplyError);
}

TEST_F(InstallTest, OnlyTheMediumTrackAndAddressedAssetsAreFetched)
{
    const auto study =
        lesson(12, 3,
               segment(asset("score", "many") + "<asset file='nowhere' size='1'/>") + segment(asset("video", "1")) +
                   segment(asset("empty", "0")) + "<audioTracks><audio-track>" +
                   asset("high", "8", "mime='audio/ogg' bitRate='320'") +
                   asset("medium", "8", "mime='audio/ogg' bitRate='128'") + "</audio-track></audioTracks>");
    // Without a Content-Length the end of this body is marked by the closing connection.
    server.replies["/medium"] = {.body = "contents", .header = "X-Length: unknown"};
    server.replies["/video"] = {.body = "v"};
    // Must be replaced as a whole: the size "many" is unreadable, so length cannot tell that these
    // bytes are stale.
    writeFileAtomically(storage.path("assets/Lesson-12/score"), "left by a broken-off transfer");
    std::vector<LessonInstallStatus> statuses;
    const Connection listener =
        study->lessonInstallAggregate().listen(LessonInstallEvent::STATUS_CHANGED, [&](const auto& event) {
            statuses.push_back(event.lessonInstall->status());
        });

    downloads.queueLessonInstall(study);
    ASSERT_TRUE(reaches(*study, INSTALLED));
    // A segment whose files declare no size is fetched like any other. A reply that only the server's close ends is
    // asked for again, now and then, by the network stack itself when it meets the close before the body: a file
    // counts once however often it was asked for in a row.
    std::vector<std::string> paths = requested();
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // The audio track is fetched first although it stands last in the package. "high" is passed
    // over for "medium", and "nowhere" has no address.
    EXPECT_THAT(paths, ElementsAre("/medium", "/score", "/video", "/empty"));
    EXPECT_THAT(statuses, ElementsAre(QUEUED_FOR_INSTALL, DOWNLOADING, INSTALLED));
    // The bytes that really came: 8 for the track, 8 for the score, 1 for the video and 8 for the
    // file declared empty. The declared sizes add up to just 9, yet the percentage below stops at
    // 100.
    EXPECT_EQ(study->lessonInstall()->bytesLoaded(), 25);
    EXPECT_EQ(study->lessonInstall()->percentComplete(), 100);
    EXPECT_EQ(readFile(storage.path("assets/Lesson-12/score")), "contents");
    EXPECT_EQ(readFile(storage.path("assets/Lesson-12/empty")), "contents");
}

TEST_F(InstallTest, AFileIsWholeWithItsDeclaredSizeAndDigest)
{
    // `kept` is the content the file has on disk afterwards, including after a failure.
    struct Case {
        const char* name;
        QString size;
        ScriptedServer::Reply reply;
        bool installs;
        QByteArray kept = "contents";
    };
    // Sizes "NaN" and "-5" count as undeclared, so the eight bytes are accepted. In "chunked" the
    // Content-Length of 99 must be ignored, since HTTP gives the chunked encoding precedence.
    // "zero" keeps its four bytes after the broken connection, while the two files that overrun
    // their size of 4 keep nothing.
    const std::vector<Case> cases = {
        {"chunked",
         "8",
         {.body = "8\r\ncontents\r\n0\r\n\r\n", .header = "Transfer-Encoding: chunked\r\nContent-Length: 99"},
         true},
        {"unannounced", "8", {.body = "contents", .header = "X-Length: unknown"}, true},
        {"nan", "NaN", {.body = "contents", .header = "X-Length: unknown"}, true},
        {"negative", "-5", {.body = "contents"}, true},
        {"cut", "102400", {.body = "contents"}, false, ""},
        {"longer", "4", {.body = "contents"}, false, ""},
        {"endless", "4", {.body = "contents", .header = "X-Length: unknown"}, false, ""},
        {"zero", "0", {.body = "half", .missingBytes = 4}, false, "half"},
        {"digest", "8", {.body = "Contents"}, false, "Contents"},
    };
    for (int version = 0; const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.replies['/' + QByteArray(test.name)] = test.reply;
        // The digest is written in capitals, so the comparison must not depend on case.
        const QString checked =
            QString("<asset file='%1' size='%2'><source><url md5='%3'>%4</url></source></asset>")
                .arg(test.name, test.size, md5Hex("contents").toUpper(), server.url('/' + QString(test.name)));
        // A new version per case gives each one an install of its own, although the lesson and its
        // aggregate stay the same.
        const auto study = lesson(12, ++version, segment(checked));
        downloads.queueLessonInstall(study, true);
        const LessonInstallAggregate& installs = study->lessonInstallAggregate();
        // Ends with either outcome, so a wrong one fails at the next line and not by running out
        // of time.
        ASSERT_TRUE(eventually([&] { return study->lessonInstall()->isInstalled() || installs.problem(); }));
        EXPECT_EQ(study->lessonInstall()->isInstalled(), test.installs);
        if (!test.installs) {
            // A broken connection is told apart from content that came but does not fit. The
            // `true` in the problem says that another attempt is due; the clock stands still here,
            // so none is made.
            const InstallFault fault = test.reply.missingBytes > 0 ? InstallFault::CONNECTION : InstallFault::DAMAGED;
            EXPECT_EQ(installs.problem(), (InstallProblem{fault, true}));
        }
        // Nothing past the declared size is written.
        EXPECT_EQ(readFile(storage.path("assets/Lesson-12/") + test.name), test.kept);
    }
}

TEST_F(InstallTest, EveryFaultIsToldAndTheNextFileWaits)
{
    server.replies["/404"] = {"gone", 404};
    server.replies["/500"] = {"", 500};
    server.replies["/cut"] = {.body = "half", .missingBytes = 4};
    server.replies["/chunk"] = {.body = "4\r\nhalf\r\n", .header = "Transfer-Encoding: chunked"};
    server.replies["/short"] = {.body = "half", .header = "X-Length: unknown"};
    // Here `STALLED` is the reply defined at the top. After the `using enum` below, the same name
    // means the install fault.
    server.replies["/stall"] = STALLED;
    // Puts a folder where the asset "folder" should be written, so that writing it fails on the
    // device.
    writeFileAtomically(storage.path("assets/Lesson-12/folder/in the way"), "");
    const QString local = "<asset file='local' size='8'><source><url>file:///etc/passwd</url></source></asset>";
    const QString refused = "<asset file='refused' size='8'><source><url>http://127.0.0.1:1/</url></source></asset>";

    using enum InstallFault;
    // The name "../../x" and the `file:` address are faults of the package itself. The refused
    // address has no server behind it, and "chunk" breaks off without its closing chunk.
    const std::vector<std::pair<QString, InstallFault>> cases = {
        {asset("../../x"), DAMAGED},  {local, DAMAGED},
        {refused, CONNECTION},        {asset("folder"), DEVICE},
        {asset("404"), SERVER_ERROR}, {asset("500"), SERVER_ERROR},
        {asset("chunk"), CONNECTION}, {asset("short"), CONNECTION},
        {asset("stall"), STALLED},    {asset("cut"), CONNECTION}};
    std::shared_ptr<VMALesson> study;
    for (int version = 0; const auto& [bad, fault] : cases) {
        SCOPED_TRACE(bad.toStdString());
        // The faulty asset stands before "next", which must not be requested while the first one
        // is unfinished.
        study = lesson(12, ++version, segment(bad + asset("next")));
        downloads.queueLessonInstall(study, true);
        if (bad.contains("stall"))
            clock.advance(HttpTransfer::INACTIVITY_TIMEOUT);
        ASSERT_TRUE(eventually([&] { return study->lessonInstallAggregate().problem().has_value(); }));
        EXPECT_EQ(study->lessonInstallAggregate().problem()->fault, fault);
        EXPECT_FALSE(study->lessonInstallAggregate().anyVersionsInstalled());
        EXPECT_THAT(requested(), testing::Not(testing::Contains("/next")));
    }
    // Where "../../x" would have landed, seen from the asset folder of the lesson.
    EXPECT_FALSE(QFile::exists(storage.path("x")));
    // Later versions took the place of the first one, which must not be left marked as queued.
    EXPECT_EQ(study->lessonInstallAggregate().getByVersionNumber(1)->status(), NOT_INSTALLED);
}

TEST_F(InstallTest, AFaultIsTriedAgainWithGrowingWaitsFromWhereItBrokeOff)
{
    server.replies["/drop"] = {.body = "half", .missingBytes = 4};
    const auto study = lesson(12, 1, segment(asset("drop")));
    LessonInstallAggregate& installs = study->lessonInstallAggregate();
    std::size_t faults = 0;
    // The event also comes when a problem is cleared; counting `has_value` as 0 or 1 leaves those
    // out.
    const Connection listener =
        installs.listen(LessonInstallEvent::PROBLEM_CHANGED, [&] { faults += installs.problem().has_value(); });
    downloads.queueLessonInstall(study, true);
    for (std::size_t attempt = 1; const Millis wait : DownloadManager::RETRY_WAITS) {
        ASSERT_TRUE(eventually([&] { return faults == attempt; }));
        ++attempt;
        EXPECT_EQ(installs.problem(), (InstallProblem{InstallFault::CONNECTION, true}));
        const std::size_t asked = server.requests.size();
        // One millisecond short of the wait nothing may be sent, and the next millisecond must
        // send the request.
        clock.advance(wait - 1ms);
        EXPECT_EQ(server.requests.size(), asked);
        clock.advance(1ms);
        ASSERT_TRUE(eventually([&] { return server.requests.size() > asked; }));
        // Four bytes are on disk, so the request begins at offset 4. The server ignores the range
        // and sends "half" from the start each time; if that were appended, the file would reach
        // eight bytes on the first retry and the next offset could not be 4.
        EXPECT_THAT(server.requests.back().head.toStdString(), HasSubstr("\r\nRange: bytes=4-"));
    }
    // With the waits used up, the flag turns false and no further attempt follows, not even after
    // an hour.
    ASSERT_TRUE(eventually([&] { return installs.problem() == InstallProblem{InstallFault::CONNECTION, false}; }));
    clock.advance(1h);
    EXPECT_EQ(server.requests.size(), 1 + DownloadManager::RETRY_WAITS.size());

    // The learner asks again, and the server now sends the rest.
    server.replies["/drop"] = {
        .body = "ents", .status = 206, .header = "Content-Range: bytes 4-7/8\r\nContent-Length: 4"};
    downloads.queueLessonInstall(study, true);
    // Queueing clears the old problem at once, before there is an answer.
    EXPECT_FALSE(installs.problem());
    ASSERT_TRUE(reaches(*study, INSTALLED));
    EXPECT_EQ(readFile(storage.path("assets/Lesson-12/drop")), "halfents");
}

TEST_F(InstallTest, AnInstallLeftUnfinishedGoesOnAfterARestart)
{
    server.replies["/slow"] = STALLED;
    const auto study = lesson(12, 1, segment(asset("done") + asset("slow")));
    downloads.queueLessonInstall(study);
    // Eight bytes of "done" and four of "slow".
    ASSERT_TRUE(eventually([&] { return study->lessonInstall()->bytesLoaded() == 12; }));
    downloads.pauseLessonInstall();

    // A second context on the restarted storage stands for the next run of the application. It has
    // nothing but what was saved.
    storage.restart();
    DataContext again{server.url()};
    server.requests.clear();
    server.replies["/slow"] = {
        .body = "ents", .status = 206, .header = "Content-Range: bytes 4-7/8\r\nContent-Length: 4"};
    again.get<IDownloadManager>().resumeUnfinishedInstalls();
    const auto install = VMALessonInstallDAO::getInstance().getById(12);
    ASSERT_TRUE(install);
    ASSERT_TRUE(eventually([&] { return install->isInstalled(); }));
    // "done" is not asked for again, and "slow" goes on from its fourth byte.
    EXPECT_THAT(requested(), ElementsAre("/slow"));
    EXPECT_EQ(readFile(storage.path("assets/Lesson-12/slow")), "halfents");
}

TEST_F(InstallTest, ADisplacedLessonStartsItsFileAgainAfterwards)
{
    // The three packages are fetched before the first install, because `fetch` clears the list of
    // requests.
    const auto first = lesson(1, 1, segment(asset("done") + asset("slow")));
    const auto waiting = lesson(2, 1, segment(asset("waiting")));
    const auto urgent = lesson(3, 1, segment(asset("urgent")));
    server.replies["/slow"] = STALLED;
    downloads.queueLessonInstall(first);
    downloads.queueLessonInstall(waiting);
    ASSERT_TRUE(eventually([&] { return first->lessonInstall()->bytesLoaded() == 12; }));

    // The next request for "slow" gets the complete fallback body.
    server.replies.erase("/slow");
    downloads.queueLessonInstall(urgent, true);
    ASSERT_TRUE(reaches(*waiting, INSTALLED));
    // The urgent lesson interrupts "slow", and afterwards the displaced lesson resumes ahead of
    // the one that was waiting. "done" is not fetched twice.
    EXPECT_THAT(requested(), ElementsAre("/done", "/slow", "/urgent", "/slow", "/waiting"));
    // The reply is a complete one, so it replaces the first four bytes; appending would have given
    // "halfcontents".
    EXPECT_EQ(readFile(storage.path("assets/Lesson-1/slow")), "contents");
    EXPECT_FALSE(downloads.queue().currentLessonInstall());
}

TEST_F(InstallTest, ALessonCancelledFromItsOwnProgressCanBeQueuedAgain)
{
    const auto study = lesson(12, 1, segment(asset("score")));
    Connection listener = study->lessonInstall()->listen(LessonInstallEvent::DOWNLOAD_PROGRESS, [&] {
        // Ends the listener before cancelling, so that the second install further down is not
        // cancelled as well.
        listener.end();
        // Cancels from inside a callback of the transfer that is being removed, so the download
        // code must cope with losing it in mid-event.
        downloads.cancelLessonInstall(12);
    });
    downloads.queueLessonInstall(study);
    ASSERT_TRUE(reaches(*study, NOT_INSTALLED));
    EXPECT_TRUE(downloads.queue().downloaders().empty());

    downloads.queueLessonInstall(study);
    EXPECT_TRUE(reaches(*study, INSTALLED));
}

TEST_F(InstallTest, UninstallingResetsEveryVersionAndAllowsAReinstall)
{
    const auto third = lesson(12, 3, segment(asset("old")));
    const auto fifth = lesson(12, 5, segment(asset("new")));
    for (const auto& version : {third, fifth}) {
        downloads.queueLessonInstall(version);
        ASSERT_TRUE(reaches(*version, INSTALLED));
    }
    EXPECT_EQ(app.get<VMAFileManager>().loadLatestVMAFileForLessonId(12)->version, 5);

    // Asked for through one version, yet the assets of both have to go. The two packages stay,
    // which is why the lesson can be installed again without a new fetch.
    uninstallInstalled(*third);
    EXPECT_THAT(filesOnDevice(), ElementsAre("lesson-12/v3_en_US.vma", "lesson-12/v5_en_US.vma"));
    EXPECT_FALSE(third->lessonInstallAggregate().anyVersionsInstalled());
    EXPECT_EQ(third->lessonInstall()->bytesLoaded(), 0);

    downloads.queueLessonInstall(fifth);
    ASSERT_TRUE(reaches(*fifth, INSTALLED));
    // With its package unreadable there is no list of files to delete, but the lesson must still
    // come out as not installed.
    writeFileAtomically(*fifth->vmaVersion().vmaFile(), "damaged");
    uninstallInstalled(*fifth);
    EXPECT_EQ(fifth->lessonInstall()->status(), NOT_INSTALLED);
}

TEST_F(InstallTest, TheOfflineListPassesOverWhatCannotBeOpened)
{
    // These packages name no assets, so there is nothing to transfer.
    for (const unsigned id : {1, 2, 3, 4, 5})
        downloads.queueLessonInstall(lesson(id, 1, ""));
    // Three ways to be passed over: lesson 2 has a damaged package, lesson 3 has lost its own, and
    // lesson 4 has a newer version that was fetched but not queued. Lesson 9 of the course was
    // never fetched.
    writeFileAtomically(storage.path("assets/lesson-2/v1_en_US.vma"), "damaged");
    QFile::remove(storage.path("assets/lesson-3/v1_en_US.vma"));
    lesson(4, 2, "")->lessonInstall();

    const LessonCatalog catalog{.courses = {{{.id = 1}, {5, 4, 3, 2, 1, 9}}}};
    const auto listed = awaited(catalog.getOfflineLessonsForCourse(1, app.get<VMAFileManager>(), nullptr));
    // The order is that of the course, not of the ids.
    EXPECT_THAT(listed, ElementsAre(testing::Pointee(testing::Field(&Lesson::id, 5)),
                                    testing::Pointee(testing::Field(&Lesson::id, 1))));
}

TEST_F(InstallTest, ADigestSparesAGoodFileAndGivesUpOnABadOne)
{
    const QString file = storage.path("checked");
    // The server's "contents" has the right length but not this digest, so the transfer is
    // repeated until the downloader gives up.
    const auto wrong = std::make_shared<Downloader>(downloads, server.url("/f"), file, 8, 0, md5Hex("other"));
    std::string error;
    const Connection listener = wrong->listen(DownloaderEvent::DOWNLOAD_FAULT,
                                              [&](const DownloaderEvent& event) { error = event.error->message(); });
    wrong->resume();
    ASSERT_TRUE(eventually([&] { return !error.empty(); }));
    EXPECT_EQ(error, "MD5 Check failed too many times");
    EXPECT_FALSE(wrong->isComplete());

    // Finds the file left by the failed downloader, whose eight bytes match this digest.
    const auto right = std::make_shared<Downloader>(downloads, server.url("/f"), file, 8, 0, md5Hex("contents"));
    right->resume();
    EXPECT_TRUE(eventually([&] { return right->isComplete(); }));
    EXPECT_EQ(right->bytesLoaded(), 8);
    // Three requests came from the first downloader and none from the second.
    EXPECT_EQ(server.requests.size(), 3U);
}

TEST_F(InstallTest, ADigestThatComesLateOrNeverStartsNoEndlessTransfer)
{
    // Returns the same promise for every digest, so the test decides when the answer comes. Once
    // rejected, it stays rejected for later calls too.
    struct SlowDigests : DownloadManager {
        Promise<QString> getMD5(const QString&) override { return answer.promise(); }
        Deferred<QString> answer;
    } manager;
    // Exactly the declared eight bytes, so the file looks complete and its digest is asked for
    // without a transfer.
    writeFileAtomically(storage.path("checked"), "old file");
    const auto file =
        std::make_shared<Downloader>(manager, server.url("/f"), storage.path("checked"), 8, 0, md5Hex("other"));
    file->resume();
    file->pause();
    // The answer arrives after the pause and must not set the paused downloader going again.
    manager.answer.reject(std::runtime_error("unreadable"));
    EXPECT_EQ(file->status(), DownloaderStatus::QUEUED);

    file->resume();
    // A digest that cannot be computed counts as a failed check, so the limit of three ends this
    // as well.
    ASSERT_TRUE(eventually([&] { return file->numTimesCompletedAndFailedMD5Check() == 3; }));
    EXPECT_THAT(storage.log(), HasSubstr("Download aborted"));
}

TEST_F(InstallTest, NothingIsWrittenOrRemovedThroughALinkOutOfTheStorage)
{
    const QTemporaryDir outside;
    writeFileAtomically(outside.filePath("precious"), "keep");
    QDir().mkpath(storage.path("assets"));
    // One link replaces the asset folder of lesson 12 and the other the package folder of lesson
    // 13, so both ways of writing are tried. The package of lesson 12 can still be stored, as its
    // own folder is no link.
    ASSERT_TRUE(QFile::link(outside.path(), storage.path("assets/Lesson-12")));
    ASSERT_TRUE(QFile::link(outside.path(), storage.path("assets/lesson-13")));

    EXPECT_TRUE(fetch({package(13, 1, "")}).failure().value().as<FileError>());
    const auto study = lesson(12, 1, segment(asset("precious") + asset("new")));
    downloads.queueLessonInstall(study, true);
    ASSERT_TRUE(eventually([&] { return storage.log().find("Downloader Fault") != std::string::npos; }));
    EXPECT_THAT(storage.log(), HasSubstr("It leads out of its folder through a link"));
    // The path is refused before the server is asked.
    EXPECT_TRUE(requested().empty());

    // The package lists "precious" as one of its assets, so removing the lesson would delete the
    // outside file if the link were followed.
    uninstall();
    EXPECT_EQ(readFile(outside.filePath("precious")), "keep");
    // Neither "new" nor the package of lesson 13 has been written to the outside folder.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"precious"});
}

} // namespace
} // namespace velmora
