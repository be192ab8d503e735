#pragma once

#include "app/player_screens/keyboard/Keyboard.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"
#include "platform/ui/RootView.h"

namespace velmora {

class IVelmoraJUCE;
class LessonPlayerModel;
class LocalSettingService;

/// Makes touches sound and count like the keys of a MIDI keyboard, and lights every key that is played by anyone.
class KeyboardMediator : public Mediator {
public:
    KeyboardMediator(Keyboard& view, RootView& window, EventBus& bus, LocalSettingService& settings,
                     IVelmoraJUCE& engine, LessonPlayerModel& player)
        : _view(view), _window(window), _bus(bus), _settings(settings), _engine(engine), _player(player)
    {}

private:
    void onRegister() override;

    void press(int midiPitch);
    void release(int midiPitch);
    void setRange(int lowest, int highest);
    void showFingerings();

    Keyboard& _view;
    RootView& _window;
    EventBus& _bus;
    LocalSettingService& _settings;
    IVelmoraJUCE& _engine;
    LessonPlayerModel& _player;
};

} // namespace velmora
