/*
 * Tests form posts, single transfers and the reachability monitor against a scripted server on the
 * local machine. That server shares the test's thread and answers only while events are processed,
 * so the tests wait through `awaited` or `eventually`. Where timeouts matter, a manual clock moves
 * time in exact steps.
 */
#include "platform/core/ManualClock.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/net/ScriptedServer.h"

#include <QNetworkReply>

namespace velmora {
namespace {

TEST(Http, FormsGoOnlyWhereNobodyCanListen)
{
    for (const char* address : {"https://example.test", "http://localhost:1", "http://127.0.0.2", "http://[::1]:8"})
        EXPECT_TRUE(isConfidentialAddress(QUrl(address))) << address;
    for (const char* address : {"http://example.test", "http://127.0.0.1.example.test", "http://localhost@example.test",
                                "file:///etc/passwd", "ftp://127.0.0.1", ""}) {
        // The failure is there as soon as the call returns, before any event could be processed.
        EXPECT_TRUE(HttpClient().sendForm(QUrl(address), {}).failure()) << address;
    }

    ScriptedServer server;
    ScriptedServer elsewhere;
    // Status 307 asks for the same method and body at the new address, so following it would hand
    // the password to the other server.
    server.fallback = {.status = 307, .header = "Location: " + elsewhere.url("/").toUtf8()};
    HttpClient client;
    EXPECT_THROW(awaited(client.sendForm(server.url("/"), Form().set("password", "secret"))), TransferError);
    EXPECT_TRUE(elsewhere.requests.empty());
}

TEST(Http, AStalledBodyTimesOut)
{
    ManualClock clock;
    ScriptedServer server;
    // Announces 8 bytes, sends 4 and keeps the connection open.
    server.fallback = {.body = "half", .missingBytes = 4, .stalls = true};
    HttpTransfer transfer{QNetworkRequest(server.url("/"))};
    QByteArray body;
    bool failed = false;
    Scope scope;
    scope.on(transfer, TransferEvent::PROGRESS, [&](const TransferEvent& event) { body += event.bytes; });
    scope.on(transfer, TransferEvent::FAILED, [&] { failed = true; });

    clock.advance(HttpTransfer::INACTIVITY_TIMEOUT - 1s);
    ASSERT_TRUE(eventually([&] { return body == "half"; }));
    // The bytes that arrived restart the timeout: nearly two whole timeouts have now passed in
    // all, yet the transfer fails only one second later, a full timeout after its last bytes.
    clock.advance(HttpTransfer::INACTIVITY_TIMEOUT - 1s);
    EXPECT_FALSE(failed);
    clock.advance(1s);
    EXPECT_TRUE(failed);
}

TEST(Http, AReplyThatTricklesInEndsAtItsDeadline)
{
    ManualClock clock;
    ScriptedServer server;
    server.fallback = {.body = "{", .missingBytes = 1'000, .stalls = true};
    HttpClient client;
    const double start = clock.now();
    const auto reply = client.sendForm(server.url("/"), {});

    // Each byte comes well within the stall timeout, so only the deadline can end the reply.
    QNetworkReply* transfer = nullptr;
    ASSERT_TRUE(eventually([&] {
        // The client hands out only a promise, so the network reply beneath it is looked up by its
        // address.
        for (QNetworkReply* found : QCoreApplication::instance()->findChildren<QNetworkReply*>())
            if (found->url() == server.url("/"))
                transfer = found;
        return transfer;
    }));
    bool arrived = false;
    QObject::connect(transfer, &QNetworkReply::readyRead, [&] { arrived = true; });
    while (reply.isPending()) {
        // Each byte must have arrived before the clock moves on, or the stall timeout could end
        // the reply first.
        ASSERT_TRUE(eventually([&] { return std::exchange(arrived, false); }));
        ASSERT_LT(clock.now() - start, HttpClient::REPLY_DEADLINE.count());
        clock.advance(HttpTransfer::INACTIVITY_TIMEOUT - 10s);
        server.sendMore(" ");
    }
    // The clock moves only in the loop's steps, so this exact match needs a deadline that is a
    // whole multiple of them.
    EXPECT_EQ(clock.now() - start, HttpClient::REPLY_DEADLINE.count());
    EXPECT_THAT(reply.failure()->message(), testing::HasSubstr("did not come in time"));
}

TEST(Http, ABodyShorterThanAnnouncedNeverPassesForAWholeOne)
{
    ScriptedServer server;
    server.fallback = {.body = "half", .missingBytes = 1};
    HttpClient client;
    // Repeated, because the end of the connection races with the reading of the last bytes.
    for (int round = 0; round < 50; ++round)
        ASSERT_THROW(awaited(client.sendForm(server.url("/"), {})), TransferError);
}

TEST(Http, TheMonitorFollowsTheServer)
{
    ManualClock clock;
    ScriptedServer server;
    ReachabilityMonitor monitor(server.url());
    bool checked = false;
    const Connection listener = monitor.listen(ReachabilityMonitor::CHECKED, [&] { checked = true; });
    const auto nextAnswer = [&] {
        // Cleared before the clock moves, so that only a new check ends the wait.
        checked = false;
        clock.advance(15s);
        EXPECT_TRUE(eventually([&] { return checked; }));
        return monitor.available();
    };

    monitor.start();
    // Any of these answers, even 503, shows that the server can be reached; only a refused
    // connection counts against it.
    for (const int status : {404, 405, 503, 200}) {
        server.fallback = {.body = "", .status = status};
        EXPECT_TRUE(nextAnswer()) << status;
    }
    server.refuseConnections();
    EXPECT_FALSE(nextAnswer());
}

} // namespace
} // namespace velmora
