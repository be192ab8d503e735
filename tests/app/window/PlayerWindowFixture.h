/*
 * Brings a window to the point where a lesson can be played: the demo files are served, a learner
 * signs up, and the first lesson is downloaded through the interface. Tests then call
 * openPlayer(), goTo() a step and settle() before they look at anything.
 */
#pragma once

#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player_screens/LessonPlayer.h"
#include "app/window/WindowFixture.h"

namespace velmora {

/// A new learner who has installed the first demo lesson.
struct PlayerWindowFixture : WindowFixture {
    /// Its steps, counted from 1.
    enum Step { READ = 1, WATCH, FOLLOW_MELODY, PRACTISE_MELODY, FOLLOW_SONG = 9, PRACTISE_SONG, PERFORM_SONG };

    PlayerWindowFixture()
    {
        serve(VELMORA_DEMO_DIR);
        start();
        app->navigate(NavigationScreen::REGISTER);
        signUp("ada");
        window->click("Ode to Joy");
        window->click("Download");
        window->waitFor("Installed, Ready to Play");
    }

    ~PlayerWindowFixture() override
    {
        // The storage member still exists while this body runs, so the log can be printed.
        if (HasFailure())
            std::cerr << storage.log();
    }

    void openPlayer()
    {
        window->click("Tap here to open this lesson");
        waitForScreen("LessonPlayer");
    }

    void goTo(Step step)
    {
        // Goes over the bus, not through a click. Steps count from 1 and the list from 0, so
        // FOLLOW_SONG (9) is element 8.
        app->context.bus().dispatch(UserSegmentEvent::CHANGE_SEGMENT,
                                    {.userSegment = model().userSegments()[step - 1]});
    }

    /// Until everything that the step shows has arrived and come to rest.
    void settle()
    {
        LessonPlayer& player = screen();
        // Read once, before the wait, so the step must already have changed when settle() is
        // called.
        const bool isDescribed = isJudged(model().currentMode());
        WindowDriver::waitUntil(
            [&] {
                // A part that the step does not show is not waited for: without a video box, for
                // example, picture and duration do not matter.
                return !player.box_loading.visible() &&
                       (!player.box_notation.visible() || engravo().hasRenderedScore()) &&
                       (!player.box_video.visible() || (video().picture().isValid() && video().duration() > 0)) &&
                       (!isDescribed || (player.fx_fade.value() == 1 && player.fx_resize.value() == 1));
            },
            "the step");
    }

    LessonPlayer& screen() { return app->screen<LessonPlayer>(); }
    NotationSystem& systems() { return screen().box_notation.systemsManager; }
    MediaPlayer& video() { return screen().box_video.mediaPlayer(); }
    LessonPlayerModel& model() { return app->get<LessonPlayerModel>(); }
    EngravoAdapter& engravo() { return app->get<EngravoAdapter>(); }
};

} // namespace velmora
