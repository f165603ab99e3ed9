// The event bus's dispatch rules: order, snapshots, nesting, payload matching, shapes and failures.
#include "core/events/EventManager.h"
#include "core/enums/ButtonType.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "engine/scene/Component.h"

#include <deque>
#include <gtest/gtest.h>

using namespace rw;

namespace {

// Events that no game code runs inside the test program; every test leaves them empty.
constexpr EventTypes kFirst = EventTypes::SwipeCharacter;
constexpr EventTypes kSecond = EventTypes::UpdateMenuLevelVisual;
constexpr EventTypes kThird = EventTypes::BuyedSkin;

// A receiver with one method for each handler shape the tests need. They all end in Note, so the
// shared log shows who ran and in what order, whatever the payload was.
struct Listener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    // Runs after the name is logged, so whatever a nested raise writes comes after the name of the
    // handler that raised it.
    std::function<void()> onCall;
    int seen = 0;

    void Note() {
        log->push_back(name);
        if (onCall) onCall();
    }
    void OnArgs(EventArgs& args) {
        // The pointer cast gives null for any other record, so seen then keeps its old value and
        // the call is still logged.
        if (auto* ints = dynamic_cast<IntArgs*>(&args)) seen = ints->value;
        Note();
    }
    void OnInts(IntArgs& args) {
        seen = args.value;
        Note();
    }
    void OnButton(ButtonType type) {
        seen = static_cast<int>(type);
        Note();
    }
};

// The bus is reached through static calls, so its handlers outlive a test unless they are taken
// out. The fixture owns the listeners and their log, and checks at the end that the three events
// are empty.
struct EventBus : ::testing::Test {
    std::vector<std::string> log;
    // A deque, because push_back leaves its existing elements where they are. The tests hold
    // references to listeners and register their addresses; a growing vector would move them and
    // leave both dangling.
    std::deque<Listener> listeners;

    Listener& Make(std::string name) {
        listeners.push_back({std::move(name), &log});
        return listeners.back();
    }
    // Every test takes out what it put in, so that the bus carries nothing into the next one.
    void TearDown() override {
        // A leftover handler fails the test that left it, not some later test that happens to meet
        // it.
        for (EventTypes e : {kFirst, kSecond, kThird})
            EXPECT_EQ(EventManager::HandlerCount(e), 0) << engine::EnumName(e);
    }
    // Takes out Note handlers only; a handler registered with another method must be unregistered
    // with that method.
    void Clear(EventTypes e, Listener& l, int times = 1) {
        for (int i = 0; i < times; ++i)
            EventManager::UnregisterEvent(e, &l, &Listener::Note);
    }
};

} // namespace

// The same handler may be registered more than once and then runs more than once. Taking one out
// of a, b, a leaves a, b; dropping the first instead would leave b, a.
TEST_F(EventBus, RunsInRegistrationOrderAndRemovesTheLastDuplicate) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    EventManager::InvokeEvent(kFirst); // nothing registered: nothing happens
    EventManager::RegisterEvent(kFirst, &a, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &b, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &a, &Listener::Note);
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    EventManager::UnregisterEvent(kFirst, &a, &Listener::Note);
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Listener& stranger = Make("stranger");
    EventManager::UnregisterEvent(kFirst, &stranger, &Listener::Note); // not registered: nothing changes
    EXPECT_EQ(EventManager::HandlerCount(kFirst), 2);
    Clear(kFirst, a);
    Clear(kFirst, b);
}

// A raise works on the chain as it was at the start. In the first raise "removed" still runs
// although it has just been unregistered, and "added" has to wait for the second.
TEST_F(EventBus, EachRaiseRunsTheChainAsItStoodWhenItBegan) {
    Listener& remover = Make("remover");
    Listener& removed = Make("removed");
    Listener& added = Make("added");
    remover.onCall = [&] {
        EventManager::UnregisterEvent(kFirst, &removed, &Listener::Note);
        EventManager::RegisterEvent(kFirst, &added, &Listener::Note);
        remover.onCall = nullptr;
    };
    EventManager::RegisterEvent(kFirst, &remover, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &removed, &Listener::Note);
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "removed"}));
    log.clear();
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "added"}));
    Clear(kFirst, remover);
    Clear(kFirst, added);
}

