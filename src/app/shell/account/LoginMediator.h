/*
 * Declares the mediator between the login form and the event bus; it holds both by reference and
 * owns neither.
 */
#pragma once

#include "app/shell/account/LoginView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LoginMediator : public Mediator {
public:
    LoginMediator(LoginView& view, EventBus& bus) : _view(view), _bus(bus) {}

private:
    void onRegister() override;

    void fillInRememberedLogin();
    void activateForm();
    void logIn();
    void showFailure(const std::optional<Failure>& failure);

    LoginView& _view;
    EventBus& _bus;
    // Set by the first activateForm and never reset, so the form moves up once in a mediator's
    // life.
    bool _activated = false;
};

} // namespace velmora
