/*
 * Declares the mediators for the settings screen, its menu and its account page. Each keeps
 * references to its view and to the bus or model it works with, and does its wiring in
 * `onRegister()`.
 */
#pragma once

#include "app/audio/settings/SettingsViews.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class VelmoraModel;

/// Shows the page of each settings location.
class SettingsMediator : public Mediator {
public:
    SettingsMediator(SettingsView& view, EventBus& bus) : _view(view), _bus(bus) {}

private:
    void onRegister() override;

    // Defined in the source file, so it can be instantiated only there.
    template <typename Page>
    void showPage();

    SettingsView& _view;
    EventBus& _bus;
};

// Turns menu choices and the back button into navigation events; it never touches the pages
// itself.
class SettingsNavigationMediator : public Mediator {
public:
    SettingsNavigationMediator(SettingsNavigationView& view, EventBus& bus) : _view(view), _bus(bus) {}

private:
    void onRegister() override;

    SettingsNavigationView& _view;
    EventBus& _bus;
};

// Copies the current user's email and username into the labels.
class SettingsAccountMediator : public Mediator {
public:
    SettingsAccountMediator(SettingsAccountView& view, VelmoraModel& model) : _view(view), _model(model) {}

private:
    void onRegister() override;

    SettingsAccountView& _view;
    VelmoraModel& _model;
};

} // namespace velmora
