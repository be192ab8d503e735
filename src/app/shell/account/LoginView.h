#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Parts.h"

namespace velmora {

class LoginView : public View {
    Q_OBJECT
    Q_PROPERTY(double activatedFormY MEMBER ACTIVATED_FORM_Y CONSTANT)
    VELMORA_PART(TextInput, inp_user);
    VELMORA_PART(TextInput, inp_password);
    VELMORA_PART(Button, btn_login);
    VELMORA_PART(Button, btn_register);
    VELMORA_PART(Label, lbl_version);
    /// The opacity of the logo.
    VELMORA_PART(Effect, fx_fadeIn, 1, 200ms);
    /// How far the form has come on its way up, from 0 to 1.
    VELMORA_PART(Effect, fx_move, 0, 300ms, 200ms);

public:
    static constexpr double ACTIVATED_FORM_Y = 150;
};

} // namespace velmora
