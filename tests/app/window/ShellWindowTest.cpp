/*
 * Drives the application in a window by clicking on texts that show, waiting for others and taking
 * named looks on the way. ShellWindow has a service and the application running before a test body
 * begins; a test that wants other lessons or a restart calls serve() or start() again. The
 * engine's recorded calls tell what the clicks and touches asked of the sound side.
 */
#include "app/data/events/DeviceEvents.h"
#include "app/data/models/UpdateModel.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/shell/account/LoginView.h"
#include "app/shell/intro/IntroView.h"
#include "app/shell/library/LibraryViews.h"
#include "app/window/WindowFixture.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

struct ShellWindow : WindowFixture {
    ShellWindow()
    {
        serve(testFile("app/data/lessons").c_str());
        start();
    }

    void clickThroughIntro()
    {
        // The slider moves with two animations, so a slide rests once neither plays. The fifth
        // click leaves the introduction.
        const ImageSlider& slider = app->screen<IntroView>().landscapeSlider;
        for (int slide = 1; slide <= 5; ++slide) {
            WindowDriver::waitUntil([&] { return !slider.fx_moveA.isPlaying() && !slider.fx_moveB.isPlaying(); },
                                    "a slide");
            window->look("intro-" + QString::number(slide));
            window->click("Next slide");
        }
    }

    void visitSettings()
    {
        window->click("Settings");
        window->waitFor("ada@example.test");
        window->look("settings-account");

        window->click("Volume");
        // Drops what was recorded so far, so that the expectation below sees calls made from the
        // Metronome click on.
        app->engine.takeCalls();
        window->click("Metronome");
        window->look("settings-volume");
        EXPECT_THAT(app->engine.takeCalls(), testing::Contains("setMetronomeVolume 0.5"));

        window->click("Account");
        window->click("Piano");
        window->look("settings-piano");
        window->click("Custom");
        window->look("settings-custom-size");
        window->click("C3", {0.5, 0.9});
        window->waitFor("Play the rightmost key");
        window->look("settings-custom-size-right");
        window->click("C6", {0.5, 0.9});
        // Both ends count: three octaves of 12 keys from C3 to C6, and one more, make 37.
        EXPECT_EQ(app->view.keyboard.keys().size(), 37);
        window->click("Back");
    }
};

// The background turns black a second after the start, which on a busy machine comes before the first frame. A
// surface that asked for another format by then stayed black.
TEST(ApplicationWindow, KeepsItsSurfaceOpaqueAsTheBackgroundTurnsBlack)
{
    Velmora view;
    const WindowDriver window(view);
    const QSurfaceFormat format = window.window().requestedFormat();
    EXPECT_FALSE(format.hasAlpha());

    view.setBackgroundColor(Qt::black);
    EXPECT_EQ(window.window().color(), QColor(Qt::black));
    EXPECT_EQ(window.window().requestedFormat(), format);
}

// The second half runs without a service but on the storage of the first, so the lesson it finds
// was kept there by the install.
TEST_F(ShellWindow, ALearnerSignsUpInstallsALessonAndFindsItOffline)
{
    clickThroughIntro();
    window->look("login");
    window->click("New here? Create an account");
    window->look("sign-up");
    signUp("ada");

    window->waitFor("Study");
    window->look("library");
    window->click("Study");
    window->look("library-detail");
    window->click("Download");
    window->waitFor("Installed, Ready to Play");
    window->look("library-installed");

    visitSettings();
    window->waitFor("Tap here to open this lesson");
    window->click("Log out");
    waitForScreen("LoginView");

    // The address in base stays, so the new application calls at a place where nobody answers.
    service.reset();
    start();
    // With no keyring here, the password was remembered for that run only.
    window->click("Password");
    window->type("a long secret");
    window->click("Sign in");
    window->waitFor("My Offline Library");
    window->waitFor("Study");
    window->look("library-offline");
    window->click("Rookie Songs");
    window->waitFor("The lessons could not be loaded. Please check your connection.");
    window->look("library-failed");
}

