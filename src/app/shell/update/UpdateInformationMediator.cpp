/*
 * Fills the screen that offers newer versions and reacts to its buttons. onRegister() reads the
 * list from UpdateModel, wires the buttons and hides the skip button if an update is mandatory.
 * Skipping records the listed versions as ignored and goes on to the first screen.
 */
#include "app/shell/update/UpdateInformationMediator.h"

#include "app/data/models/UpdateModel.h"
#include "app/data/stores/ApplicationUpdateService.h"
#include "app/data/util/ApplicationUtil.h"
#include "app/shell/DateText.h"
#include "app/shell/navigation/FirstScreen.h"
#include "app/shell/startup/Configuration.h"

#include <QDesktopServices>

namespace velmora {

void UpdateInformationMediator::onRegister()
{
    QVariantList rows;
    for (const ApplicationVersion& version : versions())
        rows.append(QVariantMap{{"version", "Version " + version.version},
                                {"released", dateText(version.released)},
                                {"description", version.descriptionText}});
    _view.list_updates.setItems(rows);

    for (Button* const button : {&_view.btn_update, &_view.btn_updateB})
        _scope.on(*button, PartEvent::CLICK, [this] { openStore(); });
    _scope.on(_view.btn_skip, PartEvent::CLICK, [this] { skip(); });

    // One mandatory version among several is enough to hide the skip button. The flag must be set
    // first, as the next line reads it back from the view.
    _view.setMandatory(std::ranges::any_of(versions(), &ApplicationVersion::mandatory));
    _view.btn_skip.setVisible(!_view.mandatory());
}

std::vector<ApplicationVersion> UpdateInformationMediator::versions() const
{
    // Returns a copy, or an empty list when no updates are stored; then nothing is mandatory and
    // skipping stays possible.
    return _model.updates.value_or(std::vector<ApplicationVersion>());
}

void UpdateInformationMediator::openStore() const
{
    if (ApplicationUtil::operatingSystemType() == OperatingSystemType::ANDROID)
        QDesktopServices::openUrl(_configuration.forumPage);
    QDesktopServices::openUrl(_configuration.storePage);
}

void UpdateInformationMediator::skip()
{
    // Records each listed version, not just the newest.
    for (const ApplicationVersion& version : versions())
        _skipped.ignoreUpdate(version);
    openFirstScreen(_bus, _settings);
}

} // namespace velmora
