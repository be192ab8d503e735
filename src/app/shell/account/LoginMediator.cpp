/*
 * Turns clicks and the Enter key on the login form into LOGIN events, and shows the answer when
 * LOGIN_FAILED comes back over the bus. The sign-in itself happens elsewhere; the two sides meet
 * only through the bus. On registration the form is also filled with the login remembered on this
 * device, if there is one.
 */
#include "app/shell/account/LoginMediator.h"

#include "app/data/events/AccountEvents.h"
#include "app/data/events/NavigationEvent.h"
#include "app/data/service/APIError.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/shell/startup/VersionInfo.h"

namespace velmora {

void LoginMediator::onRegister()
{
    _scope.on(_bus, LoginEvent::LOGIN_FAILED, [this](const LoginEvent& event) { showFailure(event.error); });
    // The login button has two click handlers: this one moves the form up, and the one below signs
    // in.
    for (Part* const part : std::array<Part*, 3>{&_view.inp_user, &_view.inp_password, &_view.btn_login})
        _scope.on(*part, PartEvent::CLICK, [this] { activateForm(); });
    for (TextInput* const input : {&_view.inp_user, &_view.inp_password})
        _scope.on(*input, PartEvent::ENTER, [this] { logIn(); });
    _scope.on(_view.btn_login, PartEvent::CLICK, [this] { logIn(); });
    _scope.on(_view.btn_register, PartEvent::CLICK,
              [this] { _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::REGISTER}); });

    _view.lbl_version.setText("Version " + VersionInfo::version + " Build " + VersionInfo::buildNumber);
    fillInRememberedLogin();
}

void LoginMediator::fillInRememberedLogin()
{
    // The first profile with a saved login wins. If none has one, both inputs stay as they are.
    for (const auto& profile : LocalUserProfileDAO::getInstance().values()) {
        if (!profile->savedLogin.isEmpty()) {
            _view.inp_user.setText(profile->savedLogin);
            _view.inp_password.setText(profile->savedPassword);
            return;
        }
    }
}

void LoginMediator::activateForm()
{
    // The exchange returns the old value: false on the first call, which plays the effects, and
    // true on later ones, which stop here.
    if (std::exchange(_activated, true))
        return;
    _view.fx_fadeIn.playTo(0);
    _view.fx_move.playTo(1);
}

void LoginMediator::logIn()
{
    // Removes the message of the last attempt, so that it does not stand there while the new one
    // runs.
    _view.inp_user.setErrors({});
    _bus.dispatch(LoginEvent::LOGIN,
                  {.username = _view.inp_user.text(), .password = _view.inp_password.text(), .saveInfo = true});
}

void LoginMediator::showFailure(const std::optional<Failure>& failure)
{
    const auto error = failure ? failure->as<APIError>() : std::nullopt;
    // Only CONNECTION_ERROR gets the connection message.
    const bool unreachable = error && error->errorID == APIError::CONNECTION_ERROR;
    _view.inp_user.setErrors({unreachable ? "Unable to connect, please check your internet and try again."
                                          : "Incorrect username or password combination."});
}

} // namespace velmora
