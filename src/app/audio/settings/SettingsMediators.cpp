/*
 * Connects the settings menu, the page area and the account page to the event bus and the model.
 * Choosing a menu entry only dispatches a navigation request; the page is exchanged when a
 * `LOCATION_CHANGED` event names a settings location.
 */
#include "app/audio/settings/SettingsMediators.h"

#include "app/data/events/NavigationEvent.h"
#include "app/data/models/VelmoraModel.h"

namespace velmora {

template <typename Page>
void SettingsMediator::showPage()
{
    // Emptying the navigator first keeps one page in it, however often the location changes.
    _view.viewNav_main.popAll();
    _view.viewNav_main.pushView<Page>();
}

void SettingsMediator::onRegister()
{
    // Other locations match no branch and leave the current page in place.
    _scope.on(_bus, NavigationEvent::LOCATION_CHANGED, [this](const NavigationEvent& event) {
        if (event.location == NavigationScreen::SETTINGS_ACCOUNT)
            showPage<SettingsAccountView>();
        else if (event.location == NavigationScreen::SETTINGS_PIANO)
            showPage<SettingsPianoView>();
        else if (event.location == NavigationScreen::SETTINGS_VOLUME)
            showPage<SettingsVolumeView>();
    });
}

void SettingsNavigationMediator::onRegister()
{
    using namespace NavigationScreen;
    // In the order of the labels of `SettingsNavigationView::list_options`: index 1, "Piano",
    // leads to `SETTINGS_PIANO`. Reorder both together; `at()` throws for an index past the end.
    static constexpr std::array LOCATIONS{SETTINGS_ACCOUNT, SETTINGS_PIANO, SETTINGS_VOLUME, INTRO};
    _scope.on(_view.list_options, PartEvent::CHANGE, [this] {
        _bus.dispatch(NavigationEvent::NAVIGATE, {.location = LOCATIONS.at(_view.list_options.selectedIndex())});
    });
    _scope.on(_view.btn_back, PartEvent::CLICK, [this] { _bus.dispatch(NavigationEvent::NAVIGATE_BACK); });
}

void SettingsAccountMediator::onRegister()
{
    // Read once, on registration. With no current user the labels are left untouched.
    if (const auto& user = _model.currentUser) {
        _view.lbl_email.setText(user->email);
        _view.lbl_username.setText(user->username);
    }
}

} // namespace velmora
