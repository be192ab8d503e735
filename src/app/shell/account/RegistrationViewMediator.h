/*
 * Declares the mediator that links the sign-up form to the user service, and takes the site
 * address for the legal pages from the configuration.
 */
#pragma once

#include "app/shell/account/RegistrationView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class IUserService;
struct ConfigModel;

class RegistrationViewMediator : public Mediator {
public:
    RegistrationViewMediator(RegistrationView& view, EventBus& bus, IUserService& users, ConfigModel& config)
        : _view(view), _bus(bus), _users(users), _config(config)
    {}

private:
    void onRegister() override;

    /// By the name that the web service gives the field.
    std::map<QString, TextInput*> inputs() const;
    // Serves the button and the Enter key of every input alike.
    void signUp();
    void showFormErrors(const Failure& failure);

    RegistrationView& _view;
    EventBus& _bus;
    IUserService& _users;
    // Supplies the website address that the terms and privacy pages are built on.
    ConfigModel& _config;
};

} // namespace velmora