TEST_F(ShellWindow, AnInstallThatCannotGoOnSaysWhyOnTheLessonsPane)
{
    // A copy of the lessons, so that a file can go missing at the service.
    const QTemporaryDir lessons;
    for (const QString name : {"courses.json", "study/lesson.xml", "study/a score.xml", "posture/lesson.xml"}) {
        // For courses.json the path is ".", which is there already; for the others it is the
        // lesson's folder, which QFile::copy would not make.
        QDir(lessons.path()).mkpath(QFileInfo(name).path());
        // The brackets matter: '/' + name is a QString, whereas adding '/' to the result of
        // c_str() first would move that pointer by 47 characters.
        ASSERT_TRUE(QFile::copy(testFile("app/data/lessons").c_str() + ('/' + name), lessons.filePath(name)));
    }
    // Replaces the service that the constructor began. start() has to follow, as the running
    // application was given the old address.
    serve(lessons.path());
    start();
    app->navigate(NavigationScreen::REGISTER);
    signUp("bea");
    window->click("Study");
    // Taken away once the lesson is listed, so the lesson can be chosen but one of its files
    // cannot be sent.
    ASSERT_TRUE(QFile::remove(lessons.filePath("study/a score.xml")));
    window->click("Download");
    window->waitFor("The lesson service could not send a file. Trying again...");
    window->look("library-install-server-error");

    service.reset();
    window->click("Posture");
    window->click("Download");
    window->waitFor("Velmora cannot reach the lesson service. Check your internet connection.");
    window->waitFor("Tap here to try again");
    window->look("library-install-offline");
}

TEST_F(ShellWindow, FormsShowTheirErrorsAndNoticesTheirTexts)
{
    app->navigate(NavigationScreen::LOGIN);
    window->click("Sign in");
    window->waitFor("Incorrect username or password combination.");
    WindowDriver::waitUntil([&] { return !app->screen<LoginView>().fx_move.isPlaying(); }, "the form");
    // Set before the event, which carries no names itself: whoever handles it has to find the new
    // port here.
    app->engine.midiInputs = {"Digital Piano MIDI 1"};
    app->context.bus().dispatch(MidiDeviceEvent::MIDI_DEVICES_CHANGED);
    window->waitFor("Keyboard Connected!");
    window->look("login-refused");
    app->view.box_message.setVisible(false);

    app->navigate(NavigationScreen::REGISTER);
    window->click("Sign up");
    WindowDriver::waitUntil([&] { return !window->find("Busy"); }, "the refusal");
    window->look("sign-up-refused");

    // The first update has a date; the second has none, but is mandatory and brings 20 times 14
    // characters of text, 280 in all.
    app->get<UpdateModel>().updates = {
        {.version = "2.4",
         .released = QDate(2026, 3, 5).startOfDay(),
         .descriptionText = "New songs, and <b>more</b>."},
        {.version = "2.5", .mandatory = true, .descriptionText = QString("A long story. ").repeated(20)}};
    app->navigate(NavigationScreen::UPDATE_INFORMATION);
    // The tags are waited for as plain characters: the description shows as written, not as bold
    // type.
    window->waitFor("New songs, and <b>more</b>.");
    window->look("update");
}

