/*
 * Sends the sign-up form to the user service and acts on the answer. Success leads to the login
 * screen and signs the new learner in with the same name and password; validation errors are
 * written under the inputs they concern. The map from inputs ties the service's field names to the
 * view's inputs, and it serves for wiring the Enter key, for clearing errors and for placing them.
 */
#include "app/shell/account/RegistrationViewMediator.h"

#include "app/data/events/AccountEvents.h"
#include "app/data/events/NavigationEvent.h"
#include "app/data/models/ConfigModel.h"
#include "app/data/service/APIError.h"
#include "app/data/service/IUserService.h"

namespace velmora {

void RegistrationViewMediator::onRegister()
{
    _scope.on(_view.btn_register, PartEvent::CLICK, [this] { signUp(); });
    for (const auto& [field, input] : inputs())
        _scope.on(*input, PartEvent::ENTER, [this] { signUp(); });
    _scope.on(_view.btn_alreadyAMember, PartEvent::CLICK,
              [this] { _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LOGIN}); });

    // Asks the site for the pages without their header; the same query is added to both addresses.
    const QString withoutHeader = "?app=1&hideHeader=1";
    _view.terms.setAddress(_config.website + "/about/terms-and-conditions" + withoutHeader);
    _view.privacy.setAddress(_config.website + "/about/privacy-policy" + withoutHeader);
}

std::map<QString, TextInput*> RegistrationViewMediator::inputs() const
{
    return {{"firstName", &_view.inp_firstName},
            {"lastName", &_view.inp_lastName},
            {"email", &_view.inp_email},
            {"username", &_view.inp_username},
            {"password", &_view.inp_password}};
}

void RegistrationViewMediator::signUp()
{
    const User user{.username = _view.inp_username.text(),
                    .password = _view.inp_password.text(),
                    .firstname = _view.inp_firstName.text(),
                    .lastname = _view.inp_lastName.text(),
                    .email = _view.inp_email.text()};
    // showFormErrors adds to what an input already shows, so the messages of the last attempt must
    // go before a new one starts.
    for (const auto& [field, input] : inputs())
        input->setErrors({});
    _view.box_loading.setVisible(true);

    // The user is captured by value, so the sign-in below uses what was registered even if the
    // inputs have been edited since. Both outcomes hide the loading box.
    _scope.then(
        _users.registerUser(user),
        [this, user] {
            _view.box_loading.setVisible(false);
            // The login screen is asked for before the sign-in starts, because its mediator is the
            // one that shows a LOGIN_FAILED.
            _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LOGIN});
            _bus.dispatch(LoginEvent::LOGIN, {.username = user.username, .password = user.password, .saveInfo = true});
        },
        [this](const Failure& failure) {
            _view.box_loading.setVisible(false);
            showFormErrors(failure);
        });
}

void RegistrationViewMediator::showFormErrors(const Failure& failure)
{
    const auto error = failure.as<FormValidationError>();
    if (!error)
        return;
    const auto byField = inputs();
    for (const FormValidationErrorDetail& detail : error->details) {
        // What concerns no input of ours stands at the foot of the form.
        TextInput& input = byField.contains(detail.field) ? *byField.at(detail.field) : _view.inp_password;
        // Appends instead of replacing: two details for "email" leave two messages under that
        // input, and one for an unknown field joins those of the password.
        input.setErrors(input.errors() + QStringList{detail.errorMessage});
    }
}

} // namespace velmora
