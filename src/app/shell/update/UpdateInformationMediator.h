/*
 * Connects the update screen to the update list and the record of ignored versions. The
 * constructor just stores references; the work starts in onRegister(), and the button handlers set
 * up there call openStore() and skip().
 */
#pragma once

#include "app/shell/update/UpdateInformationView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class ApplicationUpdateService;
class LocalSettingService;
// A declaration is enough for the return type of versions(); the code that calls it needs the full
// type.
struct ApplicationVersion;
struct Configuration;
struct UpdateModel;

class UpdateInformationMediator : public Mediator {
public:
    UpdateInformationMediator(UpdateInformationView& view, EventBus& bus, ApplicationUpdateService& skipped,
                              UpdateModel& model, LocalSettingService& settings, const Configuration& configuration)
        : _view(view), _bus(bus), _skipped(skipped), _model(model), _settings(settings), _configuration(configuration)
    {}

private:
    void onRegister() override;

    std::vector<ApplicationVersion> versions() const;
    void openStore() const;
    void skip();

    // None of these references is owned, so the objects must outlive the mediator and its button
    // handlers.
    UpdateInformationView& _view;
    EventBus& _bus;
    ApplicationUpdateService& _skipped;
    UpdateModel& _model;
    LocalSettingService& _settings;
    const Configuration& _configuration;
};

} // namespace velmora
