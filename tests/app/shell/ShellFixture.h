#pragma once

#include "app/data/TemporaryStorage.h"
#include "app/shell/TestApplication.h"
#include "app/shell/account/LoginView.h"
#include "platform/core/ManualClock.h"
#include "platform/net/ScriptedServer.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

namespace velmora {

/// The application on a manual clock and a scripted web service, which lets user 7 in.
struct ShellFixture : testing::Test {
    ShellFixture()
    {
        server.replies["/auth/start-session"].body = R"({
            "ApiSession": {"id": 1, "token": "t"},
            "User": {"id": 7, "username": "learner", "email": "learner@example.test"},
            "LessonCatalog": {"LessonCourse": [{"id": 1, "name": "b", "lessons": []}, {"id": 2, "name": "B", "lessons": []},
                                               {"id": 3, "name": "a", "lessons": []}]}})";
    }

    void start()
    {
        app.reset();
        TemporaryStorage::restart();
        app.emplace(server.url());
    }

    /// Ends on the library or on an error label.
    void signIn(const QString& login = "learner", const QString& password = "secret")
    {
        if (app->screenName() != "LoginView")
            app->navigate(NavigationScreen::LOGIN);
        LoginView& form = app->screen<LoginView>();
        form.inp_user.edit(login);
        form.inp_password.edit(password);
        form.inp_password.enter();
        // The password's slow hash is made in the background, which here is the clock's next turn.
        ASSERT_TRUE(eventually([&] {
            clock.advance(0ms);
            return app->screenName() != "LoginView" || !form.inp_user.errors().isEmpty();
        }));
    }

    const ScriptedServer::Request& requestTo(const QByteArray& path)
    {
        const auto last = [&] {
            return std::ranges::find(server.requests | std::views::reverse, path, &ScriptedServer::Request::path);
        };
        EXPECT_TRUE(eventually([&] { return last() != server.requests.rend(); })) << path.toStdString();
        return *last();
    }

    TemporaryStorage storage;
    ManualClock clock;
    ScriptedServer server;
    std::optional<TestApplication> app;
};

} // namespace velmora
