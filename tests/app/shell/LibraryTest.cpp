/*
 * Runs the whole application against a scripted web service and checks what the library shows: its
 * groups, the lesson list and the detail pane. Each test starts signed in with the first course
 * loaded, acts through the widgets or the event bus, and reads the labels back. Whatever depends
 * on a reply has to be waited for, with awaitLessons() for the list and eventually() for the pane.
 * The install tests also write to the install DAO directly, so the pane can be taken through
 * states without a real download.
 */
#include "app/data/events/LibraryEvents.h"
#include "app/data/records/installs/LessonInstallAggregate.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/shell/ShellFixture.h"
#include "app/shell/library/LibraryLessonRenderer.h"
#include "app/shell/library/LibraryViews.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The same lessons answer for whichever course is asked. Lesson 11 is a stub and gets no row, so
// row 0 is "Empty" (12) and row 1 is "Study" (13).
struct Library : ShellFixture {
    Library()
    {
        // Has to be scripted before start() and signIn(), because the library asks for the first
        // course's lessons as soon as it opens.
        server.replies["/lesson-courses/lessons"].body = R"({"LessonCourseLessons": [
            {"id": 1, "lesson": {"detail": "stub", "id": 11, "name": "Other form", "type": "bootcamp"}},
            {"id": 2, "lesson": {"detail": "detailedLibrary", "id": 12, "name": "Empty", "type": "bootcamp"}},
            {"id": 3, "lesson": {"detail": "detailedLibrary", "id": 13, "name": "Study", "type": "song", "difficulty": 1,
                "artist": {"id": 1, "name": "Trad."},
                "segments": [{"id": 101, "index": 0, "name": "All", "modes": ["practice", "perform"], "scoreAggregate":
                    {"user_id": 7, "segment_id": 101, "time_practice": 9, "practice_best_accuracy": 90,
                     "time_modified": 1520251200}}]}}]})";
        start();
        signIn();
        awaitLessons();
    }

    LibraryView& library() { return app->screen<LibraryView>(); }
    // Valid only while the lesson list is the active view of the main pane; the pointer is not
    // checked here.
    LibraryLessonListView& list() { return *library().viewNav_main.activeViewAs<LibraryLessonListView>(); }
    LibraryLessonDetailView& detail() { return *library().viewNav_detail.activeViewAs<LibraryLessonDetailView>(); }
    // Returns a copy, so a row read before a change does not follow it. Call it again to see the
    // new state.
    LibraryLessonRenderer row(int index)
    {
        return list().list_lessons.items().at(index).value<LibraryLessonRenderer>();
    }

    // The ASSERT leaves just this helper, not the calling test, which runs on after a timeout with
    // the failure recorded.
    void awaitLessons()
    {
        ASSERT_TRUE(eventually([&] { return !list().lbl_loading.visible(); }));
    }
};

TEST_F(Library, OpensOnTheFirstCourseWithEachLessonsProgress)
{
    // The service sends the courses as b, B, a. The list sorts them, which puts "B" (id 2) first
    // and makes it the one that opens.
    EXPECT_THAT(library().navigation.list_courses.items(), ElementsAre("B", "a", "b"));
    EXPECT_EQ(library().navigation.list_songs.selectedIndex(), List::NO_SELECTION);
    EXPECT_EQ(list().title(), "B");
    // An ASSERT, because the row() calls below need both items to exist.
    ASSERT_EQ(list().list_lessons.items().size(), 2);
    EXPECT_EQ(row(0).completed, "Completed 0 of 0");
    EXPECT_EQ(row(0).lastPracticed, "No practice records");
    EXPECT_EQ(row(1).subTitleA, "Trad.");
    // Study has one segment with two modes, practice and perform, and a record for practice alone:
    // 1 of 2 is 0.5.
    EXPECT_EQ(row(1).completion, 0.5);
    // The scripted time lies some days into March, so the month holds in any time zone. The rest
    // of the text is left open.
    EXPECT_TRUE(row(1).lastPracticed.startsWith("Last practiced on Mar "));
}

