/*
 * Wires up the parts of the sign-up form that need no service: the loading box starts hidden, and
 * the two legal pages open and close by their buttons.
 */
#include "app/shell/account/RegistrationView.h"

namespace velmora {

LegalPrompt::LegalPrompt(View* owner) : View(owner)
{
    close();
    _scope.on(btn_close, PartEvent::CLICK, [this] { close(); });
}

RegistrationView::RegistrationView()
{
    box_loading.setVisible(false);
    _scope.on(btn_terms, PartEvent::CLICK, [this] { terms.open(); });
    _scope.on(btn_privacy, PartEvent::CLICK, [this] { privacy.open(); });
}

} // namespace velmora
