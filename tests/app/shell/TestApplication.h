/*
 * Builds the application's context around fakes and starts it in the constructor, so a test can
 * use it at once. Tests steer it through navigate() or the event bus, and reach services with
 * get() and the current view with screen().
 */
#pragma once

#include "app/audio/FakeFileDialogs.h"
#include "app/audio/FakeSoundEngine.h"
#include "app/data/events/NavigationEvent.h"
#include "app/shell/VelmoraContext.h"

namespace velmora {

/// The whole application, started on the web service at `base`, without a window and with a fake sound engine.
class TestApplication {
public:
    explicit TestApplication(const QString& base) : context(view, configurationFor(base), engine.bridge, dialogs)
    {
        context.startup();
    }

    template <typename T>
    T& get()
    {
        return context.injector().get<T>();
    }

    QString screenName() const { return view.mainNavigator.activeView()->className(); }

    template <typename Screen>
    Screen& screen() const
    {
        // A wrong screen ends the test with its name instead of giving a null pointer.
        if (Screen* const active = view.mainNavigator.activeViewAs<Screen>())
            return *active;
        throw std::logic_error("The screen is " + screenName().toStdString());
    }

    void navigate(const QString& location)
    {
        context.bus().dispatch(NavigationEvent::NAVIGATE, {.location = location});
    }

    FakeSoundEngine engine;
    FakeFileDialogs dialogs;
    Velmora view;
    // Declared last because it is built from the members above; it is also destroyed before them.
    VelmoraContext context;

private:
    static Configuration configurationFor(const QString& base)
    {
        Configuration configuration = Configuration::defaults();
        configuration.serviceBase = configuration.siteBase = base;
        return configuration;
    }
};

} // namespace velmora
