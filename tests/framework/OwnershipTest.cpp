/*
 * Checks who keeps an `Object` alive and whom a `Signal` calls. Objects without an owner go at
 * `Object::Collect`, not when the last `Ref` lets go, so the tests collect by hand and look
 * through `Weak`. The signal tests read the order of calls from the letters in `heard`.
 */
#include "framework/core/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Thing : Object {
    void A() { heard += "a"; }
    void B(int number) { heard += "b" + std::to_string(number); }

    std::string heard;
    Ref<Thing> part;
};

TEST(Ownership, AnObjectLivesToTheCollectionAndThenWhileItIsOwned) {
    // Clears leftovers of earlier tests, so that the count taken next is steady.
    Object::Collect();
    const auto before = Object::liveCount();
    Ref<Thing> owner = Make<Thing>();
    owner->part = Make<Thing>();
    const Weak<Thing> whole = owner;
    const Weak<Thing> part = owner->part;
    const Weak<Thing> unowned = Make<Thing>();
    Object::Collect();
    EXPECT_FALSE(unowned);

    owner = nullptr;
    // Works because the object still exists until the next collection.
    owner = whole.get();
    Object::Collect();
    EXPECT_TRUE(part) << "owned again before the collection";

    owner = nullptr;
    EXPECT_TRUE(whole);
    Object::Collect();
    EXPECT_FALSE(whole);
    EXPECT_FALSE(part);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Ownership, AStoredCallbackLetsItsReceiverGoAndAOneShotKeepsIt) {
    const Weak<Thing> loose = Make<Thing>();
    const Weak<Thing> kept = Make<Thing>();
    const Callback<bool()> stored(loose.get(), [] { return true; });
    OneShot<> once(kept.get(), &Thing::A);
    Object::Collect();
    EXPECT_FALSE(stored());
    once();
    EXPECT_EQ(kept->heard, "a");
    once = nullptr;
    Object::Collect();
    EXPECT_FALSE(kept);
}

TEST(Signal, ARaiseCallsThoseWhoWereConnectedWhenItBegan) {
    Thing thing;
    Signal<int> signal;
    signal.Connect(&thing, [&](int number) {
        // The outer raise has yet to reach `B` and still calls it. The inner one goes through this
        // callback and the one `A` connected before it began, giving "a", then the outer adds
        // "b1".
        signal.Disconnect(&thing, &Thing::B);
        signal.Connect(&thing, &Thing::A);
        if (number == 1)
            signal.Raise(2);
    });
    signal.Connect(&thing, &Thing::B);
    signal.Raise(1);
    EXPECT_EQ(thing.heard, "ab1") << "the inner raise sees the change, the outer one does not";
}

TEST(Signal, DisconnectingRemovesTheLatestEqualCallback) {
    Thing thing;
    Signal<int> signal;
    signal.Connect(&thing, &Thing::A);
    signal.Connect(&thing, &Thing::B);
    signal.Connect(&thing, &Thing::A);
    signal.Disconnect(&thing, &Thing::A);
    signal.Raise(7);
    // Removing the first `A` instead would give "b7a".
    EXPECT_EQ(thing.heard, "ab7");
}

} // namespace
