/*
 * Declares the sign-up form and the prompt that lays a legal page over it. The view opens and
 * closes its prompts itself, while their addresses and the sign-up are left to the mediator.
 */
#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// A page of the web site over the sign-up form. Its web view exists only while it is open.
class LegalPrompt : public View {
    Q_OBJECT
    VELMORA_PROPERTY(QUrl, address, setAddress);
    VELMORA_PART(Button, btn_close);

public:
    // Starts closed, so a prompt stays out of sight until open is called.
    explicit LegalPrompt(View* owner);

    void open() { setVisible(true); }
    void close() { setVisible(false); }

private:
    Scope _scope;
};

using TermsPrompt = LegalPrompt;
using PrivacyPolicyPrompt = LegalPrompt;

class RegistrationView : public View {
    Q_OBJECT
    VELMORA_PART(TextInput, inp_firstName);
    VELMORA_PART(TextInput, inp_lastName);
    VELMORA_PART(TextInput, inp_email);
    VELMORA_PART(TextInput, inp_username);
    VELMORA_PART(TextInput, inp_password);
    VELMORA_PART(Button, btn_register);
    VELMORA_PART(Button, btn_alreadyAMember);
    VELMORA_PART(Button, btn_terms);
    VELMORA_PART(Button, btn_privacy);
    // Visible only while a registration is waiting for its answer; the constructor hides it, and
    // the mediator switches it.
    VELMORA_PART(Part, box_loading);
    VELMORA_PART(TermsPrompt, terms);
    VELMORA_PART(PrivacyPolicyPrompt, privacy);

public:
    RegistrationView();

private:
    // Holds the clicks on btn_terms and btn_privacy; each prompt keeps its own close button in a
    // scope of its own.
    Scope _scope;
};

} // namespace velmora