// A handler may change its own event while it runs. The outer raise keeps its list of self and
// other, while each nested raise sees only other.
TEST_F(EventBus, HandlerThatLeavesRaisesTwiceAndReturnsSeesNeitherAndStandsLast) {
    Listener& self = Make("self");
    Listener& other = Make("other");
    self.onCall = [&] {
        self.onCall = nullptr;
        EventManager::UnregisterEvent(kFirst, &self, &Listener::Note);
        EventManager::InvokeEvent(kFirst);
        EventManager::InvokeEvent(kFirst);
        EventManager::RegisterEvent(kFirst, &self, &Listener::Note);
    };
    EventManager::RegisterEvent(kFirst, &self, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &other, &Listener::Note);
    EventManager::InvokeEvent(kFirst);
    // The nested raises ran first, depth first, without "self"; then the outer raise went on.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other", "other", "other"}));
    log.clear();
    EventManager::InvokeEvent(kFirst);
    // Registering again adds at the end, so "self" has lost its first place to "other".
    EXPECT_EQ(log, (std::vector<std::string>{"other", "self"}));
    Clear(kFirst, self);
    Clear(kFirst, other);
}

TEST_F(EventBus, NestedRaiseRunsDepthFirst) {
    Listener& outer = Make("outer");
    Listener& inner = Make("inner");
    Listener& after = Make("after");
    // The second event is raised from inside the first one's handler and must finish before
    // "after" gets its turn; nothing is put off until later.
    outer.onCall = [&] { EventManager::InvokeEvent(kSecond); };
    EventManager::RegisterEvent(kFirst, &outer, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &after, &Listener::Note);
    EventManager::RegisterEvent(kSecond, &inner, &Listener::Note);
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "after"}));
    Clear(kFirst, outer);
    Clear(kFirst, after);
    Clear(kSecond, inner);
}

// Crosses the parameter a handler declares with the type a payload is passed as, and expects the
// handler to run or to be skipped without an error. The declared type of the payload counts: an
// IntArgs passed as EventArgs& reaches a base handler but not an IntArgs one. A button is no
// EventArgs, so base handlers do not get it, and a handler without parameters answers only a raise
// without a payload.
TEST_F(EventBus, PayloadReachesChainsDeclaredOnItsTypeOrTheBaseRecord) {
    enum class Chain { None, Base, Ints, Button };
    enum class Raise { None, IntsAsInts, IntsAsBase, StringAsString, Button };
    struct Case {
        Chain chain;
        Raise raise;
        bool reaches;
    };
    const Case cases[] = {
        {Chain::Base, Raise::IntsAsInts, true},     {Chain::Base, Raise::IntsAsBase, true},
        {Chain::Base, Raise::StringAsString, true}, {Chain::Base, Raise::None, false},
        {Chain::Base, Raise::Button, false},        {Chain::Ints, Raise::IntsAsInts, true},
        {Chain::Ints, Raise::IntsAsBase, false},    {Chain::Ints, Raise::StringAsString, false},
        {Chain::Button, Raise::Button, true},       {Chain::Button, Raise::IntsAsInts, false},
        {Chain::None, Raise::None, true},           {Chain::None, Raise::IntsAsInts, false},
        {Chain::None, Raise::Button, false},
    };
    for (const Case& c : cases) {
        // A fresh listener for each case starts with seen at 0, so a 7 can only have come from
        // this case's payload.
        Listener& l = Make("l");
        log.clear();
        auto toggle = [&](bool on) {
            // Generic because each member pointer has a type of its own; one body then serves both
            // registering and unregistering.
            auto apply = [&](auto op) {
                if (on)
                    EventManager::RegisterEvent(kThird, &l, op);
                else
                    EventManager::UnregisterEvent(kThird, &l, op);
            };
            switch (c.chain) {
            case Chain::None:
                return apply(&Listener::Note);
            case Chain::Base:
                return apply(&Listener::OnArgs);
            case Chain::Ints:
                return apply(&Listener::OnInts);
            case Chain::Button:
                return apply(&Listener::OnButton);
            }
        };
        toggle(true);
        IntArgs ints(7);
        switch (c.raise) {
        case Raise::None:
            EventManager::InvokeEvent(kThird);
            break;
        case Raise::IntsAsInts:
            EventManager::InvokeEvent(kThird, ints);
            break;
        case Raise::IntsAsBase:
            // The cast hides the real type from the call but not from the object, so OnArgs can
            // still find the number in it.
            EventManager::InvokeEvent(kThird, static_cast<EventArgs&>(ints));
            break;
        case Raise::StringAsString:
            EventManager::InvokeEvent(kThird, StringArgs("id"));
            break;
        case Raise::Button:
            EventManager::InvokeEvent(kThird, ButtonType::CloseButton);
            break;
        }
        // Taken out before the checks, because the next case may register another shape on the
        // same event, and a chain that is not empty refuses that.
        toggle(false);
        EXPECT_EQ(log.size(), c.reaches ? 1u : 0u)
            << "chain " << static_cast<int>(c.chain) << " raise " << static_cast<int>(c.raise);
        if (c.reaches && (c.raise == Raise::IntsAsInts || c.raise == Raise::IntsAsBase)) {
            EXPECT_EQ(l.seen, 7);
        }
    }
}