TEST_F(Library, AGroupThatFailsOrListsNothingSaysSo)
{
    server.replies["/lessons"].status = 500;
    // Opens the detail pane first, so that the check two lines down can show that changing the
    // group closes it, before any reply is awaited.
    list().list_lessons.choose(0);
    library().navigation.list_songs.choose(1);
    EXPECT_FALSE(library().viewNav_detail.visible());
    awaitLessons();
    // The filter carries the id of the user whom the fixture signed in.
    EXPECT_EQ(requestTo("/lessons").field("filters[1][userId]"), "7");
    EXPECT_EQ(requestTo("/lessons").field("filters[3][value]"), "6");
    EXPECT_TRUE(list().lbl_noLessons.text().contains("could not be loaded"));

    library().navigation.list_courses.choose(1);
    // Chosen straight after a course with no wait between, so the loading label has to be down at
    // once, even if the course's lessons are still on their way. The choice also clears the
    // selection in the list of courses.
    library().navigation.list_bootcamps.choose(0);
    EXPECT_FALSE(list().lbl_loading.visible());
    EXPECT_TRUE(list().lbl_noLessons.visible());
    EXPECT_EQ(library().navigation.list_courses.selectedIndex(), List::NO_SELECTION);
}

TEST_F(Library, ComesBackToTheSameGroupRowAndPlace)
{
    // Index 2 is "b", not the course that opens by default, so finding it again proves that the
    // group was remembered.
    library().navigation.list_courses.choose(2);
    awaitLessons();
    list().list_lessons.scrollTo(40);
    list().list_lessons.choose(1);
    library().navigation.btn_settings.click();
    app->context.bus().dispatch(NavigationEvent::NAVIGATE_BACK);
    // Coming back loads the lessons again. Selection and scroll position can be compared once the
    // rows are there.
    awaitLessons();

    EXPECT_EQ(list().title(), "b");
    EXPECT_EQ(list().list_lessons.selectedIndex(), 1);
    EXPECT_EQ(list().list_lessons.verticalScrollPosition(), 40);
    EXPECT_TRUE(library().viewNav_detail.visible());
    EXPECT_EQ(detail().title(), "Study");
}

TEST_F(Library, TheDetailPaneFollowsItsOwnLessonsInstall)
{
    list().list_lessons.choose(1);
    detail().box_content.click();
    // The pane's lesson was opened from "B", the course with id 2.
    EXPECT_EQ(requestTo("/lessons/vma").field("lessonVersion[0][lessonCourseId]"), "2");

    // Stands in for a download: the install joins the DAO under lesson 13, the one in the pane,
    // and each change made to it afterwards has to reach the labels without a wait.
    const auto install = std::make_shared<VMALessonInstall>();
    install->header.version = {.lessonId = 13, .versionNumber = 1};
    VMALessonInstallDAO::getInstance().addOrUpdateValue(install);
    install->setStatus(LessonInstallStatus::QUEUED_FOR_INSTALL);
    EXPECT_EQ(detail().lbl_downloadProgress.text(), "Download queued...");
    EXPECT_FALSE(detail().box_buttonLabel.visible()) << "no invitation to download what is under way";
    install->setStatus(LessonInstallStatus::DOWNLOADING);
    // No byte counts have been set yet, and the share still has to read as zero.
    EXPECT_EQ(detail().lbl_downloadProgress.text(), "Downloading... 0.00%");

    // Progress goes on for lesson 13 while lesson 12 is in the pane, which must not show it.
    // Choosing 13 again has to pick up the current state: 1234 of 5000 bytes is 24.68%.
    list().list_lessons.choose(0);
    install->setBytesTotal(5000);
    install->setBytesLoaded(1234);
    EXPECT_FALSE(detail().box_downloadContainer.visible());
    list().list_lessons.choose(1);
    EXPECT_EQ(detail().lbl_downloadProgress.text(), "Downloading... 24.68%");

    install->setStatus(LessonInstallStatus::INSTALLED);
    EXPECT_EQ(detail().lbl_downloadProgress.text(), "Installed, Ready to Play");
    EXPECT_TRUE(detail().btn_play.visible());
    EXPECT_TRUE(detail().box_buttonLabel.visible());
    install->setStatus(LessonInstallStatus::NOT_INSTALLED);
    EXPECT_EQ(detail().box_buttonLabel.text(), "Tap here to download this lesson");
    EXPECT_FALSE(detail().box_downloadContainer.visible());
}

