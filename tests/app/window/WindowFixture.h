/*
 * Runs a lesson service and the application on temporary folders; serve() comes before start(),
 * which hands the application the address that serve() kept.
 */
#pragma once

#include "app/data/TemporaryStorage.h"
#include "app/shell/TestApplication.h"
#include "lesson_service/LessonServer.h"
#include "platform/ui/WindowDriver.h"

namespace velmora {

/// The application in a real window, on the local lesson service.
struct WindowFixture : testing::Test {
    void serve(const QString& lessonsFolder) { base = service.emplace(lessonsFolder, accounts.path()).baseAddress(); }

    void start()
    {
        // The window was made on the application's view, so it goes first. Storage and accounts
        // stay, which lets a test restart as the same learner.
        window.reset();
        app.reset();
        TemporaryStorage::restart();
        window.emplace(app.emplace(base).view);
    }

    void waitForScreen(const QString& name) const
    {
        WindowDriver::waitUntil([&] { return app->screenName() == name; }, name);
    }

    /// On the sign-up screen.
    void signUp(const QString& name) const
    {
        window->click("First name");
        // Tab leads on after each text, the username being the fourth, so the password lands in
        // the fifth field.
        for (const QString& text : {name, QString("Learner"), name + "@example.test", name}) {
            window->type(text);
            window->press(Qt::Key_Tab);
        }
        window->type("a long secret");
        window->press(Qt::Key_Return);
        waitForScreen("LibraryView");
    }

    TemporaryStorage storage;
    QTemporaryDir accounts;
    std::optional<lesson_service::LessonServer> service;
    QString base;
    std::optional<TestApplication> app;
    std::optional<WindowDriver> window;
};

} // namespace velmora
