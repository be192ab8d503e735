/*
 * Checks how a Context wires an application: objects made by its injector, commands started by
 * events, and mediators attached to views. Many of the types here write to a shared Journal as
 * they are made, run or destroyed, and tests compare its lines in order. Time comes from a
 * ManualClock, so delays end when a test advances it. The Framework fixture maps the journal for
 * injection and holds the context in an optional, which lets a test end it early.
 */
#include "platform/core/ManualClock.h"
#include "platform/framework/Context.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
    Deferred<int> reply;

    void write(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

struct Ping : Event {
    static constexpr EventType<Ping> PING{"ping"};
    std::string text;
};

// Same name as Ping's event but another class, which mapEvent tells apart.
struct OtherPing : Event {
    static constexpr EventType<OtherPing> PING{"ping"};
};

struct Framework : testing::Test {
    Framework() { context->injector().mapValue<Journal>(journal); }

    ManualClock clock;
    Journal journal;
    View root;
    // Declared last, so it is destroyed before the journal and the root view that it refers to.
    std::optional<Context<>> context{std::in_place, root};
};

struct IStore {
    virtual ~IStore() = default;
};

struct Store : IStore {
    explicit Store(Journal& journal) : journal(journal) { journal.write("store made"); }
    ~Store() override { journal.write("store gone"); }
    Journal& journal;
};

struct Shop {
    Shop(IStore& store, Journal& journal) : store(store), journal(journal) {}
    ~Shop() { journal.write("shop gone"); }
    IStore& store;
    Journal& journal;
};

TEST_F(Framework, SingletonsAreMadeOnDemandAndOutliveTheirClients)
{
    Injector& injector = context->injector();
    injector.mapSingleton<Shop>();
    // Shop is mapped but the IStore it needs is not; the failed request does not spoil the later
    // one.
    EXPECT_THROW(injector.get<Shop>(), std::logic_error);
    injector.mapSingleton<IStore, Store>();
    EXPECT_THAT(journal.take(), IsEmpty());

    EXPECT_EQ(&injector.get<Shop>().store, &injector.get<IStore>());
    context.reset();
    // Shop holds a reference to the store, so the store has to outlast it.
    EXPECT_THAT(journal.take(), ElementsAre("store made", "shop gone", "store gone"));
}

// Hen and Egg each need the other to be constructed, so neither can come first.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST_F(Framework, ACircularDependencyIsAnError)
{
    context->injector().mapSingleton<Hen>();
    context->injector().mapSingleton<Egg>();
    EXPECT_THROW(context->injector().get<Hen>(), std::logic_error);
}

struct Echo : AsyncCommand {
    Echo(const Ping& event, Journal& journal) : event(event), journal(journal) {}
    ~Echo() override { journal.write("ended"); }

    void execute() override
    {
        after(10ms, [this] {
            then(journal.reply.promise(), [this](int value) { journal.write(event.text + std::to_string(value)); });
        });
    }

    // A reference, so the event has to live as long as the command, across the delay and the
    // reply.
    const Ping& event;
    Journal& journal;
};

TEST_F(Framework, ACommandLivesWithItsEventUntilItsDelaysAndRepliesEnd)
{
    context->commandMap().mapEvent<Echo>(Ping::PING);
    context->bus().dispatch(OtherPing::PING);
    context->bus().dispatch(Ping::PING, {.text = "echo "});
    // The delay is over, but the reply is still open and keeps the command alive.
    clock.advance(1s);
    EXPECT_THAT(journal.take(), IsEmpty());
    journal.reply.resolve(7);
    EXPECT_THAT(journal.take(), ElementsAre("echo 7", "ended"));

    context->commandMap().mapEventOfAnyClass<Echo>(Ping::PING);
    context->bus().dispatch(OtherPing::PING);
    // The command goes with the context, before its 10 ms are over, and nothing is left to fire
    // when the clock moves on.
    context.reset();
    clock.advance(1s);
    EXPECT_THAT(journal.take(), ElementsAre("ended"));
}

struct MapStore : AsyncCommand {
    explicit MapStore(Injector& injector) : injector(injector) {}

    void execute() override
    {
        after(10ms, [this] {
            injector.mapSingleton<IStore, Store>();
            complete();
        });
    }

    Injector& injector;
};

struct UseStore : AsyncCommand {
    // Needs an IStore when it is made, which MapStore supplies 10 ms in; making both steps at the
    // start would fail.
    explicit UseStore(IStore&) {}
    void execute() override { complete(); }
};

struct OpenShop : SequenceCommand {
    explicit OpenShop(Journal& journal) : journal(journal) { addSteps<MapStore, UseStore>(); }
    void onComplete() override { journal.write("open"); }
    Journal& journal;
};

TEST_F(Framework, ASequenceMakesEachStepAfterTheOneBeforeHasCompleted)
{
    context->commandMap().mapEvent<OpenShop>(Ping::PING);
    context->bus().dispatch(Ping::PING);
    EXPECT_THAT(journal.take(), IsEmpty());
    clock.advance(10ms);
    EXPECT_THAT(journal.take(), ElementsAre("store made", "open"));
}

struct Pane : View {
    using View::View;
};

struct Screen : View {
    Pane pane{this};
};

template <typename V>
struct Closer : Mediator {
    Closer(V& view, EventBus& bus, Journal& journal) : view(view), bus(bus), journal(journal) {}

    void onRegister() override
    {
        journal.write(name + " in");
        _scope.on(bus, Ping::PING, [this] {
            // This may take the mediator's own view off display, yet name is read after the call
            // and has to be there still.
            view.removeFromParent();
            journal.write(name + " heard");
        });
    }

    void onRemove() override { journal.write(name + " out"); }

    const std::string name = std::is_same_v<V, Pane> ? "pane" : "screen";
    V& view;
    EventBus& bus;
    Journal& journal;
};

TEST_F(Framework, MediatorsComeChildrenFirstAndMayCloseTheirOwnView)
{
    context->mediatorMap().mapView<Pane, Closer<Pane>>();
    context->mediatorMap().mapView<Screen, Closer<Screen>>();
    root.add(std::make_unique<Screen>());
    EXPECT_THAT(journal.take(), ElementsAre("pane in", "screen in"));

    context->bus().dispatch(Ping::PING);
    context->bus().dispatch(Ping::PING);
    clock.advance(1ms);
    // No "pane out" comes straight after "pane heard": the pane is a member of its screen and goes
    // when the screen does. The second event finds no listener left.
    EXPECT_THAT(journal.take(), ElementsAre("pane heard", "screen out", "pane out", "screen heard"));
    EXPECT_TRUE(root.addedViews().isEmpty());
}

struct Needy : Mediator {
    explicit Needy(IStore&) {}
    void onRegister() override {}
};

TEST_F(Framework, AViewOnDisplayGetsItsMediatorWhenMappedAndAFailureIsReported)
{
    root.add(std::make_unique<Screen>());
    context->mediatorMap().mapView<Screen, Closer<Screen>>();
    EXPECT_THAT(journal.take(), ElementsAre("screen in"));

    const ExpectedErrors errors;
    context->mediatorMap().mapView<Pane, Needy>();
    // mapView does not throw; the missing IStore is reported as an error, so errors has to exist
    // before the mapping.
    EXPECT_THAT(errors.messages(), ElementsAre(HasSubstr("Nothing is mapped")));
}

} // namespace
} // namespace velmora