TEST_F(ShellWindow, TheKeyboardTakesSeveralFingersAndLetsGoOfAKeyThatIsLeft)
{
    app->navigate(NavigationScreen::LOGIN);
    app->view.keyboard.setVisible(true);
    const QPoint c = window->pointOf("C4", {0.5, 0.9});
    const QPoint fSharp = window->pointOf("F#4");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence sends its event when it is destroyed at the end of the statement, so each
    // statement below is one touch event. A finger that stays down has to be named as stationary
    // in it.
    const auto fingers = [&] { return QTest::touchEvent(&window->window(), screen.get()); };

    app->engine.takeCalls();
    fingers().press(0, c);
    fingers().stationary(0).press(1, fSharp);
    fingers().move(0, window->pointOf("D4", {0.5, 0.9})).stationary(1);
    // Two presses, then the release of C4 as its finger moves to D4. No press of D4, note 62, may
    // come with it: the list below is exact.
    WindowDriver::waitUntil([&] { return app->engine.calls.size() == 3; }, "the slide");
    fingers().release(0, c).release(1, fSharp);
    EXPECT_THAT(app->engine.calls,
                ElementsAre("notePressed 60 90", "notePressed 66 90", "noteReleased 60", "noteReleased 66"));
}

TEST_F(ShellWindow, ALongListOfLongNamesComesBackToItsPlace)
{
    const QString title = "Variations on a Theme with a Name Far Too Long for Any Pane, No. %1";
    const QTemporaryDir lessons;
    QStringList ids;
    for (int id = 1; id <= 20; ++id) {
        ids << QString::number(id);
        QDir(lessons.path()).mkdir(ids.last());
        writeFileAtomically(lessons.filePath(ids.last() + "/lesson.xml"),
                            QString(R"(<lesson pid="%1" type="bootcamp" version="1"><title>%2</title>
                                       <tileTextA>%2</tileTextA><tileTextB>%2</tileTextB></lesson>)")
                                .arg(ids.last(), title.arg(id))
                                .toUtf8());
    }
    // The course takes number 0, which none of the lessons 1 to 20 has, so its name differs from
    // theirs.
    writeFileAtomically(
        lessons.filePath("courses.json"),
        QString(R"([{"id": 1, "name": "%1", "lessons": [%2]}])").arg(title.arg(0), ids.join(',')).toUtf8());
    serve(lessons.path());
    start();
    app->navigate(NavigationScreen::REGISTER);
    signUp("ada");

    window->waitFor(title.arg(1));
    // Looked up at each call instead of kept, since leaving the library and coming back may bring
    // another view.
    const auto list = [&] { return app->screen<LibraryView>().viewNav_main.activeViewAs<LibraryLessonListView>(); };
    list()->list_lessons.setVerticalScrollPosition(1050);
    window->click(title.arg(13));
    // Lesson 14 serves as the mark: the same point after the detour means that the list is
    // scrolled to where it was.
    const QPoint place = window->pointOf(title.arg(14));
    window->click("Settings");
    window->click("Back");
    EXPECT_EQ(window->pointOf(title.arg(14)), place);
    window->look("library-long-names");

    // A download without a transfer: the record is put in the store and its numbers are set by
    // hand. Lesson 13 is the one chosen above, and 1234 of 5000 bytes are 24.68 percent.
    const auto install = std::make_shared<VMALessonInstall>();
    install->header.version = {.lessonId = 13, .versionNumber = 1};
    VMALessonInstallDAO::getInstance().addOrUpdateValue(install);
    install->setStatus(LessonInstallStatus::DOWNLOADING);
    install->setBytesTotal(5000);
    install->setBytesLoaded(1234);
    window->waitFor("Downloading... 24.68%");
    window->look("library-downloading");
    install->setStatus(LessonInstallStatus::NOT_INSTALLED);

    window->click("Rookie Tour");
    window->waitFor("There are no lessons here yet.");
    window->look("library-tour");

    app->engine.midiInputs = {"Digital Piano MIDI 1", "Stage Piano with a Very Long Port Name MIDI 2"};
    app->context.bus().dispatch(MidiDeviceEvent::MIDI_DEVICES_CHANGED);
    window->click("Settings");
    window->click("Piano");
    window->waitFor("Digital Piano MIDI 1");
    window->look("settings-piano-inputs");
    window->click("Back");

    list()->list_lessons.setItems({});
    list()->lbl_loading.setVisible(true);
    window->look("library-loading");
}

} // namespace
} // namespace velmora
