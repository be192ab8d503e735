/*
 * Starts the application as a user would find it and checks the wiring, the intro, the offer of
 * updates, the keyboard messages and the service address. Time passes only when a test advances
 * the manual clock. Calling start() again builds a new application on the same storage, which is
 * how the tests see what is remembered between runs.
 */
#include "app/data/models/UpdateModel.h"
#include "app/shell/ShellFixture.h"
#include "app/shell/intro/IntroView.h"
#include "app/shell/update/UpdateInformationView.h"

namespace velmora {
namespace {

using testing::HasSubstr;

struct Startup : ShellFixture {
    void startWithUpdates(int mandatory)
    {
        // Offers two versions, of which 2.5 carries the given flag, 0 or 1. The reply must be set
        // before start(), since the check goes out during start-up.
        server.replies["/applications/update-check"].body =
            R"({"ApplicationVersion": [{"id": 4, "version": "2.4"}, {"id": 5, "version": "2.5", "mandatory": )" +
            QByteArray::number(mandatory) + "}]}";
        start();
        ASSERT_TRUE(eventually([&] { return app->get<UpdateModel>().updates.has_value(); }));
    }
};

TEST_F(Startup, WiresEverythingAsksForUpdatesAndOpensTheIntro)
{
    start();
    EXPECT_THAT(storage.log(), HasSubstr("Velmora Initializing Version 2.3 #285"));
    EXPECT_TRUE(QFile::exists(storage.path("assets/audio/wav/hihat_short_1.wav")));
    // These totals are exact, so adding or removing a mapping in the context means changing them
    // here too.
    EXPECT_EQ(app->context.injector().mappingCount(), 37U);
    EXPECT_EQ(app->context.commandMap().mappingCount() - 1, 17U) << "beside the start-up itself";
    EXPECT_EQ(app->context.mediatorMap().mappingCount(), 26U);
    EXPECT_EQ(app->screenName(), "IntroView");

    const auto& check = requestTo("/applications/update-check");
    EXPECT_EQ(check.field("key"), "ANDROIDTAB");
    EXPECT_EQ(check.field("version"), "2.3");
    EXPECT_EQ(check.field("client[type]"), "android");
}

TEST_F(Startup, TheIntroTakesFiveUnhurriedTapsAndIsSeenOnce)
{
    start();
    IntroView& intro = app->screen<IntroView>();
    // Of these three taps just one counts, as the image index of 1 shows below: a tap that follows
    // another within 200 ms is ignored.
    intro.landscapeSlider.tap(true);
    intro.landscapeSlider.tap();
    clock.advance(200ms);
    intro.landscapeSlider.tap();
    // Turns the screen upright. The portrait slider takes over at the image that the landscape one
    // had reached.
    app->view.fitTo(800, 1280);
    EXPECT_TRUE(intro.portraitSlider.visible());
    EXPECT_EQ(intro.portraitSlider.imageIndex(), 1);

    for (int taps = 1; taps < 5; ++taps) {
        clock.advance(301ms);
        // Fetched anew for each tap, and screen() throws if the intro has already gone. Four taps
        // after the one counted above make five, and none fewer may end it.
        app->screen<IntroView>().portraitSlider.tap();
    }
    EXPECT_EQ(app->screen<LoginView>().lbl_version.text(), "Version 2.3 Build 285");
    // The intro must not be reachable by going back.
    app->context.bus().dispatch(NavigationEvent::NAVIGATE_BACK);
    EXPECT_EQ(app->screenName(), "LoginView");

    start();
    EXPECT_EQ(app->screenName(), "LoginView");
}

TEST_F(Startup, SkippedUpdatesStayAwayUnlessMandatory)
{
    startWithUpdates(0);
    EXPECT_EQ(app->screen<UpdateInformationView>().list_updates.items().size(), 2);
    app->screen<UpdateInformationView>().btn_skip.click();
    EXPECT_EQ(app->screenName(), "IntroView");

    startWithUpdates(0);
    EXPECT_EQ(app->screenName(), "IntroView");

    // The same two versions were skipped before, but the flag brings the page back, this time
    // without a way to skip.
    startWithUpdates(1);
    EXPECT_FALSE(app->screen<UpdateInformationView>().btn_skip.visible());
}

TEST_F(Startup, AnnouncesAKeyboardComingAndGoing)
{
    start();
    // Lets one look at the inputs find nothing, so that "Upright" counts as newly connected in the
    // next second.
    clock.advance(1s);
    app->engine.midiInputs = {"Upright"};
    clock.advance(1s);
    EXPECT_EQ(app->view.lbl_messageTitle.text(), "Keyboard Connected!");
    EXPECT_TRUE(app->view.lbl_messageDescription.text().startsWith("Upright was connected"));

    app->engine.midiInputs.clear();
    clock.advance(1s);
    EXPECT_EQ(app->view.lbl_messageTitle.text(), "Lost connection with keyboard!");
    EXPECT_TRUE(app->view.box_message.visible());
    clock.advance(10s);
    EXPECT_FALSE(app->view.box_message.visible());
}

TEST(Configuration, TakesOnlyAddressesThatKeepAPasswordPrivate)
{
    // A null second value marks an address that must be refused. Plain http passes for localhost
    // alone, a trailing slash is dropped, and a missing scheme or a query is an error.
    const std::pair<const char*, const char*> cases[] = {
        {"https://lessons.example/api/", "https://lessons.example/api"},
        {"http://localhost:80/", "http://localhost:80"},
        {"http://lessons.example", nullptr},
        {"lessons.example", nullptr},
        {"https://lessons.example?x=1", nullptr}};
    for (const auto& [given, taken] : cases) {
        QCommandLineParser commandLine;
        commandLine.addOptions(Configuration::options());
        ASSERT_TRUE(commandLine.parse({"velmora", "--service-url", given}));
        if (taken)
            EXPECT_EQ(Configuration::from(commandLine).serviceBase, taken);
        else
            EXPECT_THROW(Configuration::from(commandLine), std::invalid_argument) << given;
    }
}

} // namespace
} // namespace velmora
