#include "app/audio/settings/SettingsMediators.h"
#include "app/audio/settings/SettingsPianoMediator.h"
#include "app/audio/settings/SettingsVolumeMediator.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player_screens/keyboard/KeyboardMediator.h"
#include "app/shell/VelmoraMediator.h"
#include "app/shell/account/LoginMediator.h"
#include "app/shell/account/RegistrationViewMediator.h"
#include "app/shell/intro/IntroMediator.h"
#include "app/shell/library/LibraryLessonDetailMediator.h"
#include "app/shell/library/LibraryLessonListMediator.h"
#include "app/shell/library/LibraryMediator.h"
#include "app/shell/library/LibraryNavigationMediator.h"
#include "app/shell/startup/Cmd_Startup.h"
#include "app/shell/update/UpdateInformationMediator.h"
#include "platform/framework/MediatorMap.h"

namespace velmora {

void Cmd_Startup_Mediator::execute()
{
    MediatorMap& map = _mediators;
    map.mapView<Velmora, VelmoraMediator>();
    map.mapView<Keyboard, KeyboardMediator>();
    map.mapView<IntroView, IntroMediator>();
    map.mapView<LibraryView, LibraryMediator>();
    map.mapView<LibraryLessonListView, LibraryLessonListMediator>();
    map.mapView<LibraryNavigationView, LibraryNavigationMediator>();
    map.mapView<LibraryLessonDetailView, LibraryLessonDetailMediator>();
    map.mapView<LoginView, LoginMediator>();
    map.mapView<RegistrationView, RegistrationViewMediator>();
    map.mapView<SettingsView, SettingsMediator>();
    map.mapView<SettingsAccountView, SettingsAccountMediator>();
    map.mapView<SettingsPianoView, SettingsPianoMediator>();
    map.mapView<SettingsVolumeView, SettingsVolumeMediator>();
    map.mapView<SettingsNavigationView, SettingsNavigationMediator>();
    map.mapView<ConfigureKeyboardSizePrompt, ConfigureKeyboardSizePromptMediator>();
    map.mapView<UpdateInformationView, UpdateInformationMediator>();

    VelmoraLogger::log("Cmd_Startup_Mediator completed");
    complete();
}

} // namespace velmora
