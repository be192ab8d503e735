/*
 * Pairs view classes with the mediator classes that give them their behaviour. A view such as
 * UpdateInformationView just declares parts and properties, while its mediator fills them and
 * listens to the buttons. A view class left out of this table would therefore appear without that
 * content or response. Mediators take services and models through their constructors, so those
 * have to be bound before a mediator is made.
 */
#include "app/audio/settings/SettingsMediators.h"
#include "app/audio/settings/SettingsPianoMediator.h"
#include "app/audio/settings/SettingsVolumeMediator.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player_screens/LessonPlayerMediator.h"
#include "app/player_screens/document/DocumentMediator.h"
#include "app/player_screens/keyboard/KeyboardMediator.h"
#include "app/player_screens/notation/NotationMediator.h"
#include "app/player_screens/notation/NotationSystemMediator.h"
#include "app/player_screens/results/LessonPlayerResultsMediator.h"
#include "app/player_screens/selector/SegmentSelectorMediator.h"
#include "app/player_screens/tempo/CustomTempoPromptMediator.h"
#include "app/player_screens/toolbar/LessonPlayerToolbarMediator.h"
#include "app/player_screens/video/LessonVideoPlayerMediator.h"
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
    // main builds this view before start-up begins, so it exists already when its mediator is
    // mapped.
    map.mapView<Velmora, VelmoraMediator>();
    map.mapView<Keyboard, KeyboardMediator>();
    map.mapView<IntroView, IntroMediator>();
    map.mapView<LibraryView, LibraryMediator>();
    map.mapView<LibraryLessonListView, LibraryLessonListMediator>();
    map.mapView<LibraryNavigationView, LibraryNavigationMediator>();
    map.mapView<LibraryLessonDetailView, LibraryLessonDetailMediator>();
    map.mapView<LoginView, LoginMediator>();
    map.mapView<LessonPlayer, LessonPlayerMediator>();
    map.mapView<DocumentView, DocumentMediator>();
    map.mapView<LessonPlayerResultsView, LessonPlayerResultsMediator>();
    map.mapView<SegmentSelector, SegmentSelectorMediator>();
    map.mapView<LessonPlayerToolbar, LessonPlayerToolbarMediator>();
    map.mapView<LessonVideoPlayer, LessonVideoPlayerMediator>();
    map.mapView<NotationView, NotationMediator>();
    // NotationCursorOverlayMediator has no header of its own name in the list above. Like
    // SettingsAccountMediator, it arrives through a header named after something else, so an
    // include that looks unrelated may be needed here.
    map.mapView<NotationCursorOverlay, NotationCursorOverlayMediator>();
    map.mapView<NotationSystem, NotationSystemMediator>();
    map.mapView<CustomTempoPrompt, CustomTempoPromptMediator>();
    map.mapView<RegistrationView, RegistrationViewMediator>();
    map.mapView<SettingsView, SettingsMediator>();
    map.mapView<SettingsAccountView, SettingsAccountMediator>();
    map.mapView<SettingsPianoView, SettingsPianoMediator>();
    map.mapView<SettingsVolumeView, SettingsVolumeMediator>();
    map.mapView<SettingsNavigationView, SettingsNavigationMediator>();
    map.mapView<ConfigureKeyboardSizePrompt, ConfigureKeyboardSizePromptMediator>();
    // Its mediator needs UpdateModel, ApplicationUpdateService and LocalSettingService, which
    // Cmd_Startup_Injectors binds. The screen is reached through
    // NavigationScreen::UPDATE_INFORMATION.
    map.mapView<UpdateInformationView, UpdateInformationMediator>();

    VelmoraLogger::log("Cmd_Startup_Mediator completed");
    complete();
}

} // namespace velmora
