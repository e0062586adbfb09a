/*
 * Checks how an event keeps, calls and drops its handlers. Subscribe returns a connection that can
 * end the subscription, and an equal delegate passed to Unsubscribe does the same. Many tests
 * change the event from inside a raise: what is added waits for the next raise, and what is
 * removed is no longer called. Others cover scoped connections, copying and moving events,
 * handlers that throw, dead targets and use from several threads.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

using VornEngine::Connection;
using VornEngine::Delegate;
using VornEngine::Event;
using VornEngine::ScopedConnection;

namespace {

// Records which handlers ran, in order.
struct Recorder {
  std::vector<std::string> calls;
  void A(int) { calls.push_back("A"); }
  void B(int) { calls.push_back("B"); }
  void C(int) { calls.push_back("C"); }
};

using Handler = Delegate<void(int)>;

TEST(EventTests, RaisesHandlersInSubscriptionOrderWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> seen;
  event.Subscribe([&](int n, const std::string& s) { seen.push_back("first " + std::to_string(n) + s); });
  event.Subscribe([&](int n, const std::string& s) { seen.push_back("second " + std::to_string(n) + s); });
  event.Raise(1, "x");
  // Calling the event like a function raises it just as Raise does.
  event(2, "y");
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1x", "second 1x", "first 2y", "second 2y"}));
}

TEST(EventTests, HandlerAddedDuringARaiseWaitsForTheNext) {
  Event<int> event;
  Recorder r;
  event.Subscribe([&](int) {
    r.calls.push_back("adder");
    event.Subscribe(Handler::Bind(&r, &Recorder::B));
  });
  event.Raise(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"adder"}));
  r.calls.clear();
  event.Raise(0);
  // The adder runs again in this raise and subscribes a second B, which has to wait in its turn.
  // That is why only one B appears.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"adder", "B"}));
}

TEST(EventTests, HandlerRemovedDuringARaiseIsNotCalledAfterwards) {
  Event<int> event;
  Recorder r;
  Connection later;
  // later is captured by reference and gets its connection from the next Subscribe, well before
  // the raise reads it.
  event.Subscribe([&](int) { later.Disconnect(); });
  later = event.Subscribe(Handler::Bind(&r, &Recorder::A));
  event.Subscribe([&](int) { event.Unsubscribe(Handler::Bind(&r, &Recorder::C)); });
  event.Subscribe(Handler::Bind(&r, &Recorder::C));
  event.Subscribe(Handler::Bind(&r, &Recorder::B));
  event.Raise(0);
  // A is cut off through its connection and C through an equal delegate, each before its turn
  // comes in the same raise. B stands behind both and must still be reached.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B"}));
}

TEST(EventTests, HandlerMayRemoveItselfDuringARaise) {
  Event<int> event;
  int calls = 0;
  Connection self;
  // The variable exists before the lambda that captures it and is filled once Subscribe returns.
  self = event.Subscribe([&](int) {
    ++calls;
    self.Disconnect();
  });
  Recorder r;
  event.Subscribe(Handler::Bind(&r, &Recorder::A));
  event.Raise(0);
  event.Raise(0);
  EXPECT_EQ(calls, 1);
  // A runs in both raises, so the removal of the handler in front of it did not make the first
  // raise skip it.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "A"}));
}

TEST(EventTests, HandlerMayDestroyTheEventDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  bool laterCalled = false;
  // The event is destroyed while its Raise is still on the stack. After this handler returns, the
  // raise must not touch the event's members, and the handlers left over are not called.
  event->Subscribe([&](int) { event.reset(); });
  event->Subscribe([&](int) { laterCalled = true; });
  event->Raise(0);
  EXPECT_FALSE(laterCalled);
}

TEST(EventTests, UnsubscribeRemovesTheLatestEqualHandler) {
  Event<int> event;
  Recorder r;
  const Handler a = Handler::Bind(&r, &Recorder::A);
  const Connection firstA = event.Subscribe(a);
  event.Subscribe(Handler::Bind(&r, &Recorder::B));
  const Connection secondA = event.Subscribe(a);
  // The list is A, B, A. Taking off the latest A leaves A, B; taking off the first would leave B,
  // A and change the call order.
  event.Unsubscribe(a);
  EXPECT_TRUE(firstA.IsConnected());
  EXPECT_FALSE(secondA.IsConnected());
  event.Raise(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));

  // Removing one that is not there does nothing.
  event.Unsubscribe(Handler::Bind(&r, &Recorder::C));
  // An empty delegate matches no subscription and is passed over too.
  event.Unsubscribe(Handler());
  r.calls.clear();
  event.Raise(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));
}

TEST(EventTests, RemoveThenAddKeepsExactlyOne) {
  Event<int> event;
  Recorder r;
  const Handler a = Handler::Bind(&r, &Recorder::A);
  for (int i = 0; i < 3; ++i) {
    // On the first pass there is nothing to remove, which is harmless. Each later pass removes one
    // and adds one, so the count stays at one.
    event.Unsubscribe(a);
    event.Subscribe(a);
  }
  event.Raise(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
}

TEST(EventTests, ConnectionsStaySafeAfterDisconnectOrEventDeath) {
  Connection copy;
  {
    Event<int> event;
    Connection connection = event.Subscribe([](int) {});
    // Copies refer to the same subscription: disconnecting through one shows in the other.
    copy = connection;
    EXPECT_TRUE(copy.IsConnected());
    connection.Disconnect();
    // A second disconnect does nothing.
    connection.Disconnect();
    EXPECT_FALSE(copy.IsConnected());
    EXPECT_FALSE(event.HasSubscribers());
    // This subscription is still active when the event goes out of scope, so the checks below use
    // a connection that has outlived its event.
    copy = event.Subscribe([](int) {});
  }
  EXPECT_FALSE(copy.IsConnected());
  copy.Disconnect();
  EXPECT_FALSE(Connection().IsConnected());
}

TEST(EventTests, ScopedConnectionDisconnectsWhenItGoes) {
  Event<int> event;
  int calls = 0;
  {
    ScopedConnection scoped = event.Subscribe([&](int) { ++calls; });
    // The moved-from connection must own nothing, and the subscription stays with moved until the
    // block ends. The raise inside the block counts, the one after it does not.
    ScopedConnection moved = std::move(scoped);
    EXPECT_TRUE(moved.IsConnected());
    event.Raise(0);
  }
  event.Raise(0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasSubscribers());

  ScopedConnection reset = event.Subscribe([&](int) { ++calls; });
  reset.Reset();
  EXPECT_FALSE(reset.IsConnected());

  Connection released;
  {
    ScopedConnection scoped = event.Subscribe([&](int) { ++calls; });
    // After Release the scoped object no longer ends the subscription; that is left to whoever
    // holds the returned connection.
    released = scoped.Release();
  }
  EXPECT_TRUE(released.IsConnected());

  // Assigning over a scoped connection lets go of the one it held.
  const Connection previous = event.Subscribe([](int) {});
  // Takes over a copy of the plain connection, so previous still shows what becomes of the first
  // subscription.
  ScopedConnection slot = previous;
  slot = event.Subscribe([](int) {});
  EXPECT_FALSE(previous.IsConnected());
  EXPECT_TRUE(slot.IsConnected());
}

TEST(EventTests, HandlerOfAnExpiredObjectIsSkippedAndDropped) {
  Event<int> event;
  auto target = std::make_shared<Recorder>();
  const Connection connection = event.Subscribe(Handler::Bind(target, &Recorder::A));
  EXPECT_TRUE(event.HasSubscribers());
  target.reset();
  // Already false before any raise, so a handler with an expired target does not count even while
  // it may still be stored.
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_NO_THROW(event.Raise(0));
  EXPECT_FALSE(connection.IsConnected());
}

TEST(EventTests, CopiesStartEmptyAndMovesTakeTheHandlers) {
  Event<int> original;
  int calls = 0;
  const Connection connection = original.Subscribe([&](int) { ++calls; });

  Event<int> copy(original);
  EXPECT_FALSE(copy.HasSubscribers());
  Event<int> assigned;
  assigned.Subscribe([](int) {});
  assigned = original;
  EXPECT_TRUE(assigned.HasSubscribers());  // keeps its own, takes none of the original's
  // Copying an event does not copy its subscriptions, so raising the copy leaves the counter at 0.
  copy.Raise(0);
  EXPECT_EQ(calls, 0);

  Event<int> moved(std::move(original));
  moved.Raise(0);
  EXPECT_EQ(calls, 1);
  // The connection was made on original, yet it follows the handler into the new event.
  EXPECT_TRUE(connection.IsConnected());
  assigned = std::move(moved);
  assigned.Raise(0);
  // The handler has now moved twice, from original to moved to assigned, and is called once by
  // each raise.
  EXPECT_EQ(calls, 2);

  // Containers of objects with events must move them on growth, or subscribers would be lost.
  static_assert(std::is_nothrow_move_constructible_v<Event<int>>);
}

TEST(EventTests, HandlersSetACancelFlagTheRaiserReads) {
  struct CancelArgs {
    bool Cancel = false;
  };
  // The argument type is a reference, so handlers change the raiser's own object and not a copy.
  Event<CancelArgs&> closing;
  closing.Subscribe([](CancelArgs& args) { args.Cancel = true; });
  CancelArgs args;
  closing.Raise(args);
  EXPECT_TRUE(args.Cancel);
}

TEST(EventTests, EmptyHandlersAreIgnored) {
  Event<int> event;
  // Nothing is stored and the connection comes back unconnected. A stored empty function would
  // throw when raised.
  EXPECT_FALSE(event.Subscribe(std::function<void(int)>()).IsConnected());
  EXPECT_FALSE(event.Subscribe(Handler()).IsConnected());
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_NO_THROW(event.Raise(0));
}

TEST(EventTests, RaiseCatchingGoesOnPastAThrowingHandler) {
  Event<int> event;
  int after = 0;
  event.Subscribe([](int) { throw std::runtime_error("boom"); });
  event.Subscribe([&](int) { ++after; });
  // A plain Raise lets the exception through and stops there, so the second handler is not
  // reached. RaiseCatching below hands the exception to its callback and goes on, which brings
  // after to 1.
  EXPECT_THROW(event.Raise(0), std::runtime_error);
  EXPECT_EQ(after, 0);

  std::vector<std::string> errors;
  event.RaiseCatching(
      [&](std::exception_ptr e) {
        try {
          // An exception_ptr has to be rethrown before its message can be read.
          std::rethrow_exception(e);
        } catch (const std::exception& caught) {
          errors.push_back(caught.what());
        }
      },
      0);
  EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(after, 1);
}

TEST(EventTests, ThreadsSubscribeAndUnsubscribeWhileItRaises) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 300;
  Event<int> event;
  std::atomic<int> calls{0};
  std::atomic<int> finished{0};

  // Each thread takes a third of its handlers off by connection, a third by delegate, and keeps a third.
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        // Each FromLambda call makes a delegate with its own identity, so Unsubscribe below
        // removes exactly this handler and not a similar one from another thread. Relaxed order is
        // enough, as the counter guards no other data.
        const Handler handler = Handler::FromLambda([&](int) { calls.fetch_add(1, std::memory_order_relaxed); });
        Connection connection = event.Subscribe(handler);
        if (i % 3 == 0) connection.Disconnect();
        if (i % 3 == 1) event.Unsubscribe(handler);
      }
      // Tells the raising loop when to stop, so raises overlap with the changes until the last
      // worker is done.
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) event.Raise(0);
  for (auto& w : workers) w.join();

  // How many calls happened during the overlap depends on timing, so the count starts again once
  // everything is quiet.
  calls = 0;
  event.Raise(0);
  // Handlers with i % 3 == 2 remain, 100 of 300 per thread, which makes 4 * 300 / 3 = 400 calls.
  EXPECT_EQ(calls.load(), kThreads * kPerThread / 3);
}

// Engine objects need a running engine.
class EventEngineTests : public Tavrin::Testing::EngineTest {};

TEST_F(EventEngineTests, HandlerOfADestroyedEngineObjectIsSkippedAndDropped) {
  Event<bool> activate;
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("listener");
  const Connection connection =
      activate.Subscribe(Delegate<void(bool)>::Bind(object, &VornEngine::SceneObject::SetActive));
  activate.Raise(false);
  EXPECT_FALSE(object->ActiveSelf());

  VornEngine::Object::DestroyImmediate(object);
  EXPECT_FALSE(activate.HasSubscribers());
  // Without the check for a dead target this would call SetActive on a destroyed object.
  EXPECT_NO_THROW(activate.Raise(true));
  EXPECT_FALSE(connection.IsConnected());
}

}  // namespace
