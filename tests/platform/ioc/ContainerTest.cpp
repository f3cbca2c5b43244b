/*
 * Drives an ioc Container from outside and checks it through what small beans, commands and views
 * write down. The usual path is to record the wiring, call start(), dispatch events on the
 * container's bus or on a tree of Nodes, and compare the log. start() is the turning point: beans
 * are injected there, and faulty wiring throws there rather than while it is recorded. Handlers,
 * views and bound values are tied to an owner, so several tests remove or destroy that owner, even
 * in the middle of a dispatch, and check that nothing more arrives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace vindel::platform;
using events::Event;
using events::EventDispatcher;
using ioc::Container;

namespace {

// A display-like node: bubbles to its parent, which the test sets.
class Node : public EventDispatcher {
public:
    EventDispatcher* bubbleParent() const override { return parent; }
    // Not owned. While it is null, bubbleParent() offers a bubbling event no further node.
    EventDispatcher* parent = nullptr;
};

// An event with a payload property of its own beside "data".
class NoticeEvent : public Event {
public:
    NoticeEvent(std::string type, std::any data, std::any extra) : Event(std::move(type), true, std::move(data)), extra(std::move(extra)) {}
    // Answers "extra" here and leaves every other name to Event, which is how "data" and "type"
    // still resolve on a NoticeEvent. The optional returned for "extra" is engaged even when the
    // std::any inside it is empty.
    std::optional<std::any> property(std::string_view name) const override {
        if (name == "extra") return extra;
        return Event::property(name);
    }
    std::string_view className() const override { return "NoticeEvent"; }
    std::any extra;
};

// The view test passes these same names to attachRoot(), so what addUnder() and removeFrom() send
// is what the container listens for.
constexpr const char* kAdded = "added";
constexpr const char* kRemoved = "removed";

// Sends what the display layer sends when a node is put under / taken from a parent.
void addUnder(Node& child, Node& parent) {
    // The parent must be set before the dispatch: the event bubbles through bubbleParent(), so
    // with a null parent it would never reach the root.
    child.parent = &parent;
    child.dispatchEventWith(kAdded, true);
}
// Reverse order of addUnder(): the event goes out while the parent is still set, so the ancestors
// hear of the removal, and only then is the link cut.
void removeFrom(Node& child) {
    child.dispatchEventWith(kRemoved, true);
    child.parent = nullptr;
}

// Collects lines in call order from several objects, so one vector comparison checks both what ran
// and in which sequence.
struct Log {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// notifications starts as null, which the bound value test relies on for its first set.
struct Model {
    std::shared_ptr<std::string> notifications;
};

// ---- Beans ----------------------------------------------------------------------------------------

class Recorder : public ioc::Injectable {
public:
    // Keeps a reference to the log. The log must outlive the container, because preDestroy() still
    // writes to it when the container goes away.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void inject(Container& c) override {
        log_.add("inject " + name_);
        model = c.get<Model>();
    }
    // The suffix appears only if inject() has already filled model, so the log line itself proves
    // that injection came before post-construction.
    void postConstruct() override { log_.add("post " + name_ + (model ? " sees model" : "")); }
    void preDestroy() override { log_.add("destroy " + name_); }
    std::shared_ptr<Model> model;

private:
    std::string name_;
    Log& log_;
};
// FirstBean and TwiceBean add nothing to Recorder but a type of their own. Beans are looked up by
// exact type, and two beans of one type would be a wiring error at start().
struct FirstBean : Recorder {
    using Recorder::Recorder;
};
struct TwiceBean : Recorder {
    using Recorder::Recorder;
};

// Registers a bean and the Model it depends on, in the "wrong" order on purpose. This works
// because inject() runs at start(), after all providers have recorded their beans.
class Pair : public ioc::BeanProvider {
public:
    Pair(Log& log, std::shared_ptr<Model> model) : log_(log), model_(std::move(model)) {}
    void provide(Container& c) override {
        c.addBean(std::make_shared<FirstBean>("first", log_));
        c.addBean(model_);  // registered after the bean that needs it: injection still finds it
    }

private:
    Log& log_;
    std::shared_ptr<Model> model_;
};

class Outer : public ioc::BeanProvider {
public:
    Outer(Log& log, Pair& inner) : log_(log), inner_(inner) {}
    void provide(Container& c) override {
        // A provider may add another provider. Because the inner one comes first, "first" is
        // registered, and so injected, ahead of "twice".
        c.addProvider(inner_);
        auto shared = std::make_shared<TwiceBean>("twice", log_);
        // One object under two names, its type and an id. The container has to recognise it as the
        // same bean, or the log would show "inject twice" and "destroy twice" two times.
        c.addBean(shared);
        c.addBean("Twice", shared);
    }

private:
    Log& log_;
    Pair& inner_;
};

TEST(ContainerBeans, InjectsEachObjectOnceInOrderThenPostConstructsThenDestroysInReverse) {
    Log log;
    auto model = std::make_shared<Model>();
    Pair pair(log, model);
    Outer outer(log, pair);
    {
        // The inner scope ends the container while log, pair and outer are still alive, so the
        // lines written during its destruction can be compared afterwards.
        Container c;
        c.addProvider(outer);
        c.start();
        // All injections come before the first post-construct, so a bean's postConstruct() may use
        // other beans that are already injected.
        EXPECT_EQ(log.lines, (std::vector<std::string>{"inject first", "inject twice", "post first sees model",
                                                      "post twice sees model"}));
        EXPECT_EQ(c.get<TwiceBean>(), c.get<TwiceBean>("Twice"));
        // Drops the start-up lines so that the last comparison sees only the destruction, which
        // runs against registration order.
        log.lines.clear();
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"destroy twice", "destroy first"}));
}

// Lookups work without start(). find() answers null when nothing matches, while get() throws a
// WiringError for the same question.
TEST(ContainerBeans, FindsByExactTypeAndById) {
    Container c;
    auto model = std::make_shared<Model>();
    c.addBean(model);
    c.addBean("Model", model);
    auto onlyById = std::make_shared<std::string>("x");
    c.addBean("Text", onlyById);

    EXPECT_EQ(c.get<Model>(), model);
    EXPECT_EQ(c.get<Model>("Model"), model);
    EXPECT_EQ(c.find<std::string>(), nullptr);  // given with an id: registered under that id only
    EXPECT_EQ(c.get<std::string>("Text"), onlyById);
    // The id "Text" exists but holds a string. A type mismatch counts as not found here, and makes
    // the matching get() below throw.
    EXPECT_EQ(c.find<int>("Text"), nullptr);

    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must name
    // the missing type.
    try {
        c.get<int>();
        FAIL() << "a missing bean is a wiring error";
    } catch (const ioc::WiringError& e) {
        EXPECT_NE(std::string(e.what()).find("int"), std::string::npos) << e.what();
    }
    EXPECT_THROW(c.get<int>("Text"), ioc::WiringError);
    EXPECT_THROW(c.get<Model>("Nobody"), ioc::WiringError);
}

class Listener : public ioc::Injectable {
public:
    explicit Listener(Log& log) : log_(log) {}
    void inject(Container& c) override {
        // The bean is the owner of its own handler. The lambda captures this, so the binding must
        // end no later than the bean.
        c.mapHandler(this, "PING", [this](Event&) { log_.add("ping"); });
    }
    void preDestroy() override { log_.add("destroy"); }

private:
    Log& log_;
};

// The bean has two names, its type and "Listener". Dropping the type leaves it registered, so the
// first PING is logged. Dropping the id removes the last name, which runs preDestroy() and ends
// the handler, so the second PING is not heard. The final shutdown() must not log a second
// "destroy", although the test's own pointer still keeps the object alive.
TEST(ContainerBeans, RemovingTheLastNameOfABeanDestroysItAndEndsItsHandlers) {
    Log log;
    Container c;
    auto bean = std::make_shared<Listener>(log);
    c.addBean(bean);
    c.addBean("Listener", bean);
    c.start();
    c.removeBean<Listener>();
    c.dispatcher().dispatchEventWith("PING");  // still registered by id
    c.removeBean("Listener");
    c.dispatcher().dispatchEventWith("PING");
    c.shutdown();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ping", "destroy"}));
}

// ---- Wiring faults show at start ------------------------------------------------------------------

struct NeedsMissing : ioc::Injectable {
    // No case registers a Log bean, so this get() throws as soon as start() injects the object.
    void inject(Container& c) override { c.get<Log>(); }
};
struct ShellView : Node {};
struct Watcher {
    // The parameter type tells onViewAdded() which view class the hook is for, and the member
    // pointer's class tells it which bean to call.
    void onShell(ShellView&) {}
};
struct NoopCommand : ioc::Command {
    void execute(Event&) override {}
};

// One faulty setup: wire records it on a new container, and messagePart is a piece of the error
// text that start() must give.
struct WiringCase {
    const char* name;
    std::function<void(Container&)> wire;
    const char* messagePart;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const WiringCase& c, std::ostream* os) { *os << c.name; }

class ContainerWiring : public ::testing::TestWithParam<WiringCase> {};

TEST_P(ContainerWiring, FaultIsAWiringErrorAtStart) {
    Container c;
    GetParam().wire(c);  // recording never throws
    try {
        c.start();
        FAIL() << "start() accepted faulty wiring";
    } catch (const ioc::WiringError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().messagePart), std::string::npos) << e.what();
    }
}

// Each row has a single fault. The two hook rows mirror each other: one adds the Watcher bean but
// not the view class, the other registers the view class but not the bean.
const WiringCase kWiringCases[] = {
    {"DuplicateCommandType",
     [](Container& c) {
         c.mapCommand<NoopCommand>("LOGIN");
         c.mapCommand<NoopCommand>("LOGIN");
     },
     "\"LOGIN\" is mapped to a second command"},
    {"DuplicateBeanType",
     [](Container& c) {
         c.addBean(std::make_shared<Model>());
         c.addBean(std::make_shared<Model>());
     },
     "a second bean of type"},
    {"MissingInjection", [](Container& c) { c.addBean(std::make_shared<NeedsMissing>()); }, "no bean of type"},
    {"HookForAClassThatIsNoViewClass",
     [](Container& c) {
         c.addBean(std::make_shared<Watcher>());
         c.onViewAdded(&Watcher::onShell);
     },
     "not a registered view class"},
    {"HookWhoseBeanIsMissing",
     [](Container& c) {
         c.registerViewClass<ShellView>();
         c.onViewAdded(&Watcher::onShell);
     },
     "no bean for the"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ContainerWiring, ::testing::ValuesIn(kWiringCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Commands -------------------------------------------------------------------------------------

struct CommandProbe {
    // Addresses kept for comparing identity only; they are not dereferenced.
    std::vector<const void*> instances;
    std::vector<std::any> data;
    // These copies also hold references to the model, so they have to be cleared before a use
    // count says anything about the commands.
    std::vector<std::shared_ptr<Model>> models;
    std::vector<std::function<void()>> pending;  // callbacks a command left behind
};

struct LoginCommand : ioc::Command {
    // Static because the container creates the commands itself, which leaves the test no
    // constructor call through which to hand over the probe.
    static inline CommandProbe* probe = nullptr;
    void inject(Container& c) override { model = c.get<Model>(); }
    void execute(Event& e) override {
        probe->instances.push_back(this);
        probe->data.push_back(e.data);
        probe->models.push_back(model);
        // An owning pointer to the command itself. Captured by the callback, it keeps the command
        // alive after execute() returns, until the callback is dropped.
        auto keep = self<LoginCommand>();
        probe->pending.push_back([keep] {});
    }
    std::shared_ptr<Model> model;
};

struct InitCommand : ioc::Command {
    static inline int runs = 0;
    static inline EventDispatcher* bus = nullptr;
    void execute(Event& e) override {
        ++runs;
        bus->dispatchEventWith(e.type());  // re-entrant: the row is already spent
    }
};

// GoogleTest builds a new fixture for each test, so SetUp() has to point the static probe at the
// current one. The container is declared last and is therefore destroyed first, while probe and
// model still exist.
class ContainerCommands : public ::testing::Test {
protected:
    void SetUp() override {
        LoginCommand::probe = &probe;
        c.addBean(model);
    }
    CommandProbe probe;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Container c;
};

TEST_F(ContainerCommands, MakesANewInjectedCommandPerEventThatLivesWhileItsCallbacksDo) {
    c.mapCommand<LoginCommand>("LOGIN");
    c.start();
    c.dispatcher().dispatchEventWith("LOGIN", false, std::string("ana"));
    c.dispatcher().dispatchEventWith("LOGIN", false, std::string("bia"));

    ASSERT_EQ(probe.instances.size(), 2u);
    // Comparing addresses is sound only because the pending callbacks keep both commands alive; a
    // freed command's address could be reused by the next one.
    EXPECT_NE(probe.instances[0], probe.instances[1]);
    EXPECT_EQ(std::any_cast<std::string>(probe.data[0]), "ana");
    EXPECT_EQ(std::any_cast<std::string>(probe.data[1]), "bia");
    EXPECT_EQ(probe.models[0], model);
    EXPECT_EQ(probe.models[1], model);

    // Only the pending callbacks hold the commands: a model reference dies with them.
    probe.models.clear();
    EXPECT_EQ(model.use_count(), 2 + 2);  // ours, the container's, and one per live command
    probe.pending.clear();
    EXPECT_EQ(model.use_count(), 2);
}

// The first INIT spends the row and then sends INIT again from inside execute(). That inner event
// and the second outer one both find no row, so runs stays at 1. Were the row spent only after
// execute(), the command would call itself without end.
TEST_F(ContainerCommands, OneShotRowServesOnlyItsFirstEventEvenReentrant) {
    InitCommand::runs = 0;
    InitCommand::bus = &c.dispatcher();
    c.mapCommand<InitCommand>("INIT", ioc::OneShot::Yes);
    c.start();
    c.dispatcher().dispatchEventWith("INIT");
    c.dispatcher().dispatchEventWith("INIT");
    EXPECT_EQ(InitCommand::runs, 1);
}

// The expected totals are running counts: bubbling from the child makes 1, the root itself 2 and
// the bus 3. One event must add exactly one command, whichever way it arrives.
TEST_F(ContainerCommands, AnEventReachingTheRouteByBusRootOrBubblingCreatesOneCommand) {
    Node root;
    Node child;
    child.parent = &root;
    c.mapCommand<LoginCommand>("LOGIN");
    c.setRoot(&root);
    c.start();

    child.dispatchEventWith("LOGIN", true);
    EXPECT_EQ(probe.instances.size(), 1u);
    root.dispatchEventWith("LOGIN");
    EXPECT_EQ(probe.instances.size(), 2u);
    c.dispatcher().dispatchEventWith("LOGIN");
    EXPECT_EQ(probe.instances.size(), 3u);
    child.dispatchEventWith("LOGIN", false);  // does not bubble: never reaches the root
    EXPECT_EQ(probe.instances.size(), 3u);

    c.setRoot(&c.dispatcher());  // the bus as its own root is listened to once
    c.dispatcher().dispatchEventWith("LOGIN");
    EXPECT_EQ(probe.instances.size(), 4u);
    root.dispatchEventWith("LOGIN");  // the old root no longer counts
    EXPECT_EQ(probe.instances.size(), 4u);
}

// ---- Handlers -------------------------------------------------------------------------------------

TEST(ContainerHandlers, PayloadPropertiesArriveInListedOrder) {
    Container c;
    Node owner;
    std::vector<std::string> seen;
    c.mapHandler(&owner, "NOTE", {"extra", "data", "type"}, [&](std::vector<std::any>& args) {
        seen.push_back(std::any_cast<std::string>(args[0]));
        seen.push_back(std::to_string(std::any_cast<int>(args[1])));
        seen.push_back(std::any_cast<std::string>(args[2]));
    });
    // Template types and property names pair up by position: int goes with "data", std::string
    // with "extra".
    c.mapTypedHandler<int, std::string>(&owner, "NOTE", {"data", "extra"}, [&](int data, std::string extra) {
        seen.push_back(extra + "=" + std::to_string(data));
    });
    c.start();
    NoticeEvent e("NOTE", 7, std::string("seven"));
    c.dispatcher().dispatchEvent(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"seven", "7", "NOTE", "seven=7"}));
}

// A bad payload throws before the handler body runs, so calls stays 0. atBoundary() catches the
// exception and passes it to the uncaught error handler instead of letting it leave the test.
TEST(ContainerHandlers, MissingOrMistypedPayloadThrowsIntoTheLoopsBoundary) {
    runtime::ManualClock clock;
    runtime::EventLoop loop(clock);
    std::vector<std::string> uncaught;
    loop.setUncaughtErrorHandler([&](const runtime::UncaughtError& err) { uncaught.push_back(err.message); });

    Container c;
    Node owner;
    int calls = 0;
    c.mapHandler(&owner, "NOTE", {"data", "extra"}, [&](std::vector<std::any>&) { ++calls; });
    c.mapTypedHandler<std::string>(&owner, "TYPED", {"data"}, [&](std::string) { ++calls; });
    c.start();

    loop.atBoundary([&] { c.dispatcher().dispatchEventWith("NOTE", false, 1); });  // a plain event has no "extra"
    // The payload is an int where the handler declared a std::string, and the message names the
    // type actually held. A boundary of its own lets this dispatch run although the previous one
    // threw.
    loop.atBoundary([&] { c.dispatcher().dispatchEventWith("TYPED", false, 42); });
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(uncaught.size(), 2u);
    EXPECT_NE(uncaught[0].find("\"extra\", which Event lacks"), std::string::npos) << uncaught[0];
    EXPECT_NE(uncaught[1].find("holds int"), std::string::npos) << uncaught[1];
}

// The first handler takes away one owner by removeOwner() and another by destroying it, both while
// the event is still being delivered. Their handlers are skipped, yet "last" still runs. The
// second dispatch repeats both steps with nothing left to remove.
TEST(ContainerHandlers, ListenerRemovedOrOwnerDestroyedDuringDispatchIsNotCalled) {
    Container c;
    Node first;
    auto second = std::make_unique<Node>();
    auto third = std::make_unique<Node>();
    std::vector<std::string> calls;
    c.mapHandler(&first, "X", [&](Event&) {
        calls.push_back("first");
        c.removeOwner(second.get());
        third.reset();
    });
    c.mapHandler(second.get(), "X", [&](Event&) { calls.push_back("second"); });
    c.mapHandler(third.get(), "X", [&](Event&) { calls.push_back("third"); });
    c.mapHandler(&first, "X", [&](Event&) { calls.push_back("last"); });
    c.start();
    c.dispatcher().dispatchEventWith("X");
    c.dispatcher().dispatchEventWith("X");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "first", "last"}));
}

TEST(ContainerHandlers, HandlerOnRootHearsBubblingEventsFromChildAndSurvivesTheSenderDying) {
    Container c;
    Node root;
    auto child = std::make_unique<Node>();
    child->parent = &root;
    c.setRoot(&root);
    Node owner;
    std::vector<std::string> seen;
    c.mapHandler(&owner, "PING", [&](Event& e) {
        // The target must be compared before the reset below, after which child is null.
        seen.push_back(e.target() == child.get() ? "from child" : "from elsewhere");
        child.reset();  // the sender dies inside the handler
    });
    c.mapHandler(&owner, "PING", [&](Event&) { seen.push_back("second"); });
    c.start();

    // The child is destroyed while its own dispatchEventWith() is still on the stack, and the
    // remaining handler must run all the same.
    child->dispatchEventWith("PING", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"from child", "second"}));
    c.dispatcher().dispatchEventWith("PING");
    EXPECT_EQ(seen.size(), 4u);
}

// ---- Views ----------------------------------------------------------------------------------------

class LoginView : public Node, public ioc::Injectable {
public:
    void inject(Container& c) override {
        model = c.get<Model>();
        c.mapHandler(this, "REFRESH", [this](Event&) { ++refreshes; });
    }
    // True only if inject() ran first and found a Model, so one flag checks both the order and the
    // result.
    void postConstruct() override { constructed = model != nullptr; }
    std::shared_ptr<Model> model;
    bool constructed = false;
    int refreshes = 0;
};
class SpecialLoginView : public LoginView {};

struct LoginMediator {
    void onLoginAdded(LoginView& v) { log.push_back(&v); }
    void onLoginRemoved(LoginView& v) { removed.push_back(&v); }
    std::vector<const LoginView*> log;
    std::vector<const LoginView*> removed;
};

TEST(ContainerViews, AddedViewsAreInjectedAndOnlyTheExactClassReachesHooks) {
    Container c;
    Node root;
    auto mediator = std::make_shared<LoginMediator>();
    c.addBean(std::make_shared<Model>());
    c.addBean(mediator);
    c.registerViewClass<LoginView>();
    // No instance is given here, so the container looks up the LoginMediator bean. The removal
    // hook below is given the instance directly.
    c.onViewAdded(&LoginMediator::onLoginAdded);
    c.onViewRemoved(mediator.get(), &LoginMediator::onLoginRemoved);
    c.attachRoot(root, kAdded, kRemoved);

    LoginView early;
    addUnder(early, root);  // before start: waits for the beans
    EXPECT_FALSE(early.model);
    c.start();
    EXPECT_TRUE(early.constructed);

    Node panel;
    // A plain Node between root and views. Added events from the views bubble through it, so depth
    // under the root does not matter.
    addUnder(panel, root);
    SpecialLoginView special;
    LoginView login;
    addUnder(special, panel);  // deep below the root
    addUnder(login, panel);
    EXPECT_TRUE(special.constructed);  // injected like any view...
    EXPECT_EQ(mediator->log, (std::vector<const LoginView*>{&early, &login}));  // ...but no hook for a subclass

    removeFrom(login);
    EXPECT_EQ(mediator->removed, (std::vector<const LoginView*>{&login}));
    c.dispatcher().dispatchEventWith("REFRESH");
    EXPECT_EQ(login.refreshes, 0);  // its bindings went with it
    EXPECT_EQ(special.refreshes, 1);
    EXPECT_EQ(early.refreshes, 1);
}

// ---- Bound values ---------------------------------------------------------------------------------

TEST(ContainerBindings, WritesBetweenFramesCoalesceIntoOneSetWithTheLastValue) {
    runtime::ManualClock clock;
    runtime::EventLoop loop(clock);
    Container c;
    auto model = std::make_shared<Model>();
    c.addBean("Model", model);
    // The container has no clock of its own: bound values are compared only when something calls
    // tickBindings(), here once per frame.
    loop.setFrameCallback([&](double) { c.tickBindings(); });

    Node menu;
    std::vector<std::shared_ptr<std::string>> sets;
    // The getter is read and the setter called during bind() itself, so the first entry is the
    // null the model starts with.
    c.bind(&menu, [&c] { return c.get<Model>("Model")->notifications; }, [&](std::shared_ptr<std::string> v) { sets.push_back(v); });
    ASSERT_EQ(sets.size(), 1u);  // set at once
    EXPECT_EQ(sets[0], nullptr);

    auto first = std::make_shared<std::string>("one");
    auto second = std::make_shared<std::string>("two");
    model->notifications = first;
    model->notifications = second;
    EXPECT_EQ(sets.size(), 1u);  // nothing before the frame
    loop.advance(loop.frameIntervalMs());
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1], second);

    // The value passes through first, but each tick compares only what it finds with what was last
    // set. That is still the second pointer on all three frames, so the setter stays quiet.
    model->notifications = first;
    model->notifications = second;  // back to the same object: nothing to set
    *second = "changed inside";     // the same reference, changed in place: nothing either
    loop.advance(loop.frameIntervalMs() * 3);
    EXPECT_EQ(sets.size(), 2u);

    // Ends the binding by its owner. The write below would otherwise be a change and make a third
    // set.
    c.removeOwner(&menu);
    model->notifications = first;
    loop.advance(loop.frameIntervalMs());
    EXPECT_EQ(sets.size(), 2u);
}

}  // namespace