TEST_F(Library, TheDetailPaneSaysWhatStoppedAnInstallAndOffersToTryAgain)
{
    list().list_lessons.choose(1);
    // Reads the label anew on each call, which lets eventually() poll it.
    const auto words = [&] { return detail().lbl_downloadProgress.text(); };
    server.replies["/lessons/vma"].body = R"({"error": {"type": "ApiException", "message": "Not for sale"}})";
    detail().btn_download.click();
    ASSERT_TRUE(eventually([&] { return words() == "The lesson service would not send this lesson."; }));
    EXPECT_TRUE(detail().box_downloadContainer.visible());
    EXPECT_FALSE(detail().rect_downloadProgress.visible()) << "no bar for an install that never started";
    EXPECT_EQ(detail().box_buttonLabel.text(), "Tap here to try again");

    // Announced far over the limit of a package reply: the service was reached, so it is not the connection's fault.
    server.replies["/lessons/vma"] = {.body = R"({"vmas": [")", .missingBytes = 100 << 20, .stalls = true};
    // This retry clicks the text, where the first attempt used the button. The reply announces 100
    // << 20, or 104,857,600 bytes, and the pane has to give up although they do not arrive.
    detail().box_content.click();
    ASSERT_TRUE(eventually([&] { return words() == "The lesson arrived, but it cannot be read."; }));
    EXPECT_EQ(detail().box_buttonLabel.text(), "Tap here to try again");

    const auto install = std::make_shared<VMALessonInstall>();
    install->header.version = {.lessonId = 13, .versionNumber = 1};
    VMALessonInstallDAO::getInstance().addOrUpdateValue(install);
    install->setStatus(LessonInstallStatus::DOWNLOADING);
    install->setBytesTotal(100);
    install->setBytesLoaded(40);
    LessonInstallAggregate& installs = VMALessonInstallDAO::getInstance().getLessonInstallAggregate(13);
    // The true marks a problem that the install retries by itself, so the pane explains it without
    // inviting a tap. The bar stays at 40 of 100 bytes.
    installs.setProblem(InstallProblem{InstallFault::STALLED, true});
    EXPECT_EQ(words(), "The download stopped moving. Trying again...");
    EXPECT_FALSE(detail().box_buttonLabel.visible()) << "it tries again by itself";
    EXPECT_DOUBLE_EQ(detail().rect_downloadProgress.fraction(), 0.4);
    EXPECT_TRUE(detail().rect_downloadProgress.visible());

    // Without the second value there is no retry under way, and the invitation comes back.
    installs.setProblem(InstallProblem{InstallFault::CONNECTION});
    EXPECT_EQ(words(), "The connection was lost.");
    EXPECT_TRUE(detail().box_buttonLabel.visible());
    EXPECT_EQ(detail().box_buttonLabel.text(), "Tap here to try again");
    EXPECT_TRUE(detail().btn_download.visible());
    // A problem covers the status but does not replace it: once it is cleared, the download's own
    // progress shows again.
    installs.setProblem(std::nullopt);
    EXPECT_EQ(words(), "Downloading... 40.00%");
    EXPECT_FALSE(detail().box_buttonLabel.visible());

    // Holds for the rest of the test. Both attempts below fail to connect, first with a download
    // begun and then without one.
    server.refuseConnections();
    detail().box_content.click();
    ASSERT_TRUE(eventually([&] { return installs.problem().has_value(); }));
    EXPECT_EQ(words(), "Velmora cannot reach the lesson service. Check your internet connection.");
    EXPECT_TRUE(detail().rect_downloadProgress.visible()) << "what was downloaded is not lost";

    install->setStatus(LessonInstallStatus::NOT_INSTALLED);
    // Cleared before the click, or the wait below would be satisfied by the problem left from the
    // attempt before.
    installs.setProblem(std::nullopt);
    detail().box_content.click();
    ASSERT_TRUE(eventually([&] { return installs.problem().has_value(); }));
    EXPECT_EQ(words(), "Velmora cannot reach the lesson service. Check your internet connection.");
    // The byte counts were last set to 40 of 100, yet there is no bar: with the status at
    // NOT_INSTALLED there is no download to show.
    EXPECT_FALSE(detail().rect_downloadProgress.visible());
    EXPECT_EQ(detail().box_buttonLabel.text(), "Tap here to try again");
    EXPECT_TRUE(detail().box_buttonLabel.visible());
}

} // namespace
} // namespace velmora