// The first handler sets the shape of a chain. Registering or unregistering with another shape
// throws and leaves the count at 1; once the last handler is gone, a different shape is accepted.
TEST_F(EventBus, ShapeMismatchThrowsAndEmptiedChainTakesAnyShape) {
    Listener& l = Make("l");
    EventManager::RegisterEvent(kFirst, &l, &Listener::Note);
    EXPECT_THROW(EventManager::RegisterEvent(kFirst, &l, &Listener::OnArgs), InvalidEventCast);
    EXPECT_THROW(EventManager::UnregisterEvent(kFirst, &l, &Listener::OnInts), InvalidEventCast);
    EXPECT_EQ(EventManager::HandlerCount(kFirst), 1);
    EventManager::UnregisterEvent(kFirst, &l, &Listener::Note);
    EXPECT_EQ(EventManager::HandlerCount(kFirst), 0);
    EventManager::InvokeEvent(kFirst); // an empty entry does nothing
    EventManager::RegisterEvent(kFirst, &l, &Listener::OnInts);
    EventManager::InvokeEvent(kFirst, IntArgs(3));
    EXPECT_EQ(l.seen, 3);
    EventManager::UnregisterEvent(kFirst, &l, &Listener::OnInts);
}

// An exception goes straight through the raise to its caller, and the handlers after it do not
// run. Both stay registered, which is why both still have to be cleared.
TEST_F(EventBus, ThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    Listener& thrower = Make("thrower");
    Listener& later = Make("later");
    thrower.onCall = [] { throw std::runtime_error("boom"); };
    EventManager::RegisterEvent(kFirst, &thrower, &Listener::Note);
    EventManager::RegisterEvent(kFirst, &later, &Listener::Note);
    EXPECT_THROW(EventManager::InvokeEvent(kFirst), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"thrower"}));
    Clear(kFirst, thrower);
    Clear(kFirst, later);
    // A handler that expects another record fails its own conversion, and that reaches the raiser too.
    struct Strict {
        // The reference form of dynamic_cast throws std::bad_cast, where the pointer form would
        // give null.
        void On(EventArgs& args) { (void)dynamic_cast<StringArgs&>(args); }
    } strict;
    EventManager::RegisterEvent(kSecond, &strict, &Strict::On);
    EXPECT_THROW(EventManager::InvokeEvent(kSecond, IntArgs(1)), std::bad_cast);
    EventManager::UnregisterEvent(kSecond, &strict, &Strict::On);
}

namespace {
// An owner derived from engine::Component, unlike the plain Listener. The counter lives outside
// it, so it can still be read after the probe is destroyed.
struct Probe : engine::Component {
    RW_COMPONENT(Probe)
    int* calls = nullptr;
    void OnRaise() { ++*calls; }
};
} // namespace

TEST_F(EventBus, HandlerOfAnOwnerDestroyedMidRaiseIsSkipped) {
    int calls = 0;
    auto probe = std::make_unique<Probe>();
    probe->calls = &calls;
    Listener& killer = Make("killer");
    // Runs during the raise, after the list of handlers was taken and before the probe's turn
    // comes.
    killer.onCall = [&] { probe.reset(); };
    EventManager::RegisterEvent(kFirst, &killer, &Listener::Note);
    EventManager::RegisterEvent(kFirst, probe.get(), &Probe::OnRaise);
    // Kept from before the raise: afterwards probe is empty, and the address is still needed to
    // name the handler.
    Probe* gone = probe.get();
    EventManager::InvokeEvent(kFirst);
    EXPECT_EQ(calls, 0);
    EventManager::UnregisterEvent(kFirst, gone, &Probe::OnRaise);
    // Only the killer is left, so no entry for the destroyed probe stays behind.
    EXPECT_EQ(EventManager::HandlerCount(kFirst), 1);
    Clear(kFirst, killer);
}
