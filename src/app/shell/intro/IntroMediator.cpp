/*
 * Drives the introduction: shows the slider that fits the window, keeps the hidden one on the same
 * slide, and leaves after the last slide. The sliders' events bubble up to the view, so one
 * subscription there covers both.
 */
#include "app/shell/intro/IntroMediator.h"

#include "app/data/events/NavigationEvent.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/shell/navigation/OrientationManager.h"

namespace velmora {

void IntroMediator::onRegister()
{
    _scope.on(_bus, OrientationEvent::ASPECT_RATIO_CHANGED, [this] { followAspect(); });
    _scope.on(_view, ImageSliderEvent::CHANGE, [this](const ImageSliderEvent& event) { keepInStep(*event.slider); });
    _scope.on(_view, ImageSliderEvent::SLIDE_COMPLETE, [this] { leave(); });
    // The view starts in portrait, so the real aspect has to be applied once before any change is
    // announced.
    followAspect();
}

void IntroMediator::followAspect()
{
    _view.setPortrait(_orientation.aspectRatio() != AspectRatio::LANDSCAPE);
}

void IntroMediator::keepInStep(const ImageSlider& moved)
{
    ImageSlider& other = &moved == &_view.portraitSlider ? _view.landscapeSlider : _view.portraitSlider;
    other.setImageIndex(moved.imageIndex());
    // The jump bubbles no CHANGE, so the two sliders do not set each other off in turn.
    other.updateCurrentImage();
}

void IntroMediator::leave()
{
    // A signed-in user goes to the account settings, and the setting stays as it is. Otherwise it
    // is turned off before the login screen is asked for.
    if (_model.currentUser) {
        _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::SETTINGS_ACCOUNT});
    } else {
        _settings.setValue(VelmoraSetting::OPEN_INTRO_BEFORE_LOGIN, false);
        _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LOGIN});
    }
}

} // namespace velmora
